#pragma once
// League ranking scene: asks for the rankings once per visit and shows them in the ranking
// panel, switched between the event and the total ranking by the paging bar (hidden when
// there is no event ranking to show).

#include "ccb/scene/pvp/PvpLeaguePage.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingShowPanel.h"

class KvHttpResponseData;

class CCBScenePvpLeagueShowRanking : public PvpLeaguePage {
public:
    static constexpr const char* kRankingPath = "pvp/ranking/getRankingList";

    CCBScenePvpLeagueShowRanking() : PvpLeaguePage(kLeagueTop) {}
    ~CCBScenePvpLeagueShowRanking() override = default;
    CREATE_FUNC(CCBScenePvpLeagueShowRanking);

    void onEnter() override;
    void pressedLeftButton(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedRightButton(engine::CCObject* sender, engine::CCControlEvent event) override;

    void onHttpRequestPvpRankingData_(engine::CCNode* node, void* response);
    void resetPosition();

    // No previous ranking came and no event runs.
    bool isNoRanking() const;
    CCBScenePartsPvpRankingShowPanel* getPanel() const { return m_panel; }

private:
    void initRankingPanel_(KvHttpResponseData& reply);
    void refreshPanel_(CCBScenePartsPvpRankingShowPanel::RankingKind kind);
    void initializeCommon_();

    CCBScenePartsPvpRankingShowPanel* m_panel = nullptr;  // a child of the holder
    bool m_previousExists = false;
};

CCB_DECLARE_LOADER(CCBScenePvpLeagueShowRankingLoader, CCBScenePvpLeagueShowRanking, engine::CCLayerLoader);
