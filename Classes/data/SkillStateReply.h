#pragma once
// The "skill_state" of a growth reply's monster: with both "levelup" and "learn" (arrays of
// skill ids) the four states become 0, a learned skill 2 and a ranked-up skill 1 (rank-up wins).

#include <picojson.h>

#include "data/savemonsterdata.h"

namespace skillstatereply {

// Nothing unless the member has "skill_state" with both arrays.
void apply(const picojson::object& member, savemonsterdata& record);

} // namespace skillstatereply
