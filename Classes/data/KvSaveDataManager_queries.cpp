// The first-run tutorial's built-in friend and the queries over the save tree and the master
// data: quests by a master key, the area's opened quests, the party with its support friend.

#include <cstdlib>

#include "data/JsonUtil.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterQuestData.h"
#include "data/SaveDataJson.h"
#include "data/SaveMonsterFields.h"

// Every user passes the same friend in the tutorial.
const char* const TUTORIAL_FRIEND = R"({"friend":{"999999999":{"usrId":999999999,"name":"Fluffy","rank":1,)"
                                    R"("friend_active":1374530000,"message":"","leader":{"serialid":210009999,)"
                                    R"("lv":1,"exp":0,"skill_lv":1,"skill_exp":0,"skill_ids":[0,0,0,0],"hpPlus":0,)"
                                    R"("mpPlus":0,"atkPlus":0,"defPlus":0,"spdPlus":0,"healPlus":0,"favorite":0,)"
                                    R"("getnew":0,"gettime":0}}}})";

namespace {

const char* const kNoQuest = "99999999";

// The player fields the tutorial friend gives.
const savejson::Fields<SavePlayerData>& tutorialPlayerFields()
{
    using R = SavePlayerData;
    static const savejson::Fields<R> fields = {
        SAVE_FIELD(usrId), SAVE_FIELD(name),     SAVE_FIELD(region),     SAVE_FIELD(rank),     SAVE_FIELD(exp),
        SAVE_FIELD(stamina), SAVE_FIELD(staminaMax), SAVE_FIELD(totalCost), SAVE_FIELD(coin), SAVE_FIELD(stone),
        SAVE_FIELD(speed), SAVE_FIELD(fstone),   SAVE_FIELD(medal),      SAVE_FIELD(teamSlot), SAVE_FIELD(boxMax),
        SAVE_FIELD(friendPt), SAVE_FIELD(friendMax), SAVE_FIELD(tutorial), SAVE_FIELD(group), SAVE_FIELD(sum_of_money),
    };
    return fields;
}

// The leader fields it gives.
const savejson::Fields<savemonsterdata>& tutorialLeaderFields()
{
    using R = savemonsterdata;
    static const savejson::Fields<R> fields = {
        SAVE_FIELD(serialid), SAVE_FIELD(lv),     SAVE_FIELD(exp),    SAVE_FIELD(step),    SAVE_FIELD(skill_lv),
        SAVE_FIELD(skill_exp), SAVE_FIELD(hpPlus), SAVE_FIELD(mpPlus), SAVE_FIELD(atkPlus), SAVE_FIELD(defPlus),
        SAVE_FIELD(spdPlus),  SAVE_FIELD(intPlus), SAVE_FIELD(healPlus), SAVE_FIELD(gettime),
    };
    return fields;
}

// The "friend" object of the built-in text.
bool tutorialFriends(picojson::object& out)
{
    picojson::value doc;
    const picojson::value* friends = JsonUtil::parse(TUTORIAL_FRIEND, doc) ? JsonUtil::member(doc, "friend") : nullptr;
    if (!friends || !friends->is<picojson::object>()) {
        return false;
    }
    out = friends->get<picojson::object>();
    return true;
}

const picojson::object& objectOrEmpty(const picojson::value* v)
{
    static const picojson::object kEmpty;
    return v && v->is<picojson::object>() ? v->get<picojson::object>() : kEmpty;
}

} // namespace

bool KvSaveDataManager::getTutorialFriendData(const std::string& key, SaveFriendData* data)
{
    picojson::object friends;
    if (!tutorialFriends(friends)) {
        return false;
    }
    initFriendData(data);
    auto it = friends.find(key);
    if (it == friends.end()) {
        return false;
    }
    const picojson::object& entry = objectOrEmpty(&it->second);
    savejson::readFields(entry, *data, tutorialPlayerFields());
    if (data->fstone < 1) {
        data->fstone = 0;
    }

    savemonsterdata& m = data->leader;
    initMonsterData(&m);
    m.inventoryId = 0;
    const picojson::object& leader = objectOrEmpty(savejson::find(entry, "leader"));
    savejson::readFields(leader, m, tutorialLeaderFields());
    int favorite = savejson::intAt(leader, "favorite");
    m.favorite = favorite == 2;
    m.getnew = favorite == 0;

    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m.serialid, &master);
    m.name = master.name;
    m.type = master.type;
    m.atk_kind = master.attack_kind;
    m.size = master.size;
    savemonster::rebuildProperties(master, m);
    savemonster::readSkills(leader, m);
    savemonster::rebuildStats(master, m);
    m.isHelper = true;
    m.friendType = 1;
    return true;
}

