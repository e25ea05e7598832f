#pragma once
// The helper list of the quest departure, cached between its scenes.

#include <vector>

#include "common/GuestUserData.h"

class QuestFriendsHelp {
public:
    static void setFriendlist(const std::vector<GuestUserData>& list);
    static std::vector<GuestUserData> getFriendlist();
    static bool is_update() { return true; }

    static std::vector<GuestUserData> p_friendlist;
    static int last_updatetime;
    static bool is_forceUpdate;
};
