// The real-time pre-battle confirmation with a scripted channel on ticked time, opened with the
// session as the rival search leaves it: the hand-shake in every order of the two answers, the
// tag check, a rival choosing again (queued requests dropped), the start requests of both roles,
// the page sounds, "next" by the party and the channel, and the one-minute watchdog.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "Classes/ccb/FriendSceneTest.h"
#include "Classes/ccb/PvpSelectPanelFile.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpBattlePlayerConfirm.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "common/JsonRead.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"
#include "sprite/CCSpriteButtonBase.h"

namespace ccb_test {
namespace {

using namespace engine;
using shell::PvpSocket;
using shell::ShellBridge;
using Confirm = CCBScenePvpBattlePlayerConfirm;

constexpr int64_t kNow = 1800000000;
const char* const kSave = R"({"player": {"usrId": 10001, "tutorial": 1000, "name": "Me", "rank": 20},
    "monster": {"0001": {"serialid": 100000001, "lv": 9}, "0002": {"serialid": 100000001, "lv": 10}}})";
const char* const kConfirmReply = R"({"result_code": 1, "atk_leader": {"serialid": 100000001, "lv": 9},
    "def_leader": {"serialid": 100000001, "lv": 33}, "atk_user_info": {"pvp_rank": 2},
    "def_user_info": {"pvp_rank": 5, "average_mon_level": 30}})";
const char* const kStartReply = R"({"result_code": 1,
    "pvp_battle_history": {"seed": 7, "battle_id": 900, "attacker_id": 10001, "defender_id": 20002}})";
const char* const kRivalDeck = R"({"uri": "rivaldeckselected", "partyslot": 3, "enemyId": 20002})";

std::string rivalConfirm(int confirm, const char* tag = "tag-1")
{
    return std::string(R"({"uri": "rivalbattleconfirm", "userId": 20002, "battleTag": ")") + tag +
           R"(", "confirm": )" + std::to_string(confirm) + "}";
}

