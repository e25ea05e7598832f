#include "ccb/sceneparts/CCBScenePartsExtraMapSellList.h"

#include "engine/engine.h"
#include "sprite/CCSpriteMonsterIcon.h"

void CCBScenePartsExtraMapSellList::setIconParts()
{
    engine::CCArray* icons = getThumbnailList();
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i))) {
            icon->setUnselected(false);
        }
    }
}
