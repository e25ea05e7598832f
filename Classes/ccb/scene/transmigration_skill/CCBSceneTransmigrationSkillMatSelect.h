#pragma once
// Skill-rebirth material selection: the box as an icon list in which only monsters that may
// fill the tapped slot can be picked; a tap asks for confirmation with the monster's name and
// first skill, and Yes writes it into that slot of the composite record. Monsters chosen for
// other slots carry their slot number. With the scroll lock on, a drag picks like a tap.

#include <string>
#include <vector>

#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCControlButton;
class CCDictionary;
}
class CCBScenePartsCaption;
class CCBScenePartsTransmigrationSkillMatSelectList;
class CCBScrollbarObj;
class CCSpriteButtonBase;

class CCBSceneTransmigrationSkillMatSelect : public CCBSceneIconList {
public:
    static constexpr int kListKind = 1900;
    static constexpr int kScrollLockTag = 1000;
    static constexpr int kBadgeTag = -100;

    CCBSceneTransmigrationSkillMatSelect() = default;
    ~CCBSceneTransmigrationSkillMatSelect() override;
    CREATE_FUNC(CCBSceneTransmigrationSkillMatSelect);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override { (void)touch, (void)event; }
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override { (void)touch, (void)event; }
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void backScene() override;
    engine::CCNode* getScrollView() override;

    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);
    void changeScene(const char* file);

    CCBScenePartsTransmigrationSkillMatSelectList* getGrid() const { return _ccbScrollView; }
    DialogObj* getConfirmDialog() const { return m_confirmDialog; }
    const std::vector<int>& getMarkedTags() const { return m_markedTags; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    bool isScrollLock() const { return m_scrollLock; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void markChosenSlots();
    void showConfirmDialog();
    bool listReady() const;

    BoundMembers boundMembers();

    CCBScenePartsTransmigrationSkillMatSelectList* _ccbScrollView = nullptr;
    engine::CCNode* _ccbLabelNeedCoin = nullptr;
    engine::CCNode* _ccbLabelAddExp = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCNode* _ccbLabelClear1 = nullptr;
    engine::CCNode* _ccbLabelOK = nullptr;
    engine::CCNode* _ccbFrame = nullptr;

    std::vector<int> m_markedTags;
    int m_pendingSlot = -1;
    int m_pendingInventoryId = -1;
    int m_pendingMonsterId = -1;
    int m_pendingSkillId = -1;
    std::string m_pendingName;
    DialogObj* m_confirmDialog = nullptr;
    bool m_dragging = false;
    int m_lastDragId = -1;
    int m_firstDragId = -1;
    bool m_leavingElsewhere = false;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillMatSelectLoader, CCBSceneTransmigrationSkillMatSelect,
                   engine::CCLayerLoader);
