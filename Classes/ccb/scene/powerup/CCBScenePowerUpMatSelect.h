#pragma once
// Power-up material selection. With no slot chosen on the power-up screen, up to five
// materials are picked with numbered badges and the record's slots follow the picks; with a
// slot chosen, one tap fills that slot and returns. A scroll lock lets a finger drawn over
// the icons pick them. Also the material step of the first-power-up tutorial.

#include <string>
#include <vector>

#include "ccb/scene/CCBSceneIconList.h"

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

class CCBScenePowerUpMatSelect : public CCBSceneIconList {
public:
    static constexpr int kListKind = 200;
    static constexpr int kScrollLockTag = 1000;

    CCBScenePowerUpMatSelect() = default;
    ~CCBScenePowerUpMatSelect() override;
    CREATE_FUNC(CCBScenePowerUpMatSelect);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void keyBackClicked() override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch, then OK, Clear and the footer menu.
    void setTouchEnabled(bool enabled) override;
    void setButtonEnables(bool enabled);
    void setFooterEnabled(bool enabled);
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    // Drag picking while the scroll lock is on.
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

    void changeScene(const char* file);
    // The record's five slots from the picks in pick order, -1 for the rest.
    void updateMaterialData();
    void addThumbnailCountSprite(int tag);
    void removeThumbnailCountSprite(int tag);
    void refreshThumbnailCountSprite();
    // The badges, the cost and the experience of the picks.
    void refresh();

    // ---- The first-power-up tutorial ----
    void initTutorial();
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void closeTutorialMessage(float delta);
    void addNavigateCursor(engine::CCNode* icon);

    bool isTutorialMode() const;
    bool isScrollLock() const { return m_scrollLock; }
    // The list tags of the picks in pick order.
    const std::vector<int>& getSelectedTags() const;
    CCBScenePartsPowerUpMatSelectList* getGrid() const { return _ccbScrollView; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    bool gridReady() const;
    void toggleScrollLock();
    void applySortImage();
    CCSpriteMonsterIcon* iconAt(const engine::CCPoint& location) const;
    CCSpriteMonsterIcon* tutorialIcon() const;
    void placeTutorialCursor();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsPowerUpMatSelectList* _ccbScrollView = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedCoin = nullptr;
    engine::CCLabelBMFont* _ccbLabelAddExp = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCLabelBMFont* _ccbLabelClear1 = nullptr;
    engine::CCLabelBMFont* _ccbLabelOK = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCSpriteButtonBase* _ccbSpriteScrollLock = nullptr;
    engine::CCNode* _ccbFrame = nullptr;

    bool m_scrollLock = false;
    int m_dragLastId = -1;
    int m_dragFirstId = -1;
    bool m_leftByFooter = false;
    int m_firstPowerUpState = 0;
    bool m_scrollBarReady = false;
    bool m_sortDialogMode = false;
    bool m_touchHandler = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    engine::CCDictionary* m_statusParameter = nullptr;        // retained
};

CCB_DECLARE_LOADER(CCBScenePowerUpMatSelectLoader, CCBScenePowerUpMatSelect, engine::CCLayerLoader);
