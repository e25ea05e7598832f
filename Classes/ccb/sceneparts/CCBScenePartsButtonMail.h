#pragma once
// One mailbox row ("interface/sceneparts/CCBScenePartsButtonMail.ccbi"): an official mail (type 1),
// a player's mail (2) with a receive or read-again button, or a friend request (3) with accept
// and deny, which report the row at once with the pressed decision 1 or 2.

#include <vector>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
}

class CCBScenePartsButtonMail : public CCBScenePartsListButton {
public:
    static const char* const kFile;
    static constexpr int kIconTag = 1100;
    enum Decision { kDecisionNone = 0, kDecisionAccept = 1, kDecisionDeny = 2 };

    CCBScenePartsButtonMail() = default;
    ~CCBScenePartsButtonMail() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonMail)
    // A row read from its file; null when the file has none.
    static CCBScenePartsButtonMail* readFile();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // Stores the type and shows the look and buttons of that type; other types only store it.
    void initFromButtonType(int type, bool unread);
    int getButtonType() const { return m_buttonType; }
    int getPressedDecision() const { return m_decision; }
    // Types 1 and 2: the receive button; type 3: accept and deny.
    void setButtonsTouchEnabled(bool enabled);
    // Types 1 and 2: the button of the unread or read look gets the flag, the other its negation.
    void setButtonsTouchEnabled(bool enabled, bool unread);

    void pressedButtonOK(engine::CCObject* sender, unsigned int controlEvent);
    void pressedButtonNG(engine::CCObject* sender, unsigned int controlEvent);

    std::vector<BoundMember> boundMembers();

    engine::CCNode* _ccbThumbnail = nullptr;  // members, retained
    engine::CCNode* _ccbMail = nullptr;
    engine::CCControlButton* _ccbButton = nullptr;
    engine::CCControlButton* _ccbButtonReadAgain = nullptr;
    engine::CCControlButton* _ccbButtonTouchAdjust = nullptr;
    engine::CCLabelBMFont* _ccbTextReception = nullptr;
    engine::CCLabelBMFont* _ccbTextReadAgain = nullptr;
    engine::CCLabelBMFont* _ccbJikan = nullptr;
    engine::CCLabelBMFont* _ccbJikanText = nullptr;
    engine::CCLabelBMFont* _ccbUserName = nullptr;
    engine::CCLabelTTF* _ccbMessage = nullptr;
    engine::CCNode* _ccbRecognition = nullptr;
    engine::CCLabelBMFont* _ccbUserRankRec = nullptr;
    engine::CCLabelBMFont* _ccbTime = nullptr;
    engine::CCLabelBMFont* _ccbTimeText = nullptr;
    engine::CCLabelBMFont* _ccbUserNameRec = nullptr;
    engine::CCControlButton* _ccbButtonAccept = nullptr;
    engine::CCControlButton* _ccbButtonDeny = nullptr;
    engine::CCNode* m_ccbNewNode = nullptr;
    engine::CCNode* m_ccbNewObj = nullptr;
    engine::CCSprite* _ccbLetterPanel = nullptr;
    engine::CCSprite* _ccbLetterPanelMask = nullptr;

private:
    bool isMail() const { return m_buttonType == 1 || m_buttonType == 2; }
    void decide(Decision decision);

    int m_buttonType = 0;
    int m_decision = kDecisionNone;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonMailLoader, CCBScenePartsButtonMail, engine::CCNodeLoader);
