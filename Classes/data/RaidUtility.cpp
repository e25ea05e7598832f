#include "data/RaidUtility.h"

#include <cstdint>

#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/CaravanQuestDataList.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterRaidOption.h"
#include "data/MasterRaidQuestStatus.h"
#include "data/MasterRaidSchedule.h"
#include "data/RaidGlobal.h"

const float RaidUtility::SCENECHANGE_FADE_TIME = 0.9f;

namespace {

std::vector<CaravanQuestData>& quests() { return CaravanQuestDataList::caravanQuestList; }

// The quest's status row in the current event.
bool statusOf(int questId, MasterRaidQuestStatus& row)
{
    return master()->getRaidQuestStatus(questId, RaidUtility::GetCurrentEventID(), row);
}

std::string localised(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), args);
}

} // namespace

bool RaidUtility::IsChangeRaidAreaID(int areaId)
{
    MasterRaidSchedule row;
    return master()->getRaidShedule(areaId, row);
}

bool RaidUtility::IsRaidBattleArea(int areaId)
{
    MasterRaidSchedule row;
    return master()->getRaidSheduleByRaidBattleAreaID(areaId, row);
}

bool RaidUtility::isCaravanQuestDungeonAreaID(int areaId)
{
    return master()->isCaravanQuestDungeonAreaID(areaId);
}

CaravanQuestData* RaidUtility::FindCaravanQuestDataByEventID(int eventId)
{
    for (CaravanQuestData& q : quests()) {
        if (q.eventId == eventId) {
            return &q;
        }
    }
    return nullptr;
}

CaravanQuestData* RaidUtility::GetCurrentCaravanQuestDataNonConst()
{
    if (quests().empty()) {
        return nullptr;
    }
    RaidGlobal* raid = RaidGlobal::pInstance();
    int id = raid->getEventID();
    if (id == 0) {
        id = quests().front().eventId;
        raid->setEventID(id);
    }
    CaravanQuestData* found = FindCaravanQuestDataByEventID(id);
    return found ? found : &quests().front();
}

const CaravanQuestData* RaidUtility::GetCurrentCaravanQuestData()
{
    return GetCurrentCaravanQuestDataNonConst();
}

int RaidUtility::GetCurrentEventID()
{
    const CaravanQuestData* current = GetCurrentCaravanQuestData();
    return current ? current->eventId : 0;
}

bool RaidUtility::IsOpenRaidQuest(int questId)
{
    const CaravanQuestData* current = GetCurrentCaravanQuestData();
    if (!current || current->raidDataList.empty()) {
        return false;
    }
    MasterRaidQuestStatus row;
    if (!master()->getRaidQuestStatus(questId, current->eventId, row)) {
        return false;
    }
    int now = RaidGlobal::pInstance()->getServerTime();
    for (const CaravanQuestRaidData& entry : current->raidDataList) {
        if (entry.bossType == row.boss_type && entry.endTime != -1 && entry.endTime >= now) {
            return true;
        }
    }
    return false;
}

int RaidUtility::GetUseQuestItemID(int questId)
{
    MasterRaidQuestStatus row;
    return statusOf(questId, row) ? row.item_id : 0;
}

int RaidUtility::GetUseDefaultItemID()
{
    return master()->getRaidQuestUseItemID(GetCurrentEventID());
}

std::string RaidUtility::GetRaidTopBGMName()
{
    MasterRaidOption option;
    master()->getRaidOption(GetCurrentEventID(), option);
    return option.raid_top_bgm;
}

void RaidUtility::PlayRaidTopBGM()
{
    CriManager::sharedCriManager()->playADXBGM(GetRaidTopBGMName().c_str(), true, 0.1f);
}

CaravanQuestRaidData* RaidUtility::GetCaravanQuestRaidData(int questId)
{
    CaravanQuestData* current = GetCurrentCaravanQuestDataNonConst();
    MasterRaidQuestStatus row;
    if (!current || !statusOf(questId, row)) {
        return nullptr;
    }
    for (CaravanQuestRaidData& entry : current->raidDataList) {
        if (entry.bossType == row.boss_type) {
            return &entry;
        }
    }
    return nullptr;
}

std::string RaidUtility::GetRemainingTimeString(int questId)
{
    const CaravanQuestRaidData* entry = GetCaravanQuestRaidData(questId);
    if (!entry) {
        return std::string();
    }
    int seconds = static_cast<int>(static_cast<int64_t>(entry->endTime) - RaidGlobal::pInstance()->getServerTime());
    int hours = seconds / 3600;
    int minutes = seconds / 60;
    std::string hoursText = hours >= 0 ? localised("DIALOGITEMTEXT_123_0_135", {int64_t{hours}}) : std::string();
    std::string minutesText = localised("DIALOGITEMTEXT_124_0_135", {int64_t{minutes - 60 * hours}});
    return localised("DIALOGITEMTEXT_125_0_135", {hoursText, minutesText});
}

bool RaidUtility::IsEnableCaravanQuestData()
{
    return FindCaravanQuestDataByEventID(RaidGlobal::pInstance()->getEventID()) != nullptr;
}

void RaidUtility::UpdateCurrentCaravanQuestTension(int tension)
{
    if (CaravanQuestData* q = FindCaravanQuestDataByEventID(RaidGlobal::pInstance()->getEventID())) {
        q->tension = tension;
    }
}

void RaidUtility::AddCaravanQuestRaidData(const CaravanQuestRaidData& data)
{
    if (CaravanQuestData* current = GetCurrentCaravanQuestDataNonConst()) {
        current->raidDataList.push_back(data);
    }
}
