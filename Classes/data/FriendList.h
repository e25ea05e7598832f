#pragma once
// The cached friend list of the load reply and the friend scenes, with its age.

#include <vector>

#include "common/GuestUserData.h"

class FriendList {
public:
    // Stores the list, counts its new friends for the badge and marks it fresh.
    static void setFriendlist(const std::vector<GuestUserData>& list);
    static std::vector<GuestUserData> getFriendlist();
    // True when forced, never set, or older than 3,599 seconds.
    static bool is_update();

    static std::vector<GuestUserData> p_friendlist;
    // The guests the friend list scenes show (their shared list), read by the leader lookups.
    static std::vector<GuestUserData> shownList;
    // The players the mail form can send to, and the tutorial's helpers (their scenes' lists).
    static std::vector<GuestUserData> mailList;
    static std::vector<GuestUserData> tutorialHelpers;
    static int last_updatetime;
    static bool is_forceUpdate;
};
