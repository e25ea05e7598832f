// The raid resume file "R101.bin": a snapshot of a raid battle at a checkpoint, written in
// a fixed field order (the side-file frame around masked fields). Nothing reads it back.

#include <string>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/RandomGenerator.h"
#include "common/Crypt.h"
#include "data/CaravanQuestBattleCheerList.h"
#include "data/JsonUtil.h"
#include "data/KvSaveDataManager.h"
#include "data/RaidGlobal.h"
#include "data/RaidUtility.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "engine/base/CCArray.h"
#include "map/PlayingDungeonManager.h"

namespace {

const char* const kRaidFile = "R101.bin";
const int kTutorialFinished = 100;

using Combatants = std::vector<BattleCharacter*>;

// The combatants of a list in order; none for a missing list.
Combatants combatants(engine::CCArray* list)
{
    Combatants out;
    for (unsigned i = 0; list && i < list->count(); ++i) {
        if (auto* c = dynamic_cast<BattleCharacter*>(list->objectAtIndex(i))) {
            out.push_back(c);
        }
    }
    return out;
}

class Payload {
public:
    void i(int v) { ReadWriteBytesXOR::SetIntPtrBE(m_bytes, v); }
    void b(bool v) { ReadWriteBytesXOR::SetBoolPtrBE(m_bytes, v); }
    void s(const std::string& v) { ReadWriteBytesXOR::SetStringPtrBE(m_bytes, v); }
    std::string& bytes() { return m_bytes; }

    // The monster fields both party member forms share, from "atk_kind" to the master type;
    // the friend form has the inventory id between "hpPlus" and "lv".
    void monster(const savemonsterdata& m, bool withInventoryId)
    {
        for (int v : {m.atk_kind, m.atkPlus, m.atk, m.def, m.defPlus, m.exp, m.step, m.healPlus, m.max_hp, m.hpPlus}) {
            i(v);
        }
        if (withInventoryId) {
            i(m.inventoryId);
        }
        for (int v : {m.lv, m.max_mp, m.mpPlus, m.now_hp, m.now_mp}) {
            i(v);
        }
        for (int p : m.property) {
            i(p);
        }
        for (int v : {m.resistance_id, m.serialid, m.size}) {
            i(v);
        }
        for (int k : m.skill) {
            i(k);
        }
        for (int v : {m.spdPlus, m.spd, m.intPlus, m.intelli, m.type}) {
            i(v);
        }
        s(m.name);
        s(m.nick_name);
    }

    // The conditions as their words 1, 4 and 2, then the ids of the skills used so far.
    void conditionsAndSkills(const BattleCharacter& c)
    {
        std::vector<CHARACTER_CONDITION> conditions = c.getConditionList();
        i(static_cast<int>(conditions.size()));
        for (const CHARACTER_CONDITION& k : conditions) {
            i(k.value[0]);
            i(k.value[3]);
            i(k.value[1]);
        }
        std::vector<int> used = c.getUsedSkillList();
        i(static_cast<int>(used.size()));
        for (int id : used) {
            i(id);
        }
    }

private:
    std::string m_bytes;
};

void partyMember(Payload& out, KvSaveDataManager& save, const BattleCharacter& member)
{
    savemonsterdata m = member.getParam();
    out.i(m.isHelper ? 1 : 0);
    if (m.isHelper) {
        SaveFriendData f;
        save.getRaidFriendData(std::to_string(member.getViewerId()), member.getSupportIndex(), &f);
        out.i(member.getViewerId());
        out.i(member.getSupportIndex());
        out.monster(f.leader, true);
        out.i(f.leader.friendType);
    } else {
        savemonsterdata own;
        save.getMonsterDataFromInventoryId(m.inventoryId, &own, false);
        out.i(m.inventoryId);
        out.monster(own, false);
        out.i(own.favorite ? 1 : 0);
        out.i(own.getnew ? 1 : 0);
    }
}

void battleBlock(Payload& out, const Combatants& party, size_t friendCount, const Combatants& enemies, int turn,
                 int actingIndex)
{
    out.i(turn);
    out.i(actingIndex);
    out.i(static_cast<int>(party.size()));
    for (size_t k = 0; k < party.size(); ++k) {
        const BattleCharacter& c = *party[k];
        savemonsterdata m = c.getParam();
        out.i(c.getActionIndex());
        out.i(m.inventoryId);
        out.b(m.isHelper);
        if (m.isHelper) {
            out.i(c.getViewerId());
            out.i(c.getSupportIndex());
        }
        out.i(m.now_hp);
        out.i(m.now_mp);
        out.conditionsAndSkills(c);
        out.b(k >= friendCount);
        out.i(c.getTention());
        out.b(c.getIsLeader());
    }
    out.i(static_cast<int>(enemies.size()));
    for (const BattleCharacter* c : enemies) {
        savemonsterdata m = c->getParam();
        out.i(c->getActionIndex());
        out.i(c->getAllEnemyIndex());
        out.b(c->getAlreadyEscaped());
        out.i(m.now_hp);
        out.i(m.now_mp);
        out.conditionsAndSkills(*c);
        out.i(c->getAttackDamageValue());
    }
    BattleManager::sharedBattleManager()->getCombinationManager()->save(out.bytes());
    for (const Combatants* list : {&party, &enemies}) {
        for (const BattleCharacter* c : *list) {
            for (const CHARACTER_CONDITION& k : c->getConditionList()) {
                out.i(k.value[5]);
                out.i(k.value[4]);
                out.i(k.value[7]);
            }
        }
    }
    out.i(BattleManager::sharedBattleManager()->getEscapeRate());
}

void caravanQuest(Payload& out)
{
    const CaravanQuestData* current = RaidUtility::GetCurrentCaravanQuestData();
    const CaravanQuestData none;
    const CaravanQuestData& q = current ? *current : none;
    for (int v : {q.eventId, q.value2, q.value3, q.value4, q.tension, q.value6, q.value7, int{q.flag8}, q.value9}) {
        out.i(v);
    }
    out.i(static_cast<int>(q.raidDataList.size()));
    for (const CaravanQuestRaidData& e : q.raidDataList) {
        for (int v : {e.bossType, e.value2, e.value3, e.value4, e.endTime}) {
            out.i(v);
        }
    }
    const std::vector<CaravanQuestBattleCheer>& cheers = CaravanQuestBattleCheerList::cheerList;
    out.i(static_cast<int>(cheers.size()));
    for (const CaravanQuestBattleCheer& c : cheers) {
        out.s(c.text);
        out.i(c.value);
    }
}

std::string sha1(const std::string& text)
{
    char digest[41];
    Crypt().getSHA1(text.c_str(), digest);
    return digest;
}

} // namespace

