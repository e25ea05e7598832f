#pragma once
// The title strip of the menu screens: title text and icon on a board, back, sort and reset
// buttons with the sort key's name, a guide balloon, and optional sections (world change, all
// delete and all receive, transmigration, transmigration main, party, mission, record,
// information, daily-battle remainder). Every press goes to one target's slot for it.

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}

class CCBScenePartsCaption : public CCBSceneLayer {
public:
    // The slots in order.
    enum Slot {
        kBack, kSort, kReset, kWorldChange, kAllDelete, kAllReceive, kTransmigration, kTransmigrationMain,
        kParty, kMission, kRecord, kInformation, kSlotCount
    };

    CCBScenePartsCaption() = default;
    ~CCBScenePartsCaption() override;
    CREATE_FUNC(CCBScenePartsCaption);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Stores the target (replacing any) and the back, sort and reset slots.
    void setCallbackFunc(engine::CCLayer* target, engine::SEL_MenuHandler back, engine::SEL_MenuHandler sort,
                         engine::SEL_MenuHandler reset);
    // Each stores its slot; the target only when none is set yet.
    void setWorldChangeCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);
    void setAllDeleteCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);
    void setAllReceiveCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);
    void setTransmigrationCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);
    void setTransmigrationMainCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);
    void setPartyCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);
    void setMissionCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);
    void setRecordCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);
    void setInformationCallback(engine::CCLayer* target, engine::SEL_MenuHandler slot);

    void setCaptionText(const char* text);
    engine::CCLabelBMFont* getCaptionLabel() const { return _ccbCaptionText; }
    void setCaptionIcon(int captionId);
    void setCaptionBoard(int board);
    engine::CCSprite* getCcbBoard() const { return _ccbBoard; }
    void setGuideVisible(bool visible);
    // The top-guide table's text; an unknown key leaves the text.
    void setGuideText(const char* key);

    void setBackEnabled(bool enabled);
    void setBackVisible(bool visible);
    void setBackButtonEnabled(bool visible);
    bool isBackButtonHighLighted() const;
    void setSortVisible(bool visible);
    bool isSortShown() const;
    // The sort button alone; its section stays as it is.
    void setSortEnabled(bool enabled);
    void setResetVisible(bool visible);
    // The reset button alone; its section stays as it is.
    void setResetEnabled(bool enabled);
    void setVisibleSortAndReset(bool visible);
    // The name of the sort key of the list kind.
    void setToggleImage(int listKind, int sortKey);

    void setWorldButtonType(int type);
    void setAllDeleteButton();
    void setAllReceiveButton();
    // The receive-all section shown or hidden; shown, the board takes the third picture.
    void setAllReceiveVisible(bool visible);
    void setAllDeleteEnabled(bool enabled);
    void setAllReceiveEnabled(bool enabled);
    bool isAllDeleteEnabled() const;
    bool isAllReceiveEnabled() const;
    void setTransmigrationEnabled(bool enabled);
    void setTransmigrationMainEnabled(bool enabled);
    void setTransmigrationMainButtonEnabled(bool enabled) { setTransmigrationMainEnabled(enabled); }
    void setTransmigrationMainButtonType(int type);
    void setPartyEnabled(bool enabled);
    void setMissionEnabled(bool enabled);
    void setRecordEnabled(bool enabled);
    void setPartyTouchEnabled(bool enabled);
    void setMissionTouchEnabled(bool enabled);
    void setRecordTouchEnabled(bool enabled);
    void setInformationEnabled(bool enabled);
    void setInformationButtonType(int type);
    void setDailyBattleEnabled(bool enabled);
    void setDailyBattleRemain(const char* text);

    // The buttons but the party button.
    void setEnabled(bool enabled);
    void setTouchEnabled(bool enabled) override;
    void sceneIn();
    void sceneIdle();
    void sceneOut();

    void pressedBack(engine::CCObject* sender, unsigned int event);
    void pressedSort(engine::CCObject* sender, unsigned int event);
    void pressedReset(engine::CCObject* sender, unsigned int event);
    void pressedWorldChange(engine::CCObject* sender, unsigned int event);
    void pressedAllDelete(engine::CCObject* sender, unsigned int event);
    void pressedAllReceive(engine::CCObject* sender, unsigned int event);
    void pressedTransmigration(engine::CCObject* sender, unsigned int event);
    void pressedTransmigrationMain(engine::CCObject* sender, unsigned int event);
    void pressedParty(engine::CCObject* sender, unsigned int event);
    void pressedMission(engine::CCObject* sender, unsigned int event);
    void pressedRecord(engine::CCObject* sender, unsigned int event);
    void pressedInformation(engine::CCObject* sender, unsigned int event);

private:
    void setSlot(Slot slot, engine::CCLayer* target, engine::SEL_MenuHandler handler);
    void forward(Slot slot, engine::CCObject* sender);
    engine::CCControlButton* worldChangeButton() const;
    // Narrows a title wider than the board to the board's width.
    void fitCaptionText();
    // The buttons setEnabled and setTouchEnabled switch.
    template <class F>
    void forEachSwitchedButton(F f);

    BoundMembers boundMembers();

    engine::CCSprite* _ccbBoard = nullptr;
    engine::CCSprite* _ccbIcon = nullptr;
    engine::CCNode* _ccbResetSection = nullptr;
    engine::CCNode* _ccbSortSection = nullptr;
    engine::CCNode* _ccbWorldChangeNode = nullptr;
    engine::CCNode* _ccbAllDeleteSection = nullptr;
    engine::CCNode* _ccbAllReceiveSection = nullptr;
    engine::CCNode* _ccbTransmigrationSection = nullptr;
    engine::CCNode* _ccbTransmigrationMainSection = nullptr;
    engine::CCNode* _ccbPartySection = nullptr;
    engine::CCNode* _ccbMissionSection = nullptr;
    engine::CCNode* _ccbRecordSection = nullptr;
    engine::CCNode* _ccbInformationSection = nullptr;
    engine::CCNode* _ccbDailyBattleSection = nullptr;
    engine::CCLabelBMFont* _ccbCaptionText = nullptr;
    engine::CCLabelBMFont* _ccbSortText = nullptr;
    engine::CCLabelBMFont* _ccbTransmigrationMainText = nullptr;
    engine::CCLabelBMFont* _ccbInformationText = nullptr;
    engine::CCLabelBMFont* _ccbDailyBattleRemainText = nullptr;
    engine::CCControlButton* _ccbBackButton = nullptr;
    engine::CCControlButton* _ccbResetButton = nullptr;
    engine::CCControlButton* _ccbSortButton = nullptr;
    engine::CCControlButton* _ccbAllDeleteButton = nullptr;
    engine::CCControlButton* _ccbAllReceiveButton = nullptr;
    engine::CCControlButton* _ccbTransmigrationButton = nullptr;
    engine::CCControlButton* _ccbTransmigrationMainButton = nullptr;
    engine::CCControlButton* _ccbPartyButton = nullptr;
    engine::CCControlButton* _ccbMissionButton = nullptr;
    engine::CCControlButton* _ccbRecordButton = nullptr;
    engine::CCControlButton* _ccbInformationButton = nullptr;
    engine::CCNode* _ccbGuide = nullptr;
    engine::CCLabelBMFont* _ccbGuideText = nullptr;

    engine::CCLayer* m_target = nullptr;  // not retained: the target owns the bar
    engine::SEL_MenuHandler m_slots[kSlotCount] = {};
};

CCB_DECLARE_LOADER(CCBScenePartsCaptionLoader, CCBScenePartsCaption, engine::CCLayerLoader);
