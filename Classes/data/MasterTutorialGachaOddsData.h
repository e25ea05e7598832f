#pragma once
// A row of the tutorial draw's odds ("gacha" / "tutorial_gacha_odds_data"), read by position; its
// id is the row's key. The same fields as the friend-point odds.

#include "data/MasterFriendGachaOddsData.h"

struct MasterTutorialGachaOddsData : MasterFriendGachaOddsData {
};
