// Versus intro: leaders placed one a frame, name plates, the versus timeline by battle kind with
// the survival counter, the white layer of a continuing endless run, the channel messages it only
// records, and the battle scene it opens.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneTest.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleStart.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/ConnectionStateManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/engine.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using Intro = CCBScenePvpBattleStart;

const char* const kIntroFile = "interface/scene/pvp/CCBScenePvpBattleStart.ccbi";
class PvpBattleStartTest : public SceneTest {
protected:
    PvpBattleStartTest()
    {
        writeStrings("\"CCBSCENEPVPBATTLESTART_35_0\" = \"%s Rank %d\";\n"
                     "\"CCBSCENEPVPBATTLESTART_38_0_135\" = \"Wild %s\";\n");
        writeSceneFile(kIntroFile, "CCBScenePvpBattleStart", [](SceneFileWriter& file) {
            file.addSequence("SceneIn", 0.2f);
            for (const char* name : Intro::kVersusTimelines) {
                file.addSequence(name, 0.5f);
            }
            SceneNode lower("CCNode");
            SceneNode upper("CCNode");
            for (int i = 0; i < 5; ++i) {
                lower.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_LowerPos0" + std::to_string(i)));
                upper.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_UpperPos0" + std::to_string(i)));
            }
            file.root().add(lower).add(upper);
            SceneNode counter("CCNode");
            counter.member(kSceneTargetDocumentRoot, "_count_text_Root");
            for (const char* place : {"1", "10", "100"}) {
                counter.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, std::string("_count_int_") + place));
                counter.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, std::string("_count_add_") + place));
            }
            file.root().add(counter);
            for (const char* name : {"_LowerNamePos", "_UpperNamePos"}) {
                file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
            }
        });
        writeScene("pvp/CCBScenePvpBattleRealTime.ccbi");
        writeScene("CCBSceneMyPage.ccbi");
        // Ten digit frames, digit d at x = 10 d.
        std::vector<testing_support::SheetFrame> frames;
        for (int d = 0; d < 10; ++d) {
            frames.emplace_back("int_survival_" + std::to_string(d) + ".png", CCRect(10.f * d, 0, 10, 10));
        }
        res.write("images/layout/pvp_survival.png", testing_support::pngBytes(100, 10));
        res.write("images/layout/pvp_survival.plist", testing_support::sheetPlist(frames, "pvp_survival.png"));
        loadMonsters("\"100000001\": {\"name\": \"Ember\"}, \"100000002\": {\"name\": \"Frost\"}");

        loadSave(R"({"player": {"usrId": 10001}})");

        PvpSetupManager* setup = PvpSetupManager::createInstance();
        setup->battleKind = 2;
        setup->setBattleStyle(1);
        setup->setIsAttackerSide(true);
        setup->attackerTeam.members[0].serialid = 100000001;
        setup->defenderTeam.members[0].serialid = 100000002;
        setup->defenderTeam.members[0].name = "Frost";
        setup->attackerUserInfo.name = "Me";
        setup->attackerUserInfo.rank = 12;
        setup->defenderUserInfo.name = "Rival";
        setup->defenderUserInfo.rank = 34;
    }
    ~PvpBattleStartTest() override
    {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRetryManager::deleteInstance();
    }

    Intro* open(const char* timeline = "SceneIn")
    {
        CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath(kIntroFile, timeline, CCInteger::create(1234));
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<Intro*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))) : nullptr;
    }
    // An endless run with the selected event at the win chain.
    PvpEndlessBattleInfoManager* endless(int winChain, bool nextBattle, int battleNo = 1)
    {
        PvpSetupManager::getInstance()->battleKind = 9;
        PvpEndlessBattleInfoManager* manager = PvpEndlessBattleInfoManager::createInstance();
        pvpendlessbattledata::endlesseventdata event;
        event.campaignId = 5;
        event.winChain = winChain;
        event.rewards[10].resize(1);
        manager->eventList = {event};
        manager->selectedCampaignId = 5;
        manager->isNextBattle = nextBattle;
        manager->battleNo = battleNo;
        return manager;
    }
    static std::string plateText(CCNode* anchor)
    {
        if (!anchor || !anchor->getChildren()) {
            return "";
        }
        for (unsigned i = 0; i < anchor->getChildren()->count(); ++i) {
            if (auto* label = dynamic_cast<CCLabelBMFont*>(anchor->getChildren()->objectAtIndex(i))) {
                return label->getString();
            }
        }
        return "";
    }
    static bool hasFigure(CCNode* anchor) { return dynamic_cast<BattleCharacterAnim*>(anchor->getChildByTag(10)); }
    static float digitX(CCSprite* sprite) { return sprite->displayFrame()->getRect().origin.x; }
    static void send(Intro* intro, const std::string& json)
    {
        GameWebSocket::Data data;
        data.bytes = json.data();
        data.len = json.size();
        intro->onMessage(data);
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(PvpBattleStartTest, LeadersOneAFrameAfterSceneInThenPlatesVersusAndTheBattleScene)
{
    // D7: the plate grows with a long name.
    const std::string longName(300, 'n');
    PvpSetupManager::getInstance()->defenderUserInfo.name = longName;
    Intro* intro = open();
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->getLowerPos(0)->getParent()->isVisible());
    host.tick();
    EXPECT_FALSE(hasFigure(intro->getLowerPos(0))) << "nothing before the in-timeline ends";

    host.advance(0.25f);
    ASSERT_TRUE(intro->isReady());
    host.tick();
    host.tick();
    EXPECT_TRUE(hasFigure(intro->getLowerPos(0)));
    EXPECT_TRUE(hasFigure(intro->getUpperPos(0)));
    host.tick();
    EXPECT_EQ(intro->getVersusTimeline(), "vs_start");
    EXPECT_TRUE(intro->getLowerPos(0)->getParent()->isVisible());
    EXPECT_EQ(plateText(intro->getLowerNamePos()), "Me Rank 12");
    EXPECT_EQ(plateText(intro->getUpperNamePos()), longName + " Rank 34");

    host.advance(0.6f);
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "pvp/CCBScenePvpBattleRealTime.ccbi");
}

