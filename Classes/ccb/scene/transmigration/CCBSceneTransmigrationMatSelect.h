#pragma once
// Rebirth material selection: the box as an icon grid in which only monsters that may fill the
// tapped slot react; a tap asks for confirmation and Yes writes the monster into that slot.
// Monsters already in a slot carry its number. A scroll lock lets a finger drawn over the
// icons tap them. Also the material step of the first-rebirth tutorial.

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
class CCBScenePartsSupportMessage;
class CCBScenePartsTransmigrationMatSelectList;
class CCSpriteMonsterIcon;
class DialogObj;

class CCBSceneTransmigrationMatSelect : public CCBSceneIconList {
public:
    static constexpr int kListKind = 1400;
    static constexpr int kScrollLockTag = 1000;
    static constexpr int kBadgeTag = -100;

    CCBSceneTransmigrationMatSelect() = default;
    ~CCBSceneTransmigrationMatSelect() override;
    CREATE_FUNC(CCBSceneTransmigrationMatSelect);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch, then OK, Clear, the footer menu, the caption and the list.
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    // Drag selection while the scroll lock is on.
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

    CCBScenePartsTransmigrationMatSelectList* getGrid() const { return _ccbScrollView; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    const std::vector<int>& getMarkedTags() const { return m_markedTags; }
    bool isScrollLock() const { return m_scrollLock; }
    bool isTutorial() const { return m_isTutorial; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    // The grid takes touches and stands still (its touch lock aside).
    bool gridReady() const;
    void markSlots();
    void addBadge(CCSpriteMonsterIcon* icon, int number, bool dimmed);
    void openConfirmDialog(CCSpriteMonsterIcon* icon);
    void placeOkCursor(float delta);
    CCSpriteMonsterIcon* iconAt(const engine::CCPoint& location) const;
    void leaveFor(const char* file, const char* timeline);
    void startTutorial();
    void closeTutorialMessage(float delta);
    bool bubbleShown() const;

    BoundMembers boundMembers();

    CCBScenePartsTransmigrationMatSelectList* _ccbScrollView = nullptr;
    engine::CCLabelBMFont* _ccbLabelNeedCoin = nullptr;
    engine::CCLabelBMFont* _ccbLabelAddExp = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCLabelBMFont* _ccbLabelClear1 = nullptr;
    engine::CCLabelBMFont* _ccbLabelOK = nullptr;
    engine::CCNode* _ccbFrame = nullptr;

    std::vector<int> m_markedTags;
    int m_pendingSlot = -1;
    int m_pendingInventoryId = -1;
    int m_pendingMonsterId = 0;
    int m_pendingSkillId = 0;
    std::string m_pendingName;
    DialogObj* m_confirmDialog = nullptr;
    bool m_dragging = false;
    int m_lastDragId = -1;
    int m_firstDragId = -1;
    bool m_leavingElsewhere = false;
    bool m_isTutorial = false;
    bool m_tutorialDone = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
    engine::CCNode* m_iconCursor = nullptr;                   // a child of the list's container
    engine::CCNode* m_okCursor = nullptr;                     // a child
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationMatSelectLoader, CCBSceneTransmigrationMatSelect, engine::CCLayerLoader);