bool KvSaveDataManager::getTutorialFriendList(picojson::object& out)
{
    picojson::object friends;
    if (!tutorialFriends(friends)) {
        return false;
    }
    out = friends;
    return true;
}

std::vector<SaveQuestData> KvSaveDataManager::filterQuest(const std::string& key, int value,
                                                          const std::function<bool(SaveQuestData)>& predicate)
{
    std::vector<SaveQuestData> out;
    for (const auto& quest : KvMasterDataManager::sharedMasterDataManager()->getQuestDatas()) {
        const picojson::value* member = JsonUtil::member(quest.second, key);
        if (!member || !savejson::isNumber(member) || savejson::toInt(member) != value || quest.first == kNoQuest) {
            continue;
        }
        unsigned id = static_cast<unsigned>(std::strtoul(quest.first.c_str(), nullptr, 10));
        SaveQuestData record;
        if (getQuestData(quest.first, &record)) {
            if (predicate && !predicate(record)) {
                continue;
            }
        } else {
            record = SaveQuestData();
            record.state = -1;
        }
        record.questId = id;
        out.push_back(record);
    }
    return out;
}

std::vector<MasterQuestData> KvSaveDataManager::getClearedQuestDataByAreaid(int areaId)
{
    std::vector<MasterQuestData> out;
    picojson::object quests;
    if (areaId == 999 || !getAllQuestList(quests)) {
        return out;
    }
    for (const auto& quest : quests) {
        if (savejson::intAt(objectOrEmpty(&quest.second), "state") == -1) {
            continue;
        }
        MasterQuestData master;
        if (KvMasterDataManager::sharedMasterDataManager()->getQuestData(quest.first.c_str(), &master) &&
            master.area_id == areaId) {
            out.push_back(master);
        }
    }
    return out;
}

std::vector<savemonsterdata> KvSaveDataManager::getPartyFriendStatus(bool skipEmpty, int supportFriendId)
{
    std::vector<savemonsterdata> out;
    SavePlayerData player;
    getPlayerData(&player);
    SaveTeamData team;
    getTeamDataFromSlotId(player.teamSlot, &team);
    for (int slot : {team.leader, team.member1, team.member2, team.member3, team.member4}) {
        savemonsterdata m;
        initMonsterData(&m);
        if (slot != -1) {
            getMonsterDataFromInventoryId(slot, &m, false);
            m.inventoryId = slot;
        }
        if (skipEmpty && m.serialid == 0) {
            continue;
        }
        out.push_back(m);
    }
    SaveFriendData support;
    getFriendData(std::to_string(supportFriendId), &support);
    out.push_back(support.leader);
    return out;
}

bool KvSaveDataManager::isInSavedParty(int inventoryId)
{
    for (int slot = 0; slot < 5; ++slot) {
        SavePartyData party;
        getPartyDataMemberFromSlotId(slot, &party);
        for (int position = 0; position < 5; ++position) {
            if (party.place(position) == inventoryId) {
                return true;
            }
        }
    }
    return false;
}

bool KvSaveDataManager::isInSavedTeam(int inventoryId)
{
    for (int slot = 0; slot < 5; ++slot) {
        SaveTeamData team;
        if (getTeamDataFromSlotId(slot, &team) &&
            (team.leader == inventoryId || team.member1 == inventoryId || team.member2 == inventoryId ||
             team.member3 == inventoryId || team.member4 == inventoryId)) {
            return true;
        }
    }
    return false;
}
