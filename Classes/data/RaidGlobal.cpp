#include "data/RaidGlobal.h"

#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterRaidSchedule.h"

RaidGlobal* RaidGlobal::pInstance()
{
    static RaidGlobal* instance = new RaidGlobal();  // never freed
    return instance;
}

namespace {

// The event of the schedule row a look-up finds, into id; false (id kept) when none.
bool eventOfSchedule(bool (KvMasterDataManager::*lookup)(int, MasterRaidSchedule&), int area, int& id)
{
    MasterRaidSchedule row;
    if (!(KvMasterDataManager::sharedMasterDataManager()->*lookup)(area, row)) {
        return false;
    }
    id = row.event_id;
    return true;
}

} // namespace

bool RaidGlobal::SetEventIDByAreaID(int areaId)
{
    return eventOfSchedule(&KvMasterDataManager::getRaidShedule, areaId, m_eventId);
}

bool RaidGlobal::SetEventIDByRaidBattleAreaID(int raidBattleAreaId)
{
    return eventOfSchedule(&KvMasterDataManager::getRaidSheduleByRaidBattleAreaID, raidBattleAreaId, m_eventId);
}

int RaidGlobal::UpdateServerTime()
{
    m_serverTime = static_cast<int>(KvCommon::getServerClock());
    return m_serverTime;
}
