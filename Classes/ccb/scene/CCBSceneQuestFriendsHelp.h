#pragma once
// Helper selection: the helpers offered for the chosen quest, the fetch of their list and the
// parties that may depart with them.

#include <cstdint>
#include <string>

#include <picojson.h>

#include "ccb/scene/CCBSceneButtonList.h"

class CCBSceneQuestFriendsHelp : public CCBSceneButtonList {
public:
    CCBSceneQuestFriendsHelp() = default;
    ~CCBSceneQuestFriendsHelp() override = default;
    CREATE_FUNC(CCBSceneQuestFriendsHelp);

    static constexpr int kListReloadSeconds = 3600;  // a cached list older than this is fetched again
    static constexpr int kReloadCoolDownSeconds = 10;

    // The body of "load/userfriendlist": "maxLv", the highest level among the members of the
    // five parties (at least 1), and "quest_id", the saved quest (-1 without quest info).
    static picojson::object createListPostData();
    // Whether entering fetches the list rather than showing the cached one: a list not fetched
    // on this visit with at most two helpers who are not friends, a list an hour old, or force.
    static bool isListFetchDue(bool force, int64_t now);
    // The list reply: the helper list replaced (and shuffled) from "userlist", stamped with the
    // server clock, and the parties the reply's "ex_enable" names.
    static void applyListReply(const picojson::object& reply);
    // Party k may depart when the k-th key of "ex_enable" holds 1 under "party" + k; parties
    // beyond its keys keep their flags.
    static void readSelectEnable(const picojson::object& exEnable);
    // Reload works again once more than nine seconds have passed since the last one.
    static bool isReloadCoolDownOver(int64_t reloadTime, int64_t now);
    // The chosen helper handed to the departure: the battle's support friend, the saved quest
    // selection's friend and friend type, and the helper's friend record. False, with nothing
    // stored, for a user the helper list does not hold.
    static bool chooseHelper(int userId, int friendType);
    // The scene back leaves for: the remembered way back, except that a way back through the
    // departure leads to the map list for a magic-map area (900 to 999), else to the quests.
    static std::string getBackSceneFile();

    static int m_nThumbnailTag;      // the row whose pop-up is open, -1 none
    static bool m_bPopFlag;          // a helper pop-up is open or to be reopened
    static bool m_isLoad;            // the list was fetched on this visit
    static int s_bSelectEnablePT[5]; // parties 1 to 5: 1 may depart
    static int keepSortTarget;
};

CCB_DECLARE_LOADER(CCBSceneQuestFriendsHelpLoader, CCBSceneQuestFriendsHelp, engine::CCLayerLoader);
