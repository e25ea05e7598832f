#pragma once
// One player's row in every list of players ("interface/sceneparts/CCBScenePartsButtonFriend.ccbi"):
// the leader's icon (child 1000 of the thumbnail holder), name, rank, a last-activity text that
// takes turns with the message, the NEW mark and the friend and friend-point badges. The row's
// button and its detail button both report the row to the row's delegate.

#include <vector>
#include <string>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
}

class CCBScenePartsButtonFriend : public CCBScenePartsListButton {
public:
    static const char* const kFile;
    static constexpr int kThumbnailTag = 1000;

    CCBScenePartsButtonFriend() = default;
    ~CCBScenePartsButtonFriend() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonFriend)
    // A row read from its file; null when the file has none.
    static CCBScenePartsButtonFriend* readFile();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;

    // Start the turns of the message with the last-activity text, or with the friend count, 2 s
    // from now; only the first call of either starts them, and they run while the row lives.
    void alternateMessage();
    void alternateMessageForSearch();
    bool isAlternating() const { return m_alternating; }
    // The halves of each turn, each scheduling the other 2 s on.
    void alternateFunc1(float = 0.f);
    void alternateFunc2(float = 0.f);
    void alternateFunc1ForSearch(float = 0.f);
    void alternateFunc2ForSearch(float = 0.f);
    void setUnVisibleLastPlay(float = 0.f);
    void setUnVisibleMessage(float = 0.f);
    void setUnVisibleFriendCount(float = 0.f);
    void setUnVisibleMessageForSearch(float = 0.f);

    void pressedButtonDetail(engine::CCObject* sender, unsigned int controlEvent);

    // PvP ranking labels on a layer beside `_ccbAveragePartyLevel` (nothing when it has no
    // parent): place and result taking turns with the average level; for the event panel the
    // league icon, place, and result taking turns with the round; for the total panel icon,
    // place and result.
    void setRankingLabel(int rank, int wins, int losses);
    void setRankingLabelForEventRankingPanel(int rank, int wins, int losses, const std::string& roundText,
                                             bool iconShown, const char* iconFile);
    void setRankingLabelForTotalRankingPanel(int rank, int wins, int losses, bool iconShown, const char* iconFile);

    std::vector<BoundMember> boundMembers();

    engine::CCLabelBMFont* m_ccbUserRank = nullptr;  // members, retained
    engine::CCLabelBMFont* m_ccbUserName = nullptr;
    engine::CCNode* m_ccbThumbnail = nullptr;
    engine::CCControlButton* m_ccbButton = nullptr;
    engine::CCNode* m_ccbTenPoint = nullptr;
    engine::CCNode* m_ccbFivePoint = nullptr;
    engine::CCSprite* m_ccbAdvSprite = nullptr;
    engine::CCSprite* m_ccbFriendSprite = nullptr;
    engine::CCSprite* m_ccbAdvSpriteRight = nullptr;
    engine::CCSprite* m_ccbFriendSpriteRight = nullptr;
    engine::CCSprite* _ccbFirstMatchIcon = nullptr;
    engine::CCLabelBMFont* m_ccbLastPlayTime = nullptr;
    engine::CCLabelBMFont* m_ccbTime = nullptr;
    engine::CCLabelBMFont* m_ccbFriendFriendCount = nullptr;
    engine::CCNode* m_ccbFriendPointNode = nullptr;
    engine::CCNode* m_ccbAdvPointNode = nullptr;
    engine::CCSprite* m_ccbFivePointImage = nullptr;
    engine::CCNode* m_ccbNewNode = nullptr;
    engine::CCNode* m_ccbNewObj = nullptr;
    engine::CCLabelBMFont* m_ccbTimeLabelLeft = nullptr;
    engine::CCLabelBMFont* m_ccbTimeLabelRight = nullptr;
    engine::CCLabelBMFont* m_ccbLastPlayTimeLabelLeft = nullptr;
    engine::CCLabelBMFont* m_ccbLastPlayTimeLabelRight = nullptr;
    engine::CCLabelBMFont* m_ccbFriendFriendCountLabel = nullptr;
    engine::CCLabelBMFont* m_ccbLabelRemaining = nullptr;
    engine::CCControlButton* _ccbButtonDetail = nullptr;
    engine::CCLabelBMFont* _ccbButtonText = nullptr;
    engine::CCLabelTTF* _ccbMessage = nullptr;
    engine::CCLabelBMFont* _ccbAveragePartyLevel = nullptr;
    engine::CCSprite* _ccbRaidCheerEnabledSprite = nullptr;
    engine::CCSprite* _ccbRaidCheerDisabledSprite = nullptr;
    engine::CCLabelBMFont* m_ccbLabelRaidCheerTime = nullptr;
    engine::CCLabelBMFont* m_ccbLabelMail = nullptr;

private:
    // The layer the ranking labels go on, added to the average level's parent; null without one.
    engine::CCNode* addRankingLayer();
    // One half of a turn: fades from out to in, swapping their visibility at the switch.
    void turn(engine::CCNode* out, engine::CCNode* in, engine::SEL_SCHEDULE atSwitch, engine::SEL_SCHEDULE next);

    bool m_alternating = false;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonFriendLoader, CCBScenePartsButtonFriend, engine::CCNodeLoader);
