#include "platform/android/Achievement.h"

#include <algorithm>

#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "platform/android/JavaShell.h"

namespace {

const char* const kActivity = "Quorvath";

struct KeyFor {
    int id;
    const char* key;
};

// Quest id: the achievement for clearing it.
const KeyFor kQuestKeys[] = {
    {10010301, "no_01"}, {10020502, "no_02"}, {10030501, "no_03"}, {10040501, "no_04"}, {10050501, "no_05"},
    {10060501, "no_06"}, {10070503, "no_07"}, {10080501, "no_08"}, {10090504, "no_09"}, {10100503, "no_10"},
    {10110501, "no_11"}, {10120501, "no_12"}, {10130501, "no_13"}, {10140501, "no_14"}, {22010301, "no_16"},
    {22020301, "no_17"}, {22030301, "no_18"}, {22040303, "no_19"}, {22050301, "no_20"},
};

// Skill id / 10 (the skill without its level digit): the achievement for using it.
const KeyFor kSkillKeys[] = {
    {1010020, "no_30"}, {1010220, "no_35"}, {1010230, "no_71"}, {1010270, "no_36"}, {1020060, "no_32"},
    {1020100, "no_34"}, {1020140, "no_33"}, {1020180, "no_31"}, {1020310, "no_37"}, {1021500, "no_44"},
    {1021520, "no_45"}, {1021550, "no_46"}, {1021570, "no_47"}, {1021610, "no_48"}, {1041360, "no_38"},
    {1041420, "no_40"}, {1042190, "no_43"}, {1051380, "no_39"}, {1052140, "no_41"}, {1052160, "no_42"},
    {2011690, "no_65"}, {2021060, "no_62"}, {2021090, "no_63"}, {2021700, "no_66"}, {2022490, "no_67"},
    {2031440, "no_64"}, {2032320, "no_68"}, {3021200, "no_69"}, {3021210, "no_72"}, {3021250, "no_70"},
    {3021260, "no_73"}, {4021290, "no_59"}, {5010440, "no_58"}, {5010570, "no_56"}, {5010580, "no_49"},
    {5010590, "no_50"}, {5010600, "no_51"}, {5010610, "no_52"}, {5010620, "no_53"}, {5010630, "no_54"},
    {5010640, "no_55"}, {5010670, "no_60"}, {5010780, "no_57"}, {5060790, "no_61"},
};

template <size_t N> const char* keyFor(const KeyFor (&table)[N], int id)
{
    for (const KeyFor& k : table) {
        if (k.id == id) {
            return k.key;
        }
    }
    return nullptr;
}

} // namespace

std::vector<std::string> Achievement::getAchievementData;
std::vector<int> Achievement::getAchievementSkillData;
std::vector<int> Achievement::getAchievementTypeData;
std::vector<int> Achievement::getBaseSkillData;
bool Achievement::isRetire = false;

void Achievement::unlockAchievement(const char* key)
{
    JavaShell::callVoid(kActivity, "unlockAchievement", JavaShell::kTextToVoid, {JavaShell::text(key)});
}

void Achievement::unlockAchievementLibrary(const char* key)
{
    unlockAchievement(key);
}

void Achievement::sendAchievement()
{
    for (const std::string& key : getAchievementData) {
        unlockAchievement(key.c_str());
    }
    getAchievementData.clear();
}

void Achievement::sendAchievementSkill()
{
    for (int skillId : getAchievementSkillData) {
        unlockAchievementSkill(skillId);
    }
    getAchievementSkillData.clear();
}

void Achievement::sendAchievementType()
{
    constexpr size_t kPartySize = 6;
    if (getAchievementTypeData.size() < kPartySize) {
        return;
    }
    int shared = 0;
    for (size_t i = 0; i < kPartySize; ++i) {
        MasterMonsterData monster;
        if (!KvMasterDataManager::sharedMasterDataManager()->getMonsterData(getAchievementTypeData[i], &monster)) {
            return;
        }
        if (i > 0 && monster.type != shared) {
            return;
        }
        shared = monster.type;
    }
    static const char* const keys[] = {"no_21", "no_22", "no_23", "no_24", "no_25", "no_26", "no_27"};
    if (shared >= 1 && shared <= 7) {
        unlockAchievement(keys[shared - 1]);
    }
}

void Achievement::unlockAchievementMonster(int monsterId, int check)
{
    constexpr int kLastMotion = 200000154;
    constexpr int kFirstMotion = 200000139;
    MasterMonsterData monster;
    const bool known = KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monsterId, &monster);
    if (check == 5 && known && monster.motion_id == kLastMotion) {
        unlockAchievement("no_74");
    } else if (check == 6 && known && monster.motion_id >= kFirstMotion && monster.motion_id <= kLastMotion &&
               monster.skill_1 > 0) {
        unlockAchievement("no_75");
    } else if (check == 3 && monsterId == 110000011) {
        unlockAchievement("no_80");
    } else if (check == 3 && monsterId == 110000015) {
        unlockAchievement("no_81");
    }
}

void Achievement::unlockAchievementSkill(int skillId)
{
    if (const char* key = keyFor(kSkillKeys, skillId / 10)) {
        unlockAchievement(key);
    }
}

void Achievement::sendAchievementTransmigration(int skillId)
{
    if (std::find(getBaseSkillData.begin(), getBaseSkillData.end(), skillId) != getBaseSkillData.end()) {
        return;
    }
    unlockAchievement("no_79");
    clear();
}

void Achievement::unlockAchievementGold(int gold)
{
    if (gold > 999999) {
        unlockAchievement("no_92");
    }
}

void Achievement::unlockAchievementRank(int grade)
{
    static const char* const keys[] = {"no_84", "no_85", "no_86", "no_87", "no_88", "no_89", "no_90"};
    if (grade >= 1 && grade <= 7) {
        unlockAchievement(keys[grade - 1]);
    }
}

void Achievement::unlockAchievementQuest(int questId)
{
    if (const char* key = keyFor(kQuestKeys, questId)) {
        unlockAchievement(key);
    }
}

void Achievement::clear()
{
    getAchievementData.clear();
    getAchievementSkillData.clear();
    getAchievementTypeData.clear();
    getBaseSkillData.clear();
}

void Achievement::setRetire(bool retire)
{
    isRetire = retire;
}

bool Achievement::getRetire()
{
    return isRetire;
}

void Achievement::showAchievements()
{
    JavaShell::callVoid(kActivity, "showAchievements");
}

void Achievement::showLeaderboards()
{
    JavaShell::callVoid(kActivity, "showLeaderboards");
}

void Achievement::showHideGoogleButton(bool show)
{
    JavaShell::callVoid(kActivity, "showHideGoogleButton", "(Z)V", {shell::JValue::ofBool(show)});
}

bool Achievement::isLogin()
{
    return JavaShell::callBool(kActivity, "isLogin");
}
