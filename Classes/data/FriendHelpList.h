#pragma once
// The helper candidates offered for the current quest, shuffled on each reload.

#include <vector>

#include <picojson.h>

#include "common/GuestUserData.h"

class FriendHelpList {
public:
    static void reload(int reloadTime, const picojson::object& first);
    static void reload(int reloadTime, const picojson::object& first, const picojson::object& second);
    // Uniform shuffle driven by the C library's 48-bit generator.
    static void shuffle();
    static void clear();
    static int getJointStruggleCount();  // users who are not friends
    static void deleteFriend();          // removes every friend
    static void usedFriendDelete(int userId);

    static std::vector<GuestUserData> guestList;
    static int lastReloadTime;
};
