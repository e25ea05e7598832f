// The raid battle: the slot and its flag, the set-up with the back row, tension, the back row
// stepping in, the seven-round limit, the round-start conditions of the back row, the local
// save and the resume.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "battle/RaidBattleManager.h"
#include "battle/ToolManager.h"
#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"
#include "data/MissionManager.h"
#include "data/RaidGlobal.h"
#include "BattleTest.h"

namespace {

using namespace testing_support;

constexpr int kEvent = 7;

// The battle master with the event's tension table, a skill naming a condition and the
// condition-add properties.
std::string raidMaster()
{
    picojson::value tree;
    picojson::parse(tree, battleMaster());
    picojson::object& root = tree.get<picojson::object>();
    picojson::value extra;
    std::string err = picojson::parse(extra, R"({
        "skill_data": {"10900001": {"skill_name": "Guard", "condition_id_1": 15}},
        "property_data": {
            "901": {"value_type_1": 1000, "property_value_1": 10900001, "value_type_2": 1},
            "902": {"value_type_1": 2000, "property_value_1": 10900001, "value_type_2": 1},
            "903": {"value_type_1": 3000, "property_value_1": 10900001, "property_value_2": 0, "value_type_2": 1},
            "904": {"value_type_1": 3000, "property_value_1": 10900001, "property_value_2": 100, "value_type_2": 1},
            "905": {"value_type_1": 7, "property_value_1": 10900001}}})");
    EXPECT_TRUE(err.empty()) << err;
    picojson::object& character = root["character"].get<picojson::object>();
    for (const auto& kv : extra.get<picojson::object>()) {
        if (kv.first == "skill_data") {
            for (const auto& row : kv.second.get<picojson::object>()) {
                character["skill_data"].get<picojson::object>()[row.first] = row.second;
            }
        } else {
            character[kv.first] = kv.second;
        }
    }
    picojson::object tension;
    picojson::object row;
    row["tension"] = picojson::value(2.0);
    row["num"] = picojson::value(1.5);
    tension["1"] = picojson::value(row);
    root["scenario"].get<picojson::object>()["events/raid_tension_" + std::to_string(kEvent)] =
        picojson::value(tension);
    return tree.serialize();
}

struct RaidScene : RecordingScene {
    std::function<void()> onLose;
    std::function<void()> onLabel;
    std::vector<int> labels;
    int loses = 0;
    void battleLoseEvent() override
    {
        ++loses;
        note("lose");
        if (onLose) {
            onLose();
        }
    }
    void setTurnCountLabel(int round) override
    {
        if (onLabel) {
            onLabel();
        }
        if (labels.empty() || labels.back() != round) {
            labels.push_back(round);
        }
    }
};

class RaidBattle : public BattleTest {
protected:
    RaidBattle()
    {
        loadMaster(raidMaster());
        RaidGlobal::pInstance()->setEventID(kEvent);
        MissionManager::m_deadFlag = 0;
    }
    ~RaidBattle() override
    {
        BattleManager::deleteBattleManager();
        if (back) {
            back->release();
        }
    }

    BattleCharacter* makeMember(int inventoryId, int slot)
    {
        BattleCharacter* c = BattleCharacter::create();
        c->initialize(inventoryId, 1, true, false, false, 0, 0.f, 0.f, 0, slot);
        root->addChild(c, 100, 1000 + slot);
        return c;
    }
    // The front members and the back members (inventory ids) against the line-up.
    RaidBattleManager* setUpRaid(const std::vector<int>& front, const std::vector<int>& reserve,
                                 const std::vector<STAGE_INFO>& line, int seed)
    {
        BattleManager::deleteBattleManager();
        RaidBattleManager::createBattleManager();
        RaidBattleManager* raid = RaidBattleManager::sharedInstance();
        root->addChild(raid);
        releaseLists();
        if (back) {
            back->release();
        }
        party = new engine::CCArray();
        enemies = new engine::CCArray();
        back = new engine::CCArray();
        for (size_t i = 0; i < front.size(); ++i) {
            party->addObject(makeMember(front[i], static_cast<int>(i)));
        }
        for (size_t i = 0; i < reserve.size(); ++i) {
            back->addObject(makeMember(reserve[i], static_cast<int>(front.size() + i)));
        }
        for (size_t i = 0; i < line.size(); ++i) {
            const STAGE_INFO& e = line[i];
            BattleCharacter* c = BattleCharacter::create();
            c->initialize(e.monsterId, e.level, false, false, false, 1, -100.f, -100.f, e.enemySerial,
                          static_cast<int>(i));
            c->setPosition(engine::CCPoint(300.f - 50.f * static_cast<float>(i), 200.f));
            root->addChild(c, 1, 2000 + static_cast<int>(i));
            enemies->addObject(c);
        }
        raid->addBackList(back);
        RandomGenerator::setSeed(seed);
        raid->setBattleInfo(party, enemies, &raidScene, nullptr, nullptr, "Goblin");
        return raid;
    }
    BattleCharacter* backMember(int i) { return static_cast<BattleCharacter*>(back->objectAtIndex(i)); }

