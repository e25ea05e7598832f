// The battle menu's own battle-code dialogs with a scripted channel: the joiner's typed code
// (HTTP and channel forms), the empty code, the channel address fallback, the rival found
// (first match, limit level, a second match ignored), the battle request and its acceptance,
// and the host's code dialog.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/PvpMenuTest.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeBattleMenu.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/JsonRead.h"
#include "common/KvSettings.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;
using Menu = CCBScenePvpRealTimeBattleMenu;
using shell::PvpSocket;
using shell::ShellBridge;

const char* const kCodeInput = "pvp/CCBScenePvpBattlePlayerConfirm.ccbi";
const char* const kMatched = R"({"uri": "matchedbattlecode", "battleinfo": {"waittime": 60, "battleKind": %KIND%,
    "limitLevel": 40, "pvp_rank": 3, "average_mon_level": 21},
    "rivalinfo": {"userId": 20002, "rank": 55, "leader": {"serialId": 100000001, "lv": 33}}})";

std::string matched(int battleKind)
{
    std::string text = kMatched;
    return text.replace(text.find("%KIND%"), 6, std::to_string(battleKind));
}

class PvpBattleMenuCodeTest : public PvpMenuTest {
protected:
    PvpBattleMenuCodeTest()
    {
        writeSceneFile(std::string("interface/scene/") + Menu::kFile, "CCBScenePvpRealTimeBattleMenu",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                       });
        writeScene(kCodeInput);
        writeStrings("\"CCBSCENEPVPREALTIMEBATTLEMENU_747_0\" = \"Type a code\";\n"
                     "\"CCBSCENEPVPREALTIMEBATTLEMENU_1046_0\" = \"Your code\";\n");
        loadSave(R"({"player": {"usrId": 10001, "rank": 42}})");
        PvpSocket::setOnline(false);
        PvpSetupManager* setup = PvpSetupManager::createInstance();
        setup->setIsAttackerSide(false);
        ConnectionStateManager::getinstance()->reset();
        http->answer("pvp/load/inputBattleCode",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "url": "127.0.0.1", "battle_code_enable": 1,
                         "matched_list": [7]})"));
        http->answer("pvp/load/getuserinfo",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "name": "Rin", "comment": "hi", "pvp_rank": 4,
                         "average_mon_level": 22, "leader_mon_step": 1})"));
    }
    ~PvpBattleMenuCodeTest() override
    {
        GameWebSocket::sharedManager()->setDelegate(nullptr);
        GameWebSocket::sharedManager()->setOpen(false);
        ConnectionStateManager::getinstance()->reset();
        PvpSetupManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        KvSettings::reset();
    }
    Menu* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Menu::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        ShellBridge::clearCalls();
        return runningAs<Menu>();
    }
    // The joiner's code typed and sent; the check reply handled.
    void typeCode(Menu* menu, const char* code)
    {
        menu->selectButton_(nullptr, kCodeInput, nullptr);
        ASSERT_NE(menu->getCodeInputDialog(), nullptr);
        DialogItemEditBoxObj* box = find<DialogItemEditBoxObj>(menu->getCodeInputDialog());
        ASSERT_NE(box, nullptr);
        box->setText(code);
        menu->pressedDialogButtonName("key_codeinput_search_rivals");
        host.tick(2);
        PvpSocket::injectOpen();
        PvpSocket::flush();
        host.tick();
    }
    // Every label text under the node, in tree order.
    static std::vector<std::string> labels(CCNode* node)
    {
        std::vector<std::string> out;
        if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
            out.push_back(label->getString());
        }
        for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
            for (const std::string& t : labels(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)))) {
                out.push_back(t);
            }
        }
        return out;
    }
    void receive(const std::string& json)
    {
        PvpSocket::injectMessage(json);
        PvpSocket::flush();
        host.tick(2);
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
    int sentCount(const char* path)
    {
        int n = 0;
        for (const FakeHttpSent& s : http->sent()) {
            n += FakeHttpTransport::pathMatches(s.url, path) ? 1 : 0;
        }
        return n;
    }
    template <class T>
    static T* find(CCNode* node)
    {
        if (auto* hit = dynamic_cast<T*>(node)) {
            return hit;
        }
        for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
            if (T* hit = find<T>(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)))) {
                return hit;
            }
        }
        return nullptr;
    }
};

