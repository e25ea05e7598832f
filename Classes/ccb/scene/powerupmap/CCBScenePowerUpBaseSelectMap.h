#pragma once
// Magic-map power-up base selection: the grid of owned monsters (those at their maximum level
// cannot be chosen); a tap writes the base into the map power-up record and opens the map
// power-up screen. The first visit explains the screen once and records it on the server.

#include <string>

#include "ccb/scene/powerup/PowerUpBaseSelectScreen.h"

class CCBScenePartsPowerUpBaseSelectMapList;

class CCBScenePowerUpBaseSelectMap : public PowerUpBaseSelectScreen {
public:
    static constexpr int kListKind = 1500;
    static constexpr int kVentureMessage = 66;

    CCBScenePowerUpBaseSelectMap() = default;
    CREATE_FUNC(CCBScenePowerUpBaseSelectMap);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void keyBackClicked() override;

    void backScene() override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    // The close sound, and the message window hidden.
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event) override;

    // Leaving for another scene than the map power-up ends the first-venture step 1.
    void changeScene(const char* file) override;

    // ---- The first-venture guide ----
    void initTutorial();
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void onTutorialHttpRequest();
    void onTutorialHttpRequestCompleted(engine::CCNode* sender, void* response);

    bool isVentureTutorial() const { return m_ventureTutorial; }
    CCBScenePartsPowerUpBaseSelectMapList* getGrid() const;
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

protected:
    bool isOwnGrid(engine::CCNode* node) const override;
    void assignMessageLabels(engine::CCObject* pTarget, const char* pMemberVariableName,
                             engine::CCNode* pNode) override;
    const char* sceneFile() const override;

private:
    void tutorialTouchBack(float delta);

    bool m_ventureTutorial = false;
};

CCB_DECLARE_LOADER(CCBScenePowerUpBaseSelectMapLoader, CCBScenePowerUpBaseSelectMap, engine::CCLayerLoader);