class PvpRealTimeConfirmTest : public FriendSceneTest<Confirm> {
protected:
    PvpRealTimeConfirmTest()
    {
        startAt(kNow, kSave);
        writePvpSelectPanel([this](const std::string& path, const std::string& bytes) { res.write(path, bytes); });
        SceneFileWriter file("CCBScenePvpBattlePlayerConfirm");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneToStatus", "SceneSave"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        SceneNode& root = file.root();
        auto member = [](const char* type, const std::string& name) {
            return SceneNode(type).member(kSceneTargetDocumentRoot, name);
        };
        root.add(member("CCBScenePartsFooter", "_ccbFooter"));
        for (const char* node : {"_ccbNodePanel", "_ccbPanels", "_ccb_PageRoot", "_ccb_ConfirmRoot"}) {
            root.add(member("CCNode", node));
        }
        root.add(member("CCLayerColor", "_ccbLayerBlack"));
        for (int mark = 1; mark <= 5; ++mark) {
            root.add(member("CCSprite", "_ccbSpritePageOn" + std::to_string(mark)));
        }
        root.add(member("CCControlButton", "_buttonNext")
                     .set("preferedSize", SceneValue::size(100, 30))
                     .set("ccControl", SceneValue::blockCCControl("pressedNext:", kSceneTargetDocumentRoot, 32)));
        root.add(member("CCLabelBMFont", "_ccbConfirmChangeMessage"));
        writeFile(res, std::string("interface/scene/") + Confirm::kFile, file);
        for (const char* next : {"pvp/CCBScenePvpBattleStart.ccbi", "pvp/CCBScenePvpRealTimeBattleMenu.ccbi",
                                 "pvp/CCBScenePvpFriendsList.ccbi", "CCBSceneStatus.ccbi"}) {
            writeScene(next);
        }
        writeStrings("\"CCBSCENEPVPBATTLEPLAYERCONFIRM_1888_0\" = \"Party %d\";\n");
        PvpSocket::setOnline(false);
        ConnectionStateManager::getinstance()->reset();
        pvp = PvpSetupManager::createInstance();
        // Party 0: monster 1; party 1: no leader; the others: monster 2.
        for (int party = 0; party < 5; ++party) {
            pvp->setMonsterDataToTeamArray_(party, 0, party == 0 ? 1 : party == 1 ? -1 : 2, 0, 0);
            for (int m = 1; m < 5; ++m) {
                pvp->setMonsterDataToTeamArray_(party, m, -1, 0, 0);
            }
        }
        pvp->partySlot = 0;
        pvp->battleKind = 1;
        pvp->setBattleStyle(2);
        pvp->setBattleTag("tag-1");
        pvp->setTimerCounter(60.f);
        http->answer("pvp/battle/confirmBattle", FakeHttpAnswer::respond(kConfirmReply));
        http->setDefaultAnswer(FakeHttpAnswer::respond(kStartReply));
    }
    ~PvpRealTimeConfirmTest() override
    {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
        for (SavePvpTeamData& party : Confirm::m_localPartyData) {
            party = SavePvpTeamData();
        }
        Confirm::m_nSlot = 0;
    }
    // The scene idle with its pager, opened with 10 on an open (or closed) channel.
    Confirm* open(bool attacker, bool channelOpen = true)
    {
        pvp->setIsAttackerSide(attacker);
        if (channelOpen) {
            GameWebSocket::sharedManager()->connectOpen("127.0.0.1");
            PvpSocket::injectOpen();
            PvpSocket::flush();
            host.tick();
            ConnectionStateManager::getinstance()->socketStatOpen();
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene(Confirm::kFile, "SceneIn", CCInteger::create(10));
        host.tick();
        host.advance(0.5f);
        ShellBridge::clearCalls();
        http->clearSent();
        Confirm* scene = current();
        EXPECT_TRUE(scene && scene->getScrollLayer());
        return scene;
    }
    void receive(const std::string& json)
    {
        PvpSocket::injectMessage(json);
        PvpSocket::flush();
        host.tick();
    }
    static std::vector<picojson::object> emitted(const std::string& uri)
    {
        std::vector<picojson::object> out;
        for (const auto& call : ShellBridge::callsTo("PvpUtil", "SocketIOemit")) {
            picojson::value v;
            picojson::parse(v, call.args[1].asString());
            if (v.is<picojson::object>() && JsonRead::str(v.get<picojson::object>(), "uri") == uri) {
                out.push_back(v.get<picojson::object>());
            }
        }
        return out;
    }
    // "next" pressed and the rival's party in: the party dialog is open.
    void toPartyDialog(Confirm* scene)
    {
        scene->pressedNext(nullptr, CCControlEventTouchUpInside);
        receive(kRivalDeck);
        host.advance(0.1f);
        ASSERT_TRUE(isOpen(scene->getPartyDialog()));
    }
    static bool isOpen(DialogObj* dialog) { return dialog && dialog->isOpen(); }
    int count(const char* sound) const
    {
        int n = 0;
        for (const std::string& s : sounds) {
            n += s == sound;
        }
        return n;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpRealTimeConfirmTest, NextAnnouncesThePartyAndTheRivalsPartyAsksForTheConfirmation)
{
    Confirm* scene = open(true);
    ASSERT_NE(scene, nullptr);
    CCScrollLayer* pager = scene->getScrollLayer();
    scene->scrollLayerScrollingStarted(pager);
    pager->selectPage(2);
    scene->scrollLayerScrolledToPageNumber(pager, 2);
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    std::vector<picojson::object> decks = emitted("deckselected");
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(JsonRead::num(decks[0], "partyslot"), 2);
    EXPECT_EQ(JsonRead::str(decks[0], "battleTag"), "tag-1");
    EXPECT_FALSE(scene->getNextButton()->isEnabled());
    EXPECT_FALSE(scene->isTouchEnabled());

    receive(kRivalDeck);
    EXPECT_EQ(scene->getRivalSlot(), 3);
    EXPECT_EQ(scene->getRivalUserId(), 20002);
    picojson::value body;
    picojson::parse(body, lastBody("pvp/battle/confirmBattle"));
    ASSERT_TRUE(body.is<picojson::object>());
    const picojson::object& history = JsonRead::object(body.get<picojson::object>(), "pvp_battle_history");
    EXPECT_EQ(JsonRead::num(history, "atk_partyslot"), 2);
    EXPECT_EQ(JsonRead::num(history, "def_partyslot"), 3);
    host.advance(0.1f);
    ASSERT_TRUE(isOpen(scene->getPartyDialog()));
    EXPECT_EQ(pvp->defenderUserInfo.pvpRank, 5);
    EXPECT_EQ(pvp->defenderUserInfo.averageMonsterLevel, 30);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(scene->getPanel(slot)->getLeftArrow()->getTapEnable()) << slot << ": confirm mode";
    }
}

TEST_F(PvpRealTimeConfirmTest, BothAnswersInEveryOrder)
{
    struct Case {
        const char* what;
        bool attacker;
        bool rivalFirst;
        bool startsAtOnce;  // the start request right after both answers
    } cases[] = {
        {"attacker second", true, true, true},
        {"attacker first", true, false, true},
        {"defender first", false, false, false},
        {"defender second", false, true, false},
    };
    for (const Case& c : cases) {
        Confirm* scene = open(c.attacker);
        ASSERT_NE(scene, nullptr) << c.what;
        toPartyDialog(scene);
        if (c.rivalFirst) {
            receive(rivalConfirm(1));
            EXPECT_TRUE(scene->isRivalConfirmed()) << c.what;
        }
        scene->pressedDialogButtonName("confirm_yes");
        ASSERT_EQ(emitted("battleconfirm").size(), 1u) << c.what;
        EXPECT_EQ(JsonRead::num(emitted("battleconfirm")[0], "confirm"), 1);
        EXPECT_TRUE(scene->isOwnConfirmed());
        if (!c.rivalFirst) {
            EXPECT_TRUE(isOpen(scene->getWaitingDialog())) << c.what << ": waits for the rival";
            receive(rivalConfirm(1));
        }
        host.advance(0.3f);
        const char* start = c.attacker ? "pvp/battle/startBattleRealTime" : "pvp/battle/startBattleRealTimeSub";
        EXPECT_EQ(sentTo(start), c.startsAtOnce ? 1u : 0u) << c.what;
        if (!c.attacker) {
            EXPECT_TRUE(isOpen(scene->getWaitingDialog())) << c.what << ": the defender waits for the battle id";
            receive(R"({"uri": "receivebattleid", "battle_id": 900})");
            EXPECT_EQ(pvp->getBattleId(), 900);
            EXPECT_FALSE(isOpen(scene->getWaitingDialog()));
            host.advance(0.3f);
            EXPECT_EQ(sentTo(start), 1u) << c.what;
            EXPECT_TRUE(emitted("sendbattleid").empty()) << c.what;
        } else {
            // The attacker ignores a battle id and sends its own.
            receive(R"({"uri": "receivebattleid", "battle_id": 5})");
            EXPECT_EQ(pvp->getBattleId(), 900);
            ASSERT_EQ(emitted("sendbattleid").size(), 1u) << c.what;
            EXPECT_EQ(JsonRead::num(emitted("sendbattleid")[0], "battle_id"), 900);
        }
        std::vector<picojson::object> prepared = emitted("battlepreparecomplete");
        ASSERT_EQ(prepared.size(), 1u) << c.what;
        EXPECT_EQ(JsonRead::num(prepared[0], "waittime"), 60);
        receive(R"({"uri": "battleready"})");
        settle();
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleStart.ccbi") << c.what;
        ShellBridge::clearCalls();
        http->clearSent();
    }
}

TEST_F(PvpRealTimeConfirmTest, ARivalChoosingAgainDropsQueuedRequestsAndAnotherTagChangesNothing)
{
    Confirm* scene = open(false);
    ASSERT_NE(scene, nullptr);
    toPartyDialog(scene);
    scene->pressedDialogButtonName("confirm_yes");
    ASSERT_TRUE(isOpen(scene->getWaitingDialog()));

    // Another session's answers are not this one's.
    for (int confirm : {0, 1}) {
        receive(rivalConfirm(confirm, "tag-9"));
        EXPECT_TRUE(isOpen(scene->getWaitingDialog())) << confirm;
        EXPECT_FALSE(isOpen(scene->getReselectDialog())) << confirm;
        EXPECT_FALSE(scene->isRivalConfirmed()) << confirm;
        EXPECT_TRUE(scene->isOwnConfirmed()) << confirm;
    }

    // The rival's second party is asked for while he refuses: its reply never arrives.
    http->hold(true);
    receive(kRivalDeck);
    ASSERT_EQ(http->pending(), 1u);
    receive(rivalConfirm(0));
    EXPECT_FALSE(scene->isOwnConfirmed());
    EXPECT_FALSE(isOpen(scene->getWaitingDialog()));
    EXPECT_FALSE(isOpen(scene->getPartyDialog()));
    ASSERT_TRUE(isOpen(scene->getReselectDialog()));
    EXPECT_TRUE(scene->getPanel(0)->getRightArrow()->isVisible());
    http->hold(false);
    http->releaseAll();
    host.advance(0.2f);
    EXPECT_FALSE(isOpen(scene->getPartyDialog())) << "the dropped request has no reply";

    scene->pressedDialogButtonName("reselect_ok");
    EXPECT_FALSE(isOpen(scene->getReselectDialog()));
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->getNextButton()->isEnabled());
    EXPECT_TRUE(scene->getPanel(0)->getRightArrow()->getTapEnable()) << "the arrows answer again";
    EXPECT_FALSE(scene->getPanel(0)->getLeftArrow()->isVisible());
    // The next party of the rival starts the exchange again.
    receive(kRivalDeck);
    host.advance(0.1f);
    EXPECT_TRUE(isOpen(scene->getPartyDialog()));
}

