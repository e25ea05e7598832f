// The quest result's steps: the experience gauge and rank-ups, the gold limit, the member
// panels, the cards and a new monster's status page, the missions, the friend points with the
// friend request and its refusals, the tip counter and the next scene.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneQuestResult.h"
#include "ccb/sceneparts/CCBScenePartsAbandon.h"
#include "ccb/sceneparts/CCBScenePartsButtonMember.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "data/DungeonClearInfo.h"
#include "data/KvSaveDataManager.h"
#include "data/QuorvathAddCharacter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/platform/CCFileUtils.h"
#include "map/MapLayer.h"
#include "platform/android/Achievement.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;
using Result = CCBSceneQuestResult;

// Ranks 10 to 12, 100 points each; rank 13 has no span.
std::string rankRows()
{
    std::string rows;
    for (int rank = 10; rank <= 13; ++rank) {
        char row[200];
        std::snprintf(row, sizeof row,
                      "%s\"UR%06d\": {\"necessary_exp\": %d, \"diff_exp\": 0, \"accumulate_exp\": %d, "
                      "\"max_friend_num\": 20, \"max_stamina_num\": %d}",
                      rank > 10 ? ", " : "", rank, rank < 13 ? 100 : 0, (rank - 10) * 100, 20 + rank);
        rows += row;
    }
    return rows;
}

// Monsters 1 (level 5 to 6: level 5 ends at 38 points), 2 (fallen), 3 (at its maximum level 50)
// in team slot 0.
std::string saveJson(int coin, int tipIndex = 0)
{
    (void)tipIndex;
    return "{\"player\": {\"usrId\": 10001, \"name\": \"Rowan\", \"rank\": 10, \"exp\": 0, \"coin\": " +
           std::to_string(coin) +
           ", \"friendPt\": 300, \"boxMax\": 40, \"first_friend\": 1}, \"monster\": {"
           "\"0001\": {\"serialid\": 100000001, \"lv\": 6, \"exp\": 50, \"before_lv\": 5, \"before_exp\": 20},"
           "\"0002\": {\"serialid\": 100000001, \"lv\": 5, \"exp\": 20, \"before_lv\": 5, \"before_exp\": 20, "
           "\"result\": 1},"
           "\"0003\": {\"serialid\": 100000001, \"lv\": 50, \"exp\": 99999, \"before_lv\": 50, \"before_exp\": 99000}},"
           "\"team\": {\"0000\": {\"leader\": 1, \"member1\": 2, \"member2\": 3, \"member3\": -1, \"member4\": -1}},"
           "\"questInfo\": {\"area\": 1, \"quest\": 10010101, \"team\": 0}}";
}

// The result scene file with the timelines and members the steps use.
void writeResultScene(const testing_support::TempDir& res)
{
    SceneFileWriter file("CCBSceneQuestResult");
    for (const char* timeline : {"SceneIn", "SceneGetEXP", "SceneMemberExp", "SceneMemberParam",
                                 "SceneMemberStatus", "SceneMemberSkill", "SceneGetMonsters", "SceneFromStatus",
                                 "SceneOut", "SceneOutQuest"}) {
        file.addSequence(timeline, 0.1f);
    }
    for (const char* counter : {"m_ccbLabelGetCoin", "m_ccbLabelGetExp", "m_ccbLabelNextExp"}) {
        file.root().add(SceneNode("CCBCountNumObj").member(kSceneTargetDocumentRoot, counter));
    }
    file.root().add(SceneNode("CCBGaugeBarObj")
                        .member(kSceneTargetDocumentRoot, "m_ccbSpriteGaugeGetExp")
                        .set("preferedSize", SceneValue::size(176, 8)));
    file.root().add(SceneNode("CCBScenePartsMessageText").member(kSceneTargetDocumentRoot, "_ccbMessage"));
    for (const char* node : {"_ccbMessageArea", "_ccbGetWarriorNode", "_ccbWarriorNode", "m_ccbGetCoin"}) {
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, node));
    }
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneQuestResult.ccbi", std::string(bytes.begin(), bytes.end()));
}
void writeMemberPanel(const testing_support::TempDir& res)
{
    SceneFileWriter file("CCBScenePartsButtonMember");
    file.root().set("contentSize", SceneValue::size(300, 90));
    for (const char* label : {"_ccbName", "_ccbLevel", "_ccbExp"}) {
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, label));
    }
    file.root().add(SceneNode("CCBGaugeBarObj")
                        .member(kSceneTargetDocumentRoot, "_ccbGauge")
                        .set("preferedSize", SceneValue::size(100, 8)));
    std::vector<unsigned char> bytes = file.bytes();
    res.write(CCBScenePartsButtonMember::kFile, std::string(bytes.begin(), bytes.end()));
}


