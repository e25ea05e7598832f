#pragma once
// The league's how-to-play pages as one picture in a scroll list: the general page and, while
// a ranking event runs, the event's page, switched by the paging bar (hidden otherwise).

#include "ccb/scene/pvp/PvpLeaguePage.h"

class CCBScenePvpLeagueHelp : public PvpLeaguePage {
public:
    using ShowStateType = int;  // 0 the general page, 1 the event page
    static constexpr const char* kGeneralPage = "images/layout/arena_Howto_01.png";

    CCBScenePvpLeagueHelp() : PvpLeaguePage("pvp/CCBScenePvpTrialMenu.ccbi") {}
    ~CCBScenePvpLeagueHelp() override = default;
    CREATE_FUNC(CCBScenePvpLeagueHelp);

    void onEnter() override;
    void pressedLeftButton(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedRightButton(engine::CCObject* sender, engine::CCControlEvent event) override;

    void setRewardList(ShowStateType page);
    void resetPosition();
};

CCB_DECLARE_LOADER(CCBScenePvpLeagueHelpLoader, CCBScenePvpLeagueHelp, engine::CCLayerLoader);