TEST_F(PvpRealTimeConfirmTest, ConfirmNoSendsARefusalAndGivesTheChoiceBack)
{
    Confirm* scene = open(true);
    ASSERT_NE(scene, nullptr);
    toPartyDialog(scene);
    receive(rivalConfirm(1));
    sounds.clear();
    scene->keyBackClicked();  // the back key answers no while the dialog is open
    EXPECT_EQ(count("se_00003"), 1);
    ASSERT_EQ(emitted("battleconfirm").size(), 1u);
    EXPECT_EQ(JsonRead::num(emitted("battleconfirm")[0], "confirm"), 0);
    EXPECT_FALSE(isOpen(scene->getPartyDialog()));
    EXPECT_FALSE(scene->isRivalConfirmed());
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->getNextButton()->isEnabled());
    EXPECT_TRUE(scene->getPanel(0)->getRightArrow()->getTapEnable()) << "out of confirm mode";
    EXPECT_FALSE(scene->getPanel(0)->getLeftArrow()->isVisible());
    EXPECT_FALSE(scene->getPanel(4)->getRightArrow()->isVisible());
    EXPECT_EQ(shownScene(), Confirm::kFile);
}

TEST_F(PvpRealTimeConfirmTest, ASwipePlaysOneClickPerPageAndAnArrowOne)
{
    Confirm* scene = open(true);
    ASSERT_NE(scene, nullptr);
    sounds.clear();
    CCScrollLayer* pager = scene->getScrollLayer();
    scene->scrollLayerScrollingStarted(pager);
    EXPECT_FALSE(scene->getNextButton()->isEnabled());
    EXPECT_FALSE(scene->getPanel(0)->getRightArrow()->isVisible()) << "arrows hidden while swiping";
    pager->selectPage(3);
    scene->scrollLayerScrolledToPageNumber(pager, 3);
    for (int heard : {1, 2, 3, 3}) {
        host.advance(0.1f);
        EXPECT_EQ(count("se_00001"), heard) << "one click each 0.1 s";
    }
    EXPECT_EQ(Confirm::m_nSlot, 3);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(scene->getPageMarker(slot)->isVisible(), slot == 3);
    }
    EXPECT_STREQ(scene->getMessage()->getString(), "Party 4");
    EXPECT_TRUE(scene->getPanel(3)->getLeftArrow()->isVisible());
    EXPECT_TRUE(scene->getPanel(3)->getRightArrow()->isVisible());

    sounds.clear();
    scene->eventTouchEnd(scene->getPanel(3)->getLeftArrow(), nullptr);
    EXPECT_FALSE(scene->isTouchEnabled());
    host.advance(0.5f);
    EXPECT_EQ(Confirm::m_nSlot, 2);
    EXPECT_EQ(count("se_00001"), 1);
    EXPECT_TRUE(scene->isTouchEnabled());
}