// The result of quest 10010101 (area 1): 100 gold, no experience, helper 20002 not a friend.
void setClearInfo()
{
    DungeonClearInfo::clear();
    DungeonClearInfo::questId = 10010101;
    DungeonClearInfo::areaId = 1;
    DungeonClearInfo::nowRank = 10;
    DungeonClearInfo::getCoin = 100;
    DungeonClearInfo::totalCoin = 1100;
    DungeonClearInfo::getExp = 0;
    DungeonClearInfo::totalExp = 0;
    DungeonClearInfo::friendId = 20002;
    DungeonClearInfo::friendName = "Mira";
    DungeonClearInfo::isFriend = 0;
    DungeonClearInfo::getFriendPt = 0;
    DungeonClearInfo::clearMissionIds.clear();
    DungeonClearInfo::escaped = false;
    DungeonClearInfo::tipsDisp = false;
    Achievement::clear();
    Achievement::setRetire(false);
}

template <class Base> class QuestResultFixture : public Base {
protected:
    QuestResultFixture()
    {
        this->loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
                   "}}, \"user\": {\"user_rank_exp\": {" + rankRows() +
                   "}}, \"scenario\": {\"retire_hint\": {" + tips() + "}}}");
        this->loadSave(saveJson(1000));
        this->writeStrings("\"DIALOGITEMTEXT_108_0\" = \"+%d points\";\n"
                     "\"CCBSCENEQUESTRESULT_1727_0\" = \"Their list is full\";\n"
                     "\"CCBSCENEQUESTRESULT_1701_0\" = \"Your list is full\";\n"
                     "\"CCBSCENEQUESTRESULT_1753_0\" = \"Request refused\";\n"
                     "\"CCBSCENEQUESTRESULT_1034_0\" = \"Blocked by \";\n"
                     "\"CCBSCENEQUESTRESULT_1797_0\" = \"Gold is full\";\n");
        setClearInfo();
        this->http->answer("friend/request", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        writeResultScene(this->res);
        writeMemberPanel(this->res);
        for (const char* next : {"CCBSceneQuest.ccbi", "CCBSceneMyPage.ccbi", "CCBSceneShop.ccbi",
                                 "CCBSceneExtraMapList.ccbi", "CCBSceneStatus.ccbi"}) {
            this->writeScene(next);
        }
    }
    ~QuestResultFixture() override
    {
        DungeonClearInfo::clear();
        MapLayer::bTipsDisp = false;
    }

    static std::string tips()
    {
        std::string rows;
        for (int n = 1; n <= 10; ++n) {
            rows += std::string(n > 1 ? ", " : "") + "\"" + std::to_string(n) + "\": {\"title\": \"T" +
                    std::to_string(n) + "\", \"message\": \"M\"}";
        }
        return rows;
    }

    Result* open()
    {
        Result* before = current();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuestResult.ccbi", "SceneIn", nullptr);
        for (int i = 0; i < 20 && (!current() || current() == before); ++i) {
            this->host.tick();
        }
        return current() != before ? current() : nullptr;
    }
    Result* current() const
    {
        CCScene* running = this->host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Result*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // Ticks frame by frame, tapping Next, until the step is reached (true) or the scene is
    // gone; the steps seen, in order, go to `seen`.
    bool runTo(Result* scene, int step, std::vector<int>* seen = nullptr, int maxTicks = 6000)
    {
        std::vector<int> steps{scene->getStep()};
        for (int i = 0; i < maxTicks && steps.back() != step; ++i) {
            if (i % 4 == 0) {
                scene->pressedNext(nullptr, 0);
            }
            if (scene->getStep() != steps.back()) {
                steps.push_back(scene->getStep());
                if (steps.back() == step) {
                    break;
                }
            }
            this->host.tick();
            if (current() != scene) {
                break;
            }
            if (scene->getStep() != steps.back()) {
                steps.push_back(scene->getStep());
            }
        }
        if (seen) {
            *seen = steps;
        }
        return steps.back() == step;
    }
    static bool passed(const std::vector<int>& steps, int step)
    {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
};

using QuestResultTest = QuestResultFixture<SceneTest>;

TEST_F(QuestResultTest, NoExperienceEndsTheGaugeAtOnceAndTheHeaderStaysFixedUntilTheMembers)
{
    for (int itemGold : {0, 50}) {
        DungeonClearInfo::itemGold = itemGold;
        Result* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getHeaderRecord().coin, 1000) << "total minus the gold gained";
        EXPECT_FALSE(CCBScenePartsHeader::getNowPlayerUpdate());
        ASSERT_TRUE(runTo(scene, 58)) << scene->getStep();
        EXPECT_EQ(scene->getRankUps(), 0);
        EXPECT_EQ(scene->getMessage()->isVisible(), itemGold > 0) << "the clear-bonus text";
        EXPECT_EQ(CCBScenePartsHeader::getShownPlayerData().coin, 1100);
        EXPECT_FALSE(CCBScenePartsHeader::getNowPlayerUpdate()) << "fixed until step 8";
        ASSERT_TRUE(runTo(scene, 9));
        EXPECT_TRUE(CCBScenePartsHeader::getNowPlayerUpdate());
    }
}

TEST_F(QuestResultTest, TheHeaderRecordBeforeTheQuestStaysInRangeWhateverTheReplySaid)
{
    DungeonClearInfo::totalCoin = INT_MAX;
    DungeonClearInfo::getCoin = -5;
    DungeonClearInfo::totalFStone = 3;
    DungeonClearInfo::getFStone = INT_MAX;
    DungeonClearInfo::totalExp = INT_MIN;
    DungeonClearInfo::getExp = 10;
    Result* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getHeaderRecord().coin, INT_MAX);
    EXPECT_EQ(scene->getHeaderRecord().fstone, 0) << "never below zero";
    EXPECT_EQ(scene->getHeaderRecord().exp, 0);
}

