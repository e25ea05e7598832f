#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.h"

#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/sceneparts/TransmigrationSelectGrids.h"

void CCBScenePartsTransmigrationSkillMatSelectList::setIconParts()
{
    if (CCBSceneTransmigrationSkillBaseSelect::getStatus() == 1) {
        transmigration_grid::markSkillBases(getThumbnailList());
        return;
    }
    TransmigrationSkillCompositeData data;
    CCBSceneTransmigrationSkill::getCompositeData(&data);
    transmigration_grid::markMaterials(getThumbnailList(), data.baseInventoryId,
                                       CCBSceneTransmigrationSkill::getSelectMatId(), true);
}