TEST_F(PvpRealTimeConfirmTest, NextStaysOffWithoutALeaderOrWithAClosedChannel)
{
    pvp->partySlot = 1;
    Confirm* scene = open(true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Confirm::m_nSlot, 1);
    EXPECT_FALSE(scene->getNextButton()->isEnabled()) << "party 2 has no leader";
    CCScrollLayer* pager = scene->getScrollLayer();
    for (unsigned int page : {0u, 1u}) {
        scene->scrollLayerScrollingStarted(pager);
        pager->selectPage(static_cast<int>(page));
        scene->scrollLayerScrolledToPageNumber(pager, page);
        EXPECT_EQ(scene->getNextButton()->isEnabled(), page == 0) << page;
    }
    // A slot of -1 from the session shows the first party.
    pvp->partySlot = -1;
    scene = open(true);
    EXPECT_EQ(Confirm::m_nSlot, 0);
    EXPECT_TRUE(scene->getNextButton()->isEnabled());
}

TEST_F(PvpRealTimeConfirmTest, AClosedChannelAtEntryShowsItsDialogAndNeverEnablesNext)
{
    pvp->setMonserDerrorCode(7);
    Confirm* scene = open(true, false);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isConnectionErrorDialogOpen());
    EXPECT_FALSE(scene->getNextButton()->isEnabled());
    host.advance(1.f);
    EXPECT_FALSE(scene->getNextButton()->isEnabled());
    EXPECT_FALSE(ConnectionStateManager::getinstance()->getShowErrorDiaFlg()) << "the watchdog stays quiet";
    scene->pressedDialogButtonName("pvp_conn_err_ok");
    settle();
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
}

