#pragma once
// Power-up base selection: the grid of owned monsters; a tap writes the base into the power-up
// record and opens the power-up screen. Leaving reports new monsters as seen first. Also the
// first steps of the first-power-up tutorial.

#include <string>

#include "ccb/scene/powerup/PowerUpBaseSelectScreen.h"

class CCBScenePartsPowerUpBaseSelectList;

class CCBScenePowerUpBaseSelect : public PowerUpBaseSelectScreen {
public:
    static constexpr int kListKind = 100;
    static constexpr int kTutorialListKind = 800;

    CCBScenePowerUpBaseSelect() = default;
    CREATE_FUNC(CCBScenePowerUpBaseSelect);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;

    void setFooterEnabled(bool enabled);
    void backScene() override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // The pop-up's choose button (status and close are the screen base's).
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;

    // ---- The first-power-up tutorial ----
    void initTutorial();
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void setTutorialBack(float delta);
    void addNavigateCursor(engine::CCNode* icon);

    bool isTutorialMode() const;
    CCBScenePartsPowerUpBaseSelectList* getGrid() const;
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

protected:
    bool isOwnGrid(engine::CCNode* node) const override;
    const char* sceneFile() const override;

private:
    CCBScenePartsSupportMessage* supportMessage();
    void placeTutorialCursor();

    int m_firstPowerUpState = 0;
};

CCB_DECLARE_LOADER(CCBScenePowerUpBaseSelectLoader, CCBScenePowerUpBaseSelect, engine::CCLayerLoader);
