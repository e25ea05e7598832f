#pragma once
// The guerrilla quests announced by the load reply ("guerrilladata"), in the reply's order.
// The opened-area query of the master data reads the list directly.

#include <vector>

#include "data/GuerrillaQuestData.h"

class GuerrillaQuestList {
public:
    static void clear();

    static std::vector<GuerrillaQuestData> guerrillaList;
};