TEST_F(PvpBattleMenuCodeTest, ATypedThreeDigitCodeGoesAsAnIntegerOverHttpAndAsEightDigitsOnTheChannel)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    typeCode(menu, "123");
    EXPECT_EQ(menu->getCodeInputDialog(), nullptr);
    const FakeHttpSent* sent = http->lastSent("pvp/load/inputBattleCode");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find("\"battle_code\":123"), std::string::npos) << sent->body;
    const std::vector<picojson::object> checks = emitted("checkbattlecode");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(JsonRead::str(checks[0], "battlecode"), "00000123");
    EXPECT_EQ(JsonRead::num(JsonRead::object(checks[0], "myinfo"), "userId"), 10001);
    EXPECT_EQ(GameWebSocket::sharedManager()->getHost(), "127.0.0.1");
}

TEST_F(PvpBattleMenuCodeTest, AnEmptyCodeShowsTheErrorAndSendsNothing)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    typeCode(menu, "");
    EXPECT_EQ(sentCount("pvp/load/inputBattleCode"), 0);
    ASSERT_NE(menu->getErrorDialog(), nullptr);
    EXPECT_EQ(itemText(menu->getErrorDialog(), "info_1"), "Type a code");
}

TEST_F(PvpBattleMenuCodeTest, AnEmptyOrLocalhostAddressConnectsNowhereAndRecords501)
{
    for (const char* address : {"", "localhost"}) {
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        ConnectionStateManager::getinstance()->reset();
        EXPECT_FALSE(menu->reconnectSock(address)) << address;
        EXPECT_TRUE(ShellBridge::callsTo("PvpUtil", "SocketIOConnect").empty()) << address;
        EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), 501);
    }
    KvSettings::set(KvSetting::ChannelFallbackHost, std::string("127.0.0.2"));
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->reconnectSock("localhost"));
    EXPECT_EQ(GameWebSocket::sharedManager()->getHost(), "127.0.0.2");
}

