#pragma once
// The guerrilla quests announced by the load reply ("guerrilladata"), in the reply's order.
// The opened-area query of the master data reads the list directly.

#include <vector>

#include <picojson.h>

#include "data/GuerrillaQuestData.h"

class GuerrillaQuestList {
public:
    static void parseGuerrillaData(const picojson::array& list);
    static void clear();
    // The remaining time of the first running guerrilla quest, or null; held by an
    // autoreleased string.
    static const char* getGuerrillaText();

    static std::vector<GuerrillaQuestData> guerrillaList;
};