TEST_F(PvpRealTimeConfirmTest, TheWatchdogEndsTheSession)
{
    struct Case {
        const char* what;
        std::function<void(float& seconds)> fault;  // sets up the fault and the time it takes
    } cases[] = {
        {"the confirmation lasting a minute", [](float& seconds) { seconds = 60.f; }},
        {"the rival never acting",
         [](float& seconds) {
             ConnectionStateManager::getinstance()->setOtherActionTimeout(1000.f);
             seconds = 1.2f;
         }},
        {"the channel closing with an error",
         [this](float& seconds) {
             receive(R"({"uri": "error", "resultcode": 503})");
             seconds = 0.1f;
         }},
    };
    for (const Case& c : cases) {
        ConnectionStateManager::getinstance()->reset();
        Confirm* scene = open(true);
        ASSERT_NE(scene, nullptr) << c.what;
        float seconds = 0.f;
        c.fault(seconds);
        // The scene came up half a second after its entry.
        if (seconds > 1.f) {
            host.advance(seconds - 1.f);
            EXPECT_FALSE(scene->isConnectionErrorDialogOpen()) << c.what << ": not yet";
        }
        host.advance(1.f);
        EXPECT_TRUE(scene->isConnectionErrorDialogOpen()) << c.what;
        scene->pressedDialogButtonName("pvp_conn_err_ok");
        settle();
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpRealTimeBattleMenu.ccbi") << c.what;
    }
    // An "error" 501 is not recorded.
    ConnectionStateManager::getinstance()->reset();
    Confirm* scene = open(true);
    receive(R"({"uri": "error", "resultcode": 501})");
    host.advance(1.f);
    EXPECT_FALSE(scene->isConnectionErrorDialogOpen());
}

