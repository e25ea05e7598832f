#pragma once
// The league ranking page's panel, built in code from top to bottom: the event or the total
// ranking, either the entries around the player or the top entries (its own paging bar), and
// in the event ranking the current or the previous event (the previous-ranking button). Each
// change of its own controls rebuilds it and has the owning scene lay its list out again.

#include <cstdint>
#include <string>
#include <vector>

#include <picojson.h>

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsPvpBarButtons.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCLabelBMFont;
class CCScale9Sprite;
}
class CCBScenePartsButtonFriend;
class CCBScenePvpLeagueShowRanking;

class CCBScenePartsPvpRankingShowPanel : public engine::CCLayer,
                                         public CCBSceneHandler,
                                         public CCBScenePartsPvpBarButtonsDelegate,
                                         public CCBDialogBtnObjDelegate {
public:
    static constexpr const char* kBarFile = "interface/sceneparts/pvp/CCBScenePartsPvpBarButtonsRanking.ccbi";
    static constexpr const char* kPrevButtonFile = "interface/dialog/CCBDialogBtnBlueBlankObjL.ccbi";
    static constexpr const char* kPrevButtonName = "prevbutton";

    // One ranked player.
    struct RankingUserInfo {
        int leaderMonsterId = 0;
        int leaderLevel = 0;
        int leaderStep = 0;
        std::string name;
        bool rankIconShown = false;
        std::string rankIconPath;
        int pvpRank = 0;
        int userRank = 0;
        int ranking = 0;
        int wins = 0;
        int losses = 0;
        std::string averageTurns;  // a decimal number as the server writes it
    };
    // One reward tier of a ranking.
    struct TrophyInfo {
        std::string title;
        std::string iconPath;
        std::string name;
    };
    // One ranking; an array missing from the reply reads as an empty list.
    struct ScrollRankingPanelInfo {
        std::vector<RankingUserInfo> localRanking;  // the entries around the player
        std::vector<RankingUserInfo> topRanking;
        std::vector<TrophyInfo> trophies;

        static ScrollRankingPanelInfo read(const picojson::object& ranking);
    };
    enum RankingKind { kEventRanking = 0, kTotalRanking = 1 };
    enum RankingRange { kAroundPlayer = 0, kTopEntries = 1 };

    CCBScenePartsPvpRankingShowPanel() = default;
    ~CCBScenePartsPvpRankingShowPanel() override = default;
    CREATE_FUNC(CCBScenePartsPvpRankingShowPanel);

    // Times are seconds. The owner is not retained; it must outlive the panel's controls.
    void make(bool rankingExists, bool rankingValid, bool resultsCollected, int64_t startTime, int64_t endTime,
              int64_t calcCompleteTime, int limitRank, const ScrollRankingPanelInfo& total,
              const ScrollRankingPanelInfo& current, const ScrollRankingPanelInfo& previous, bool previousExists,
              CCBScenePvpLeagueShowRanking* owner);
    void changeList(RankingKind kind);
    // Rebuilds the panel; its origin is its top centre.
    void changeList(RankingKind kind, RankingRange range, bool showingCurrent);

    void pressedLeftButton(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedRightButton(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedDialogButton(CCBDialogBtnObj* button) override;

    float getHeight() const { return m_height; }
    RankingKind getKind() const { return m_kind; }
    RankingRange getRange() const { return m_range; }
    bool isShowingCurrent() const { return m_showingCurrent; }

    // The nodes of the last build (children of the panel; null when the build has none).
    CCBScenePartsPvpBarButtons* getBar() const { return m_bar; }
    CCBDialogBtnObj* getPrevButton() const { return m_prevButton; }
    engine::CCScale9Sprite* getBackground() const { return m_background; }
    engine::CCScale9Sprite* getTierBackground() const { return m_tierBackground; }
    // The "no ranking" or "results collected" line.
    engine::CCLabelBMFont* getNotice() const { return m_notice; }
    const std::vector<CCBScenePartsButtonFriend*>& getRows() const { return m_rows; }
    // Each tier's name label, in tier order.
    const std::vector<engine::CCLabelBMFont*>& getTierNames() const { return m_tierNames; }

private:
    void rebuildAndRelayout();
    void addHead(float& y);
    void addBar(float& y);
    void addRows(const std::vector<RankingUserInfo>& entries, float& y);
    void addRow(const RankingUserInfo& entry, float& y);
    void addTiers(const std::vector<TrophyInfo>& tiers, float& y);
    void addNotice(const std::string& text, float& y);
    void addPrevButton(float& y);

    bool m_rankingExists = false;
    bool m_rankingValid = false;
    bool m_resultsCollected = false;
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
    int64_t m_calcCompleteTime = 0;
    int m_limitRank = 0;
    ScrollRankingPanelInfo m_current;
    ScrollRankingPanelInfo m_previous;
    ScrollRankingPanelInfo m_total;
    float m_height = 0.f;
    RankingKind m_kind = kEventRanking;
    RankingRange m_range = kTopEntries;
    bool m_showingCurrent = true;
    bool m_previousExists = false;
    CCBScenePvpLeagueShowRanking* m_owner = nullptr;

    CCBScenePartsPvpBarButtons* m_bar = nullptr;  // children of the panel
    CCBDialogBtnObj* m_prevButton = nullptr;
    engine::CCScale9Sprite* m_background = nullptr;
    engine::CCScale9Sprite* m_tierBackground = nullptr;
    engine::CCLabelBMFont* m_notice = nullptr;
    std::vector<CCBScenePartsButtonFriend*> m_rows;
    std::vector<engine::CCLabelBMFont*> m_tierNames;
};
