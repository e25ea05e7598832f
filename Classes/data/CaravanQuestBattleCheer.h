#pragma once
// One cheer entry of a caravan battle.

#include <string>

struct CaravanQuestBattleCheer {
    std::string text;
    int value = 0;
};
