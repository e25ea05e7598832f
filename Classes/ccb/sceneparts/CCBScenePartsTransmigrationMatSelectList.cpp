#include "ccb/sceneparts/CCBScenePartsTransmigrationMatSelectList.h"

#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/sceneparts/TransmigrationSelectGrids.h"

void CCBScenePartsTransmigrationMatSelectList::setIconParts()
{
    TransmigrationCompositeData data;
    CCBSceneTransmigration::getCompositeData(&data);
    transmigration_grid::markMaterials(getThumbnailList(), data.baseInventoryId,
                                       CCBSceneTransmigration::getSelectMatId(), false);
}
