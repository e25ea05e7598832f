// The dungeon scene's field skills and items: the recovery maths with a seeded random source,
// the skill and item flows over the command menu, the saved party and the result pop-ups.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleManager.h"
#include "battle/ToolManager.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/sceneparts/CCBScenePartsCommandMenu.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCScene.h"
#include "map/PlayingDungeonManager.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteItemIcon.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

const int kSlime = 100000001;
const int kHeal = 10400001;      // one member, 30 HP
const int kRevive = 10400002;    // one fallen member, half the maximum
const int kHealAll = 10500001;   // the whole party, 20 HP each
const int kGuard = 10400003;     // field skill: the floor-damage guard for 5 rooms
const int kLeader = 9;           // recovery + 50

// The first seed whose first draws satisfy the predicate.
uint64_t seedWhere(const std::function<bool()>& drawsMatch)
{
    for (uint64_t seed = 1;; ++seed) {
        Random::setArc4Seed(seed);
        if (drawsMatch()) {
            Random::setArc4Seed(seed);
            return seed;
        }
    }
}

std::string skillRow(int id, const std::string& name, const std::string& fields)
{
    return "\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) + ", \"skill_name\": \"" + name +
           "\", \"available_type\": 1, \"bg_color\": 23, \"skill_message_id\": 1, \"id_group\": " +
           std::to_string(id / 100000 % 100) + ", " + fields + "}";
}