bool KvSaveDataManager::setRaidDataFromLocalStrage(engine::CCArray* friends, engine::CCArray* enemies,
                                                   engine::CCArray* all, int turn, int actingIndex,
                                                   engine::CCArray* back)
{
    SavePlayerData player;
    getPlayerData(&player);
    if (player.tutorial != kTutorialFinished) {
        return false;
    }
    SaveQuestInfoData info;
    getQuestInfoData(&info);
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();

    Payload out;
    out.i(player.usrId);
    out.i(info.quest);
    out.s(sha1(dungeon->getSessionKey()));
    out.s(JsonUtil::serialize(picojson::value(dungeon->getDungeonSaveJson())));
    for (int v : {info.area, info.quest, info.selectFriend, info.selectFriendType, info.team, info.extraInventryId}) {
        out.i(v);
    }
    RaidGlobal::pInstance()->SetEventIDByRaidBattleAreaID(info.area);

    Combatants party = combatants(friends);
    const size_t friendCount = party.size();
    Combatants reserve = combatants(back);
    party.insert(party.end(), reserve.begin(), reserve.end());
    Combatants foes = combatants(enemies);
    out.i(static_cast<int>(party.size()));
    for (const BattleCharacter* member : party) {
        partyMember(out, *this, *member);
    }

    const bool withBattle = friends && enemies && all;
    out.b(withBattle);
    if (withBattle) {
        battleBlock(out, party, friendCount, foes, turn, actingIndex);
    }
    out.b(dungeon->getBattleFinish());
    out.i(RandomGenerator::getSeed());
    if (withBattle) {
        for (const Combatants* list : {&party, &foes}) {
            for (const BattleCharacter* c : *list) {
                out.i(c->getActionCorrectSpeed());
            }
        }
    }
    out.i(dungeon->getTotalGetSupportPoint());
    if (withBattle) {
        for (const Combatants* list : {&party, &foes}) {
            for (const BattleCharacter* c : *list) {
                out.b(c->getDoDefense());
            }
        }
        for (const BattleCharacter* c : party) {
            out.i(c->getTention());
        }
        for (size_t k = 0; k < foes.size(); ++k) {
            out.i(0);
        }
    }
    caravanQuest(out);
    if (withBattle) {
        Combatants firstFriends = combatants(friends);
        for (const Combatants* list : {&foes, &firstFriends, &reserve}) {
            for (const BattleCharacter* c : *list) {
                out.b(c->getCompleteAddConditionForProperty());
                out.i(c->getSeedForProperty());
            }
        }
    }
    return ReadWriteBytes::writeFrameFile(kRaidFile, out.bytes());
}