    engine::CCArray* back = nullptr;
    RaidScene raidScene;
};

std::vector<STAGE_INFO> line(int kind, int n)
{
    std::vector<STAGE_INFO> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(enemyEntry(kind, 11 + i));
    }
    return out;
}

TEST_F(RaidBattle, SlotFlagAndSetUp)
{
    EXPECT_EQ(RaidBattleManager::sharedInstance(), nullptr);  // the plain manager holds the slot
    RaidBattleManager* raid = setUpRaid({1, 2}, {3}, line(kGoblin, 2), 5);
    EXPECT_EQ(BattleManager::sharedBattleManager(), raid);
    EXPECT_TRUE(RaidBattleManager::s_IsRaidBattle);
    EXPECT_FALSE(BattleManager::s_IsPvpBattle);
    RaidBattleManager::createBattleManager();  // the slot is filled: nothing
    EXPECT_EQ(RaidBattleManager::sharedInstance(), raid);

    // The leader's +10 % reaches the back member too; everyone is under command.
    EXPECT_EQ(member(0)->getParam().max_hp, 110);
    EXPECT_EQ(backMember(0)->getParam().max_hp, 110);
    EXPECT_EQ(member(1)->getPersonalAI(), 5);
    EXPECT_EQ(backMember(0)->getPersonalAI(), 5);
    EXPECT_EQ(raid->getBattleLog().front(), "2 Goblin 0");
    EXPECT_EQ(raid->getTurnNo(), 1);
    // Saved at once; the order is numbered.
    EXPECT_TRUE(raid->getLocalSave());
    EXPECT_TRUE(KvCommon::isFileExist("R101.bin"));
    for (unsigned i = 0; i < raid->getActionOrder()->count(); ++i) {
        EXPECT_EQ(static_cast<BattleCharacter*>(raid->getActionOrder()->objectAtIndex(i))->getActionIndex(),
                  static_cast<int>(i));
    }

    raid->startBattle();
    EXPECT_TRUE(raid->isWaitingCommand());
    EXPECT_EQ(raidScene.calls, std::vector<std::string>{"next"});
    EXPECT_EQ(raidScene.labels, std::vector<int>{1});

    BattleManager::deleteBattleManager();
    EXPECT_FALSE(RaidBattleManager::s_IsRaidBattle);
}

TEST_F(RaidBattle, NameWindowStylesByLineUp)
{
    struct Case {
        std::vector<int> sizes;
        std::vector<int> styles;
    };
    const Case cases[] = {
        {{0}, {0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 3, 0}, {1, 2, 1}},  // three with exactly one large one
        {{3, 3, 0}, {0, 0, 0}},
        {{0, 0, 0, 0}, {1, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        RaidBattleManager* raid = setUpRaid({1}, {}, line(kGoblin, static_cast<int>(c.sizes.size())), 3);
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            savemonsterdata p = enemy(static_cast<int>(i))->getParam();
            p.size = c.sizes[i];
            enemy(static_cast<int>(i))->setParam(p);
        }
        raid->setBattleInfo(party, enemies, &raidScene, nullptr, nullptr, "Goblin");
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(enemy(static_cast<int>(i))->getNameWindowStyle(), c.styles[i]) << c.sizes.size() << " " << i;
        }
        enemy(0)->hideNameWindow();
        EXPECT_EQ(enemy(0)->getNameWindowStyle(), -1);
    }
}