class QuestMapCommandTest : public SceneTest {
protected:
    QuestMapCommandTest()
    {
        writeStrings("\"CCBSCENEQUESTMAP_2695_0\" = \"Nothing happened.\";\n"
                     "\"CCBSCENEQUESTMAP_1645_0\" = \"Already full.\";\n"
                     "\"CCBSCENEQUESTMAP_1722_0\" = \"Still standing.\";\n"
                     "\"CCBSCENEQUESTMAP_1492_0\" = \"Nobody needs %s%s.\";\n"
                     "\"item_name_104135\" = \"Potion\";\n\"item_use_104135\" = \"Drink it.\";\n"
                     "\"item_result_104135\" = \"%s got %d HP.\";\n"
                     "\"item_name_104136\" = \"Ether\";\n\"item_result_104136\" = \"%s got %d MP.\";\n"
                     "\"item_name_104142\" = \"Feather\";\n\"item_result_104142\" = \"%s is back.\";\n"
                     "\"item_name_105138\" = \"Big Tonic\";\n\"item_result_105138\" = \"All healed.\";\n"
                     "\"item_name_902023\" = \"Tonic\";\n\"item_result_902023\" = \"All healed.\";\n"
                     "\"item_name_900500\" = \"Key\";\n\"item_use_900500\" = \"A key.\";\n");
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(kSlime) +
                   "}, \"power_up_data\": {}, \"skill_data\": {" +
                   skillRow(kHeal, "Heal", "\"use_mp\": 4, \"value_friend_1\": 30, \"success_rate_1\": 100") + ", " +
                   skillRow(kRevive, "Revive",
                            "\"use_mp\": 6, \"value_friend_1\": 50, \"value_type_1\": 1, \"success_rate_1\": 100, "
                            "\"process_id_1\": 4") + ", " +
                   skillRow(kHealAll, "Heal All", "\"use_mp\": 8, \"value_friend_1\": 20, \"success_rate_1\": 100") +
                   ", " +
                   skillRow(kGuard, "Guard",
                            "\"use_mp\": 3, \"value_friend_1\": 5, \"process_type_1\": 10, \"process_id_1\": 9") +
                   "}, \"skill_message_data\": {\"1\": {\"id\": 1, \"before_message\": \"%s casts %s.\", "
                   "\"after_message\": \"%s gains %d.\", \"miss_message\": \"%s is unchanged.\"}}, "
                   "\"leader_skill_data\": {\"9\": {\"id\": 9, \"kind\": 14, \"value_2\": 50}}}}");
        // A wounded caster, a fallen member and one at full HP.
        loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0, "tutorial": 100},
          "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1}},
          "monster": {"0001": )" + member() + R"(, "0002": )" + member() + R"(, "0003": )" + member() + "}}");
        // The stored stats, as a quest leaves them.
        const int hp[] = {40, 0, 100};
        for (int i = 0; i < 3; ++i) {
            savemonsterdata r = record(i + 1);
            r.max_hp = 100;
            r.now_hp = hp[i];
            r.max_mp = 20;
            r.now_mp = 20;
            save()->setMonsterDataFromInventoryId(i + 1, &r);
        }
        BattleManager::sharedBattleManager()->reset();
        BattleManager::sharedBattleManager()->setSupportFriendID(-1);
        ToolManager::sharedToolManager()->resetTools();
        PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
        for (const char* picture : {"images/button/button_tokugi_23.png", "images/button/button_tokugi_blank_21.png"}) {
            res.write(picture, testing_support::pngBytes(8, 8));
        }
        SceneFileWriter file("CCBSceneQuestMap");
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneQuestMap.ccbi", std::string(bytes.begin(), bytes.end()));
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneQuestMap.ccbi"), nullptr, nullptr);
        host.runScene(scene);
        host.tick();
        map = dynamic_cast<CCBSceneQuestMap*>(scene->getChildren()->objectAtIndex(0));
        menu = CCBScenePartsCommandMenu::create();
        map->addChild(menu);
        map->onAssignCCBMemberVariable(map, "_ccbCommandMenu", menu);
        keep = CCNode::create();
        keep->setVisible(false);
        scene->addChild(keep);
    }
    ~QuestMapCommandTest() override
    {
        ToolManager::sharedToolManager()->resetTools();
        BattleManager::sharedBattleManager()->setSupportFriendID(0);
        PlayingDungeonManager::sharedPlayingDungeonManager()->reset();
    }
    static std::string member()
    {
        return R"({"serialid": 100000001, "name": "Slime", "lv": 10,)"
               R"( "skill_ids": [10400001, 10400002, 10500001, 10400003]})";
    }
    savemonsterdata record(int inventoryId)
    {
        savemonsterdata r;
        save()->getMonsterDataFromInventoryId(inventoryId, &r, false);
        return r;
    }
    void setHp(int inventoryId, int hp)
    {
        savemonsterdata r = record(inventoryId);
        r.now_hp = hp;
        save()->setMonsterDataFromInventoryId(inventoryId, &r);
    }
    CCNode* icon(int index)
    {
        CCSpriteQuestIcon* i = CCSpriteQuestIcon::create();
        i->setTag(index);
        keep->addChild(i, 0, i->getTag());
        return i;
    }
    CCNode* skill(int id)
    {
        CCSpriteButtonSkill* b = CCSpriteButtonSkill::create();
        b->initializeNormalButton(id, true, 0, 0);
        keep->addChild(b);
        return b;
    }
    CCNode* item(int listIndex)
    {
        CCSpriteItemIcon* i = CCSpriteItemIcon::create();
        i->setTag(listIndex);
        keep->addChild(i, 0, i->getTag());
        return i;
    }
    // The caster (slot 0) casts the skill on the member (or the party), through both 1.0 s steps.
    void cast(int skillId, int target)
    {
        map->selectSkillUseChara(icon(0));
        map->selectSkill(skill(skillId));
        map->selectSkillTarget(target >= 0 ? icon(target) : nullptr);
        host.tick(22, 0.05f);  // the effect
        effectPopup = map->getPopupText();
        host.tick(22, 0.05f);  // the result
    }
    // The first carried item on the member, once the target choice is open (0.5 s).
    void useFirstItemOn(int target)
    {
        map->selectItem(item(0));
        host.tick(12, 0.05f);
        map->selectTarget(icon(target));
    }
    void carry(std::initializer_list<int> tools)
    {
        for (int id : tools) {
            ToolManager::sharedToolManager()->addTool(id);
        }
    }
    CCBSceneQuestMap* map = nullptr;
    CCBScenePartsCommandMenu* menu = nullptr;
    CCNode* keep = nullptr;  // holds the pressed nodes
    std::string effectPopup;
};