TEST_F(QuestResultTest, ExperienceForTwoRanksGivesTwoRankUpsEachWithItsLock)
{
    DungeonClearInfo::getExp = 250;
    DungeonClearInfo::totalExp = 250;
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 48));
    EXPECT_EQ(scene->getRank(), 11);
    sounds.clear();
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(scene->getStep(), 48) << "Next is locked";
    host.advance(2.5f);
    EXPECT_EQ(scene->getStep(), 49) << "the lock's end";
    ASSERT_TRUE(runTo(scene, 58));
    EXPECT_EQ(scene->getRankUps(), 2);
    EXPECT_EQ(scene->getRank(), 12);
    EXPECT_EQ(CCBScenePartsHeader::getShownPlayerData().staminaMax, 32);
    EXPECT_EQ(CCBScenePartsHeader::getShownPlayerData().exp, 250);
}

TEST_F(QuestResultTest, ARankWithoutSpanDrawsAnEmptyGaugeAndStops)
{
    DungeonClearInfo::nowRank = 13;
    DungeonClearInfo::getExp = 40;
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 58));
    EXPECT_FLOAT_EQ(scene->getExpGauge()->getNPercent(), 0.f);
    EXPECT_EQ(scene->getRankUps(), 0);
}

TEST_F(QuestResultTest, FallenMembersAndMembersAtTheirMaximumGainNothing)
{
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 9));
    for (int i = 0; i < 200 && scene->getStep() != 10; ++i) {
        host.tick();  // no Next: the counts run to their end
    }
    ASSERT_EQ(scene->getStep(), 10);
    const std::vector<CCBScenePartsButtonMember*>& panels = scene->getMemberPanels();
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0]->getExp(), 50) << "gained 30";
    EXPECT_EQ(panels[0]->getLevel(), 6);
    EXPECT_EQ(panels[1]->getExp(), 20) << "fallen";
    EXPECT_EQ(panels[2]->getExp(), 99000) << "at its maximum level";
    EXPECT_EQ(panels[1]->getLevel(), 5);
    // The first member's level-up locks Next while its jingle plays.
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(scene->getStep(), 10);
    host.advance(2.5f);
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(scene->getStep(), 13);
}

TEST_F(QuestResultTest, WithoutMonstersOrMissionsTheStepsGoStraightOn)
{
    Result* scene = open();
    std::vector<int> steps;
    ASSERT_TRUE(runTo(scene, 41, &steps));
    EXPECT_TRUE(scene->getCards().empty());
    EXPECT_TRUE(passed(steps, 19));
    EXPECT_FALSE(passed(steps, 18)) << "no cards";
    EXPECT_FALSE(passed(steps, 34)) << "no cleared missions";
    EXPECT_TRUE(passed(steps, 35));
    EXPECT_FALSE(passed(steps, 37)) << "no friend points: no dialog";
    EXPECT_EQ(scene->getDialog(), nullptr);
}

