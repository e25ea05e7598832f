// The tutorial quest result: the ordinary steps in the tutorial header, the rank-up lesson of
// the navigator, the ranks without a span, the members, the obtained monsters and the way to
// the tutorial home page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestResult.h"
#include "ccb/sceneparts/CCBScenePartsButtonMember.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "data/DungeonClearInfo.h"
#include "data/ExtraQuestData.h"
#include "data/KvSaveDataManager.h"
#include "data/QuorvathAddCharacter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;
using Result = CCBSceneTutorialQuestResult;

// Ranks 1 and 2 span 100 points each; rank 3 has no row.
const char* const kRanks =
    "\"UR000001\": {\"necessary_exp\": 100, \"diff_exp\": 0, \"accumulate_exp\": 0, \"max_friend_num\": 10, "
    "\"max_stamina_num\": 10},"
    "\"UR000002\": {\"necessary_exp\": 100, \"diff_exp\": 0, \"accumulate_exp\": 100, \"max_friend_num\": 12, "
    "\"max_stamina_num\": 12}";

// Monsters 1 (level 5 to 6), 2 (fallen) and 3 (at its maximum level 50) in team slot 0.
std::string saveJson(int step, int coin)
{
    return "{\"player\": {\"usrId\": 10001, \"name\": \"Rowan\", \"rank\": 1, \"exp\": 0, \"coin\": " +
           std::to_string(coin) + ", \"tutorial\": " + std::to_string(step) +
           ", \"first_gacha_state\": 100, \"boxMax\": 40}, \"monster\": {"
           "\"0001\": {\"serialid\": 100000001, \"lv\": 6, \"exp\": 50, \"before_lv\": 5, \"before_exp\": 20},"
           "\"0002\": {\"serialid\": 100000001, \"lv\": 5, \"exp\": 20, \"before_lv\": 5, \"before_exp\": 20, "
           "\"result\": 1},"
           "\"0003\": {\"serialid\": 100000001, \"lv\": 50, \"exp\": 99999, \"before_lv\": 50, \"before_exp\": 99000}},"
           "\"team\": {\"0000\": {\"leader\": 1, \"member1\": 2, \"member2\": 3, \"member3\": -1, \"member4\": -1}},"
           "\"questInfo\": {\"area\": 999, \"quest\": 99990101, \"team\": 0}}";
}