TEST_F(QuestMapCommandTest, TheSuccessRollAndTheSpreadComeBeforeTheLeaderCorrection)
{
    SkillManager* skills = SkillManager::sharedSkillManager();
    BATTLE_SKILL_PARAMETER heal = skills->getSkillParam(kHeal);
    savemonsterdata user = record(1);
    savemonsterdata target = record(2);
    const struct {
        int rate;
        int roll;     // 0 to 100
        int spread;   // 0 to 10: 95 to 105 %
        int value;
        std::vector<int> leaders;
        int amount;
    } cases[] = {
        {100, 100, 5, 30, {}, 30},          // a rate of 100 never misses
        {0, 0, 5, 30, {}, 30},              // 0 hits on a roll of 0 only
        {0, 1, 5, 30, {}, 0},
        {50, 51, 5, 30, {}, 0},
        {100, 40, 0, 100, {}, 95},          // the spread's ends
        {100, 40, 10, 100, {}, 105},
        {100, 40, 0, 100, {kLeader}, 145},  // 95 + 50, not (100 + 50) x 95 %
    };
    for (const auto& c : cases) {
        heal.master.success_rate_1 = c.rate;
        heal.master.value_friend_1 = c.value;
        seedWhere([&] { return Random::arc4random() % 101 == static_cast<uint32_t>(c.roll) &&
                               Random::arc4random() % 11 == static_cast<uint32_t>(c.spread); });
        EXPECT_EQ(CCBSceneQuestMap::skillRecoveryAmount(heal, user, target, 100, true, c.leaders), c.amount)
            << "rate " << c.rate << " roll " << c.roll << " spread " << c.spread;
    }
    // The whole party's amount draws no roll and takes no percentage.
    heal.master.success_rate_1 = 0;
    heal.master.value_type_1 = 1;
    seedWhere([] { return Random::arc4random() % 11 == 5; });
    EXPECT_EQ(CCBSceneQuestMap::skillRecoveryAmount(heal, user, target, 50, false, {}), 100);
    // A revival restores its percentage of the maximum as it is.
    BATTLE_SKILL_PARAMETER revive = skills->getSkillParam(kRevive);
    seedWhere([] { return Random::arc4random() % 101 == 0; });
    EXPECT_EQ(CCBSceneQuestMap::skillRecoveryAmount(revive, user, target, 80, true, {}), 40);
}

TEST_F(QuestMapCommandTest, ARecoveryHealsSpendsMpAndReportsItsResultAfterSavingTheParty)
{
    seedWhere([] { return Random::arc4random() % 101 <= 100 && Random::arc4random() % 11 == 5; });
    std::ofstream(host.writable().path() + "D101.bin") << "old";
    cast(kHeal, 0);
    EXPECT_EQ(record(1).now_hp, 70);
    EXPECT_EQ(record(1).now_mp, 16);
    EXPECT_EQ(map->getLastAmount(), 30);
    EXPECT_EQ(effectPopup, "Slime casts Heal.");
    EXPECT_EQ(map->getPopupText(), "Slime gains 30.");
    // The side file was written with the party before the result showed: a restart reads it back.
    setHp(1, 1);
    EXPECT_EQ(save()->getDungeonDataFromLocalStrage(), 0);
    EXPECT_EQ(record(1).now_hp, 70);
    EXPECT_FALSE(map->isSkillWait());
    EXPECT_EQ(map->getCommandState(), CCBSceneQuestMap::kCommandSkillUser);
}

TEST_F(QuestMapCommandTest, UselessSkillsSpendNoMp)
{
    const struct {
        int skill;
        int target;
        const char* result;
    } cases[] = {
        {kHeal, 2, "Slime is unchanged."},  // full HP: the miss text
        {kRevive, 0, "Nothing happened."},   // revival of the living
    };
    for (const auto& c : cases) {
        cast(c.skill, c.target);
        EXPECT_EQ(record(1).now_mp, 20) << c.skill;
        EXPECT_EQ(map->getLastAmount(), 0) << c.skill;
        EXPECT_EQ(map->getPopupText(), c.result) << c.skill;
    }
    // A recovery on the fallen does nothing at all.
    cast(kHeal, 1);
    EXPECT_EQ(record(2).now_hp, 0);
    EXPECT_EQ(record(1).now_mp, 20);
}

