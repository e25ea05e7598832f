#pragma once
// A friend (save section "friend", or "raid_friend_%d" for a raid): the player fields and the
// leader monster, stored under "leader".

#include "data/SavePlayerData.h"
#include "data/savemonsterdata.h"

struct SaveFriendData : SavePlayerData {
    savemonsterdata leader;
};
