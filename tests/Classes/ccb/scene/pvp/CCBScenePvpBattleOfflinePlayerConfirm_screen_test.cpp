// The offline pre-battle confirmation as a scene: the pager and its page sounds and arrows,
// the next button by the party rules, the trip to the status scene, the caption and layout,
// the confirm, ticket and entry-fee dialogs, the start requests with their changed-leader
// and changed-party replies, the resume file and the versus intro, back and the back key.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <picojson.h>

#include "Classes/ccb/FriendSceneTest.h"
#include "Classes/ccb/PvpSelectPanelFile.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "ccb/scene/pvp/CCBScenePvpBattleOfflinePlayerConfirm.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "common/JsonRead.h"
#include "data/KvHttpClient.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"

namespace ccb_test {
namespace {

using namespace engine;
using Confirm = CCBScenePvpBattleOfflinePlayerConfirm;

constexpr int64_t kNow = 1800000000;
const int kKindA = 100000001;  // catalogue number 7
const int kKindB = 100000002;  // catalogue number 8

// Monsters 1 and 2 of kind A, 3 of kind B.
const char* const kSave = R"({"player": {"usrId": 10001, "tutorial": 1000, "name": "Me", "rank": 20, "coin": 500},
    "monster": {"0001": {"serialid": 100000001, "lv": 9}, "0002": {"serialid": 100000001, "lv": 10},
                "0003": {"serialid": 100000002, "lv": 20}}})";

const char* const kConfirmReply = R"({"result_code": 1, "atk_leader": {"serialid": 100000001, "lv": 9},
    "def_leader": {"serialid": 100000002, "lv": 33}, "atk_user_info": {"pvp_rank": 2, "average_mon_level": 14.6},
    "def_user_info": {"pvp_rank": 5, "average_mon_level": 30, "leader_mon_step": 1}})";

const char* const kStartReply = R"({"result_code": 1, "final_round": 8,
    "pvp_battle_history": {"seed": 7, "battle_id": 900, "attacker_id": 10001, "defender_id": 70}})";

