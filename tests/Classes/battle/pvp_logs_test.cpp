// The PvP battle's logs: the action records packed and read back, the round body and the
// rival's merge, the whole-battle history, the check log's packing and bodies, the
// end-of-round snapshots with their status list, the per-combatant queries, and a seeded
// engine battle filling the check log.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "data/JsonUtil.h"
#include "engine/base/CCArray.h"
#include "BattleTest.h"

namespace {

using pvpactionlog::pvpcharacteractioninfo;

picojson::value parse(const std::string& text)
{
    picojson::value value;
    EXPECT_TRUE(JsonUtil::parse(text, value)) << text;
    return value;
}

int numberAt(const picojson::object& o, const std::string& key)
{
    return o.count(key) ? static_cast<int>(o.at(key).get<double>()) : -999;
}

bool sameRecord(const pvpcharacteractioninfo& a, const pvpcharacteractioninfo& b)
{
    return a.actorPartyIndex == b.actorPartyIndex && a.actorAttackerSide == b.actorAttackerSide &&
           a.targetPosition == b.targetPosition && a.targetPartyIndex == b.targetPartyIndex &&
           a.targetAttackerSide == b.targetAttackerSide && a.manual == b.manual && a.personalAI == b.personalAI &&
           a.actionType == b.actionType && a.skillId == b.skillId && a.skillSlot == b.skillSlot;
}

class PvpLogs : public ::testing::Test {
protected:
    ~PvpLogs() override
    {
        PvpActionInfoManager::deleteInstance();
        PvpCSLogManager::deleteInstance();
        PvpSetupManager::deleteInstance();
    }
};

TEST_F(PvpLogs, ARecordPacksIntoAvAndTvAndReadsBack)
{
    pvpcharacteractioninfo record;
    record.actorPartyIndex = 0;
    record.actorAttackerSide = true;
    record.manual = true;
    record.actionType = 1;
    record.personalAI = 5;
    record.targetPartyIndex = 2;
    record.targetAttackerSide = false;
    record.targetPosition = 7;
    picojson::object o = PvpActionInfoManager::createCharacterActionInfoObject_(record);
    EXPECT_EQ(numberAt(o, "av"), 310105);
    EXPECT_EQ(numberAt(o, "tv"), 308);
    EXPECT_EQ(o.count("si") + o.count("sv"), 0u) << "no skill keys for an attack";
    EXPECT_TRUE(sameRecord(PvpActionInfoManager::setCharacterActionInfo_(picojson::value(o)), record));

    record.actionType = 3;
    record.skillSlot = 1;
    record.skillId = 12;
    o = PvpActionInfoManager::createCharacterActionInfoObject_(record);
    EXPECT_EQ(numberAt(o, "av"), 310305);
    EXPECT_EQ(numberAt(o, "si"), 1);
    EXPECT_EQ(numberAt(o, "sv"), 12);
    EXPECT_TRUE(sameRecord(PvpActionInfoManager::setCharacterActionInfo_(picojson::value(o)), record));

    // No target: "tv" 0, read back as no target on the defender's side.
    pvpcharacteractioninfo none;
    none.actorPartyIndex = 1;
    o = PvpActionInfoManager::createCharacterActionInfoObject_(none);
    EXPECT_EQ(numberAt(o, "tv"), 0);
    const pvpcharacteractioninfo back = PvpActionInfoManager::setCharacterActionInfo_(picojson::value(o));
    EXPECT_EQ(back.targetPosition, -1);
    EXPECT_EQ(back.targetPartyIndex, -1);
    EXPECT_FALSE(back.targetAttackerSide);

    const pvpcharacteractioninfo ai = PvpActionInfoManager::setCharacterActionInfo_(parse(R"({"av": 10100})"));
    EXPECT_FALSE(ai.manual);
    EXPECT_FALSE(ai.actorAttackerSide);
    EXPECT_EQ(ai.actorPartyIndex, 0);
    EXPECT_EQ(ai.actionType, 1);
    EXPECT_EQ(ai.personalAI, 0);
    EXPECT_EQ(ai.skillSlot, -1) << "a skill slot only for a skill action";
}

TEST_F(PvpLogs, TheOwnRoundBodyMergedOnTheRivalDeviceGivesTheSameRecords)
{
    PvpActionInfoManager* own = PvpActionInfoManager::createInstance();
    own->setIsAttackerSide(true);
    own->setBattleId(55);
    own->setBattleKindValue(1002);
    pvpactionlog::pvppartyactioninfo party;
    for (int i = 0; i < 5; ++i) {
        pvpcharacteractioninfo& r = party.members[i];
        r.actorPartyIndex = i;
        r.actorAttackerSide = true;
        r.manual = i % 2 == 0;
        r.personalAI = i;
        r.actionType = 1 + i % 3;
        if (r.actionType == 3) {
            r.skillId = 40 + i;
            r.skillSlot = i % 4;
        }
        r.targetPartyIndex = i == 4 ? -1 : 4 - i;
        r.targetPosition = i == 4 ? -1 : 9 - i;
        r.targetAttackerSide = i == 3;
    }
    own->setPartyActionInfo(party);
    picojson::object body;
    own->createRTBActionInfoJsonObject(body, 3);
    EXPECT_EQ(numberAt(body, "r"), 3);
    EXPECT_EQ(numberAt(body, "bid"), 55);
    EXPECT_EQ(numberAt(body, "bkind"), 1002);
    const picojson::array sent = parse(picojson::value(body).serialize()).get<picojson::object>()
                                     .at("pvp_actioninfo_list").get<picojson::array>();
    ASSERT_EQ(sent.size(), 5u);
    PvpActionInfoManager::deleteInstance();

    PvpActionInfoManager* rival = PvpActionInfoManager::createInstance();
    rival->setIsAttackerSide(false);
    rival->mergePartyActionInfo(sent);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(sameRecord(*rival->getActionInfo(true, i), party.members[i])) << "member " << i;
        EXPECT_TRUE(sameRecord(*rival->getActionInfo(false, i), pvpcharacteractioninfo())) << "own half untouched";
    }