TEST_F(QuestResultTest, ClearedMissionsShowOneAtATimeAndAddTheirGoldToTheHeader)
{
    loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() +
               "}}, \"user\": {\"user_rank_exp\": {" + rankRows() +
               "}}, \"scenario\": {\"mission_group_data\": {\"501\": {\"quest_id\": 10010101, "
               "\"mission_type\": 1, \"mission_reward_id\": 9}, \"502\": {\"quest_id\": 10010101, "
               "\"mission_type\": 1, \"mission_reward_id\": 9}}, \"mission_reward_data\": {\"1\": {"
               "\"mission_reward_id\": 9, \"reward_type\": 1, \"reward_count\": 200}}}}");
    DungeonClearInfo::clearMissionIds = "501,502";
    Result* scene = open();
    EXPECT_EQ(scene->getHeaderRecord().coin, 600) << "before the quest: total, less gained and mission gold";
    ASSERT_TRUE(runTo(scene, 58));
    EXPECT_EQ(CCBScenePartsHeader::getShownPlayerData().coin, 700) << "the missions' gold comes later";
    ASSERT_TRUE(runTo(scene, 34));
    EXPECT_EQ(CCBScenePartsHeader::getShownPlayerData().coin, 900);
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(scene->getStep(), 34) << "locked while the jingle plays";
    host.advance(3.1f);
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(scene->getStep(), 34) << "the second mission";
    EXPECT_EQ(CCBScenePartsHeader::getShownPlayerData().coin, 1100);
    host.advance(3.1f);
    scene->pressedNext(nullptr, 0);
    EXPECT_EQ(scene->getStep(), 35);
}

TEST_F(QuestResultTest, GoldReachingTheLimitOpensItsDialogAndSkipsTheMembers)
{
    loadSave(saveJson(9999999 - 100));
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 57));
    ASSERT_NE(scene->getDialog(), nullptr);
    settle();
    EXPECT_EQ(itemText(scene->getDialog(), "info_1"), "Gold is full");
    pressButton(scene->getDialog(), "limitOverCoin_OK");
    EXPECT_EQ(scene->getStep(), 17);
    EXPECT_TRUE(scene->getMemberPanels().empty());
}

TEST_F(QuestResultTest, ANewMonsterPushesItsStatusPageAndTheCardsGoOnAtStep20)
{
    auto* monster = QuorvathAddCharacter::create();
    monster->setInventryID(1);
    monster->setSerialId("100000001");
    DungeonClearInfo::getCharacterData->addObject(monster);
    SceneFileWriter card("CCBGetCardIconObj");
    card.addSequence("CardOpen", 0.1f);
    card.addSequence("CardOut", 0.1f);
    std::vector<unsigned char> bytes = card.bytes();
    res.write("interface/obj/CCBGetCardIconObj.ccbi", std::string(bytes.begin(), bytes.end()));

    Result* scene = open();
    scene->retain();
    ASSERT_TRUE(runTo(scene, 21));
    ASSERT_EQ(scene->getCards().size(), 1u);
    scene->getNewCharacter(scene->getCards()[0]);
    host.advance(0.2f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneStatus.ccbi");
    EXPECT_TRUE(CCBSceneManager::sharedCCBSceneManager()->isLastChangePush());
    host.director()->popScene();
    host.advance(0.2f);
    EXPECT_EQ(current(), scene) << "the same instance";
    EXPECT_GE(scene->getStep(), 20) << "the cards go on";
    EXPECT_LE(scene->getStep(), 31);
    scene->release();
}

TEST_F(QuestResultTest, ANonFriendHelperIsOfferedTheRequestAndTheBackKeyAnswersNo)
{
    DungeonClearInfo::getFriendPt = 30;
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 37));
    DialogObj* dialog = scene->getDialog();
    ASSERT_NE(dialog, nullptr);
    settle();
    EXPECT_EQ(buttonNames(dialog), (std::vector<std::string>{"friend_entry_no", "friend_entry_yes"}));
    EXPECT_EQ(itemText(dialog, "info_4"), "+30 points");
    // The helper's status page and back: the offer is still up.
    scene->retain();
    scene->thumbnailTapEvent(nullptr, nullptr);
    host.advance(0.2f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneStatus.ccbi");
    host.director()->popScene();
    host.advance(0.2f);
    scene->release();
    ASSERT_EQ(current(), scene);
    EXPECT_EQ(scene->getStep(), 37);
    EXPECT_EQ(scene->getDialog(), dialog);
    scene->keyBackClicked();
    EXPECT_EQ(scene->getStep(), 41);
    host.advance(0.5f);
    EXPECT_EQ(http->lastSent("friend/request"), nullptr);
}