class TutorialQuestResultTest : public SceneTest {
protected:
    TutorialQuestResultTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
                   "}}, \"user\": {\"user_rank_exp\": {" + kRanks + "}}}");
        loadSave(saveJson(30, 1000));
        writeStrings("\"CCBSCENETUTORIALQUESTRESULT_701_0\" = \"Nobody joined\";\n"
                     "\"CCBSCENETUTORIALQUESTRESULT_1285_0\" = \"Gold is full\";\n");
        res.write("data-en/TutorialMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>MS_FIRST_LEVEL_UP_1</key><string>one</string><key>MS_FIRST_LEVEL_UP_2</key>"
                  "<string>two</string><key>MS_FIRST_LEVEL_UP_3</key><string>three</string></dict></plist>");
        DungeonClearInfo::clear();
        // clear() keeps the totals; other suites leave theirs behind.
        DungeonClearInfo::totalExp = 0;
        DungeonClearInfo::totalStone = DungeonClearInfo::totalFStone = DungeonClearInfo::totalFriendPt = 0;
        DungeonClearInfo::questId = 99990101;
        DungeonClearInfo::areaId = 999;
        DungeonClearInfo::nowRank = 1;
        DungeonClearInfo::getCoin = 100;
        DungeonClearInfo::totalCoin = 1100;
        DungeonClearInfo::friendId = 999999999;
        writeSceneFile("interface/scene/CCBSceneTutorialQuestResult.ccbi", "CCBSceneTutorialQuestResult",
                       [](SceneFileWriter& file) {
                           for (const char* timeline :
                                {"SceneIn", "SceneGetEXP", "SceneMemberExp", "SceneMemberParam", "SceneMemberStatus",
                                 "SceneMemberSkill", "SceneGetMonsters", "SceneOut"}) {
                               file.addSequence(timeline, 0.1f);
                           }
                           for (const char* counter : {"m_ccbLabelGetCoin", "m_ccbLabelGetExp", "m_ccbLabelNextExp"}) {
                               file.root().add(SceneNode("CCBCountNumObj").member(kSceneTargetDocumentRoot, counter));
                           }
                           file.root().add(SceneNode("CCBGaugeBarObj")
                                               .member(kSceneTargetDocumentRoot, "m_ccbSpriteGaugeGetExp")
                                               .set("preferedSize", SceneValue::size(176, 8)));
                           file.root().add(
                               SceneNode("CCBScenePartsMessageText").member(kSceneTargetDocumentRoot, "_ccbMessage"));
                           file.root().add(SceneNode("CCBScenePartsSupportMessage")
                                               .member(kSceneTargetDocumentRoot, "_ccbSupportMessage"));
                           for (const char* node : {"_ccbMessageArea", "_ccbWarriorNode", "m_ccbGetCoin"}) {
                               file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, node));
                           }
                       });
        writeSceneFile(CCBScenePartsButtonMember::kFile, "CCBScenePartsButtonMember", [](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(300, 90));
            file.root().add(SceneNode("CCBGaugeBarObj")
                                .member(kSceneTargetDocumentRoot, "_ccbGauge")
                                .set("preferedSize", SceneValue::size(100, 8)));
        });
        writeScene("CCBSceneTutorialMyPage.ccbi");
    }
    ~TutorialQuestResultTest() override
    {
        DungeonClearInfo::clear();
        // What the constructor set beyond clear()'s reach, back as a new run has it.
        DungeonClearInfo::totalExp = 0;
        DungeonClearInfo::totalCoin = DungeonClearInfo::totalStone = DungeonClearInfo::totalFStone = 0;
        DungeonClearInfo::totalFriendPt = DungeonClearInfo::nowRank = 0;
        DungeonClearInfo::questId = DungeonClearInfo::areaId = 0;
    }

    Result* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialQuestResult.ccbi", "SceneIn", nullptr);
        for (int i = 0; i < 20 && !current(); ++i) {
            host.tick();
        }
        return current();
    }
    Result* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Result*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // Ticks, tapping every fourth frame, until the step is reached; the steps seen go to `seen`.
    bool runTo(Result* scene, int step, std::vector<int>* seen = nullptr)
    {
        std::vector<int> steps{scene->getStep()};
        for (int i = 0; i < 6000 && steps.back() != step && current() == scene; ++i) {
            if (i % 4 == 0) {
                scene->pressedNext(nullptr, 0);
            }
            host.tick();
            if (current() == scene && scene->getStep() != steps.back()) {
                steps.push_back(scene->getStep());
            }
        }
        if (seen) {
            *seen = steps;
        }
        return steps.back() == step;
    }
    static std::string messageText(CCNode* message)
    {
        std::string shown;
        for (int i = 0; message->getChildren() && i < static_cast<int>(message->getChildrenCount()); ++i) {
            if (auto* label = dynamic_cast<CCLabelBMFont*>(message->getChildren()->objectAtIndex(i))) {
                shown += label->getString();
            }
        }
        return shown;
    }
    static bool passed(const std::vector<int>& steps, int step)
    {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
};

TEST_F(TutorialQuestResultTest, NoExperienceGoesFromTheGoldStraightToTheBonusTextInTheTutorialHeader)
{
    Result* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(CCBScenePartsTutorialHeader::getShownPlayerData().coin, 1000) << "before the quest";
    EXPECT_FALSE(CCBScenePartsTutorialHeader::getNowPlayerUpdate());
    std::vector<int> steps;
    ASSERT_TRUE(runTo(scene, 58, &steps));
    EXPECT_FALSE(passed(steps, 4)) << "no experience counted";
    EXPECT_EQ(scene->getRankUps(), 0);
    EXPECT_EQ(CCBScenePartsTutorialHeader::getShownPlayerData().coin, 1100);
    ASSERT_TRUE(runTo(scene, 9));
    EXPECT_TRUE(CCBScenePartsTutorialHeader::getNowPlayerUpdate());
}

TEST_F(TutorialQuestResultTest, TwoRankUpsEachWaitForATapAndARankWithoutRowEndsTheExperience)
{
    DungeonClearInfo::getExp = 250;
    DungeonClearInfo::totalExp = 250;
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 48));
    EXPECT_EQ(scene->getRank(), 2);
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(scene->getStep(), 48) << "locked while the jingle plays";
    host.advance(2.5f);
    ASSERT_EQ(scene->getStep(), 49);
    CCBScenePartsSupportMessage* navigator = scene->getNavigator();
    ASSERT_TRUE(navigator->isVisible()) << "the lesson of the first rank-up";
    EXPECT_EQ(navigator->getNowMessage(), Result::kRankUpLesson);
    scene->pressedNext(nullptr, 0);
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(scene->getStep(), 49) << "taps only page the navigator";
    scene->pressedNext(nullptr, 0);
    EXPECT_FALSE(navigator->isVisible());
    EXPECT_NE(scene->getStep(), 49) << "the tap that closes the navigator goes on to the next rank";
    std::vector<int> steps;
    ASSERT_TRUE(runTo(scene, 58, &steps)) << "rank 3 has no span: no endless rank-ups";
    EXPECT_EQ(scene->getRankUps(), 2);
    EXPECT_EQ(scene->getRank(), 3);
    EXPECT_FLOAT_EQ(scene->getExpGauge()->getNPercent(), 0.f);
    EXPECT_EQ(CCBScenePartsTutorialHeader::getShownPlayerData().rank, 3);
}

