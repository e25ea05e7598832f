#pragma once
// Another player as the friend, helper and search lists show them, with the leader monster.
// Members a reader does not fill are 0 or empty; the leader's four skills default to -1.

#include <string>

#include "data/savemonsterdata.h"

struct GuestUserData {
    GuestUserData();

    int userId = 0;
    std::string name;
    std::string message;
    int region = 0;
    int friendType = 0;  // 0 = not a friend
    int rank = 0;
    int favorite = 0;
    int battlecount = 0;
    int wincount = 0;
    savemonsterdata leader;
    int friend_active = 0;  // Unix seconds
    int register_time = 0;
    int finish_time = 0;
    int point = 0;
    int friend_count = 0;
    int friend_max = 0;
    int newfriend = 0;
};