TEST_F(QuestResultTest, AFailedRequestIsSentAgainFromTheErrorDialog)
{
    DungeonClearInfo::getFriendPt = 30;
    http->answerOnce("friend/request", FakeHttpAnswer::failure());
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 37));
    settle();
    pressButton(scene->getDialog(), "friend_entry_yes");
    for (int i = 0; i < 60 && !scene->isConnectionErrorDialogOpen(); ++i) {
        host.tick();
    }
    ASSERT_TRUE(scene->isConnectionErrorDialogOpen());
    EXPECT_EQ(scene->getStep(), 39);
    http->clearSent();
    scene->pressedDialogButtonName("http_errdig_ok");
    for (int i = 0; i < 60 && (scene->getStep() == 38 || scene->getStep() == 39); ++i) {
        host.tick();
    }
    EXPECT_NE(http->lastSent("friend/request"), nullptr) << "sent again";
    EXPECT_GE(scene->getStep(), 41);
}

TEST_F(QuestResultTest, TheFirstFriendTutorialReportsItsFlagBeforeTheNextScene)
{
    http->answer("firsttutorial/update_first_friend_flg", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    save()->setFirstTutorialState(6, 0);
    DungeonClearInfo::questId = 10010201;
    DungeonClearInfo::isFriend = 1;
    DungeonClearInfo::getFriendPt = 10;
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 37));
    settle();
    pressButton(scene->getDialog(), "friend_point_ok");
    ASSERT_TRUE(runTo(scene, 46));
    host.advance(0.5f);
    const FakeHttpSent* sent = http->lastSent("firsttutorial/update_first_friend_flg");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find("\"first_friend\":1"), std::string::npos) << sent->body;
    EXPECT_EQ(save()->getFirstTutorialState(6), 1);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuest.ccbi");
}

TEST_F(QuestResultTest, TheRequestsResultCodesLeadToTheirDialogs)
{
    const struct {
        int code;
        const char* firstLine;  // "" for no dialog
        const char* button;
    } cases[] = {
        {1, "", ""},
        {45, "Their list is full", "friends_friend_over_ok"},
        {25, "Your list is full", "my_friend_over_ok"},
        {47, "Request refused", "friends_friend_over_ok"},
        {65, "Request refused", "friends_friend_over_ok"},
    };
    DungeonClearInfo::getFriendPt = 30;
    for (const auto& c : cases) {
        http->answerOnce("friend/request",
                         FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(c.code) + "}"));
        Result* scene = open();
        ASSERT_TRUE(runTo(scene, 37));
        settle();
        pressButton(scene->getDialog(), "friend_entry_yes");
        for (int i = 0; i < 60 && (scene->getStep() == 38 || scene->getStep() == 39); ++i) {
            host.tick();
        }
        const std::string* body = http->lastSent("friend/request") ? &http->lastSent("friend/request")->body : nullptr;
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->find("\"usrId\":\"20002\""), std::string::npos) << *body;
        if (std::string(c.firstLine).empty()) {
            EXPECT_EQ(scene->getDialog(), nullptr) << c.code;
            EXPECT_GE(scene->getStep(), 41) << c.code;
            host.advance(0.5f);
            continue;
        }
        ASSERT_NE(scene->getDialog(), nullptr) << c.code;
        EXPECT_EQ(scene->getStep(), 40);
        settle();
        EXPECT_EQ(itemText(scene->getDialog(), "info_1"), c.firstLine) << c.code;
        if (c.code == 65) {
            EXPECT_EQ(itemText(scene->getDialog(), "info_2"), "Blocked by Mira");
        }
        pressButton(scene->getDialog(), c.button);
        host.tick(3);
        EXPECT_GE(scene->getStep(), 41) << c.code;
        host.advance(0.5f);
        http->clearSent();
    }
}

