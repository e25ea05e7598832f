// The endless event detail: the reward panel by streak (header, titles, earned rewards grey
// and stamped, the item texts), the gold check and its dialog, the start into the battle
// condition, back by the number of events, and the PvP state load when none exists.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpMenuTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessDetailMenu.h"
#include "ccb/sceneparts/CCBScenePartsPvpEndlessDetail.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using pvprewarddata::pvprewarddatastruct;

pvprewarddatastruct item(int kind, int num, int id = 0)
{
    pvprewarddatastruct r;
    r.kind = kind;
    r.num = num;
    r.id = id;
    return r;
}

class PvpEndlessDetailTest : public PvpMenuTest {
protected:
    PvpEndlessDetailTest()
    {
        writeStrings("\"CCBSCENEPARTSPVPENDLESSDETAIL_220_0_135\" = \"Best %d\";\n"
                     "\"CCBSCENEPARTSPVPENDLESSDETAIL_259_0_135\" = \"%d wins\";\n"
                     "\"CCBSCENEPARTSPVPENDLESSDETAIL_303_0_135\" = \"%d gold\";\n"
                     "\"CCBSCENEPARTSPVPENDLESSDETAIL_332_0_135\" = \"%d tickets\";\n"
                     "\"CCBSCENEPARTSPVPENDLESSDETAIL_346_0_135\" = \"%d items\";\n");
        for (const char* picture : {"images/layout/dialog_line.png", CCBScenePartsPvpEndlessDetail::kStamp}) {
            res.write(picture, testing_support::pngBytes(4, 4));
        }
        writeSceneFile(CCBScenePartsPvpEndlessDetail::kFile, "CCBScenePartsPvpEndlessDetail", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite")
                                .member(kSceneTargetDocumentRoot, "_ccbNodeOutFrame")
                                .set("preferedSize", SceneValue::size(280, 60))
                                .set("contentSize", SceneValue::size(280, 60)));
        });
        writeSceneFile("interface/scene/pvp/CCBScenePvpEndlessDetailMenu.ccbi", "CCBScenePvpEndlessDetailMenu",
                       [](SceneFileWriter& file) {
                           file.addSequence("SceneIn", 0.2f);
                           file.addSequence("SceneIdle", 0.1f);
                           file.addSequence("SceneOut", 0.2f);
                           file.addSequence("SceneOutQuest", 0.2f);
                           file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(SceneNode("CCBScenePartsCommonListView")
                                               .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                               .set("contentSize", SceneValue::size(320, 292.8f)));
                       });
        for (const char* next : {"pvp/CCBScenePvpTrialMenu.ccbi", "pvp/CCBScenePvpEndlessBattleCondition.ccbi"}) {
            writeScene(next);
        }
    }
    void setGold(int coin)
    {
        loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": 100, \"first_pvp\": 30, \"coin\": " +
                 std::to_string(coin) + "}}");
    }
    // Event 7 costing 100 gold, best streak as given, groups at 10 (one gold reward) and 20 (two).
    void setEvent(int best, int events = 1)
    {
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
        endless->eventList.clear();
        for (int i = 0; i < events; ++i) {
            pvpendlessbattledata::endlesseventdata event;
            event.campaignId = 7 + i;
            event.useGold = 100;
            event.highestWinChain = best;
            event.info.name = "Endless";
            event.info.maxBattleCount = 20;
            event.rewards[10] = {item(1, 500)};
            event.rewards[20] = {item(9, 3, 809001), item(9, 1, 123)};
            endless->eventList.push_back(event);
        }
        endless->selectedCampaignId = 7;
    }
    CCBScenePvpEndlessDetailMenu* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpEndlessDetailMenu::kFile, nullptr, nullptr);
        host.tick();
        host.advance(0.4f);
        return runningAs<CCBScenePvpEndlessDetailMenu>();
    }
    struct Drawn {
        std::string text;
        float y;
        bool grey;
    };
    static std::vector<Drawn> labels(CCBScenePartsPvpEndlessDetail* panel)
    {
        std::vector<Drawn> out;
        CCArray* children = panel->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            if (auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) {
                out.push_back({label->getString(), label->getPosition().y, label->getColor().r == 166});
            }
        }
        return out;
    }
    static std::vector<float> stamps(CCBScenePartsPvpEndlessDetail* panel)
    {
        std::vector<float> out;
        CCArray* children = panel->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* sprite = dynamic_cast<CCSprite*>(children->objectAtIndex(i));
            if (sprite && sprite->getPosition().x == 97.f) {
                out.push_back(sprite->getPosition().y);
            }
        }
        return out;
    }
};

