#pragma once
// One recorded battle's row in the battle history ("interface/sceneparts/CCBScenePartsButtonPvpHistory.ccbi"):
// the opponent's level, name, leader icon (child 1000 of the thumbnail holder) and PvP rank
// icon, the win or lose mark and the time since the battle. Both buttons report the row.

#include <vector>
#include <cstdint>
#include <string>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

struct BoundMember;

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}
class CCBScenePartsPvpResultlistLose;
class CCBScenePartsPvpResultlistWin;

class CCBScenePartsButtonPvpHistory : public CCBScenePartsListButton {
public:
    static const char* const kFile;
    static constexpr int kThumbnailTag = 1000;
    static constexpr int kTopPvpRank = 8;

    CCBScenePartsButtonPvpHistory() = default;
    ~CCBScenePartsButtonPvpHistory() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPvpHistory)
    // A row read from its file; null when the file has none.
    static CCBScenePartsButtonPvpHistory* readFile();

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // Both report the row whether or not it is in view.
    void pressedButton(engine::CCObject* sender, unsigned int controlEvent) override;
    void pressedButtonDetail(engine::CCObject* sender, unsigned int controlEvent);

    void setAnimationActive();
    // The result mark by the winner, the time since the battle against the server clock and
    // the PvP rank icon.
    void setHistoryLabels(int attackerId, int defenderId, int winnerId, int64_t battleTime, int pvpRank,
                          bool playerIsAttacker);
    // "%d minutes", "%d hours" or "%d days" ago, from the string table.
    static std::string timeSinceText(int64_t seconds);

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
    engine::CCLabelBMFont* _ccbDateText = nullptr;
    CCBScenePartsPvpResultlistWin* _ccbWin = nullptr;
    CCBScenePartsPvpResultlistLose* _ccbLose = nullptr;
    engine::CCSprite* _ccbRankSprite = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPvpHistoryLoader, CCBScenePartsButtonPvpHistory, engine::CCNodeLoader);