TEST_F(QuestResultTest, TheTenthTipOfTenResetsTheCounter)
{
    SceneFileWriter panel("CCBScenePartsAbandon");
    panel.addSequence("ScenePopIn", 0.1f);
    std::vector<unsigned char> bytes = panel.bytes();
    res.write(CCBScenePartsAbandon::kFile, std::string(bytes.begin(), bytes.end()));
    DungeonClearInfo::tipsDisp = true;
    save()->getSaveOptionData().retireHintIndex = 9;
    Result* scene = open();
    ASSERT_TRUE(runTo(scene, 63));
    EXPECT_EQ(save()->getSaveOptionData().retireHintIndex, 0) << "the next result shows tip 1";
    scene->pressedButtonTop(nullptr, 0);
    EXPECT_FALSE(MapLayer::bTipsDisp);
    EXPECT_NE(scene->getStep(), 63);
}

TEST_F(QuestResultTest, TheNextSceneFollowsTheQuestKind)
{
    const struct {
        bool escaped;
        int quest;
        bool mapsLeft;
        const char* file;
        const char* timeline;
    } cases[] = {
        {true, 10010101, false, "CCBSceneMyPage.ccbi", ""},
        {false, 10410101, false, "CCBSceneQuest.ccbi", ""},
        {false, 90090101, true, "CCBSceneExtraMapList.ccbi", ""},
        {false, 90090101, false, "CCBSceneShop.ccbi", ""},
        {false, 10010101, false, "CCBSceneQuest.ccbi", "SceneAreaSelect"},
    };
    for (const auto& c : cases) {
        loadSave(saveJson(1000));
        if (c.mapsLeft) {
            ExtraQuestData map;
            map.serialid = 1;
            save()->setExtraQuestData(1, &map);
        }
        DungeonClearInfo::escaped = c.escaped;
        DungeonClearInfo::questId = c.quest;
        Result* scene = open();
        ASSERT_TRUE(runTo(scene, 46)) << c.quest;
        EXPECT_EQ(scene->getNextScene(), c.file) << c.quest;
        EXPECT_EQ(scene->getNextTimeline(), c.timeline) << c.quest;
        host.advance(0.3f);
        EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), c.file);
    }
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The sample pack's result scene binds its counters, gauge and message and runs to its end.
TEST_F(QuestResultTest, TheSamplePacksResultRunsToTheNextScene)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    DungeonClearInfo::getExp = 150;
    DungeonClearInfo::totalExp = 150;
    Result* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getExpGauge(), nullptr);
    ASSERT_NE(scene->getMessage(), nullptr);
    ASSERT_TRUE(runTo(scene, 46));
    EXPECT_EQ(scene->getRankUps(), 1);
    EXPECT_EQ(scene->getMemberPanels().size(), 3u);
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

class QuestResultEndToEndTest : public QuestResultFixture<SceneServerTest> {
protected:
    void SetUp() override
    {
        QuestResultFixture<SceneServerTest>::SetUp();
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        DungeonClearInfo::getFriendPt = 30;
    }
    // Opens the result, answers the offer with Yes and waits for the request's outcome.
    Result* requestFriend()
    {
        Result* scene = open();
        EXPECT_TRUE(runTo(scene, 37));
        settle();
        pressButton(scene->getDialog(), "friend_entry_yes");
        EXPECT_TRUE(waitFor([&] { return scene->getStep() != 38 && scene->getStep() != 39; }));
        return scene;
    }
};

TEST_F(QuestResultEndToEndTest, TheNonFriendHelperIsSentARequestAndTheServerAnswers)
{
    Result* scene = requestFriend();
    EXPECT_FALSE(scene->isConnectionErrorDialogOpen());
    EXPECT_EQ(scene->getDialog(), nullptr);
    EXPECT_GE(scene->getStep(), 41);
    EXPECT_NE(server.command(R"({"cmd":"log"})").find("friend/request"), std::string::npos);
}

TEST_F(QuestResultEndToEndTest, AFullFriendListOfTheHelperIsExplained)
{
    server.command(R"({"cmd":"result","path":"friend/request","code":45})");
    Result* scene = requestFriend();
    ASSERT_NE(scene->getDialog(), nullptr);
    settle();
    EXPECT_EQ(itemText(scene->getDialog(), "info_1"), "Their list is full");
    EXPECT_EQ(scene->getStep(), 40);
}

} // namespace
} // namespace ccb_test