class PvpOfflineConfirmSceneTest : public FriendSceneTest<Confirm> {
protected:
    PvpOfflineConfirmSceneTest()
    {
        std::string kindB = testing_support::slimeJson(kKindB, "Golem");
        kindB.replace(kindB.find("\"no\": 7"), 7, "\"no\": 8");
        startAt(kNow, kSave);
        loadMonsters(testing_support::slimeJson(kKindA) + ", " + kindB);
        writePvpSelectPanel([this](const std::string& path, const std::string& bytes) { res.write(path, bytes); });
        SceneFileWriter file("CCBScenePvpBattleOfflinePlayerConfirm");
        file.addSequence("SceneIn", 0.2f);
        for (const char* timeline : {"SceneIdle", "SceneOut", "SceneOutQuest", "SceneToStatus", "SceneSave"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        SceneNode& root = file.root();
        auto member = [](const char* type, const std::string& name) {
            return SceneNode(type).member(kSceneTargetDocumentRoot, name);
        };
        root.add(member("CCBScenePartsHeader", "_ccbHeader"));
        root.add(member("CCBScenePartsFooter", "_ccbFooter"));
        SceneFileWriter caption("CCBScenePartsCaption");
        caption.root().add(member("CCLabelBMFont", "_ccbCaptionText"));
        writeFile(res, "interface/sceneparts/TestConfirmCaption.ccbi", caption);
        root.add(member("CCBFile", "_ccbCaption")
                     .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestConfirmCaption.ccb")));
        root.add(member("CCNode", "_ccbNodePanel"));
        root.add(member("CCNode", "_ccbPanels"));
        root.add(member("CCLayerColor", "_ccbLayerBlack"));
        for (int mark = 1; mark <= 5; ++mark) {
            root.add(member("CCSprite", "_ccbSpritePageOn" + std::to_string(mark)));
        }
        root.add(member("CCControlButton", "_buttonNext")
                     .set("preferedSize", SceneValue::size(100, 30))
                     .set("title|1", SceneValue::string("Next"))
                     .set("ccControl", SceneValue::blockCCControl("pressedNext:", kSceneTargetDocumentRoot, 32)));
        root.add(member("CCLabelBMFont", "_txt_buttonNext"));
        root.add(member("CCNode", "_ccb_PageRoot"));
        root.add(member("CCNode", "_ccb_ConfirmRoot").set("position", SceneValue::position(0, 100)));
        root.add(member("CCLabelBMFont", "_ccbConfirmChangeMessage"));
        root.add(member("CCSprite", "_backGround"));
        writeFile(res, std::string("interface/scene/") + Confirm::kFile, file);
        for (const char* next :
             {"pvp/CCBScenePvpBattleStart.ccbi", "pvp/CCBScenePvpFriendsList.ccbi", "CCBSceneMyPage.ccbi",
              "CCBSceneStatus.ccbi", "pvp/CCBScenePvpFreeSetting.ccbi", "pvp/CCBScenePvpFreeBattleMenu.ccbi",
              "pvp/CCBScenePvpDailyBattleMenu.ccbi", "pvp/CCBScenePvpEndlessDetailMenu.ccbi",
              "pvp/CCBScenePvpRealTimeMatchingHost.ccbi", "pvp/CCBScenePvpRealTimeMatchingClient.ccbi",
              "pvp/CCBScenePvpRealTimeBattleMenu.ccbi", "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi",
              "pvp/CCBScenePvpRealTimeMatching.ccbi", "pvp/CCBScenePvpOnlineFriendsList.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        writeStrings("\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2368_0_135\" = \"Party %d\";\n"
                     "\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3055_0_135\" = \"Tickets %d -> %d\";\n"
                     "\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3088_0_135\" = \"Only %d tickets\";\n"
                     "\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3166_0_135\" = \"Battles %d to %d\";\n"
                     "\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_3170_0_135\" = \"Fee %d\";\n"
                     "\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_1643_0\" = \"Level cap %d\";\n"
                     "\"CCBSCENEPARTSCAPTION_137_0_135\" = \"Free battle\";\n"
                     "\"CCBSCENEPARTSCAPTION_138_0_135\" = \"Real-time battle\";\n");
        pvp = PvpSetupManager::createInstance();
        // Party 0: 1 and 3; 1: no leader; 2: 1 and 2 (one kind twice); 3: 3; 4: 2.
        const int parties[5][2] = {{1, 3}, {-1, 3}, {1, 2}, {3, -1}, {2, -1}};
        for (int party = 0; party < 5; ++party) {
            for (int m = 0; m < 5; ++m) {
                pvp->setMonsterDataToTeamArray_(party, m, m < 2 ? parties[party][m] : -1, 0, 0);
            }
        }
        pvp->partySlot = 0;
        pvp->battleKind = 2;
        pvp->setBattleStyle(1);
        pvp->setIsAttackerSide(true);
        pvp->defenderUserInfo.userId = 70;
        pvp->defenderUserInfo.name = "R70";
    }
    ~PvpOfflineConfirmSceneTest() override
    {
        PvpSetupManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        for (SavePvpTeamData& party : Confirm::m_localPartyData) {
            party = SavePvpTeamData();
        }
        Confirm::m_nSlot = 0;
        KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(0);
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    }
    // The scene opened as the menus open it (or with another parameter) and idle with its pager.
    Confirm* open(CCObject* parameter = CCInteger::create(10), const char* timeline = "SceneIn")
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Confirm::kFile, timeline, parameter);
        host.tick();
        host.advance(0.5f);
        Confirm* scene = current();
        EXPECT_TRUE(scene && scene->getScrollLayer());
        return scene;
    }
    // A swipe that lands on the page.
    static void landOn(Confirm* scene, unsigned int page)
    {
        CCScrollLayer* pager = scene->getScrollLayer();
        scene->scrollLayerScrollingStarted(pager);
        pager->selectPage(static_cast<int>(page));
        scene->scrollLayerScrolledToPageNumber(pager, page);
    }
    int count(const char* sound) const
    {
        int n = 0;
        for (const std::string& s : sounds) {
            n += s == sound;
        }
        return n;
    }
    bool resumeFileWritten() const { return std::ifstream(host.writable().file("P001.bin")).good(); }
    picojson::object lastJson(const char* path)
    {
        picojson::value body;
        picojson::parse(body, lastBody(path));
        return body.is<picojson::object>() ? body.get<picojson::object>() : picojson::object();
    }
    // The confirm dialog of the free road, open.
    Confirm* confirmedFreeBattle()
    {
        http->answer("pvp/battle/confirmBattle", FakeHttpAnswer::respond(kConfirmReply));
        Confirm* scene = open();
        scene->pressedNext(nullptr, CCControlEventTouchUpInside);
        host.advance(0.5f);
        return scene;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpOfflineConfirmSceneTest, TheNextButtonFollowsThePartyRulesOfEachPage)
{
    struct Case {
        int kind;
        std::vector<bool> enabled;  // pages 0 to 4
    };
    for (const Case& c : {Case{2, {true, false, false, true, true}}, Case{11, {true, false, true, true, true}}}) {
        pvp->battleKind = c.kind;
        Confirm* scene = open();
        ASSERT_NE(scene, nullptr);
        for (unsigned int page : {0u, 1u, 2u, 3u, 4u}) {
            landOn(scene, page);
            EXPECT_EQ(scene->getNextButton()->isEnabled(), c.enabled[page]) << c.kind << " page " << page;
        }
        landOn(scene, 1);
        EXPECT_EQ(scene->getMessage()->getColor().g, 0) << "the red warning";
        EXPECT_GT(scene->getMessage()->numberOfRunningActions(), 0u) << "blinking";
    }
    // A monster error from the session keeps it off on a valid page.
    pvp->setMonserDerrorCode(3);
    Confirm* scene = open();
    EXPECT_FALSE(scene->getNextButton()->isEnabled());
}

TEST_F(PvpOfflineConfirmSceneTest, ASwipePlaysOnePageSoundPerPageAndArrowsStopAtTheEnds)
{
    Confirm* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getScrollLayer()->getTotalScreens(), 5u);
    EXPECT_FALSE(scene->getStaticPanel()) << "the pager replaced the static panel";
    sounds.clear();
    CCScrollLayer* pager = scene->getScrollLayer();
    scene->scrollLayerScrollingStarted(pager);
    for (int page = 0; page < 5; ++page) {
        EXPECT_FALSE(scene->getPanel(page)->getLeftArrow()->isVisible()) << "arrows hidden while swiping";
        EXPECT_FALSE(scene->getPanel(page)->getRightArrow()->isVisible());
    }
    pager->selectPage(3);
    scene->scrollLayerScrolledToPageNumber(pager, 3);
    for (int heard : {1, 2, 3, 3}) {
        host.advance(0.1f);
        EXPECT_EQ(count("se_00001"), heard) << "one sound each 0.1 s";
    }
    EXPECT_EQ(Confirm::m_nSlot, 3);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(scene->getPageMarker(slot)->isVisible(), slot == 3);
    }
    EXPECT_STREQ(scene->getMessage()->getString(), "Party 4");

    // The ends: no left arrow on page 0, no right arrow on page 4, and a press there stays.
    for (unsigned int end : {0u, 4u}) {
        landOn(scene, end);
        CCBScenePartsPvpPartySelectPanel* panel = scene->getPanel(static_cast<int>(end));
        CCSpriteButtonBase* outer = end == 0 ? panel->getLeftArrow() : panel->getRightArrow();
        CCSpriteButtonBase* inner = end == 0 ? panel->getRightArrow() : panel->getLeftArrow();
        EXPECT_FALSE(outer->isVisible()) << end;
        EXPECT_TRUE(inner->isVisible()) << end;
        scene->eventTouchEnd(outer, nullptr);
        host.advance(0.5f);
        EXPECT_EQ(scene->getScrollLayer()->getCurrentScreen(), end);
    }
    // The left arrow of page 4 moves one page with one sound and gives the touch back.
    sounds.clear();
    scene->eventTouchEnd(scene->getPanel(4)->getLeftArrow(), nullptr);
    EXPECT_EQ(count("se_00001"), 1);
    EXPECT_FALSE(scene->isTouchEnabled());
    host.advance(0.5f);
    EXPECT_EQ(Confirm::m_nSlot, 3);
    EXPECT_EQ(count("se_00001"), 1) << "an arrow move has no page sounds";
    EXPECT_TRUE(scene->isTouchEnabled());
    // Only the panel on show answers.
    scene->eventTouchEnd(scene->getPanel(1)->getLeftArrow(), nullptr);
    host.advance(0.5f);
    EXPECT_EQ(Confirm::m_nSlot, 3);
}

TEST_F(PvpOfflineConfirmSceneTest, TheStatusTripKeepsPageAndPartiesWhileTheIntegerTenReloadsThem)
{
    Confirm* scene = open();
    ASSERT_NE(scene, nullptr);
    landOn(scene, 3);
    sounds.clear();
    scene->eventTouchEnd(scene->getPanel(3)->getIcon(0)->getMonsterIcon(), nullptr);
    EXPECT_EQ(count("se_00001"), 1);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneStatus.ccbi");
    auto* parameter = dynamic_cast<CCDictionary*>(runningScene()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    parameter->retain();

    // Back with the status scene's own parameter after the session's parties changed.
    pvp->setMonsterDataToTeamArray_(3, 0, 2, 0, 0);
    pvp->partySlot = 1;
    scene = open(parameter, "SceneIdle");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Confirm::m_nSlot, 3);
    EXPECT_EQ(scene->getScrollLayer()->getCurrentScreen(), 3u);
    EXPECT_EQ(Confirm::m_localPartyData[3].members[0].inventoryId, 3);
    parameter->release();

    scene = open();
    EXPECT_EQ(Confirm::m_nSlot, 1);
    EXPECT_EQ(Confirm::m_localPartyData[3].members[0].inventoryId, 2);
}

TEST_F(PvpOfflineConfirmSceneTest, CaptionAndConfirmBlockFollowKindAndWindowHeight)
{
    struct Case {
        int kind;
        float height;
        const char* caption;
        float confirmY;
    };
    for (const Case& c : {Case{2, 480.f, "Free battle", 110.f}, Case{10, 568.f, "Real-time battle", 100.f}}) {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, c.height, kResolutionShowAll);
        pvp->battleKind = c.kind;
        Confirm* scene = open();
        ASSERT_NE(scene, nullptr);
        EXPECT_STREQ(scene->getCaption()->getCaptionLabel()->getString(), c.caption);
        EXPECT_FLOAT_EQ(scene->getConfirmRoot()->getPositionY(), c.confirmY) << c.height;
    }
    CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    // The defending side of a condition match names its next step differently.
    pvp->battleKind = 11;
    pvp->setIsAttackerSide(false);
    Confirm* scene = open();
    EXPECT_STREQ(scene->getNextLabel()->getString(), "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_289_0_135");
    EXPECT_FLOAT_EQ(scene->getNextLabel()->getScale(), 0.8f);
}

