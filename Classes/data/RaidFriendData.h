#pragma once
// A friend record of a raid entry: the same members, in the same order, as GuestUserData.
// Copies are deep.

#include "common/GuestUserData.h"

struct RaidFriendData : GuestUserData {};