TEST_F(PvpBattleMenuCodeTest, TheFoundRivalsFirstMatchAndLimitLevelFollowTheRules)
{
    struct Case {
        const char* what;
        int battleKind;
        int campaignRewards;  // -1: no reward state
        const char* matchedList;
        bool firstMatch;
        int limitLevel;
    } cases[] = {
        {"a new rival, level sync 2", 102, -1, "[7]", true, 40},
        {"a rival met before, sync 1", 101, -1, "[20002]", false, 0},
        {"eleven rewards in progress, sync 0", 100, 11, "[7]", false, 0},
        {"ten rewards in progress", 100, 10, "[7]", true, 0},
    };
    for (const Case& c : cases) {
        PvpRewardManager::deleteInstance();
        if (c.campaignRewards >= 0) {
            PvpRewardManager::createInstance()->addRewardProcessingMap(2, c.campaignRewards);
        }
        http->answer("pvp/load/inputBattleCode",
                     FakeHttpAnswer::respond(std::string(R"({"result_code": 1, "url": "127.0.0.1",
                         "battle_code_enable": 1, "matched_list": )") + c.matchedList + "}"));
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        typeCode(menu, "55");
        http->clearSent();
        receive(matched(c.battleKind));
        const FakeHttpSent* info = http->lastSent("pvp/load/getuserinfo");
        ASSERT_NE(info, nullptr) << c.what;
        EXPECT_NE(info->body.find("\"battle_code\":55"), std::string::npos) << info->body;
        EXPECT_NE(info->body.find("\"viewer_id\":20002"), std::string::npos) << info->body;
        EXPECT_EQ(PvpSetupManager::getInstance()->getIsFirstMatch(), c.firstMatch) << c.what;
        EXPECT_EQ(menu->getRivalData().limitLevel, c.limitLevel) << c.what;
        EXPECT_FLOAT_EQ(PvpSetupManager::getInstance()->getTimerCounter(), 60.f);
    }
}

TEST_F(PvpBattleMenuCodeTest, TheRivalDialogThenTheRequestAndItsAcceptanceLeadToTheConfirmation)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    typeCode(menu, "55");
    receive(matched(102));
    ASSERT_NE(menu->getSearchDialog(), nullptr);
    EXPECT_EQ(menu->getRivalData().username, "Rin");
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    EXPECT_EQ(setup->battleKind, 1);
    EXPECT_EQ(setup->getLevelSyncFlag(), 2);
    EXPECT_EQ(setup->attackerUserInfo.name, "Rin");  // this side defends
    // A second match after the rival dialog is built is ignored.
    http->clearSent();
    receive(matched(100));
    EXPECT_EQ(sentCount("pvp/load/getuserinfo"), 0);
    EXPECT_EQ(setup->getLevelSyncFlag(), 2);

    menu->pressedDialogButtonName("key_search_ok");
    EXPECT_EQ(menu->getSearchDialog(), nullptr);
    const std::vector<picojson::object> requests = emitted("battlerequest");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(JsonRead::str(requests[0], "battlecode"), "55");
    const size_t stops = ShellBridge::callsTo("ProgressDialogUtil", "stopAnimating").size();
    receive(R"({"uri": "battlerequestaccepted", "battleTag": "tag-9"})");
    EXPECT_EQ(setup->getBattleTag(), "tag-9");
    EXPECT_EQ(ShellBridge::callsTo("ProgressDialogUtil", "stopAnimating").size(), stops + 1) << "the spinner stops";
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), kCodeInput);
}

TEST_F(PvpBattleMenuCodeTest, TheCodeDialogPadsTheCodeToTwelveCharacters)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->openDialogGetbattleCode("1234", 0);
    ASSERT_NE(menu->getCodeDialog(), nullptr);
    const std::vector<std::string> texts = labels(menu->getCodeDialog());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "        1234"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Your code"), texts.end());
}

TEST_F(PvpBattleMenuCodeTest, TheOptionDialogsRulesAndFriendsOnlyBoxSetTheSession)
{
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->selectButton_(nullptr, "OPEN_BATTLE_OPTION_SETTING", nullptr);
    ASSERT_NE(menu->getOptionDialog(), nullptr);
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    EXPECT_FLOAT_EQ(setup->getTimerCounter(), 30.f);
    EXPECT_EQ(setup->getLevelSyncFlag(), 0);
    EXPECT_TRUE(menu->getRuleToggle(0)->getCheck());
    EXPECT_FALSE(menu->getLevelCondition()->isSelectLv());
    for (int rule : {2, 1, 0, 2}) {
        menu->pressedDialogToggleBox(menu->getRuleToggle(rule)->getBox());
        EXPECT_EQ(setup->getLevelSyncFlag(), rule);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(menu->getRuleToggle(i)->getCheck(), i == rule) << rule;
        }
        EXPECT_EQ(menu->getLevelCondition()->isSelectLv(), rule == 2);
    }
    DialogItemCheckBox* box = menu->getFriendsOnlyBox();
    box->getBox()->setCheck(true);
    menu->pressedDialogCheckBox(box->getBox());
    EXPECT_TRUE(setup->getBlockNonFriend());
}