TEST_F(TutorialQuestResultTest, FallenMembersAndMembersAtTheirMaximumGainNothing)
{
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 9));
    for (int i = 0; i < 200 && scene->getStep() != 10; ++i) {
        host.tick();
    }
    const std::vector<CCBScenePartsButtonMember*>& panels = scene->getMemberPanels();
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0]->getExp(), 50);
    EXPECT_EQ(panels[1]->getExp(), 20) << "fallen";
    EXPECT_EQ(panels[2]->getExp(), 99000) << "at its maximum level";
    const CCSize visible = CCDirector::sharedDirector()->getVisibleSize();
    EXPECT_FLOAT_EQ(panels[0]->getPositionX(), (visible.width - 300.f) / 2);
    const float raise = CCDirector::sharedDirector()->getWinSize().height == 480.f ? 20.f : 0.f;
    EXPECT_FLOAT_EQ(panels[1]->getPositionY(), visible.height - 220.f - 95.f + raise);
}

TEST_F(TutorialQuestResultTest, WithoutMonstersTheTextSaysSoAndATapLeavesForTheTutorialHomePage)
{
    for (int step : {30, 70}) {
        loadSave(saveJson(step, 1000));
        Result* scene = open();
        ASSERT_NE(scene, nullptr);
        std::vector<int> steps;
        ASSERT_TRUE(runTo(scene, 31, &steps));
        EXPECT_FALSE(passed(steps, 21)) << "no card opens";
        EXPECT_TRUE(scene->getCards().empty());
        EXPECT_NE(messageText(scene->getMessage()).find("Nobody joined"), std::string::npos);
        scene->pressedNext(nullptr, 0);
        for (int i = 0; i < 60 && current() == scene; ++i) {
            host.tick();
        }
        TestScene* home = runningScene();
        ASSERT_NE(home, nullptr) << step;
        auto* parameter = dynamic_cast<CCDictionary*>(home->getSceneParameter());
        EXPECT_EQ(parameter != nullptr, step == 70);
        if (parameter) {
            EXPECT_EQ(parameter->intForKey("scene_type"), 1);
        }
    }
}

TEST_F(TutorialQuestResultTest, GoldAtTheLimitSkipsTheMembers)
{
    loadSave(saveJson(30, 9999999 - 100));
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 57));
    ASSERT_NE(scene->getDialog(), nullptr);
    settle();
    EXPECT_EQ(itemText(scene->getDialog(), "info_1"), "Gold is full");
    pressButton(scene->getDialog(), "limitOverCoin_OK");
    EXPECT_EQ(scene->getStep(), 17);
    EXPECT_TRUE(scene->getMemberPanels().empty());
}

// The way out waits for the longest card exit before the scene-out starts.
TEST_F(TutorialQuestResultTest, TheSceneOutWaitsForTheCardsExit)
{
    auto* monster = QuorvathAddCharacter::create();
    monster->setInventryID(1);
    monster->setSerialId("100000001");
    DungeonClearInfo::getCharacterData->addObject(monster);
    writeSceneFile("interface/obj/CCBGetCardIconObj.ccbi", "CCBGetCardIconObj", [](SceneFileWriter& file) {
        file.addSequence("CardOpen", 0.1f);
        file.addSequence("CardOut", 1.f);
    });
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 31));
    ASSERT_EQ(scene->getCards().size(), 1u);
    scene->pressedNext(nullptr, 0);
    host.advance(0.6f);
    EXPECT_EQ(current(), scene) << "the card is still leaving";
    EXPECT_TRUE(scene->getCards()[0]->isVisible()) << "the card plays its way out";
    ASSERT_NE(scene->getWarriorNode(), nullptr);
    EXPECT_TRUE(scene->getWarriorNode()->isVisible());
    sounds.clear();
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00001"), 1) << "a tap while the cards leave only sounds";
    host.advance(0.8f);
    EXPECT_NE(runningScene(), nullptr) << "then the home page";
}