TEST_F(PvpBattleStartTest, BattleKindChoosesTimelineAndRivalPlate)
{
    struct Case {
        int kind;
        const char* timeline;
        const char* rivalPlate;
    };
    for (const Case& c : {Case{7, "vs_start_promote", "Rival"}, Case{8, "vs_rannyu", "Wild Rival"},
                          Case{2, "vs_start", "Rival Rank 34"}}) {
        PvpSetupManager::getInstance()->battleKind = c.kind;
        Intro* intro = open();
        ASSERT_NE(intro, nullptr);
        host.advance(0.25f);
        for (int i = 0; i < 3; ++i) {
            host.tick();
        }
        EXPECT_EQ(intro->getVersusTimeline(), c.timeline) << c.kind;
        EXPECT_EQ(plateText(intro->getUpperNamePos()), c.rivalPlate) << c.kind;
    }
}

TEST_F(PvpBattleStartTest, LeaderOfKindZeroLeavesItsSideEmptyAndTheIntroStillStarts)
{
    PvpSetupManager::getInstance()->defenderTeam.members[0].serialid = 0;
    Intro* intro = open();
    ASSERT_NE(intro, nullptr);
    host.advance(0.25f);
    for (int i = 0; i < 3; ++i) {
        host.tick();
    }
    EXPECT_TRUE(hasFigure(intro->getLowerPos(0)));
    EXPECT_FALSE(hasFigure(intro->getUpperPos(0)));
    EXPECT_TRUE(intro->isStarted());
}

TEST_F(PvpBattleStartTest, ContinuingEndlessRunStartsWhiteWithoutSceneInAndShowsTheCounter)
{
    struct Case {
        int winChain;
        int battleNo;  // a multiple of 10 is a boss battle
        const char* timeline;
        bool hundredsShown;
    };
    for (const Case& c : {Case{9, 1, "vs_survival_normal_2", false}, Case{9, 10, "vs_survival_special_2", false},
                          Case{999, 1, "vs_survival_normal_3", true}}) {
        endless(c.winChain, true, c.battleNo);
        Intro* intro = open(nullptr);
        ASSERT_NE(intro, nullptr);
        EXPECT_NE(intro->getChildByTag(Intro::kWhiteLayerTag), nullptr) << c.winChain;
        EXPECT_TRUE(intro->isReady()) << "no wait for the in-timeline";
        for (int i = 0; i < 3; ++i) {
            host.tick();
        }
        EXPECT_EQ(intro->getVersusTimeline(), c.timeline) << c.winChain << " " << c.battleNo;
        EXPECT_EQ(intro->getChildByTag(Intro::kWhiteLayerTag), nullptr);
        EXPECT_EQ(plateText(intro->getUpperNamePos()), "Wild Frost");
        for (int copy = 0; copy < 2; ++copy) {
            EXPECT_EQ(intro->getCounterSprite(3, copy)->isVisible(), c.hundredsShown);
            EXPECT_TRUE(intro->getCounterSprite(2, copy)->isVisible());
        }
        if (c.winChain == 9) {
            for (int copy = 0; copy < 2; ++copy) {
                EXPECT_FLOAT_EQ(digitX(intro->getCounterSprite(2, copy)), 10.f) << "tens show 1";
                EXPECT_FLOAT_EQ(digitX(intro->getCounterSprite(1, copy)), 0.f) << "ones show 0";
            }
        } else {
            // 1000 has no timeline of its own: it is shown as 999 and still ends the intro.
            EXPECT_FLOAT_EQ(digitX(intro->getCounterSprite(3, 0)), 90.f);
            host.advance(0.6f);
            host.advance(0.6f);
            EXPECT_EQ(currentScene(), "pvp/CCBScenePvpBattleRealTime.ccbi");
        }
    }
}

