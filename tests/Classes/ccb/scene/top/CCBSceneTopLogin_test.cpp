// The title scene with publisher login: its entry, the server-address and token-check
// replies, the tap to start, the back key, the shell's login callbacks and the stored token.

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <algorithm>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneBoot.h"
#include "ccb/scene/top/CCBSceneTopLogin.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCUserDefault.h"
#include "shell/EntryPoints.h"
#include "shell/PublisherSdk.h"
#include "shell/ShellBridge.h"
#include "common/GameApplication.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kServerOk = R"({"result_code": 1, "zep_env": 0, "server": 0})";

SceneNode loginButtonNode(const char* member, int tag, float x)
{
    return SceneNode("CCControlButton")
        .member(kSceneTargetDocumentRoot, member)
        .set("tag", SceneValue::integer(tag))
        .set("position", SceneValue::position(x, 20))
        .set("preferedSize", SceneValue::size(60, 30))
        .set("ccControl", SceneValue::blockCCControl("pressedLogin:", kSceneTargetDocumentRoot, CCControlEventTouchUpInside));
}

class TitleTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter title("CCBSceneTopLogin");
        title.addSequence("SceneIn", 0.5f);
        title.addSequence("SceneOut", 0.5f);
        title.autoplay("SceneIn");
        SceneNode& root = title.root();
        root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbUserId"));
        root.add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbAppliVersion"));
        root.add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbTouchStart"));
        root.add(SceneNode("CCNode")
                     .member(kSceneTargetDocumentRoot, "_ccloginNode0")
                     .set("position", SceneValue::position(0, 100))
                     .add(loginButtonNode("_ccMornetLogin", 0, 60)));
        root.add(SceneNode("CCNode")
                     .member(kSceneTargetDocumentRoot, "_ccloginNode1")
                     .set("position", SceneValue::position(0, 200))
                     .add(loginButtonNode("_ccfacebookLogin", 1, 160)));
        root.add(SceneNode("CCNode")
                     .member(kSceneTargetDocumentRoot, "_ccloginNode2")
                     .add(loginButtonNode("_ccguestLogin", 2, 260)));
        for (auto icon : {std::make_pair("_ccbMenuIcon", 50.f), std::make_pair("_ccbMenuIcon2", 270.f)}) {
            root.add(SceneNode("CCControlButton")
                         .member(kSceneTargetDocumentRoot, icon.first)
                         .set("position", SceneValue::position(icon.second, 50))
                         .set("preferedSize", SceneValue::size(40, 40)));
        }
        std::vector<unsigned char> bytes = title.bytes();
        res.write("interface/scene/CCBSceneTopLogin.ccbi", std::string(bytes.begin(), bytes.end()));
        SceneFileWriter boot("CCBSceneBoot");
        bytes = boot.bytes();
        res.write("interface/scene/CCBSceneBoot.ccbi", std::string(bytes.begin(), bytes.end()));
        CCBSceneTopLogin::login_m_initializeSound = true;  // no download bank here
        http->answer("checkserver/get_server_addr", FakeHttpAnswer::respond(kServerOk));
        http->answer("alliance/zep_api/login", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }

    CCBSceneTopLogin* open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneTopLogin.ccbi"), "SceneIn", nullptr);
        EXPECT_NE(scene, nullptr);
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(scene);
            host.tick();
        } else {
            host.runScene(scene);
        }
        return title();
    }
    CCBSceneTopLogin* title() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<CCBSceneTopLogin*>(scene->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    // The title's children in the order the file lists them.
    enum Child { kUserId, kVersion, kTouchStart, kGroup0, kGroup1, kGroup2, kMenuIcon, kMenuIcon2 };
    CCNode* child(Child index) const { return static_cast<CCNode*>(title()->getChildren()->objectAtIndex(index)); }
    CCControlButton* loginButton(int group) const
    {
        return static_cast<CCControlButton*>(child(static_cast<Child>(kGroup0 + group))->getChildren()->objectAtIndex(0));
    }
    // Lets the requests and their replies run.
    void answer()
    {
        for (int i = 0; i < 4; ++i) {
            http.deliver();
            host.tick();
        }
    }
    bool loginGroupShown(int group) const { return child(static_cast<Child>(kGroup0 + group))->isVisible(); }
    void tap(float x, float y)
    {
        TouchInput::began(7, CCPoint(x, y));
        TouchInput::ended(7, CCPoint(x, y));
    }
    size_t sentTo(const std::string& path)
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            n += sent.url.find(path) != std::string::npos;
        }
        return n;
    }
};

TEST(TitleTexts, TheUserIdIsPaddedToNineCharactersInGroupsOfThree)
{
    const struct {
        const char* id;
        const char* shown;
    } cases[] = {{"42", "ID:000 000 042"}, {"123456789", "ID:123 456 789"}, {"1234567890", "ID:123 456 789"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCBSceneTopLogin::getUsrIdFormat(c.id), c.shown) << c.id;
    }
    EXPECT_EQ(CCBSceneTopLogin::getAppliVersionFormat("1.2"), "Version 1.2");
}