    // A shorter list merges only what it holds.
    picojson::array three(sent.begin(), sent.begin() + 3);
    PvpActionInfoManager::deleteInstance();
    rival = PvpActionInfoManager::createInstance();
    rival->setIsAttackerSide(false);
    rival->mergePartyActionInfo(three);
    EXPECT_TRUE(sameRecord(*rival->getActionInfo(true, 2), party.members[2]));
    EXPECT_TRUE(sameRecord(*rival->getActionInfo(true, 3), pvpcharacteractioninfo()));
}

TEST_F(PvpLogs, TheWholeBattleHistoryInterleavesTheSidesPerRound)
{
    PvpActionInfoManager* log = PvpActionInfoManager::createInstance();
    picojson::object body;
    log->createManualWholeActionInfoJsonObject(body);
    ASSERT_TRUE(body.count("pvp_roundactioninfo_list"));
    EXPECT_TRUE(body["pvp_roundactioninfo_list"].get<picojson::array>().empty());

    log->setBattleId(8);
    log->setBattleKindValue(301);
    pvpactionlog::pvppartyactioninfo party;
    for (int i = 0; i < 10; ++i) {
        party.members[i].actorPartyIndex = i % 5;
        party.members[i].actorAttackerSide = i < 5;
    }
    log->setPartyActionInfo(party);
    log->addTempPartyActionInfo(1);
    log->addTempPartyActionInfo(2);
    log->createManualWholeActionInfoJsonObject(body);
    const picojson::array& rounds = body["pvp_roundactioninfo_list"].get<picojson::array>();
    ASSERT_EQ(rounds.size(), 2u);
    const picojson::object& second = rounds[1].get<picojson::object>();
    EXPECT_EQ(numberAt(second, "round"), 2);
    EXPECT_EQ(numberAt(second, "battle_id"), 8);
    EXPECT_EQ(numberAt(second, "battle_kind"), 301);
    const picojson::array& records = second.at("pvp_actioninfo_list").get<picojson::array>();
    ASSERT_EQ(records.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        const pvpcharacteractioninfo r = PvpActionInfoManager::setCharacterActionInfo_(records[k]);
        EXPECT_EQ(r.actorAttackerSide, k % 2 == 0) << k;
        EXPECT_EQ(r.actorPartyIndex, k / 2) << k;
    }
    log->resetTempRoundPartyActionInfo();
    EXPECT_TRUE(log->getRoundActionInfo().empty());
}