TEST_F(RaidBattle, TensionScalesTheNormalAttackAndEndsWithIt)
{
    RaidBattleManager* raid = setUpRaid({1}, {}, line(kGoblin, 1), 9);
    member(0)->setTention(2);
    EXPECT_DOUBLE_EQ(raid->attackCorrectionTention(member(0), 40.0), 60.0);
    member(0)->setTention(3);  // no row for it
    EXPECT_DOUBLE_EQ(raid->attackCorrectionTention(member(0), 40.0), 40.0);

    // The same attack under the same seed, without and with tension 2.
    auto damageWith = [&](int tension) {
        RaidBattleManager* r = setUpRaid({1}, {}, line(kGoblin, 1), 9);
        savemonsterdata tough = enemy(0)->getParam();
        tough.max_hp = tough.now_hp = 100000;
        enemy(0)->setParam(tough);
        RandomGenerator::setSeed(21);
        member(0)->setTention(tension);
        raidScene.onCommand = [&](BattleCharacter*) { r->commandAttackSelected(enemy(0)); };
        int before = enemy(0)->getParam().now_hp;
        r->startBattle();  // the member is the faster one
        raidScene.onCommand = nullptr;
        tickFor(1.5f);
        EXPECT_EQ(member(0)->getTention(), 0);  // a normal attack spends the tension
        return before - enemy(0)->getParam().now_hp;
    };
    int plain = damageWith(0);
    int raised = damageWith(2);
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(raised, plain * 1.5, 1.0);

    // A fallen combatant keeps its tension.
    raid = RaidBattleManager::sharedInstance();
    member(0)->setTention(4);
    savemonsterdata p = member(0)->getParam();
    p.now_hp = 0;
    member(0)->setParam(p);
    raid->tentionMin(member(0));
    EXPECT_EQ(member(0)->getTention(), 4);
}

TEST_F(RaidBattle, FallenFrontRaisesLoseAndTheBackRowCarriesOn)
{
    RaidBattleManager* raid = setUpRaid({1}, {2}, line(kOgre, 1), 13);
    BattleCharacter* first = member(0);
    BattleCharacter* reserve = backMember(0);
    int swaps = 0;
    raidScene.onCommand = [&](BattleCharacter*) { raid->commandAttackSelected(enemy(0)); };
    raidScene.onLose = [&] {
        if (first->isDied() && swaps == 0) {
            ++swaps;
            int place = 0;
            for (unsigned i = 0; i < raid->getActionOrder()->count(); ++i) {
                place = raid->getActionOrder()->objectAtIndex(i) == first ? static_cast<int>(i) : place;
            }
            raid->setBattleInfoReflesh(0, 5, place, reserve, first);
        }
    };
    raid->startBattle();
    for (int i = 0; i < 2000 && raid->getOutcome() == 0 && swaps == 0; ++i) {
        host.tick(1, 0.05f);
    }
    ASSERT_EQ(swaps, 1);
    EXPECT_EQ(raid->getOutcome(), 0);  // the battle goes on
    EXPECT_EQ(raid->getFriendList()->objectAtIndex(0), reserve);
    EXPECT_EQ(raid->getBackList()->objectAtIndex(0), first);
    EXPECT_TRUE(raid->getActionOrder()->containsObject(reserve));
    EXPECT_FALSE(raid->getActionOrder()->containsObject(first));
    EXPECT_EQ(MissionManager::m_deadFlag, 1);
    runToEnd();
    // The ogre wins against the second member as well; then the battle is lost for good.
    EXPECT_EQ(raid->getOutcome(), 2);
    EXPECT_TRUE(reserve->isDied());
    EXPECT_EQ(raidScene.loses, 2);
}

TEST_F(RaidBattle, RoundEightNeverStarts)
{
    RaidBattleManager* raid = setUpRaid({1, 2, 3, 4, 5}, {}, line(kGoblin, 1), 17);
    savemonsterdata tough = enemy(0)->getParam();
    tough.max_hp = tough.now_hp = 1000000;
    enemy(0)->setParam(tough);
    raidScene.onCommand = [&](BattleCharacter*) { raid->commandDefenseSelected(); };
    raid->startBattle();
    tickFor(400.f);
    EXPECT_EQ(raid->getOutcome(), 0);
    EXPECT_EQ(raid->getTurnNo(), 8);
    EXPECT_FALSE(raid->isWaitingCommand());
    const std::vector<std::string>& log = raid->getBattleLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "42  7"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "42  8"), log.end());
    EXPECT_EQ(raidScene.labels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    size_t length = log.size();
    raid->startBattle();
    tickFor(10.f);
    EXPECT_EQ(raid->getBattleLog().size(), length);  // nothing further happens
}