TEST_F(QuestMapCommandTest, ARevivalRaisesTheFallenByItsShare)
{
    seedWhere([] { return Random::arc4random() % 101 <= 100; });
    cast(kRevive, 1);
    EXPECT_EQ(record(2).now_hp, 50);
    EXPECT_EQ(record(1).now_mp, 14);
}

TEST_F(QuestMapCommandTest, AWholePartySkillHealsOnlyTheLivingBelowTheirMaximum)
{
    save()->getSaveOptionData().battleFlag3 = false;  // no confirmation: applied at once
    map->pressedOptionClose(nullptr, 0);
    setHp(3, 90);
    seedWhere([] { return Random::arc4random() % 11 == 5 && Random::arc4random() % 11 == 5; });
    cast(kHealAll, -1);
    EXPECT_EQ(record(1).now_hp, 60);
    EXPECT_EQ(record(2).now_hp, 0);    // fallen
    EXPECT_EQ(record(3).now_hp, 100);  // capped
    EXPECT_EQ(record(1).now_mp, 12);   // spent once

    // Nobody to heal: the amount is 0 and the cost still spent.
    setHp(1, 100);
    setHp(3, 100);
    cast(kHealAll, -1);
    EXPECT_EQ(map->getLastAmount(), 0);
    EXPECT_EQ(record(1).now_mp, 4);
}

TEST_F(QuestMapCommandTest, AWholePartySkillWaitsForTheConfirmationWhenTheOptionAsks)
{
    map->selectSkillUseChara(icon(0));
    map->selectSkill(skill(kHealAll));
    EXPECT_EQ(map->getCommandState(), CCBSceneQuestMap::kCommandSkillConfirm);
    host.tick(50, 0.05f);
    EXPECT_EQ(record(1).now_hp, 40);
    map->pressedConfirmYes(nullptr);
    host.tick(50, 0.05f);
    EXPECT_GT(record(1).now_hp, 40);
}

TEST_F(QuestMapCommandTest, TheFloorGuardSetsTheRemainingGuardedRooms)
{
    cast(kGuard, -1);
    EXPECT_EQ(PlayingDungeonManager::sharedPlayingDungeonManager()->getRemainFloorwardCount(), 5);
    EXPECT_EQ(record(1).now_mp, 17);
}

TEST_F(QuestMapCommandTest, EachItemKindAndMode)
{
    // One member: the fixed recovery, capped; the result names the member and the amount.
    carry({104135});
    setHp(1, 80);
    useFirstItemOn(0);
    EXPECT_EQ(record(1).now_hp, 100);
    host.tick(22, 0.05f);
    EXPECT_EQ(map->getPopupText(), "Slime got 20 HP.");
    EXPECT_TRUE(ToolManager::sharedToolManager()->getToolIds().empty());

    // Refusals keep the item: a full stat, the revival of the living.
    setHp(1, 50);
    const struct {
        int tool;
        int target;
        const char* popup;
    } refusals[] = {{104135, 2, "Already full."}, {104136, 2, "Already full."}, {104142, 0, "Still standing."}};
    for (const auto& r : refusals) {
        ToolManager::sharedToolManager()->resetTools();
        carry({r.tool});
        useFirstItemOn(r.target);
        EXPECT_EQ(map->getPopupText(), r.popup) << r.tool;
        host.tick(22, 0.05f);
        EXPECT_EQ(ToolManager::sharedToolManager()->getToolIds().size(), 1u) << r.tool;
    }

    // Revival of the fallen: full HP.
    ToolManager::sharedToolManager()->resetTools();
    carry({104142});
    useFirstItemOn(1);
    EXPECT_EQ(record(2).now_hp, 100);
    host.tick(22, 0.05f);
    EXPECT_EQ(map->getPopupText(), "Slime is back.");

    // Description only: nothing is used.
    carry({900500});
    map->selectItem(item(0));
    EXPECT_EQ(ToolManager::sharedToolManager()->getToolIds().size(), 1u);
}

