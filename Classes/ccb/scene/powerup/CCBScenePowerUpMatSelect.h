#pragma once
// Power-up material selection. With no slot chosen on the power-up screen, up to five
// materials are picked with numbered badges and the record's slots follow the picks; with a
// slot chosen, one tap fills that slot and returns. A scroll lock lets a finger drawn over
// the icons pick them. Also the material step of the first-power-up tutorial.

#include <string>
#include <vector>

#include "ccb/scene/powerup/PowerUpMatSelectScreen.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
class CCSet;
}
class CCBScenePartsCaption;
class CCBScenePartsPowerUpMatSelectList;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;
class CCSpriteButtonBase;
class CCSpriteMonsterIcon;

class CCBScenePowerUpMatSelect : public PowerUpMatSelectScreen {
public:
    static constexpr int kListKind = 200;

    CCBScenePowerUpMatSelect();
    ~CCBScenePowerUpMatSelect() override;
    CREATE_FUNC(CCBScenePowerUpMatSelect);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;

    void setFooterEnabled(bool enabled);
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event) override;

    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;

    // The record's five slots from the picks in pick order, -1 for the rest.
    void updateMaterialData() override;
    void addThumbnailCountSprite(int tag);
    void removeThumbnailCountSprite(int tag) override;
    void refreshThumbnailCountSprite();
    // The badges, the cost and the experience of the picks.
    void refresh() override;

    // ---- The first-power-up tutorial ----
    void initTutorial();
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void closeTutorialMessage(float delta);
    void addNavigateCursor(engine::CCNode* icon);

    bool isTutorialMode() const;
    CCBScenePartsPowerUpMatSelectList* getGrid() const;
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

protected:
    bool isOwnGrid(engine::CCNode* node) const override;
    bool assignOwnMember(engine::CCObject* pTarget, const char* pMemberVariableName, engine::CCNode* pNode) override;

private:
    void applySortImage();
    CCSpriteMonsterIcon* tutorialIcon() const;
    void placeTutorialCursor();

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabelClear1 = nullptr;
    engine::CCLabelBMFont* _ccbLabelOK = nullptr;

    bool m_leftByFooter = false;
    int m_firstPowerUpState = 0;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
};

CCB_DECLARE_LOADER(CCBScenePowerUpMatSelectLoader, CCBScenePowerUpMatSelect, engine::CCLayerLoader);