TEST_F(PvpEndlessDetailTest, ThePanelListsTheGroupsByStreakWithEarnedRewardsGreyAndStamped)
{
    setGold(0);
    PvpSetupManager::createInstance();
    setEvent(0);
    CCBScenePvpEndlessDetailMenu* detail = open();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getRewardPanel(), nullptr);
    std::vector<Drawn> drawn = labels(detail->getRewardPanel());
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].text, "10 wins") << "no header at best streak 0";
    EXPECT_FLOAT_EQ(drawn[0].y, -50.f);
    EXPECT_EQ(drawn[1].text, "500 gold");
    EXPECT_EQ(drawn[2].text, "20 wins");
    EXPECT_EQ(drawn[3].text, "3 tickets");
    EXPECT_EQ(drawn[4].text, "%d items") << "an unknown item id shows its text unformatted";
    EXPECT_FLOAT_EQ(drawn[3].y - drawn[4].y, 30.f);
    EXPECT_TRUE(stamps(detail->getRewardPanel()).empty());
    const float grown = detail->getRewardPanel()->getFrameHeight() - 60.f;
    EXPECT_FLOAT_EQ(grown, -(drawn[4].y - 15.f));

    setEvent(10);
    detail = open();
    ASSERT_NE(detail, nullptr);
    drawn = labels(detail->getRewardPanel());
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].text, "Best 10");
    EXPECT_FLOAT_EQ(drawn[0].y, -35.f);
    EXPECT_FLOAT_EQ(drawn[1].y, -65.f);
    EXPECT_TRUE(drawn[2].grey) << "the group at the best streak is earned";
    EXPECT_FALSE(drawn[4].grey);
    EXPECT_EQ(stamps(detail->getRewardPanel()), std::vector<float>{drawn[2].y});
}

TEST_F(PvpEndlessDetailTest, GoldEqualToTheCostStartsTheConditionElseTheGoldDialogHoldsFurtherStarts)
{
    struct Case {
        int gold;
        bool enough;
    };
    for (const Case& c : {Case{100, true}, Case{99, false}}) {
        SCOPED_TRACE(c.gold);
        setGold(c.gold);
        PvpSetupManager::deleteInstance();
        PvpSetupManager::createInstance()->setLevelSyncFlag(2);
        setEvent(20);
        CCBScenePvpEndlessDetailMenu* detail = open();
        ASSERT_NE(detail, nullptr);
        ASSERT_NE(detail->getStartButton(), nullptr);
        EXPECT_EQ(detail->isEnoughGold(), c.enough);
        detail->pressedButton(detail->getStartButton(), 0);
        if (c.enough) {
            EXPECT_EQ(detail->getNextScene(), "pvp/CCBScenePvpEndlessBattleCondition.ccbi");
            const PvpSetupManager* setup = PvpSetupManager::getInstance();
            EXPECT_EQ(setup->getBattleStyle(), 9);
            EXPECT_EQ(setup->battleKind, 9);
            EXPECT_TRUE(setup->getIsAttackerSide());
            EXPECT_EQ(setup->getLevelSyncFlag(), 0);
            EXPECT_TRUE(PvpEndlessBattleInfoManager::getInstance()->isAlreadyClear);
            host.advance(0.3f);
            EXPECT_EQ(shownScene(), "pvp/CCBScenePvpEndlessBattleCondition.ccbi");
            continue;
        }
        DialogObj* dialog = detail->getGoldDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(buttonNames(dialog), std::vector<std::string>{"gold_ok"});
        detail->pressedButton(detail->getStartButton(), 0);
        EXPECT_EQ(detail->getGoldDialog(), dialog) << "a second start while the dialog is open does nothing";
        EXPECT_FALSE(detail->isLeaving());
        detail->pressedDialogButtonName("gold_ok");
        settle();
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_TRUE(detail->getStartButton()->getButton()->isEnabled());
    }
}

TEST_F(PvpEndlessDetailTest, BackGoesToTheTopMenuWithOneEventElseToTheEndlessMenu)
{
    for (int events : {1, 2}) {
        SCOPED_TRACE(events);
        setGold(0);
        PvpSetupManager::createInstance();
        setEvent(0, events);
        CCBScenePvpEndlessDetailMenu* detail = open();
        ASSERT_NE(detail, nullptr);
        detail->keyBackClicked();
        EXPECT_EQ(detail->getNextScene(),
                  events == 1 ? "pvp/CCBScenePvpTrialMenu.ccbi" : "pvp/CCBScenePvpEndlessBattleMenu.ccbi");
        host.advance(0.3f);
    }
}

TEST_F(PvpEndlessDetailTest, WithoutAPvpStateTheSceneLoadsItAndStopsAtMaintenance)
{
    setGold(500);
    setEvent(0);
    PvpSetupManager::deleteInstance();
    http->answerOnce("pvp/load/getPvpInfo", FakeHttpAnswer::respond("{\"result_code\": 1, \"maintenance_flag\": 1}"));
    CCBScenePvpEndlessDetailMenu* detail = open();
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(http.fake().lastSent("pvp/load/getPvpInfo")->body.find("\"first_pvp\":30"), std::string::npos);
    EXPECT_EQ(http.fake().lastSent("pvp/party/get_party_list"), nullptr);
    EXPECT_EQ(detail->getRewardPanel(), nullptr);

    PvpSetupManager::deleteInstance();
    http->answerOnce("pvp/load/getPvpInfo", FakeHttpAnswer::respond("{\"result_code\": 1, \"adjust_hp\": 3}"));
    http->answerOnce("pvp/party/get_party_list", FakeHttpAnswer::respond("{\"result_code\": 1}"));
    detail = open();
    host.advance(0.3f);
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(http.fake().lastSent("pvp/party/get_party_list"), nullptr);
    ASSERT_NE(PvpSetupManager::getInstance(), nullptr);
    EXPECT_EQ(PvpSetupManager::getInstance()->adjustHp, 3);
    EXPECT_NE(detail->getRewardPanel(), nullptr);
    EXPECT_TRUE(detail->isEnoughGold());
}

} // namespace
} // namespace ccb_test