TEST_F(PvpBattleStartTest, EndlessRunsWithoutNextBattleOrResumedUseTheirOwnTimelines)
{
    endless(0, false);
    Intro* intro = open();
    ASSERT_NE(intro, nullptr);
    host.advance(0.25f);
    for (int i = 0; i < 3; ++i) {
        host.tick();
    }
    EXPECT_EQ(intro->getVersusTimeline(), "vs_survival_start");

    // A resumed stored battle with its remembered rival leader: win chain 0 itself.
    PvpRetryManager::createInstance()->oldEnemyLeaderKindId = 100000001;
    intro = open();
    ASSERT_NE(intro, nullptr);
    host.advance(0.25f);
    for (int i = 0; i < 3; ++i) {
        host.tick();
    }
    EXPECT_EQ(intro->getVersusTimeline(), "vs_survival_normal_1");
    EXPECT_TRUE(intro->getCounterSprite(1, 0)->isVisible());
    EXPECT_FALSE(intro->getCounterSprite(2, 0)->isVisible());
    EXPECT_FALSE(intro->getCounterSprite(3, 1)->isVisible());
    EXPECT_EQ(plateText(intro->getUpperNamePos()), "Wild Ember");
}

TEST_F(PvpBattleStartTest, RealTimeChannelMessagesAreOnlyRecorded)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    setup->battleKind = 1;
    setup->setBattleTag("tag-1");
    Intro* intro = open();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), intro);
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();

    setup->defenderUserInfo.userId = 20002;
    send(intro, R"({"uri": "receivebattleretire", "battleTag": "other", "userId": 10001})");
    // A departure notice counts only when it names the rival by its id.
    for (const char* notice : {R"({"uri": "error", "user": null})", R"({"uri": "error", "user": "20002"})",
                               R"({"uri": "error", "user": 10001})", R"({"uri": "error", "user": 20002.5})"}) {
        send(intro, notice);
        EXPECT_FALSE(setup->getIsRivalConnectionClose()) << notice;
    }
    send(intro, R"({"uri": "receivebattleretire", "battleTag": "tag-1", "userId": "10001"})");
    EXPECT_FALSE(setup->getIsRetire()) << "an id as text names nobody";
    send(intro, R"({"uri": "error", "user": 20002, "resultcode": 7})");
    EXPECT_FALSE(setup->getIsRetire());
    EXPECT_FALSE(setup->getIsRivalRetire());
    EXPECT_TRUE(setup->getIsRivalConnectionClose());
    EXPECT_EQ(connection->getNodeErrCode(), 0) << "an error with \"user\" records no code";

    send(intro, R"({"uri": "receivebattleretire", "battleTag": "tag-1", "userId": 20002})");
    EXPECT_TRUE(setup->getIsRivalRetire());
    EXPECT_FALSE(setup->getIsRetire());
    send(intro, R"({"uri": "receivebattleretire", "battleTag": "tag-1", "userId": 10001})");
    EXPECT_TRUE(setup->getIsRetire());

    send(intro, R"({"uri": "error", "resultcode": 7})");
    EXPECT_EQ(connection->getNodeErrCode(), 7);
    connection->reset();
    send(intro, R"({"uri": "somethingelse"})");
    EXPECT_EQ(connection->getNodeErrCode(), 501);
    EXPECT_TRUE(openDialogs(intro).empty()) << "the intro shows nothing itself";

    CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath("interface/scene/CCBSceneMyPage.ccbi", nullptr,
                                                                   nullptr);
    host.advance(0.5f);
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr) << "leaving clears the channel delegate";
}

TEST_F(PvpBattleStartTest, BattleStyleChoosesTheBattleScene)
{
    struct Case {
        int style;
        const char* file;
    };
    for (const Case& c : {Case{1, "pvp/CCBScenePvpBattleRealTime.ccbi"}, Case{9, "pvp/CCBScenePvpBattleRealTime.ccbi"},
                          Case{10, "pvp/CCBScenePvpBattleRealTimeReplay.ccbi"},
                          Case{16, "pvp/CCBScenePvpBattleRealTimeReplay.ccbi"}, Case{0, "pvp/CCBScenePvpBattle.ccbi"},
                          Case{8, nullptr}, Case{15, nullptr}, Case{17, nullptr}}) {
        const char* file = Intro::battleSceneFile(c.style);
        EXPECT_STREQ(file ? file : "", c.file ? c.file : "") << c.style;
    }
}

} // namespace
} // namespace ccb_test
