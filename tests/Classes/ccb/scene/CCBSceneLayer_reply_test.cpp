// The scene base's reply check: every result code of its table, the dialog it opens with its
// buttons, and the route each button takes.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scenebase/SceneServices.h"
#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"
#include "platform/android/BrowserLauncher.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;

class SceneReplyTest : public SceneTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"CCBSceneQuest.ccbi", "CCBSceneLoading.ccbi", "CCBSceneTop.ccbi",
                                 "CCBSceneFriendsSearch.ccbi", "CCBSceneMyPage.ccbi", "CCBSceneAssetsDownload.ccbi",
                                 "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"}) {
            writeScene(name);
        }
        scene = runScene("CCBSceneQuest.ccbi");
        ASSERT_NE(scene, nullptr);
        scene->retain();
        receiver = new Receiver();
        receiver->scene = scene;
    }
    void TearDown() override
    {
        scene->release();
        receiver->release();
    }

    // The check of a reply built from the body, as a scene's completion runs it.
    bool check(const std::string& body, int mode = kCheckModeNormal)
    {
        scene->replyCodes.clear();
        scene->checkResults.clear();
        http->answerOnce("load", body.empty() ? FakeHttpAnswer::failure() : FakeHttpAnswer::respond(body));
        receiver->mode = mode;
        scene->httpRequest("load", nullptr, receiver, callfuncND_selector(Receiver::onReply));
        http.deliver();
        host.tick();
        settle();
        EXPECT_EQ(receiver->results.size(), 1u);
        bool stop = !receiver->results.empty() && receiver->results.back();
        receiver->results.clear();
        return stop;
    }
    std::vector<std::string> shownButtons()
    {
        std::vector<DialogObj*> open = openDialogs(scene);
        return open.empty() ? std::vector<std::string>() : buttonNames(open.back());
    }
    std::vector<std::string> launched()
    {
        return shell::ShellBridge::textsPassedTo("WebViewUtil", "launchUrl");
    }

    // The completion of the requests: the scene's check in the mode.
    class Receiver : public CCObject {
    public:
        void onReply(CCNode*, void* response)
        {
            KvHttpResponseData data(static_cast<CCHttpResponse*>(response));
            results.push_back(scene->checkResponseErrorMode(&data, mode));
        }
        TestScene* scene = nullptr;
        int mode = kCheckModeNormal;
        std::vector<bool> results;
    };

    TestScene* scene = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(SceneReplyTest, CodesThatPassOrStopSilentlyOpenNoDialog)
{
    const struct {
        std::string body;
        int mode;
        bool stop;
    } cases[] = {
        {R"({"result_code": 1})", kCheckModeNormal, false},
        {R"({"result_code": 1, "hashcode": "0123abcd"})", kCheckModeNormal, false},
        {R"({"result_code": 25})", kCheckModeNormal, false}, {R"({"result_code": 39})", kCheckModeNormal, false},
        {R"({"result_code": 45})", kCheckModeNormal, false}, {R"({"result_code": 46})", kCheckModeNormal, false},
        {R"({"result_code": 47})", kCheckModeNormal, false}, {R"({"result_code": 48})", kCheckModeNormal, false},
        {R"({"result_code": 64})", kCheckModeNormal, false}, {R"({"result_code": 65})", kCheckModeNormal, false},
        {R"({"result_code": 50})", kCheckModeAfterQuest, false},
        {R"({"result_code": 6})", kCheckModeNormal, true},   {R"({"result_code": 9})", kCheckModeNormal, true},
        {R"({"result_code": 75})", kCheckModeNormal, true},  {R"({"result_code": 76})", kCheckModeNormal, true},
        {R"({"result_code": 77})", kCheckModeNormal, true},  {R"({"result_code": 78})", kCheckModeNormal, true},
    };
    for (const auto& c : cases) {
        sounds.clear();
        EXPECT_EQ(check(c.body, c.mode), c.stop) << c.body;
        EXPECT_TRUE(openDialogs(scene).empty()) << c.body;
        EXPECT_TRUE(sounds.empty()) << c.body;
    }
    scene->handles35 = true;
    EXPECT_FALSE(check(R"({"result_code": 35})")) << "a scene that takes 35 itself gets it back";
}

