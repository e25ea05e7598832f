#pragma once
// Marking helpers shared by the monster select grids.

#include <vector>

#include "data/savemonsterdata.h"
#include "engine/base/CCGeometry.h"

class CCSpriteMonsterIcon;
namespace engine {
class CCArray;
}

namespace select_list {

extern const engine::ccColor3B kGrey;
extern const engine::ccColor3B kWhite;

// The icon cells in order, up to the first entry that is not an icon.
std::vector<CCSpriteMonsterIcon*> cellsOf(engine::CCArray* list);

// The saved record of the owned monster (a blank one when there is none).
savemonsterdata ownedRecord(int inventoryId);

enum class Member { None, Party, Pvp };

// A party or PvP party member stays selectable and gets its using mark unless it carries the
// base mark; with whiten its icon colour turns white, with unblacken its black layer goes.
Member keepPartyMember(CCSpriteMonsterIcon* icon, bool whiten, bool unblacken);

// A selectable cell counts as normal, an unselected one turns grey.
void countOrGrey(CCSpriteMonsterIcon* icon, int& normal);

// Unselected, with black layer and grey.
void blockCell(CCSpriteMonsterIcon* icon);

// Greys an icon or thumbnail cell that cannot be chosen.
template <class Cell> void greyIfUnselected(Cell* cell)
{
    if (cell->getUnselected()) {
        cell->setColor(kGrey);
    }
}

}  // namespace select_list