TEST_F(PvpBattleMenuCodeTest, TheHostsCodeIsAskedPublishedShownAndExpires)
{
    http->answer("pvp/load/getBattleCode",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "battle_code": "4321", "url": "127.0.0.1",
                     "friend_list": [3, 4], "matched_list": []})"));
    writeStrings("\"CCBSCENEPVPREALTIMEBATTLEMENU_2187_0\" = \"Expired\";\n");
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    PvpSetupManager::getInstance()->setIsAttackerSide(true);
    menu->selectButton_(nullptr, "OPEN_BATTLE_OPTION_SETTING", nullptr);
    menu->pressedDialogButtonName("DIALOG_BUTTON_START_SEARCH_FRIEND");
    EXPECT_EQ(menu->getOptionDialog(), nullptr);
    host.tick(2);
    const std::vector<picojson::object> published = emitted("requestbattlecode");
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(JsonRead::str(published[0], "battlecode"), "4321");
    EXPECT_EQ(JsonRead::array(published[0], "friendList").size(), 2u);
    PvpSocket::injectOpen();
    PvpSocket::flush();
    host.tick();
    receive(R"({"uri": "receivedbattlecode", "battlecode": "4321", "expiretime": 2, "expiredate": 0})");
    ASSERT_NE(menu->getCodeDialog(), nullptr);
    ASSERT_NE(menu->getFooter(), nullptr);
    EXPECT_EQ(menu->getFooter()->getMarqueeKey(), "MS_F_PVP_FRIEND_BATTLE_RECRUIT_WAIT");
    EXPECT_TRUE(menu->isVibrate());
    host.advance(1.0f);
    EXPECT_NE(menu->getCodeDialog(), nullptr);
    host.advance(1.5f);
    EXPECT_EQ(menu->getCodeDialog(), nullptr);
    ASSERT_NE(menu->getErrorDialog(), nullptr);
    EXPECT_EQ(itemText(menu->getErrorDialog(), "info_1"), "Expired");
}

// Back answers the first open dialog by its cancel (the option dialog, which has none, by the
// error dialog's OK): the dialog goes at once (the error dialog stays until the reload) and the
// menu reloads with the channel closed.
TEST_F(PvpBattleMenuCodeTest, BackAnswersTheOpenDialogByItsCancel)
{
    http->answer("pvp/load/getBattleCode",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "battle_code": "4321", "url": "127.0.0.1",
                     "friend_list": [], "matched_list": []})"));
    struct Case {
        const char* what;
        std::function<void(Menu*)> show;
        DialogObj* (Menu::*dialog)() const;
        bool closes = true;
    };
    auto option = [](Menu* menu) {
        PvpSetupManager::getInstance()->setIsAttackerSide(true);
        menu->selectButton_(nullptr, "OPEN_BATTLE_OPTION_SETTING", nullptr);
    };
    const std::vector<Case> cases = {
        {"code input", [](Menu* menu) { menu->selectButton_(nullptr, kCodeInput, nullptr); },
         &Menu::getCodeInputDialog},
        {"rival", [this](Menu* menu) {
             typeCode(menu, "55");
             receive(matched(102));
         },
         &Menu::getSearchDialog},
        {"code shown", [this, option](Menu* menu) {
             option(menu);
             menu->pressedDialogButtonName("DIALOG_BUTTON_START_SEARCH_FRIEND");
             host.tick(2);
             PvpSocket::injectOpen();
             PvpSocket::flush();
             host.tick();
             receive(R"({"uri": "receivedbattlecode", "battlecode": "4321", "expiretime": 600, "expiredate": 0})");
         },
         &Menu::getCodeDialog},
        {"error", [](Menu* menu) { menu->openDialogError("x"); }, &Menu::getErrorDialog,
         false},
        {"option", option, &Menu::getOptionDialog},
    };
    for (const Case& c : cases) {
        Menu* menu = open();
        ASSERT_NE(menu, nullptr) << c.what;
        c.show(menu);
        ASSERT_NE((menu->*c.dialog)(), nullptr) << c.what;
        ConnectionStateManager::getinstance()->setNodeErrCode(503);
        menu->keyBackClicked();
        if (c.closes) {
            EXPECT_EQ((menu->*c.dialog)(), nullptr) << c.what;
        }
        EXPECT_EQ(ConnectionStateManager::getinstance()->getNodeErrCode(), 0) << c.what << ": the channel ended";
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), Menu::kFile) << c.what;
    }
}