TEST_F(PvpRealTimeConfirmTest, BackLeavesByBattleKindAndEndsTheSession)
{
    for (const auto& c : {std::make_pair(1, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"),
                          std::make_pair(2, "pvp/CCBScenePvpFriendsList.ccbi")}) {
        pvp->battleKind = c.first;
        Confirm* scene = open(true);
        ASSERT_NE(scene, nullptr);
        scene->keyBackClicked();
        EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr) << "the session is over";
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), c.second) << c.first;
        EXPECT_EQ(Confirm::m_nSlot, 0);
    }
}

TEST_F(PvpRealTimeConfirmTest, TheStatusTripKeepsPageAndParties)
{
    pvp->partySlot = 2;
    Confirm* scene = open(true);
    ASSERT_NE(scene, nullptr);
    scene->eventTouchEnd(scene->getPanel(2)->getLeftArrow(), nullptr);
    host.advance(0.5f);
    ASSERT_EQ(Confirm::m_nSlot, 1);
    scene->eventLongTimeTouch(scene->getPanel(1)->getLeftArrow());
    EXPECT_EQ(shownScene(), Confirm::kFile) << "a party without a leader has no member to show";
    scene->scrollLayerScrollingStarted(scene->getScrollLayer());
    scene->getScrollLayer()->selectPage(0);
    scene->scrollLayerScrolledToPageNumber(scene->getScrollLayer(), 0);
    // Member 0 of party 1 opens the status view, which comes back with its own parameter.
    CCNode* member = CCNode::create();
    member->setTag(0);
    member->setUserData(reinterpret_cast<void*>(intptr_t{0}));
    scene->eventTouchEnd(member, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneStatus.ccbi");
    pvp->partySlot = 4;
    pvp->playerParties[0].members[0].inventoryId = -1;
    CCBSceneManager::sharedCCBSceneManager()->openScene(Confirm::kFile, "SceneIn", nullptr);
    host.tick();
    host.advance(0.5f);
    scene = current();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Confirm::m_nSlot, 0) << "the page kept";
    EXPECT_TRUE(scene->getNextButton()->isEnabled()) << "the copy of the parties kept";
}

TEST_F(PvpRealTimeConfirmTest, OtherStylesOnlyConfirmHere)
{
    pvp->setBattleStyle(3);
    Confirm* scene = open(true);
    ASSERT_NE(scene, nullptr);
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    EXPECT_TRUE(emitted("deckselected").empty());
    ASSERT_TRUE(isOpen(scene->getConfirmDialog()));
    scene->keyBackClicked();  // "confirm_no"
    EXPECT_FALSE(isOpen(scene->getConfirmDialog()));
    EXPECT_TRUE(scene->getNextButton()->isEnabled());
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    scene->pressedDialogButtonName("confirm_yes");
    host.advance(0.5f);
    EXPECT_TRUE(http->sent().empty()) << "no start request";
    EXPECT_TRUE(emitted("battleconfirm").empty());
    EXPECT_EQ(shownScene(), Confirm::kFile);
}

} // namespace
} // namespace ccb_test
