#pragma once
// A battle of an event enemy group ("scenario" / "special_battle_pattern"): the same fields as a
// battle pattern.

#include "data/MasterBattlePattenData.h"

struct MasterSpecialBattlePattenData : MasterBattlePattenData {
};