TEST_F(TitleTest, EntryShowsTheStoredIdHidesTheLoginGroupsAndAsksForTheServerAddress)
{
    KvCommon::setUserId("42");
    KvCommon::setParamVersion("3.1");
    open();
    auto* id = static_cast<CCLabelBMFont*>(child(kUserId));
    EXPECT_TRUE(id->isVisible());
    EXPECT_EQ(std::string(id->getString()), "ID:000 000 042");
    EXPECT_FALSE(child(kVersion)->isVisible()) << "the version stays hidden";
    EXPECT_FALSE(child(kTouchStart)->isVisible());
    for (int group = 0; group < 3; ++group) {
        EXPECT_FALSE(loginGroupShown(group)) << group;
    }
    EXPECT_FLOAT_EQ(child(kGroup0)->getPositionY(), 80.f);
    EXPECT_FLOAT_EQ(child(kGroup1)->getPositionY(), 180.f);
    EXPECT_FALSE(loginButton(0)->isEnabled());
    EXPECT_EQ(sentTo("checkserver/get_server_addr"), 1u);
    EXPECT_EQ(CCBSceneTopLogin::sharedInstance(), title());
    answer();
    EXPECT_TRUE(loginButton(0)->isEnabled());
}

TEST_F(TitleTest, NoStoredIdHidesTheIdLabel)
{
    open();
    EXPECT_FALSE(child(kUserId)->isVisible());
}

TEST_F(TitleTest, ThePublisherEnvironmentFollowsZepEnv)
{
    const struct {
        int env;
        int sandbox;
        int production;
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 0, 0}};
    for (const auto& c : cases) {
        shell::ShellBridge::clearCalls();
        http->answer("checkserver/get_server_addr",
                     FakeHttpAnswer::respond(R"({"result_code": 1, "server": 0, "zep_env": )" +
                                             std::to_string(c.env) + "}"));
        open();
        answer();
        size_t sandbox = 0, production = 0;
        for (const shell::ShellCall& call : shell::ShellBridge::calls()) {
            sandbox += call.method == "setSandboxEnvironment";
            production += call.method == "setProductionEnviroment";
        }
        EXPECT_EQ(sandbox, static_cast<size_t>(c.sandbox)) << c.env;
        EXPECT_EQ(production, static_cast<size_t>(c.production)) << c.env;
        EXPECT_EQ(KvCommon::getZepEnv(), c.env);
    }
}

TEST_F(TitleTest, AnEmptyTokenShowsTheLoginGroupsWithoutATokenCheck)
{
    shell::PublisherSdk::state().loginToken = "";
    open();
    answer();
    EXPECT_EQ(sentTo("alliance/zep_api/login"), 0u);
    EXPECT_TRUE(loginGroupShown(0));
    EXPECT_TRUE(loginGroupShown(1));
    EXPECT_FALSE(loginGroupShown(2));
}

TEST_F(TitleTest, ARejectedTokenShowsTheLoginGroupsWithoutADialogAndALaterLoginGoesOn)
{
    shell::PublisherSdk::state().loginToken = "old-token";
    http->answer("alliance/zep_api/login", FakeHttpAnswer::respond(R"({"result_code": 4})"));
    CCUserDefault::sharedUserDefault()->setStringForKey("iToken", "x");
    open();
    answer();
    settle();
    EXPECT_TRUE(loginGroupShown(0));
    EXPECT_TRUE(loginGroupShown(1));
    EXPECT_FALSE(loginGroupShown(2));
    EXPECT_TRUE(openDialogs(host.director()->getRunningScene()).empty());
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("iToken", "unset"), "");

    loginButton(0)->sendActionsForControlEvents(CCControlEventTouchUpInside);
    size_t logins = 0;
    for (const shell::ShellCall& call : shell::ShellBridge::calls()) {
        logins += call.method == "mornetLogin";
    }
    EXPECT_EQ(logins, 1u);
    CCBSceneTopLogin::GoNextScene();
    host.tick();
    CCScene* running = host.director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<CCBSceneBoot*>(running->getChildren()->objectAtIndex(0)), nullptr);
    EXPECT_EQ(CCBSceneTopLogin::sharedInstance(), nullptr) << "the title left the screen";
}

TEST_F(TitleTest, TheTokenTravelsPercentEncodedAsOneValue)
{
    shell::PublisherSdk::state().loginToken = "a&b=c+d";
    open();
    answer();
    const FakeHttpSent* check = http->lastSent("alliance/zep_api/login");
    ASSERT_NE(check, nullptr);
    EXPECT_NE(check->url.find("login?access_token=a%26b%3Dc%2Bd"), std::string::npos) << check->url;
}