TEST_F(SceneReplyTest, EachErrorCodeOpensItsDialogAndEachButtonTakesItsRoute)
{
    const char* const site = GAME_WEB_SITE_URL;
    const struct {
        std::string body;
        int mode;
        std::vector<std::string> buttons;
        std::string press;
        std::string sceneAfter;  // the scene running after the press
        bool reset;              // the running dungeon and battle reset first
        std::string browser;     // the page opened, if any
    } cases[] = {
        {"", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {"not json", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {R"({"result_code": 0})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {R"({"result_code": 2})", kCheckModeNormal, {"http_appupddig_ok"}, "http_appupddig_ok", "CCBSceneQuest.ccbi",
         false, site},
        {R"({"result_code": 3})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneLoading.ccbi", true, ""},
        {R"({"result_code": 20})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneLoading.ccbi", true,
         ""},
        {R"({"result_code": 35})", kCheckModeNormal, {"friendsearch_dialog_ok"}, "friendsearch_dialog_ok",
         "CCBSceneFriendsSearch.ccbi", false, ""},
        {R"({"result_code": 40, "maintenance_end_time": "12:00", "maintenance_announce_link": "http://news/1"})",
         kCheckModeNormal, {"http_maintenance_dialog_ok", "http_maintenance_dialog_announce"},
         "http_maintenance_dialog_ok", "CCBSceneTop.ccbi", true, site},
        {R"({"result_code": 40, "maintenance_end_time": "12:00", "maintenance_announce_link": "http://news/1"})",
         kCheckModeNormal, {"http_maintenance_dialog_ok", "http_maintenance_dialog_announce"},
         "http_maintenance_dialog_announce", "CCBSceneTop.ccbi", true, "http://news/1"},
        {R"({"result_code": 42})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {R"({"result_code": 43})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {R"({"result_code": 50})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {R"({"result_code": 51})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {R"({"result_code": 104})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false,
         ""},
        {R"({"result_code": 82})", kCheckModeNormal, {"http_maintedig_ok"}, "http_maintedig_ok", "CCBSceneTop.ccbi",
         true, ""},
        {R"({"result_code": 88})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {R"({"result_code": 99})", kCheckModeNormal, {"http_errdig_ok"}, "http_errdig_ok", "CCBSceneQuest.ccbi", false, ""},
        {R"({"result_code": 0})", kCheckModePvp, {"http_pvp_errdig_ok"}, "http_pvp_errdig_ok", "CCBSceneMyPage.ccbi",
         false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body + " then " + c.press);
        if (!runningScene() || runningScene()->getSceneName() != "CCBSceneQuest.ccbi") {
            scene->release();
            CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuest.ccbi", nullptr, nullptr);
            host.tick();
            scene = runningScene();
            scene->retain();
            receiver->scene = scene;
        }
        sounds.clear();
        dungeonResets = 0;
        shell::ShellBridge::clearCalls();
        EXPECT_TRUE(check(c.body, c.mode));
        EXPECT_EQ(sounds, (std::vector<std::string>{"se_00013"}));
        EXPECT_EQ(shownButtons(), c.buttons);
        pressButton(openDialogs(scene).back(), c.press);
        host.tick();
        settle();
        ASSERT_NE(runningScene(), nullptr);
        EXPECT_EQ(runningScene()->getSceneName(), c.sceneAfter);
        EXPECT_EQ(dungeonResets, c.reset ? 1 : 0);
        EXPECT_EQ(launched(), c.browser.empty() ? std::vector<std::string>() : std::vector<std::string>{c.browser});
        if (c.sceneAfter == "CCBSceneQuest.ccbi") {
            // The update is needed to go on: its dialog stays.
            EXPECT_EQ(openDialogs(scene).empty(), c.press != "http_appupddig_ok");
        }
    }
}

TEST_F(SceneReplyTest, ReauthenticationMarksTheNextSessionHeader)
{
    KvCommon::reauth_flg = 0;
    EXPECT_TRUE(check(R"({"result_code": 82})"));
    EXPECT_EQ(KvCommon::reauth_flg, 1);
}

TEST_F(SceneReplyTest, TheSilentTestAndTheCheckedNameReadTheReplyOnly)
{
    const struct {
        std::string body;
        bool error;
        std::string checked;
    } cases[] = {
        {"", true, ""},
        {R"({"result_code": 0})", true, ""},
        {R"({"result_code": 1, "checked": "Ann"})", false, ""},
        {R"({"result_code": 42, "checked": "A**"})", false, "A**"},
        {R"({"result_code": 67, "checked": "Bo"})", false, "Bo"},
        {R"({"result_code": 68, "checked": "Cy"})", false, "Cy"},
        {R"({"result_code": 99, "checked": "x"})", false, ""},
    };
    struct Probe : CCObject {
        void onReply(CCNode*, void* response)
        {
            KvHttpResponseData data(static_cast<CCHttpResponse*>(response));
            error = scene->isResponseError(&data);
            checked = scene->getCheckedName(&data);
        }
        TestScene* scene = nullptr;
        bool error = false;
        std::string checked;
    };
    auto* probe = new Probe();
    probe->scene = scene;
    for (const auto& c : cases) {
        http->answerOnce("load", c.body.empty() ? FakeHttpAnswer::failure() : FakeHttpAnswer::respond(c.body));
        scene->httpRequest("load", nullptr, probe, callfuncND_selector(Probe::onReply));
        http.deliver();
        EXPECT_EQ(probe->error, c.error) << c.body;
        EXPECT_EQ(probe->checked, c.checked) << c.body;
    }
    EXPECT_TRUE(openDialogs(scene).empty()) << "the silent test shows nothing";
    probe->release();
}

} // namespace
} // namespace ccb_test