TEST_F(PvpOfflineConfirmSceneTest, TheFreeRoadConfirmsStartsWritesTheResumeFileAndOpensTheIntro)
{
    http->answer("pvp/battle/startBattle", FakeHttpAnswer::respond(kStartReply));
    Confirm* scene = confirmedFreeBattle();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(sentTo("pvp/battle/confirmBattle"), 1u);
    DialogObj* dialog = scene->getConfirmDialog();
    ASSERT_TRUE(dialog && dialog->isOpen());
    EXPECT_EQ(buttonNames(dialog), (std::vector<std::string>{"confirm_no", "confirm_yes"}));
    EXPECT_EQ(itemText(dialog, "info_2"), "CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_1639_0");
    EXPECT_EQ(scene->getRivalLeader().leaderSerialId, kKindB);
    EXPECT_EQ(scene->getRivalLeader().leaderLevel, 33);
    EXPECT_EQ(pvp->attackerUserInfo.averageMonsterLevel, 14) << "truncated";
    EXPECT_EQ(pvp->attackerUserInfo.name, "Me");
    EXPECT_EQ(pvp->defenderUserInfo.leaderStep, 1);
    EXPECT_FALSE(scene->getPanel(0)->getRightArrow()->isVisible()) << "confirm mode";
    EXPECT_FALSE(scene->getNextButton()->isEnabled());

    // No: back to the choice with the arrows of the ends still hidden.
    scene->pressedDialogButtonName("confirm_no");
    settle();
    EXPECT_TRUE(scene->getNextButton()->isEnabled());
    EXPECT_TRUE(scene->getPanel(0)->getRightArrow()->isVisible());
    EXPECT_FALSE(scene->getPanel(0)->getLeftArrow()->isVisible());
    EXPECT_FALSE(scene->getPanel(4)->getRightArrow()->isVisible());

    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    host.advance(0.5f);
    scene->pressedDialogButtonName("confirm_yes");
    EXPECT_EQ(sentTo("pvp/battle/startBattle"), 0u) << "sent when SceneSave ends";
    EXPECT_FALSE(resumeFileWritten());
    host.advance(0.5f);
    ASSERT_EQ(sentTo("pvp/battle/startBattle"), 1u);
    const picojson::object history = JsonRead::object(lastJson("pvp/battle/startBattle"), "pvp_battle_history");
    EXPECT_EQ(JsonRead::num(history, "battle_kind"), 200);
    EXPECT_EQ(JsonRead::num(history, "defender_id"), 70);
    host.advance(0.5f);
    EXPECT_TRUE(resumeFileWritten());
    EXPECT_EQ(pvp->getBattleId(), 900);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleStart.ccbi");
    auto* parameter = dynamic_cast<CCInteger*>(runningScene()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->getValue(), 1234);
    EXPECT_EQ(runningScene()->timelinesEnded.front(), "SceneIn");
}