TEST_F(PvpLogs, CheckLogEntriesPackIntoThirtyTwoBits)
{
    pvpcslog::pvpcslog entry;
    entry.actorPartyIndex = 2;
    entry.actorAttackerSide = true;
    entry.tactic = 5;
    entry.actionType = 1;
    entry.actionCount = 1;
    EXPECT_EQ(PvpCSLogManager::packAction(entry), 5010121);

    entry.actionType = 3;
    entry.skillSlot = 3;
    for (int tactic = 0; tactic <= 5; ++tactic) {
        entry.tactic = tactic;
        EXPECT_EQ(PvpCSLogManager::packAction(entry), 300000000 + tactic * 1000000 + 30000 + 121);
    }
    entry.sealed = true;
    entry.usable = true;
    entry.conditionCaused = true;
    EXPECT_EQ(PvpCSLogManager::packAction(entry), 305000000 + 30000 + 7000 + 121);

    pvpcslog::damageinfo hit;
    hit.targetAttackerSide = true;
    hit.targetPartyIndex = 4;
    hit.combination = 3;
    hit.critical = true;
    hit.result = 2;
    EXPECT_EQ(PvpCSLogManager::packDamage(hit), 1 + 40 + 300 + 1000 + 20000);
}

TEST_F(PvpLogs, CheckLogBodiesWriteOnlyEntriesAndHitsWithTheirKeys)
{
    PvpCSLogManager* log = PvpCSLogManager::createInstance();
    log->setBattleId(9);
    log->setBattleKindValue(600);
    pvpcslog::pvpcslog& entry = log->getCSLog();
    entry.actorPartyIndex = 1;
    entry.usedMp = 4;
    entry.endedConditions = {7};
    log->addDamage(false, -1, 0);  // a record without a target
    log->addCSLogList();
    log->initCSLog();
    log->getCSLog().actorPartyIndex = 2;
    log->addDamage(false, 3, 1);
    log->lastDamage()->hpDamage = 25;
    log->lastDamage()->addedConditions = {1};
    log->getCSLog().poisonDamage = 6;
    log->addCSLogList();
    log->initCSLog();
    log->addCSLogList();  // an entry without an actor is not written

    picojson::object body;
    log->createCSLogJsonObject(body);
    const picojson::array& csi = body["csi"].get<picojson::array>();
    ASSERT_EQ(csi.size(), 2u);
    const picojson::object& first = csi[0].get<picojson::object>();
    EXPECT_TRUE(first.at("di").get<picojson::array>().empty()) << "target-less records leave an empty list";
    EXPECT_EQ(numberAt(first.at("ai").get<picojson::object>(), "m"), 4);
    EXPECT_EQ(first.at("ai").get<picojson::object>().count("h"), 0u);
    EXPECT_EQ(first.at("si").serialize(), "[7]");
    EXPECT_EQ(first.count("ei"), 0u);
    const picojson::object& second = csi[1].get<picojson::object>();
    EXPECT_EQ(second.count("si"), 0u);
    EXPECT_EQ(second.at("di").serialize(), R"([{"ac":[1],"h":25,"v":130}])");
    EXPECT_EQ(second.at("ei").serialize(), R"({"p":6})");

    log->addRoundCSLogList(4);
    EXPECT_TRUE(log->getPvpCSLogList().empty());
    picojson::object unchanged;
    log->createRoundCSLogJsonObject(unchanged, 1);
    EXPECT_TRUE(unchanged.empty()) << "a round index beyond the rounds";
    picojson::object all;
    log->createAllRoundCSLogJsonObject(all);
    EXPECT_EQ(numberAt(all, "bid"), 9);
    EXPECT_EQ(numberAt(all, "bkind"), 600);
    const picojson::array& rounds = all["rcs_list"].get<picojson::array>();
    ASSERT_EQ(rounds.size(), 1u);
    const picojson::object& rcsi = rounds[0].get<picojson::object>().at("rcsi").get<picojson::object>();
    EXPECT_EQ(numberAt(rcsi, "r"), 4);
    EXPECT_EQ(rcsi.at("csi").get<picojson::array>().size(), 2u);
}

// ---- Snapshots and per-combatant queries ----

class PvpStatusLog : public PvpLogs {
protected:
    PvpStatusLog()
    {
        setup = PvpSetupManager::createInstance();
        setup->setIsAttackerSide(true);
        setup->setBattleId(31);
        setup->setSeed(77);
        actions = PvpActionInfoManager::createInstance();
        actions->setIsAttackerSide(true);
        for (int i = 0; i < 4; ++i) {
            BattleCharacter* c = BattleCharacter::create();
            c->retain();
            c->setIsFriend(i < 2);
            c->setPartyIndex(i % 2);
            savemonsterdata p;
            p.serialid = 100 + i;
            p.max_hp = 50 + i;
            p.now_hp = 40 + i;
            c->setParam(p);
            c->setPersonalAI(i);
            combatants[i] = c;
        }
    }
    ~PvpStatusLog() override
    {
        for (BattleCharacter* c : combatants) {
            c->release();
        }
    }
    // friends 0 and 1 (party indexes 0 and 1), then rivals 0 and 1.
    engine::CCArray* array(std::initializer_list<int> which)
    {
        engine::CCArray* a = engine::CCArray::create();
        for (int i : which) {
            a->addObject(combatants[i]);
        }
        return a;
    }

