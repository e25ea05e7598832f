#pragma once
// An effect played over the battle and the map: for each effect type (0 to 75) a table of one
// to three steps, played in order. Any other type plays nothing.

#include <vector>

#include "ccb/effect/EffectStatus.h"
#include "engine/core/CCNode.h"

class Effect : public engine::CCNode {
public:
    static const int kTypeCount = 76;

    // The steps of the type; empty for a type without a table.
    static const std::vector<EffectStatus>& getEffectStatusTable(int type);
};