TEST_F(PvpOfflineConfirmSceneTest, AChangedLeaderStartsNothingUntilTheStartIsSentAgain)
{
    http->answer("pvp/battle/startBattle",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "changed_leader": {"def_leader_sid": 100000001,
                                            "def_leader_level": 44}})"));
    Confirm* scene = confirmedFreeBattle();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("confirm_yes");
    host.advance(1.f);
    ASSERT_EQ(sentTo("pvp/battle/startBattle"), 1u);
    EXPECT_FALSE(resumeFileWritten());
    EXPECT_EQ(shownScene(), Confirm::kFile);
    EXPECT_EQ(pvp->defenderUserInfo.leaderSid, kKindA);
    EXPECT_EQ(pvp->defenderUserInfo.leaderLevel, 44);
    DialogObj* changed = scene->getChangedDialog();
    ASSERT_TRUE(changed && changed->isOpen());
    EXPECT_EQ(buttonNames(changed), (std::vector<std::string>{"diffconfirm_no", "diffconfirm_yes"}));

    // The back key answers "back to the choice"; no closes and sends the start again.
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_FALSE(changed->isOpen());
    EXPECT_TRUE(scene->getNextButton()->isEnabled());
    EXPECT_EQ(sentTo("pvp/battle/startBattle"), 1u);
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    host.advance(0.5f);
    scene->pressedDialogButtonName("confirm_yes");
    host.advance(1.f);
    ASSERT_TRUE(scene->getChangedDialog()->isOpen());
    http->answer("pvp/battle/startBattle", FakeHttpAnswer::respond(kStartReply));
    scene->pressedDialogButtonName("diffconfirm_no");
    host.advance(1.f);
    EXPECT_EQ(sentTo("pvp/battle/startBattle"), 3u);
    EXPECT_TRUE(resumeFileWritten());
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleStart.ccbi");
}

