#pragma once
// An ultimate evolution recipe ("character" / "ultimate_composition"): the same fields as an
// evolution recipe.

#include "data/MasterCompositionData.h"

struct MasterUltimateCompositionData : MasterCompositionData {
};