TEST_F(RaidBattle, EveryActionRewritesTheRaidFile)
{
    // Each actor's step follows an action (or a skip); the save manager takes the file away at
    // every step and it must be back at the next one.
    RaidBattleManager* raid = setUpRaid({1, 2, 3}, {4}, line(kGoblin, 2), 31);
    savemonsterdata tough = enemy(0)->getParam();
    tough.max_hp = tough.now_hp = 100000;
    enemy(0)->setParam(tough);
    enemy(1)->setParam(tough);
    int steps = 0;
    int missing = 0;
    raidScene.onLabel = [&] {
        ++steps;
        missing += KvCommon::isFileExist("R101.bin") ? 0 : 1;
        EXPECT_TRUE(KvSaveDataManager::sharedSaveDataManager()->deleteRaidDataFromLocalStrage());
        EXPECT_FALSE(KvCommon::isFileExist("R101.bin"));
    };
    raidScene.onCommand = [&](BattleCharacter*) { raid->commandAttackSelected(enemy(0)); };
    raid->startBattle();
    for (int i = 0; i < 4000 && raid->getTurnNo() < 3; ++i) {
        host.tick(1, 0.05f);
    }
    raidScene.onLabel = nullptr;
    EXPECT_GE(steps, 10);  // two rounds of five actors
    EXPECT_EQ(missing, 0);
}

TEST_F(RaidBattle, NothingFindsARaidManagerBesideAQuestBattle)
{
    // The quest battle holds the slot: the raid accessor and the dungeon's raid resume find nothing.
    BattleManager* quest = setUpBattle(line(kGoblin, 1), 3);
    EXPECT_EQ(RaidBattleManager::sharedInstance(), nullptr);
    EXPECT_FALSE(RaidBattleManager::s_IsRaidBattle);
    CONTINUE_CHARACTER_DATA saved;
    saved.isParty = true;
    saved.id = 1;
    saved.nowHp = 5;
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    dungeon->setContinueCharaList({saved});
    dungeon->setStartUpBattle(true);
    dungeon->deserializeForRaidBattle();
    EXPECT_TRUE(quest->getContinueList().empty());
    EXPECT_NE(member(0)->getParam().now_hp, 5);
    EXPECT_TRUE(dungeon->isStartUpBattle());  // left for the quest battle's own resume
    dungeon->setStartUpBattle(false);
}

TEST_F(RaidBattle, BackRowConditionsAtRoundStart)
{
    RaidBattleManager* raid = setUpRaid({1}, {2, 3, 4, 5}, line(kGoblin, 1), 19);
    // Kinds 1000, 2000, 3000 never and 3000 always, each on one back member.
    const int properties[] = {901, 902, 903, 904};
    for (int i = 0; i < 4; ++i) {
        savemonsterdata p = backMember(i)->getParam();
        p.property[0] = properties[i];
        backMember(i)->setParam(p);
    }
    raid->addConditionWithList(raid->getBackList());  // round 1
    const bool first[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(backMember(i)->findConditionById(kCounter) != nullptr, first[i]) << properties[i];
        EXPECT_EQ(backMember(i)->getCompleteAddConditionForProperty(), first[i]) << properties[i];
        backMember(i)->clearConditionList();
    }
    // A used property gives nothing more.
    raid->addConditionWithList(raid->getBackList());
    EXPECT_EQ(backMember(0)->findConditionById(kCounter), nullptr);

    // The start of round 2: kind 2000 no longer counts.
    for (int i = 0; i < 4; ++i) {
        backMember(i)->setCompleteAddConditionForProperty(false);
    }
    raidScene.onCommand = [&](BattleCharacter*) { raid->commandDefenseSelected(); };
    raid->startBattle();
    for (int i = 0; i < 4; ++i) {
        backMember(i)->clearConditionList();
        backMember(i)->setCompleteAddConditionForProperty(false);
    }
    for (int k = 0; k < 4000 && (raid->getTurnNo() < 2 || !raid->getTurnStartPropertyProc()); ++k) {
        host.tick(1, 0.05f);
    }
    const bool second[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(backMember(i)->findConditionById(kCounter) != nullptr, second[i]) << properties[i];
    }
}