TEST_F(PvpOfflineConfirmSceneTest, BackToTheChoiceAfterAChangedLeaderLetsThePlayerLeave)
{
    http->answer("pvp/battle/startBattle",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "changed_leader": {"def_leader_sid": 100000001,
                                            "def_leader_lv": 44}})"));
    Confirm* scene = confirmedFreeBattle();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("confirm_yes");
    host.advance(1.f);
    EXPECT_EQ(pvp->defenderUserInfo.leaderLevel, 44) << "the older name of the level key";
    scene->keyBackClicked();
    host.advance(0.5f);
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneMyPage.ccbi") << "the battle is no longer being prepared";
}

TEST_F(PvpOfflineConfirmSceneTest, AChangedPartyLeavesForTheRivalListOfTheKind)
{
    struct Case {
        int kind;
        const char* leaveFor;
    };
    for (const Case& c : {Case{2, "pvp/CCBScenePvpFriendsList.ccbi"}, Case{3, "pvp/CCBScenePvpFreeBattleMenu.ccbi"}}) {
        pvp->battleKind = c.kind;
        pvp->defenderUserInfo.leaderSid = 5;
        http->answer("pvp/battle/startBattle", FakeHttpAnswer::respond(R"({"result_code": 1, "changed_party": 1})"));
        Confirm* scene = confirmedFreeBattle();
        ASSERT_NE(scene, nullptr);
        scene->pressedDialogButtonName("confirm_yes");
        host.advance(1.f);
        DialogObj* duplicate = scene->getChangedDialog();
        ASSERT_TRUE(duplicate && duplicate->isOpen()) << c.kind;
        EXPECT_EQ(buttonNames(duplicate), (std::vector<std::string>{"dupulicateconfirm_yes"}));
        EXPECT_EQ(pvp->defenderUserInfo.leaderSid, 5) << "the rival leader stays";
        scene->keyBackClicked();
        host.advance(1.f);
        EXPECT_FALSE(resumeFileWritten());
        EXPECT_EQ(shownScene(), c.leaveFor);
    }
}