TEST_F(TitleTest, TapsStartTheGameOnlyOnceTheTokenIsAcceptedAndOnlyOnce)
{
    shell::PublisherSdk::state().loginToken = "token";
    http->hold(true);
    open();
    tap(160, 300);
    EXPECT_FALSE(title()->isLeaving()) << "no tap before the token check";
    http->hold(false);
    http->releaseAll();
    answer();
    EXPECT_TRUE(child(kTouchStart)->isVisible());
    sounds.clear();
    tap(160, 300);
    EXPECT_TRUE(title()->isLeaving());
    tap(160, 300);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00002"});
    host.advance(0.05f);
    EXPECT_NE(title(), nullptr) << "still the title 0.05 s after the tap";
    host.advance(0.1f);
    CCScene* running = host.director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<CCBSceneBoot*>(running->getChildren()->objectAtIndex(0)), nullptr);
    const std::vector<std::string>& history = CCBSceneManager::sharedCCBSceneManager()->getHistory();
    EXPECT_EQ(std::count(history.begin(), history.end(), "CCBSceneBoot.ccbi"), 1);
}

TEST_F(TitleTest, TheMenuIconsKeepTheirTapsOnlyWhileATopMessageExists)
{
    shell::PublisherSdk::state().loginToken = "token";
    const struct {
        const char* message;
        float x;
        bool starts;
    } cases[] = {
        {"", 50, true}, {"news", 50, false}, {"news", 270 + 20, false}, {"news", 50 + 21, true},
    };
    for (const auto& c : cases) {
        KvSaveDataManager::sharedSaveDataManager()->getSaveTopMessage().top_message_future_development = c.message;
        open();
        answer();
        tap(c.x, 50);
        EXPECT_EQ(title()->isLeaving(), c.starts) << "'" << c.message << "' at " << c.x;
    }
}

TEST_F(TitleTest, TheBackKeyWaitsTwoSeconds)
{
    open();
    auto confirms = [] {
        size_t n = 0;
        for (const shell::ShellCall& call : shell::ShellBridge::calls()) {
            n += call.method == "confirmFinishApplication";
        }
        return n;
    };
    TouchInput::pressBack();
    host.advance(1.9f);
    TouchInput::pressBack();
    EXPECT_EQ(confirms(), 0u);
    host.advance(0.2f);
    TouchInput::pressBack();
    EXPECT_EQ(confirms(), 1u);
}

TEST_F(TitleTest, ATransferFailureRetriesTheServerAddressThroughTheErrorDialog)
{
    http->answerOnce("checkserver/get_server_addr", FakeHttpAnswer::failure());
    open();
    answer();
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(host.director()->getRunningScene());
    ASSERT_EQ(dialogs.size(), 1u);
    pressButton(dialogs.back(), "http_errdig_ok");
    answer();
    EXPECT_EQ(sentTo("checkserver/get_server_addr"), 2u);
    EXPECT_TRUE(loginButton(0)->isEnabled());
}

TEST_F(TitleTest, LoginResultsFromTheShellNeedNoTitleExceptLoginFailed)
{
    GameApplication::registerEntryPoints();
    KvSettings::set(KvSetting::UserIdCryptKey, std::string("Kq7vR2mXw9Lp4TzB"));
    shell::PublisherSdk::fireSetLoginButtonsTouchEnabled();
    shell::PublisherSdk::fireSaveLoginData("secret&token", 3);
    host.tick();  // no title on screen: the failure is dropped, the data kept

    CCUserDefault* settings = CCUserDefault::sharedUserDefault();
    const std::string stored = settings->getStringForKey("aToken");
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    EXPECT_EQ(settings->getIntegerForKey("aPlatformENum"), 3);
    std::string bytes(stored.size(), '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(&bytes[0]),
                            reinterpret_cast<const unsigned char*>(stored.data()), static_cast<int>(stored.size()));
    ASSERT_GT(n, 16);
    const size_t padding = stored.size() - stored.find_last_not_of('=') - 1;
    bytes.resize(static_cast<size_t>(n) - padding);
    unsigned len = 0;
    auto plain = KvCommon::AES128Decode(reinterpret_cast<const unsigned char*>(bytes.data()) + 16,
                                        static_cast<unsigned>(bytes.size() - 16), "Kq7vR2mXw9Lp4TzB",
                                        bytes.substr(0, 16).c_str(), &len);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(plain.get()), len), "secret&token");

    open();
    answer();
    shell::PublisherSdk::state().loginToken = "";
    loginButton(0)->setEnabled(false);
    loginButton(0)->setVisible(false);
    shell::PublisherSdk::fireSetLoginButtonsTouchEnabled();
    host.tick();
    EXPECT_TRUE(loginButton(0)->isEnabled());
    EXPECT_TRUE(loginButton(0)->isVisible());
}

} // namespace
} // namespace ccb_test
