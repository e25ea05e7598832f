#pragma once
// One rival's row in the rival lists ("interface/sceneparts/CCBScenePartsButtonPvpRival.ccbi"):
// name, PvP rank icon, player level, the leader's icon (child 1000 of the thumbnail holder) and
// one information line (comment or average level, for league rows taking turns with the
// ranking); option-match rows also have rule labels. Both buttons report the row.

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

class CCBScenePartsButtonPvpRival : public CCBScenePartsListButton {
public:
    static const char* const kFile;
    static constexpr int kThumbnailTag = 1000;

    CCBScenePartsButtonPvpRival() = default;
    ~CCBScenePartsButtonPvpRival() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPvpRival)
    // A row read from its file; null when the file has none.
    static CCBScenePartsButtonPvpRival* readFile();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void pressedButtonDetail(engine::CCObject* sender, unsigned int controlEvent);

    // Name, rating (hidden) and rank icon; the level label and header are hidden.
    void setRivalInfo(const std::string& name, int pvpRank, int rating, int leaderLevel);
    void setUserRank(int level);
    void setAverageMonLevel(int level);
    // The comment as sent; a stock text when it is empty.
    void setCommentString(const std::string& text);
    // Place and result on a layer beside the information line, taking turns with it; nothing
    // when the line has no parent.
    void setRankingLabel(int rankingNumber, int wins, int losses);
    void setBattleSec(int seconds);
    // Rules 0 to 2; any other rule changes nothing.
    void setLevelRule(int rule, int level);
    void setDuplicateMons(bool on);
    void setHpTwice(bool on);

    std::vector<BoundMember> boundMembers();

    engine::CCLabelBMFont* m_ccbUserRank = nullptr;  // members, retained
    engine::CCLabelBMFont* m_ccbUserName = nullptr;
    engine::CCSprite* _ccbRankSprite = nullptr;
    engine::CCNode* m_ccbThumbnail = nullptr;
    engine::CCControlButton* m_ccbButton = nullptr;
    engine::CCSprite* m_ccbFriendSprite = nullptr;
    engine::CCNode* m_ccbNewNode = nullptr;
    engine::CCNode* m_ccbNewObj = nullptr;
    engine::CCControlButton* _ccbButtonDetail = nullptr;
    engine::CCLabelBMFont* _ccbButtonText = nullptr;
    engine::CCLabelBMFont* _ccb_UserRankPoint = nullptr;
    engine::CCLabelBMFont* _ccbLeaderLevel = nullptr;
    engine::CCLabelBMFont* _txt_Header = nullptr;
    engine::CCSprite* _ccbFirstMatchIcon = nullptr;
    engine::CCLabelBMFont* _txt_Comment = nullptr;
    engine::CCLabelBMFont* _txt_BattleSec = nullptr;
    engine::CCLabelBMFont* _txt_LevelRule = nullptr;
    engine::CCLabelBMFont* _txt_DuplicateMons = nullptr;
    engine::CCLabelBMFont* _txt_HpTwice = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPvpRivalLoader, CCBScenePartsButtonPvpRival, engine::CCNodeLoader);
