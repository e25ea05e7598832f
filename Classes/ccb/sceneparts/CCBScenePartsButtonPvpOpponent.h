#pragma once
// One PvP opponent's row ("interface/sceneparts/CCBScenePartsButtonPvpOpponent.ccbi"): rank and
// name, thumbnail holder, friend and NEW marks, a record line that takes turns with a message
// line once started. Both buttons report the row.

#include <vector>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
}

class CCBScenePartsButtonPvpOpponent : public CCBScenePartsListButton {
public:
    CCBScenePartsButtonPvpOpponent() = default;
    ~CCBScenePartsButtonPvpOpponent() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPvpOpponent)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void pressedButtonDetail(engine::CCObject* sender, unsigned int controlEvent);

    // The record text with the two numbers; nothing without the record line.
    void setRecordText(int first, int second);
    // Starts the turns of the two lines 2 s from now; only the first call starts them.
    void alternateMessage();
    bool isAlternating() const { return m_alternating; }
    // The halves of each turn, each scheduling the other 2 s on.
    void alternateFunc1(float = 0.f);
    void alternateFunc2(float = 0.f);
    // Record hidden, message shown; and the reverse.
    void setRecordVisible(float = 0.f);
    void setMessageVisible(float = 0.f);

    std::vector<BoundMember> boundMembers();

    engine::CCLabelBMFont* m_ccbUserRank = nullptr;  // members, retained
    engine::CCLabelBMFont* m_ccbUserName = nullptr;
    engine::CCNode* m_ccbThumbnail = nullptr;
    engine::CCControlButton* m_ccbButton = nullptr;
    engine::CCSprite* m_ccbFriendSprite = nullptr;
    engine::CCNode* m_ccbNewNode = nullptr;
    engine::CCNode* m_ccbNewObj = nullptr;
    engine::CCControlButton* _ccbButtonDetail = nullptr;
    engine::CCLabelBMFont* _ccbButtonText = nullptr;
    engine::CCLabelTTF* _ccbMessage = nullptr;
    engine::CCLabelBMFont* _ccb_RecordText = nullptr;

private:
    // One half of a turn: fades from out to in, swapping their visibility at the switch.
    void turn(engine::CCNode* out, engine::CCNode* in, engine::SEL_SCHEDULE atSwitch, engine::SEL_SCHEDULE next);

    bool m_alternating = false;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPvpOpponentLoader, CCBScenePartsButtonPvpOpponent, engine::CCNodeLoader);