TEST_F(QuestMapCommandTest, WholePartyItemsWithAndWithoutTheConfirmation)
{
    // Confirmed: the chosen item is consumed, and every living wounded member is made whole.
    carry({902023, 104135});
    setHp(3, 30);
    map->openItemFlow();
    map->selectItem(item(0));
    EXPECT_EQ(map->getCommandState(), CCBSceneQuestMap::kCommandItemConfirm);
    map->pressedConfirmYes(nullptr);
    EXPECT_EQ(record(1).now_hp, 100);
    EXPECT_EQ(record(2).now_hp, 0);
    EXPECT_EQ(record(3).now_hp, 100);
    host.tick(22, 0.05f);
    EXPECT_EQ(ToolManager::sharedToolManager()->getToolIds(), std::vector<int>{104135});
    EXPECT_FALSE(menu->isVisible());  // a whole-party item closes the command windows

    // Without the option it applies at once; with nobody to heal the item stays, named with its article.
    save()->getSaveOptionData().battleFlag3 = false;
    map->pressedOptionClose(nullptr, 0);  // re-reads the option
    ToolManager::sharedToolManager()->resetTools();
    carry({105138});
    map->selectItem(item(0));
    EXPECT_EQ(map->getPopupText(), "Nobody needs a Big Tonic.");
    host.tick(22, 0.05f);
    EXPECT_EQ(ToolManager::sharedToolManager()->getToolIds().size(), 1u);
}

TEST_F(QuestMapCommandTest, TheLastItemClosesAllCommandWindows)
{
    carry({104135});
    map->openItemFlow();
    EXPECT_TRUE(menu->isVisible());
    useFirstItemOn(0);
    host.tick(22, 0.05f);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(QuestMapCommandTest, WhileAnEffectIsPendingTheCloseAndConfirmButtonsDoNothing)
{
    // Each close button (item, tactics, message, skill window) and the confirm buttons leave
    // the flow where it is and the command buttons off.
    auto pressAll = [&](int state) {
        for (int tag : {0, 1, 2, 3}) {
            CCNode* button = CCNode::create();
            button->setTag(tag);
            keep->addChild(button);
            map->pressedClose(button);
            EXPECT_EQ(map->getCommandState(), state) << "close " << tag;
            EXPECT_FALSE(map->isFooterButtonEnabled()) << "close " << tag;
        }
        map->pressedConfirmYes(nullptr);
        map->pressedConfirmNo(nullptr);
        EXPECT_EQ(map->getCommandState(), state);
    };
    // A skill on a member: the choice stays until the effect has run.
    seedWhere([] { return Random::arc4random() % 101 <= 100 && Random::arc4random() % 11 == 5; });
    map->selectSkillUseChara(icon(0));
    map->selectSkill(skill(kHeal));
    map->selectSkillTarget(icon(0));
    ASSERT_TRUE(map->isSkillWait());
    pressAll(CCBSceneQuestMap::kCommandSkillTarget);
    host.tick(44, 0.05f);
    EXPECT_EQ(record(1).now_hp, 70);
    EXPECT_EQ(record(1).now_mp, 16);

    // An item on a member: used and reported as chosen.
    carry({104135, 104135});
    setHp(1, 50);
    map->openItemFlow();
    useFirstItemOn(0);
    ASSERT_TRUE(map->isSkillWait());
    pressAll(CCBSceneQuestMap::kCommandItemTarget);
    host.tick(22, 0.05f);
    EXPECT_EQ(ToolManager::sharedToolManager()->getToolIds().size(), 1u);
    EXPECT_EQ(map->getPopupText(), "Slime got 50 HP.");
}

TEST_F(QuestMapCommandTest, ATacticButtonSavesItsTactic)
{
    const struct {
        int button;
        int tactic;
    } cases[] = {{10, 0}, {11, 1}, {12, 3}, {13, 2}};
    for (const auto& c : cases) {
        map->openTacticsWindow();
        CCNode* button = CCNode::create();
        button->setTag(c.button);
        map->pressedTactics(button);
        EXPECT_EQ(save()->getSaveOptionData().battleTactic, c.tactic) << c.button;
        EXPECT_FALSE(menu->isVisible());
    }
}

} // namespace
} // namespace ccb_test