    PvpSetupManager* setup = nullptr;
    PvpActionInfoManager* actions = nullptr;
    BattleCharacter* combatants[4] = {};
};

TEST_F(PvpStatusLog, TheStatusListAlwaysHoldsTenSnapshots)
{
    setup->resetRealTimeBattleLog();
    picojson::object body;
    setup->createRTBStatusInfoJsonObject(body);
    const picojson::array& list = body["pvp_statusinfo_list"].get<picojson::array>();
    ASSERT_EQ(list.size(), 10u);
    for (const picojson::value& element : list) {
        const picojson::object& o = element.get<picojson::object>();
        EXPECT_EQ(numberAt(o.at("prm").get<picojson::object>(), "sid"), 0);
        EXPECT_EQ(numberAt(o, "battle_id"), 31);
        EXPECT_EQ(numberAt(o, "seed"), 77);
        EXPECT_TRUE(o.at("cndlst").get<picojson::array>().empty());
    }
    EXPECT_EQ(setup->battleLog.actors[4].personalAI, 5);
    EXPECT_TRUE(setup->battleLog.actors[4].turnActionEnded);
    EXPECT_EQ(setup->battleLog.trailing[0], -1);

    // The third element is not a combatant: snapshot 2 stays, snapshot 3 comes from the fourth.
    CHARACTER_CONDITION poison;
    for (int k = 0; k < 8; ++k) {
        poison.value[k] = k + 1;
    }
    combatants[3]->setConditionList({poison});
    engine::CCArray* mixed = array({0, 1});
    mixed->addObject(engine::CCArray::create());
    mixed->addObject(combatants[3]);
    setup->pushRTBattleLog(mixed);
    EXPECT_EQ(setup->battleLog.actors[1].param.serialid, 101);
    EXPECT_EQ(setup->battleLog.actors[2].param.serialid, 0);
    EXPECT_EQ(setup->battleLog.actors[3].param.serialid, 103);
    EXPECT_EQ(setup->battleLog.actors[3].personalAI, 3);
    setup->createRTBStatusInfoJsonObject(body);
    const picojson::object& fourth = body["pvp_statusinfo_list"].get<picojson::array>()[3].get<picojson::object>();
    EXPECT_EQ(fourth.at("prm").serialize(), R"({"hp":53,"mp":0,"now_hp":43,"now_mp":0,"sid":103})");
    EXPECT_EQ(fourth.at("cndlst").serialize(),
              R"([{"cmdtyp":2,"cnctmg":7,"cndid":1,"cndlv":4,"ntrn":6,"pid":3,"trnmin":5,"vle":8}])");

    // Beyond ten combatants nothing is taken.
    engine::CCArray* twelve = engine::CCArray::create();
    for (int i = 0; i < 12; ++i) {
        twelve->addObject(combatants[i % 4]);
    }
    setup->pushRTBattleLog(twelve);
    EXPECT_EQ(setup->battleLog.actors[9].param.serialid, 101);
}