// A channel failure is reported before the code's expiry in the same frame.
TEST_F(PvpBattleMenuCodeTest, AChannelFailureIsShownBeforeTheCodesExpiry)
{
    http->answer("pvp/load/getBattleCode",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "battle_code": "4321", "url": "127.0.0.1",
                     "friend_list": [], "matched_list": []})"));
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    PvpSetupManager::getInstance()->setIsAttackerSide(true);
    menu->selectButton_(nullptr, "OPEN_BATTLE_OPTION_SETTING", nullptr);
    menu->pressedDialogButtonName("DIALOG_BUTTON_START_SEARCH_FRIEND");
    host.tick(2);
    PvpSocket::injectOpen();
    PvpSocket::flush();
    host.tick();
    receive(R"({"uri": "receivedbattlecode", "battlecode": "4321", "expiretime": 1, "expiredate": 0})");
    ASSERT_NE(menu->getCodeDialog(), nullptr);
    ConnectionStateManager::getinstance()->setErrorDiaWithCode(503);
    host.tick(1, 1.5f);  // one frame past the code's validity
    EXPECT_TRUE(menu->isConnectionErrorDialogOpen());
    EXPECT_EQ(menu->getErrorDialog(), nullptr) << "the expiry waits for a frame with no failure";
}

// The host's entry sets what the road needs for the confirmation's hand-shake: style 2, and the
// side by the role; with another scene on screen it opens nothing.
TEST_F(PvpBattleMenuCodeTest, TheHostsEntryOpensTheDialogOfTheRoleWithStyleTwoAndTheSide)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    for (bool recruit : {true, false}) {
        Menu* menu = open();
        ASSERT_NE(menu, nullptr);
        setup->setBattleStyle(1);
        setup->setIsAttackerSide(!recruit);
        EXPECT_TRUE(Menu::openCodeDialogFromHost(recruit)) << recruit;
        EXPECT_EQ(menu->getOptionDialog() != nullptr, recruit);
        EXPECT_EQ(menu->getCodeInputDialog() != nullptr, !recruit);
        EXPECT_EQ(setup->getBattleStyle(), 2);
        EXPECT_EQ(setup->getIsAttackerSide(), recruit);
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(kCodeInput, nullptr, nullptr);
    host.advance(0.5f);
    setup->setBattleStyle(1);
    EXPECT_FALSE(Menu::openCodeDialogFromHost(true));
    EXPECT_EQ(setup->getBattleStyle(), 1);
}

TEST_F(PvpBattleMenuCodeTest, AShareLaunchesOnlyWithAPrefixAndItsReturnAsksForAFreshCode)
{
    const char* const signature = "(Ljava/lang/String;Ljava/lang/String;)Z";
    ShellBridge::registerStatic("WebViewUtil", "urlScheme", signature,
                                [](const shell::JArgs&) { return shell::JValue::ofBool(true); });
    Menu* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->pressedDialogButtonName("_button_inviteCodeLine");
    EXPECT_TRUE(ShellBridge::callsTo("WebViewUtil", "urlScheme").empty());
    EXPECT_FALSE(menu->isLeftForShare());
    menu->onApplicationResume();
    EXPECT_EQ(sentCount("pvp/load/getBattleCode"), 0);

    KvSettings::set(KvSetting::ShareTweetPrefix, std::string("https://share.invalid/intent/tweet?text="));
    menu->pressedDialogButtonName("_button_inviteCodeTwitter");
    const std::vector<shell::ShellCall> calls = ShellBridge::callsTo("WebViewUtil", "urlScheme");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].asString(), "https://share.invalid/intent/tweet?text=");
    EXPECT_TRUE(menu->isLeftForShare());
    menu->onApplicationResume();
    EXPECT_FALSE(menu->isLeftForShare());
    EXPECT_EQ(sentCount("pvp/load/getBattleCode"), 1);
}

} // namespace
} // namespace ccb_test