TEST_F(RaidBattle, ChangeCommandUsesTheItemWithoutItsMessage)
{
    ToolManager* bag = ToolManager::sharedToolManager();
    bag->resetTools();
    bag->addTool(104135);  // +50 HP
    RaidBattleManager* raid = setUpRaid({1, 2}, {}, line(kGoblin, 1), 23);
    savemonsterdata hurt = member(1)->getParam();
    hurt.now_hp = 10;
    member(1)->setParam(hurt);
    raid->startBattle();
    ASSERT_TRUE(raid->isWaitingCommand());
    raid->commandChangeSelected(member(1), 0, nullptr);
    EXPECT_EQ(raid->getCommandKind(), RaidBattleManager::kCommandChange);
    tickFor(0.6f);
    EXPECT_EQ(member(1)->getParam().now_hp, 60);
    for (const std::string& line : raid->getBattleLog()) {
        EXPECT_NE(line.rfind("31 ", 0), 0u) << line;
    }
}

TEST_F(RaidBattle, ResumeRestoresTheSavedBattle)
{
    // Saved state: round 3, the second in the order to act; the enemy first, then members 2
    // and 1; member 3 in the back row.
    auto record = [](bool isParty, int id, int actionIndex, int hp) {
        CONTINUE_CHARACTER_DATA d;
        d.isParty = isParty;
        d.id = id;
        d.actionIndex = actionIndex;
        d.nowHp = hp;
        d.nowMp = 5;
        d.actionSpeed = 70 - actionIndex;
        return d;
    };
    std::vector<CONTINUE_CHARACTER_DATA> saved = {record(true, 1, 2, 30), record(true, 3, 0, 44),
                                                  record(false, 11, 0, 20), record(true, 2, 1, 40)};
    saved[1].isBack = true;
    saved[1].seedForProperty = 321;
    saved[1].completeAddConditionForProperty = true;
    saved[3].tension = 3;
    saved[3].doDefense = true;
    CHARACTER_CONDITION sleep = {};
    sleep.value[0] = kSleep;
    saved[2].conditions = {sleep};
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    dungeon->setContinueCharaList(saved);
    dungeon->setLastMoveCharaIndex(1);
    dungeon->setNowTurn(3);
    dungeon->setStartUpBattle(true);

    RaidBattleManager* raid = setUpRaid({1, 2}, {3}, line(kGoblin, 1), 29);
    EXPECT_FALSE(dungeon->isStartUpBattle());
    engine::CCArray* order = raid->getActionOrder();
    ASSERT_EQ(order->count(), 3u);
    EXPECT_EQ(order->objectAtIndex(0), enemy(0));
    EXPECT_EQ(order->objectAtIndex(1), member(1));
    EXPECT_EQ(order->objectAtIndex(2), member(0));
    EXPECT_EQ(raid->getActionIndex(), 1);
    EXPECT_EQ(raid->getTurnNo(), 3);
    EXPECT_EQ(member(0)->getParam().now_hp, 30);
    EXPECT_EQ(member(1)->getTention(), 3);
    EXPECT_TRUE(member(1)->getDoDefense());
    EXPECT_EQ(member(1)->getActionCorrectSpeed(), 69);
    EXPECT_NE(enemy(0)->findConditionById(kSleep), nullptr);
    EXPECT_EQ(backMember(0)->getParam().now_hp, 44);
    EXPECT_EQ(backMember(0)->getSeedForProperty(), 321);
    EXPECT_TRUE(backMember(0)->getCompleteAddConditionForProperty());

    // The round was prepared before the save: the battle goes on with the saved actor.
    raid->startBattle();
    EXPECT_TRUE(raid->isWaitingCommand());
    EXPECT_EQ(raid->getCommandSelectCharacter(), member(1));
}

} // namespace