TEST_F(PvpOfflineConfirmSceneTest, TicketsBelowTheCostOfferOnlyOkAndExactlyEnoughLeavesNone)
{
    pvp->battleKind = 6;
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
    league->useTicketCount = 2;
    league->dailyTicketCount = 5;
    struct Case {
        int held;
        std::vector<std::string> buttons;
        const char* line;
    };
    for (const Case& c : {Case{1, {"key_pvp_noticket"}, "Only 1 tickets"},
                          Case{2, {"key_pvp_ticket_no", "key_pvp_ticket_yes"}, "Tickets 2 -> 0"}}) {
        league->ticketCount = c.held;
        Confirm* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->pressedNext(nullptr, CCControlEventTouchUpInside);
        settle();
        DialogObj* dialog = scene->getTicketDialog();
        ASSERT_TRUE(dialog && dialog->isOpen());
        EXPECT_EQ(buttonNames(dialog), c.buttons) << c.held;
        EXPECT_EQ(itemText(dialog, "info_1"), c.line);
        EXPECT_EQ(dialog->getZOrder(), 10000);
        EXPECT_EQ(sentTo("pvp/battle/enterLeagueBattle"), 0u);
    }
    // Going on spends them on the server and leaves for the rival list.
    http->answer("pvp/battle/enterLeagueBattle",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "leaguebattle_info": {"ticket_count": 0}})"));
    current()->pressedDialogButtonName("key_pvp_ticket_yes");
    host.advance(1.f);
    EXPECT_EQ(sentTo("pvp/battle/enterLeagueBattle"), 1u);
    EXPECT_EQ(league->ticketCount, 0);
    EXPECT_EQ(pvp->getBattleStyle(), 6);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpFriendsList.ccbi");
}

TEST_F(PvpOfflineConfirmSceneTest, TheEndlessFeeIsTakenFromTheCoinsOnlyAfterTheReply)
{
    pvp->battleKind = 9;
    pvp->setBattleStyle(9);
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
    pvpendlessbattledata::endlesseventdata event;
    event.campaignId = 31;
    event.useGold = 120;
    event.info.name = "Tower";
    event.rewards[3] = {};
    event.rewards[6] = {};
    endless->eventList.push_back(event);
    endless->selectedCampaignId = 31;
    endless->startBattleNum = 4;
    endless->runCounter = 2;
    http->answer("pvp/battle/startBattleEndless", FakeHttpAnswer::respond(kStartReply).after(1.0));
    Confirm* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_STREQ(scene->getCaption()->getCaptionLabel()->getString(), "Tower");
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    settle();
    DialogObj* fee = scene->getStaminaDialog();
    ASSERT_TRUE(fee && fee->isOpen());
    EXPECT_EQ(itemText(fee, "title"), "Battles 4 to 6");
    EXPECT_EQ(itemText(fee, "info_1"), "Fee 120");
    scene->pressedDialogButtonName("use_stamina_yes");
    host.advance(0.5f);
    ASSERT_EQ(sentTo("pvp/battle/startBattleEndless"), 1u);
    picojson::object history = JsonRead::object(lastJson("pvp/battle/startBattleEndless"), "pvp_battle_history");
    EXPECT_EQ(JsonRead::num(history, "campaign_id"), 31);
    EXPECT_EQ(JsonRead::num(history, "start_battle_num"), 4);
    EXPECT_TRUE(JsonRead::has(history, "is_gold"));
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 500) << "nothing is taken before the reply";
    host.advance(1.f);
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    EXPECT_EQ(player.coin, 380);
    EXPECT_EQ(endless->runCounter, 0);
    EXPECT_TRUE(resumeFileWritten());
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleStart.ccbi");
}

