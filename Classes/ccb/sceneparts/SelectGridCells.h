#pragma once
// The walk over a selection grid's cells that the per-screen marking hooks share.

#include <vector>

#include "engine/base/CCGeometry.h"

class CCSpriteMonsterIcon;
namespace engine {
class CCArray;
}

namespace select_grid {

// The colour of a cell that cannot be chosen.
inline const engine::ccColor3B kGrey = {128, 128, 128};

// The icon cells in order, up to the first entry that is not an icon.
std::vector<CCSpriteMonsterIcon*> iconCells(engine::CCArray* list);

// Greys an icon or thumbnail cell that cannot be chosen.
template <class Cell> void greyIfUnselected(Cell* cell)
{
    if (cell->getUnselected()) {
        cell->setColor(kGrey);
    }
}

} // namespace select_grid