TEST_F(PvpStatusLog, QueriesReadTheRecordOfTheCombatantsSideAndIndex)
{
    pvpactionlog::pvppartyactioninfo party;
    // Friend 1 (attacker 1): a skill by hand at rival 1; rival 0 (defender 0): an AI attack on friend 0.
    party.members[1].actionType = 3;
    party.members[1].skillSlot = 2;
    party.members[1].targetPosition = 5;
    party.members[1].targetPartyIndex = 1;
    party.members[1].targetAttackerSide = false;
    party.members[5].manual = false;
    party.members[5].personalAI = 2;
    party.members[5].targetPosition = 0;
    party.members[5].targetPartyIndex = 0;
    party.members[5].targetAttackerSide = true;
    party.members[6].targetPosition = 3;
    party.members[6].targetPartyIndex = 4;  // no such combatant
    actions->setPartyActionInfo(party);

    engine::CCArray* friends = array({0, 1});
    engine::CCArray* rivals = array({2, 3});
    engine::CCArray* all = array({3, 2, 1, 0});
    EXPECT_EQ(setup->getActionTypeInfo(combatants[1]), 3);
    EXPECT_EQ(setup->getActionTypeInfo(combatants[2]), 1);
    PvpSetupManager::ActionInfo info = setup->getCharacterActionInfo(combatants[1], friends, rivals, all);
    EXPECT_EQ(info.targetPosition, 0) << "rival 1 stands first in the whole array";
    EXPECT_EQ(info.actionType, 3);
    EXPECT_EQ(info.skillSlot, 2);
    EXPECT_EQ(setup->getCharacterActionInfo(combatants[2], friends, rivals, all).targetPosition, 3);
    EXPECT_EQ(setup->getCharacterActionInfo(combatants[3], friends, rivals, all).targetPosition, -1)
        << "no combatant with the target's party index";
    // A record without target gives -1 without a search, even with no arrays at all.
    EXPECT_EQ(setup->getCharacterActionInfo(combatants[0], nullptr, nullptr, nullptr).targetPosition, -1);

    setup->setCharacterAIAction(combatants[2]);
    EXPECT_EQ(combatants[2]->getPersonalAI(), 2);

    // Manual flags: a defending combatant is never manual in a manual battle.
    party.members[6].manual = true;
    actions->setPartyActionInfo(party);
    EXPECT_TRUE(setup->isManualwithManualBattle(combatants[0]));
    EXPECT_FALSE(setup->isManualwithManualBattle(combatants[3]));
    EXPECT_TRUE(setup->isManualwithRealTimeBattle(combatants[3]));
    EXPECT_FALSE(setup->isManual(combatants[3]));
    setup->setBattleStyle(10);
    EXPECT_TRUE(setup->isManual(combatants[3])) << "a replay of a real-time battle";
    EXPECT_FALSE(setup->isManual(combatants[2]));
}

// ---- The battle engine's hooks ----

using testing_support::BattleTest;
using testing_support::enemyEntry;
using testing_support::kGoblin;

class PvpEngineCheckLog : public BattleTest {
protected:
    ~PvpEngineCheckLog() override
    {
        BattleManager::s_IsPvpBattle = false;
        PvpCSLogManager::deleteInstance();
        PvpActionInfoManager::deleteInstance();
        PvpSetupManager::deleteInstance();
    }
};

TEST_F(PvpEngineCheckLog, ASeededBattleFillsTheEntryOfEveryActionWithItsHits)
{
    PvpSetupManager::createInstance()->setIsAttackerSide(true);
    PvpActionInfoManager::createInstance()->setIsAttackerSide(true);
    PvpCSLogManager* log = PvpCSLogManager::createInstance();
    log->setIsAttackerSide(true);
    BattleManager* manager = setUpBattle({enemyEntry(kGoblin, 1), enemyEntry(kGoblin, 2)}, 11);
    BattleManager::s_IsPvpBattle = true;
    int commands = 0;
    scene.onCommand = [&](BattleCharacter* actor) {
        if (log->getCSLog().actorPartyIndex >= 0) {
            log->addCSLogList();
        }
        log->initCSLog();
        log->getCSLog().actorPartyIndex = actor->getPartyIndex();
        log->getCSLog().actorAttackerSide = true;
        ++commands;
        for (unsigned i = 0; i < enemies->count(); ++i) {
            if (!enemy(i)->isDied()) {
                BattleManager::sharedBattleManager()->commandAttackSelected(enemy(i));
                return;
            }
        }
    };
    manager->startBattle();
    runToEnd();
    log->addCSLogList();
    ASSERT_GT(commands, 0);
    const std::vector<pvpcslog::pvpcslog> entries = log->getPvpCSLogList();
    ASSERT_EQ(static_cast<int>(entries.size()), commands);
    int hitsOnRivals = 0;
    for (const pvpcslog::pvpcslog& e : entries) {
        ASSERT_FALSE(e.damages.empty()) << "each action's hit is recorded";
        for (const pvpcslog::damageinfo& d : e.damages) {
            EXPECT_GE(d.targetPartyIndex, 0);
            hitsOnRivals += d.targetAttackerSide ? 0 : 1;
        }
    }
    EXPECT_GE(hitsOnRivals, commands);
    picojson::object body;
    log->createCSLogJsonObject(body);
    EXPECT_EQ(body["csi"].get<picojson::array>().size(), entries.size());
}

}  // namespace
