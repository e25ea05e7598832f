#include "ccb/sceneparts/CCBScenePartsTransmigrationMatConfirm.h"

#include "sprite/CCSpriteMonsterIcon.h"

bool CCBScenePartsTransmigrationMatConfirm::initWithNode(engine::CCNode* dialog, const std::string& itemId, int skillId,
                                                         CCSpriteMonsterIcon* icon)
{
    return fill(dialog, itemId, skillId, icon, "CCBSCENEPARTSTRANSMIGRATIONMATCONFIRM_164_0");
}
