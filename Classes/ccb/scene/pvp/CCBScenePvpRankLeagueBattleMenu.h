#pragma once
// The rank league battle menu: the league top and the free battles as two rows over the PvP
// session the top menu loaded; both rows are disabled while every PvP party is empty. The
// list's scroll position is kept across a trip to a row's scene. It has no dialogs of its
// own: the scene base answers those it opens (such as the day change).

#include "ccb/scene/pvp/PvpMenuListScene.h"
#include "engine/extensions/CCControl.h"

class CCBScenePvpRankLeagueBattleMenu : public PvpMenuListScene {
public:
    static constexpr const char* kLeagueTop = "pvp/CCBScenePvpDailyBattleMenu.ccbi";
    static constexpr const char* kFreeBattle = "pvp/CCBScenePvpFreeBattleMenu.ccbi";
    static constexpr const char* kPvpTop = "pvp/CCBScenePvpTrialMenu.ccbi";

    CCBScenePvpRankLeagueBattleMenu() = default;
    ~CCBScenePvpRankLeagueBattleMenu() override;
    CREATE_FUNC(CCBScenePvpRankLeagueBattleMenu);

    void onEnter() override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);

    static engine::CCPoint m_ContentOffset;
    static bool m_bScrollSaveFlag;

private:
    void createMenuList();

    int m_rowCount = 0;
};

CCB_DECLARE_LOADER(CCBScenePvpRankLeagueBattleMenuLoader, CCBScenePvpRankLeagueBattleMenu, engine::CCLayerLoader);