TEST_F(PvpOfflineConfirmSceneTest, BackLeadsByBattleKind)
{
    struct Case {
        int kind;
        bool attacker;
        bool instantly;
        const char* back;
        int hostParameter;  // the integer the matching host gets, or -1
    };
    for (const Case& c : {Case{1, true, false, "pvp/CCBScenePvpRealTimeMatchingHost.ccbi", 0},
                          Case{1, false, false, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi", -1},
                          Case{2, true, false, "CCBSceneMyPage.ccbi", -1},
                          Case{3, true, false, "pvp/CCBScenePvpFreeSetting.ccbi", -1},
                          Case{4, true, true, "pvp/CCBScenePvpFriendsList.ccbi", -1},
                          Case{4, true, false, "CCBSceneMyPage.ccbi", -1},
                          Case{6, true, false, "pvp/CCBScenePvpDailyBattleMenu.ccbi", -1},
                          Case{9, true, false, "pvp/CCBScenePvpEndlessDetailMenu.ccbi", -1},
                          Case{10, true, false, "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi", -1}}) {
        pvp->battleKind = c.kind;
        pvp->setIsAttackerSide(c.attacker);
        pvp->setIsInstantly(c.instantly);
        Confirm* scene = open();
        ASSERT_NE(scene, nullptr);
        sounds.clear();
        scene->keyBackClicked();
        EXPECT_EQ(count("se_00003"), 1);
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), c.back) << c.kind;
        if (c.hostParameter >= 0) {
            auto* parameter = dynamic_cast<CCInteger*>(runningScene()->getSceneParameter());
            ASSERT_NE(parameter, nullptr);
            EXPECT_EQ(parameter->getValue(), c.hostParameter);
        }
    }
}

TEST_F(PvpOfflineConfirmSceneTest, AFooterJumpLeavesOnlyWithTouchOnAndALongPressOpensTheStatus)
{
    Confirm* scene = open();
    ASSERT_NE(scene, nullptr);
    CCObject* quest = reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi"));
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);  // the confirm request: touch off
    scene->pressedFooterMenu(quest);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), Confirm::kFile) << "ignored while the battle is being prepared";

    scene = open();
    // A long press on an arrow is not a member's.
    scene->eventLongTimeTouch(scene->getPanel(0)->getRightArrow());
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), Confirm::kFile);
    scene->eventLongTimeTouch(scene->getPanel(0)->getIcon(1)->getMonsterIcon());
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneStatus.ccbi");

    scene = open();
    scene->pressedFooterMenu(quest);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneQuest.ccbi");
    EXPECT_EQ(sentTo("pvp/battle/confirmBattle"), 1u);
}

TEST_F(PvpOfflineConfirmSceneTest, AnInvalidPartyOpensItsDialogAndTheBackKeyClosesIt)
{
    Confirm* scene = open();
    ASSERT_NE(scene, nullptr);
    landOn(scene, 1);
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    settle();
    DialogObj* invalid = scene->getConfirmDialog();
    ASSERT_TRUE(invalid && invalid->isOpen());
    EXPECT_EQ(buttonNames(invalid), (std::vector<std::string>{"invalidparty_yes"}));
    EXPECT_EQ(sentTo("pvp/battle/confirmBattle"), 0u);
    // A second press while it is open changes nothing.
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(scene->getConfirmDialog(), invalid);
    KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(1);
    scene->keyBackClicked();
    EXPECT_TRUE(invalid->isOpen()) << "ignored while a request is in flight";
    KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(0);
    scene->keyBackClicked();
    settle();
    EXPECT_FALSE(invalid->isOpen());
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(shownScene(), Confirm::kFile);
}

} // namespace
} // namespace ccb_test
