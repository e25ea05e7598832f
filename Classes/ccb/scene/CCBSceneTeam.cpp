#include "ccb/scene/CCBSceneTeam.h"

#include "data/KvSaveDataManager.h"

int CCBSceneTeam::m_nSlot = 0;
int CCBSceneTeam::m_selectMemberId = -1;

namespace {

SaveTeamData* localTeams()
{
    static SaveTeamData teams[CCBSceneTeam::kSlotCount];
    return teams;
}

} // namespace

bool CCBSceneTeam::checkMemberByInventoryId(int inventoryId)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SaveTeamData team;
        if (save->getTeamDataFromSlotId(slot, &team) &&
            (team.leader == inventoryId || team.member1 == inventoryId || team.member2 == inventoryId ||
             team.member3 == inventoryId || team.member4 == inventoryId)) {
            return true;
        }
    }
    return false;
}

bool CCBSceneTeam::getLocalTeamData(int slot, SaveTeamData& data)
{
    if (slot < 0 || slot >= kSlotCount) {
        return false;
    }
    data = localTeams()[slot];
    return true;
}

void CCBSceneTeam::setLocalTeamData(int slot, const SaveTeamData& data)
{
    if (slot >= 0 && slot < kSlotCount) {
        localTeams()[slot] = data;
    }
}
