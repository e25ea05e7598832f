#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatConfirm.h"

#include "sprite/CCSpriteMonsterIcon.h"

bool CCBScenePartsTransmigrationSkillMatConfirm::initWithNode(engine::CCNode* dialog, const std::string& itemId,
                                                              int skillId, CCSpriteMonsterIcon* icon)
{
    return fill(dialog, itemId, skillId, icon, "CCBSCENEPARTSTRANSMIGRATIONSKILLMATCONFIRM_164_0");
}
