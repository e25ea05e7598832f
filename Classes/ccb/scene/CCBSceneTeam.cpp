#include "ccb/scene/CCBSceneTeam.h"

#include "data/KvSaveDataManager.h"

bool CCBSceneTeam::checkMemberByInventoryId(int inventoryId)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int slot = 0; slot < 5; ++slot) {
        SaveTeamData team;
        if (save->getTeamDataFromSlotId(slot, &team) &&
            (team.leader == inventoryId || team.member1 == inventoryId || team.member2 == inventoryId ||
             team.member3 == inventoryId || team.member4 == inventoryId)) {
            return true;
        }
    }
    return false;
}