// The first-area clear's node reports to the scene: when its "loop" ends before the tap, the
// node goes and the sequence goes on by itself, to the members or to the gold limit's dialog.
TEST_F(TutorialQuestResultTest, TheFirstClearsLoopEndingRemovesItAndGoesOnWithoutATap)
{
    writeSceneFile("interface/obj/CCBPuzzleResultFirstClear.ccbi", "CCNode",
                   [](SceneFileWriter& file) { file.addSequence("loop", 0.5f); });
    for (const bool atLimit : {false, true}) {
        SCOPED_TRACE(atLimit);
        loadSave(saveJson(30, atLimit ? 9999999 - 100 : 1000));
        DungeonClearInfo::isFirstAreaComplete = true;
        Result* const before = current();
        Result* scene = open();
        for (int i = 0; i < 60 && scene == before; ++i) {
            host.tick();
            scene = current();
        }
        ASSERT_TRUE(runTo(scene, 6));
        CCNode* firstClear = scene->getFirstClear();
        ASSERT_NE(firstClear, nullptr);
        firstClear->retain();
        host.advance(0.7f);
        EXPECT_EQ(scene->getFirstClear(), nullptr);
        EXPECT_EQ(firstClear->getParent(), nullptr) << "the first-clear node is gone";
        firstClear->release();
        if (atLimit) {
            EXPECT_EQ(scene->getStep(), 57);
            EXPECT_NE(scene->getDialog(), nullptr);
        } else {
            EXPECT_NE(scene->getStep(), 6);
            EXPECT_FALSE(scene->getMemberPanels().empty()) << "the members come without a tap";
        }
    }
}

// In an extra-quest area the saved map of the cleared quest counts one more clear and one use
// less; the other maps, a second map of the same quest and the maps after an ordinary area's
// clear stay as they were.
TEST_F(TutorialQuestResultTest, AnExtraQuestClearCountsOnTheSavedMapOfItsQuest)
{
    struct Case {
        int area;
        int quest;
        std::vector<std::vector<int>> maps;  // inventory id, clear count, count after the entry
    };
    const Case cases[] = {
        {950, 95000101, {{2, 0, 2}, {3, 2, 2}, {4, 0, 1}}},
        {950, 95000301, {{2, 0, 2}, {3, 1, 3}, {4, 0, 1}}},  // no map of that quest
        {999, 95000101, {{2, 0, 2}, {3, 1, 3}, {4, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area * 100000000LL + c.quest);
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
                   "}}, \"user\": {\"user_rank_exp\": {" + kRanks +
                   "}}, \"scenario\": {\"extra_data\": {\"7\": {\"name\": \"Cave Map\", \"quest_id\": 95000101}, "
                   "\"8\": {\"name\": \"Lake Map\", \"quest_id\": 95000201}}}}");
        std::string save = saveJson(100, 1000);
        save.insert(save.rfind('}'), ", \"magicmap\": {\"2\": {\"serialid\": 8, \"clear_count\": 0, \"count\": 2}, "
                                     "\"3\": {\"serialid\": 7, \"clear_count\": 1, \"count\": 3}, "
                                     "\"4\": {\"serialid\": 7, \"clear_count\": 0, \"count\": 1}}");
        loadSave(save);
        DungeonClearInfo::areaId = c.area;
        DungeonClearInfo::questId = c.quest;
        ASSERT_NE(open(), nullptr);
        for (const std::vector<int>& want : c.maps) {
            ExtraQuestData map;
            ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getExtraQuestData(want[0], &map));
            EXPECT_EQ(map.clear_count, want[1]) << "map " << want[0];
            EXPECT_EQ(map.count, want[2]) << "map " << want[0];
        }
    }
}

TEST_F(TutorialQuestResultTest, TheSamplePacksResultShowsTheTutorialHeaderAndReachesTheHomePage)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    DungeonClearInfo::getExp = 150;
    DungeonClearInfo::totalExp = 150;
    Result* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getNavigator(), nullptr);
    EXPECT_FALSE(scene->getNavigator()->isVisible());
    EXPECT_NE(scene->getAreaMap(), nullptr) << "the map of area 999";
    ASSERT_TRUE(runTo(scene, 46));
    EXPECT_EQ(scene->getRankUps(), 1);
    EXPECT_EQ(scene->getNextScene(), "CCBSceneTutorialMyPage.ccbi");
}

} // namespace
} // namespace ccb_test
