#include "data/MissionManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "battle/ToolManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/BannerManager.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MissionData.h"
#include "data/MissionGroupData.h"
#include "data/MissionRewardData.h"
#include "data/MissionRewardGroupData.h"

int MissionManager::m_firstQuestId = 0;
int MissionManager::m_deadFlag = 0;
int MissionManager::m_dungeonMonsterNum = 0;
int MissionManager::m_defeatDungeonMonsterNum = 0;
int MissionManager::m_useItemFlag = 0;
int MissionManager::m_treasureNum = 0;
int MissionManager::m_openTreasureNum = 0;
int MissionManager::m_kirakiraNum = 0;
int MissionManager::m_openKirakiraNum = 0;
int MissionManager::m_barrelNum = 0;
int MissionManager::m_breakBarrelNum = 0;
int MissionManager::m_potNum = 0;
int MissionManager::m_breakPotNum = 0;
std::vector<int> MissionManager::m_getItem;
std::vector<int> MissionManager::m_getMonster;

namespace {

// "MISSIONMANAGER_<n>_0" of the string table.
std::string missionManagerText(int n)
{
    char key[40];
    std::snprintf(key, sizeof(key), "MISSIONMANAGER_%d_0", n);
    return CCLocalizedString(key, nullptr);
}

bool isEnglish()
{
    return DungeonClearInfo::getCurrentLanguage() == 0;
}

std::string withArg(int n, DataTextFormat::Arg arg)
{
    return DataTextFormat::format(missionManagerText(n), {std::move(arg)});
}

std::string monsterName(int serialId)
{
    MasterMonsterData monster;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(serialId, &monster);
    return monster.name;
}

// The word of values 1 to 8, every second text from first; empty for other values.
std::string word(int value, int first)
{
    return value >= 1 && value <= 8 ? missionManagerText(first + 2 * (value - 1)) : std::string();
}

// In English the name goes with its article ("a ", "an ").
std::string withArticle(const std::string& name, int table)
{
    if (!isEnglish()) {
        return name;
    }
    return (table < 0 ? KvMacro::getArticleStr(name.c_str(), 1) : KvMacro::getArticleStr(name.c_str(), 1, table)) +
           name;
}

// The ids of a comma-separated list.
std::vector<int> idList(const std::string& list)
{
    std::vector<int> ids;
    for (const std::string& piece : MissionManager::split(list, ",")) {
        if (!piece.empty()) {
            ids.push_back(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
        }
    }
    return ids;
}

bool isComplete(int questId, int missionId)
{
    SaveQuestData quest;
    if (!KvSaveDataManager::sharedSaveDataManager()->getQuestData(questId, &quest)) {
        return false;
    }
    std::vector<int> done = idList(quest.missionState);
    return std::find(done.begin(), done.end(), missionId) != done.end();
}

} // namespace

MissionManager* MissionManager::sharedMissionManager()
{
    static MissionManager* manager = new MissionManager();
    return manager;
}

void MissionManager::init()
{
    m_firstQuestId = m_deadFlag = 0;
    m_dungeonMonsterNum = m_defeatDungeonMonsterNum = m_useItemFlag = 0;
    m_treasureNum = m_openTreasureNum = m_kirakiraNum = m_openKirakiraNum = 0;
    m_barrelNum = m_breakBarrelNum = m_potNum = m_breakPotNum = 0;
    m_getItem.clear();
    m_getMonster.clear();
}

void MissionManager::setParam(const MissionParam& param)
{
    m_firstQuestId = param.firstQuestId;
    m_deadFlag = param.deadFlag;
}

void MissionManager::getParam(MissionParam& param)
{
    param.firstQuestId = m_firstQuestId;
    param.deadFlag = m_deadFlag;
}

std::string MissionManager::getMissionName(int type, const std::vector<int>& values)
{
    int v = values.empty() ? 0 : values[0];
    switch (type) {
    case 1: return missionManagerText(96);
    case 3: return missionManagerText(101);
    case 9: return missionManagerText(179);
    case 10: return missionManagerText(181);
    case 11: return missionManagerText(183);
    case 12: return missionManagerText(185);
    case 14: return missionManagerText(191);
    case 2: {
        return DataTextFormat::format(KvMacro::countedStr(missionManagerText(98), v), {int64_t{v}});
    }
    case 4: return withArg(105, withArticle(monsterName(v), 0));
    case 5: return withArg(110, monsterName(v));
    case 6: return withArg(131, word(v, 115));
    case 7: return withArg(152, word(v, 136));
    case 8: return withArg(176, int64_t{v});
    case 13: return withArg(188, withArticle(ToolManager::sharedToolManager()->getToolParam(v, 0).name, 1));
    case 15: return withArg(173, withArticle(word(v, 157), -1));
    default: return std::string();
    }
}

std::string MissionManager::getMissionStateInit(int type, const std::vector<int>&)
{
    static const int kTexts[15] = {202, 206, 208, 210, 212, 214, 216, 220, 222, 224, 226, 228, 230, 232, 218};
    return type >= 1 && type <= 15 ? missionManagerText(kTexts[type - 1]) : std::string();
}

std::string MissionManager::getMissionStateComplete(int type, const std::vector<int>&)
{
    static const int kTexts[15] = {243, 247, 249, 251, 253, 255, 257, 261, 263, 265, 267, 269, 271, 273, 259};
    return type >= 1 && type <= 15 ? missionManagerText(kTexts[type - 1]) : std::string();
}

std::string MissionManager::getMissionReward(int rewardGroupId)
{
    MissionRewardGroupData group;
    KvMasterDataManager::sharedMasterDataManager()->getMissionRewardData(rewardGroupId, &group);
    if (group.rewards.empty()) {
        return missionManagerText(288);
    }
    std::string lines;
    for (size_t i = 0; i < group.rewards.size(); ++i) {
        const MissionRewardData& r = group.rewards[i];
        if (i > 0) {
            lines += "\n";
        }
        switch (r.reward_type) {
        case 1: lines += withArg(295, int64_t{r.reward_count}); break;
        case 2: lines += withArg(299, int64_t{r.reward_count}); break;
        case 3: lines += withArg(305, int64_t{r.reward_count}); break;
        case 6: lines += withArg(324, int64_t{r.reward_count}); break;
        case 4: lines += withArg(314, monsterName(r.reward_id)); break;
        default: break;
        }
    }
    return lines;
}

std::vector<int> MissionManager::getNonCompleteMission(int questId)
{
    MissionGroupData group;
    KvMasterDataManager::sharedMasterDataManager()->getMissionData(questId, &group);
    SaveQuestData quest;
    KvSaveDataManager::sharedSaveDataManager()->getQuestData(questId, &quest);
    std::vector<int> done = idList(quest.missionState);
    std::vector<int> open;
    for (const MissionData& m : group.missions) {
        if (std::find(done.begin(), done.end(), m.id) == done.end()) {
            open.push_back(m.id);
        }
    }
    std::sort(open.begin(), open.end());
    return open;
}

std::string MissionManager::getIconResourceName(int questId, int missionId, bool small)
{
    std::string name = small ? "icon_mission_s_" : "icon_mission_m_";
    if (!isComplete(questId, missionId)) {
        name += "blank_";
    }
    MissionData mission;
    KvMasterDataManager::sharedMasterDataManager()->getMissionData(missionId, &mission);
    switch (mission.mission_type) {
    case 3:
    case 12:
        return name + "04";
    case 4: case 5: case 6: case 7: case 8: case 15:
        return name + "02";
    case 9: case 10: case 11: case 13: case 14:
        return name + "03";
    default:
        return name + "01";
    }
}

std::vector<std::string> MissionManager::split(const std::string& text, const std::string& delimiter)
{
    return BannerManager::split(text, delimiter);
}
