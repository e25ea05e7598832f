#include "ccb/sceneparts/SelectGridCells.h"

#include "engine/base/CCArray.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace select_grid {

std::vector<CCSpriteMonsterIcon*> iconCells(engine::CCArray* list)
{
    std::vector<CCSpriteMonsterIcon*> cells;
    for (unsigned int i = 0; list && i < list->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(list->objectAtIndex(i));
        if (!icon) {
            break;
        }
        cells.push_back(icon);
    }
    return cells;
}

} // namespace select_grid
