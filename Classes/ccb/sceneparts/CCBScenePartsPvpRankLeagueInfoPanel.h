#pragma once
// The league info panel: the player's league points, progress to the next rank, rank emblem,
// tickets, the two attendance campaign rewards, and the button that starts a league battle.

#include <string>

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class DialogObjDelegate;
namespace engine {
class CCLabelBMFont;
class CCSprite;
}

class CCBScenePartsPvpRankLeagueInfoPanel : public engine::CCLayer,
                                            public CCBSceneHandler,
                                            public CCBDialogBtnObjDelegate {
public:
    static constexpr const char* kFile = "interface/sceneparts/pvp/CCBScenePartsPvpRankLeagueInfoPanel.ccbi";

    CCBScenePartsPvpRankLeagueInfoPanel() = default;
    ~CCBScenePartsPvpRankLeagueInfoPanel() override;
    CREATE_FUNC(CCBScenePartsPvpRankLeagueInfoPanel);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    // Fills every member from the league state; nothing without one.
    void initialize(const PvpRankLeagueInfoManager* league);
    // Names the button, takes its presses and hands them to the receiver by that name.
    void setDialogButtonDelegate(DialogObjDelegate* receiver, const std::string& name);
    void pressedDialogButton(CCBDialogBtnObj* button) override;
    // The emblem of ranks 1 to 8; other ranks leave the sprite as it is.
    void setRankSprite(int rank);
    void setCampaignUI(const PvpRankLeagueInfoManager* league);
    void setCampaignUI_(engine::CCLabelBMFont* label, engine::CCSprite* sprite,
                        const PvpRankLeagueInfoManager::pvprankleaguecampaigndata& campaign);

    CCBDialogBtnObj* getPanelButton() const { return _PanelButton; }

private:
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _UserLeaguePoint = nullptr;  // bound members, retained
    engine::CCLabelBMFont* _NextLeagueLabel = nullptr;
    engine::CCLabelBMFont* _NextLeaguePoint = nullptr;
    engine::CCSprite* _ccbSpriteLeaguePointGauge = nullptr;
    engine::CCSprite* _RankSprite = nullptr;
    engine::CCLabelBMFont* _TicketCount = nullptr;
    engine::CCLabelBMFont* _RewardLabel01 = nullptr;
    engine::CCLabelBMFont* _RewardLabel02 = nullptr;
    engine::CCSprite* _RewardSprite01 = nullptr;
    engine::CCSprite* _RewardSprite02 = nullptr;
    CCBDialogBtnObj* _PanelButton = nullptr;
    DialogObjDelegate* m_receiver = nullptr;  // not retained
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRankLeagueInfoPanelLoader, CCBScenePartsPvpRankLeagueInfoPanel, engine::CCLayerLoader);
