// The scene manager: scene changes through the out timeline, parameters and previous names,
// the history of 20, the ticks every scene gets, pushes, and what a replaced scene leaves.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "common/MyStoreHandler.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "platform/android/AndroidPay.h"
#include "platform/android/MyStoreHandler_android.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;

// A scene that buys through both payment routes.
class PurchasingScene : public TestScene, public AndroidPay::Receiver, public MyStoreHandler {
public:
    CREATE_FUNC(PurchasingScene);
    void callbackFunc(int result) override { results.push_back(result); }
    std::vector<int> results;
};
CCB_DECLARE_LOADER(PurchasingSceneLoader, PurchasingScene, engine::CCLayerLoader);

class SceneManagerTest : public SceneTest {
protected:
    CCBSceneManager* manager() { return CCBSceneManager::sharedCCBSceneManager(); }
    // The timelines started on the root of the running scene, in order.
    std::vector<std::string> timelinesRunOn(TestScene* scene)
    {
        std::vector<std::string> names;
        for (const TimelineRunRecord& run : CCBAnimationManager::recordedRuns()) {
            if (run.rootId == scene->m_uID) {
                names.push_back(run.name);
            }
        }
        return names;
    }
};

TEST_F(SceneManagerTest, ASceneChangePlaysSceneOutAndOnlyThenOpensTheNextWithItsTimelineAndParameter)
{
    writeScene("CCBSceneMyPage.ccbi");
    writeScene("CCBSceneQuest.ccbi");
    TestScene* first = runScene("CCBSceneMyPage.ccbi");
    ASSERT_NE(first, nullptr);
    CCInteger* parameter = CCInteger::create(1234);
    parameter->retain();

    first->leaveFor("CCBSceneQuest.ccbi", "SceneInQuest", parameter);
    host.advance(0.3f);
    EXPECT_EQ(runningScene(), first) << "the out timeline has not ended yet";
    finishTimeline(first, "SceneOut");
    host.tick();
    TestScene* next = runningScene();
    ASSERT_NE(next, first);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getSceneName(), "CCBSceneQuest.ccbi");
    EXPECT_EQ(next->getPrevSceneName(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(next->getSceneParameter(), parameter);
    CCBAnimationManager::clearRecords();
    // The scene file's "SceneInQuest" is unknown to it: the asked timeline is what runs.
    next->onExit();
    next->onEnter();
    EXPECT_EQ(timelinesRunOn(next), (std::vector<std::string>{"SceneInQuest"}));
    parameter->release();
}

TEST_F(SceneManagerTest, TheOpeningTimelineRunsAndWithoutOneTheFilesOwnStartGoesOn)
{
    writeScene("CCBSceneTest.ccbi");
    CCBAnimationManager::clearRecords();
    TestScene* scene = runScene("CCBSceneTest.ccbi", "SceneOut");
    EXPECT_EQ(timelinesRunOn(scene), (std::vector<std::string>{"SceneOut"}));

    CCBAnimationManager::clearRecords();
    manager()->openScene("CCBSceneTest.ccbi", "", nullptr);
    host.tick();
    EXPECT_TRUE(timelinesRunOn(runningScene()).empty()) << "no name: nothing but the file's own autoplay";
}

TEST_F(SceneManagerTest, TheHistoryKeepsTwentyNamesAndRecognisesAStepBack)
{
    const struct {
        std::vector<std::string> opened;
        std::vector<std::string> history;
    } cases[] = {
        {{"A", "B"}, {"A", "B"}},
        {{"A", "B", "A"}, {"A", "B", "A"}},            // fewer than three names: no step back
        {{"A", "B", "C", "B"}, {"A", "B"}},            // the second-last again: a step back
        {{"A", "B", "C", "D", "C", "B"}, {"A", "B"}},  // two steps back
        {{"A", "B", "C", "B", "A"}, {"A", "B", "A"}},  // back to two names: forward again
        {{"A", "B", "C", "C"}, {"A", "B", "C", "C"}},  // the same scene again is no step back
    };
    for (const auto& c : cases) {
        manager()->reset();
        for (const std::string& name : c.opened) {
            writeScene(name + ".ccbi");
            manager()->openScene((name + ".ccbi").c_str(), nullptr, nullptr);
            host.tick();
        }
        std::vector<std::string> expected;
        for (const std::string& name : c.history) {
            expected.push_back(name + ".ccbi");
        }
        EXPECT_EQ(manager()->getHistory(), expected) << c.opened.size() << " scenes opened";
    }
    manager()->reset();
    for (int i = 0; i < 25; ++i) {
        std::string name = "S" + std::to_string(i) + ".ccbi";
        writeScene(name);
        manager()->openScene(name.c_str(), nullptr, nullptr);
        host.tick();
    }
    ASSERT_EQ(manager()->getHistory().size(), 20u);
    EXPECT_EQ(manager()->getHistory().front(), "S5.ccbi") << "the oldest names go";
}

TEST_F(SceneManagerTest, SceneFilePathsJoinTheSceneFolderUnlessTheNameHasIt)
{
    const struct {
        const char* name;
        const char* path;
    } cases[] = {{"CCBSceneQuest.ccbi", "interface/scene/CCBSceneQuest.ccbi"},
                 {"pvp/CCBScenePvpTrialMenu.ccbi", "interface/scene/pvp/CCBScenePvpTrialMenu.ccbi"},
                 {"interface/scene/CCBScenePowerUpStage.ccbi", "interface/scene/CCBScenePowerUpStage.ccbi"},
                 {"CCBSceneEmpty", "interface/scene/CCBSceneEmpty"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(manager()->getSceneFilePath(c.name), c.path);
    }
}

TEST_F(SceneManagerTest, EverySceneGetsTheSoundTickAndAllButTheAssetDownloadTheWatchdog)
{
    writeScene("CCBSceneQuest.ccbi");
    writeScene("CCBSceneAssetsDownload.ccbi");
    http->hold(true);
    for (const char* name : {"CCBSceneQuest.ccbi", "CCBSceneAssetsDownload.ccbi"}) {
        manager()->openScene(name, nullptr, nullptr);
        host.tick();
        TestScene* scene = runningScene();
        ASSERT_EQ(scene->getSceneName(), name);
        soundTicks = 0;
        shell::ShellBridge::clearCalls();
        scene->httpRequest("load", nullptr, scene, callfuncND_selector(TestScene::onReply));
        host.advance(1.f);
        EXPECT_NEAR(soundTicks, 50, 2) << name << ": every 0.02 s";
        host.advance(0.5f);
        bool watched = !shell::ShellBridge::callsTo("ProgressDialogUtil", "startAnimating").empty();
        EXPECT_EQ(watched, std::string(name) != "CCBSceneAssetsDownload.ccbi") << name;
        EXPECT_EQ(scene->isConnectionDialogDisplay(), watched) << name << ": the start callback came";
        http->releaseAll();
        http.deliver();
    }
}

TEST_F(SceneManagerTest, TheLastSceneAskedForInAFrameWinsAndLeavesTheOnlyTrace)
{
    writeScene("CCBSceneTop.ccbi");
    writeScene("CCBSceneMyPage.ccbi");
    writeScene("CCBSceneQuest.ccbi");
    runScene("CCBSceneTop.ccbi");
    manager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
    manager()->openScene("CCBSceneQuest.ccbi", "SceneIn", nullptr);
    host.tick();
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneQuest.ccbi");
    EXPECT_EQ(runningScene()->getPrevSceneName(), "CCBSceneTop.ccbi");
    EXPECT_EQ(manager()->getHistory(), (std::vector<std::string>{"CCBSceneTop.ccbi", "CCBSceneQuest.ccbi"}));
}

TEST_F(SceneManagerTest, APushedSceneLeavesTheOneBelowWhichLearnsItAsPreviousAfterThePop)
{
    writeScene("CCBSceneMonsterList.ccbi");
    writeScene("CCBSceneStatus.ccbi");
    TestScene* below = runScene("CCBSceneMonsterList.ccbi");
    manager()->pushScene("CCBSceneStatus.ccbi", "SceneIn", CCBool::create(true));
    host.tick();
    TestScene* status = runningScene();
    EXPECT_EQ(status->getSceneName(), "CCBSceneStatus.ccbi");
    EXPECT_TRUE(manager()->isLastChangePush());
    EXPECT_EQ(host.director()->getSceneStackCount(), 2u);
    host.director()->popScene();
    host.tick();
    EXPECT_EQ(runningScene(), below);
    EXPECT_EQ(below->getPrevSceneName(), "CCBSceneStatus.ccbi");
    EXPECT_EQ(manager()->getCurrentSceneName(), "CCBSceneMonsterList.ccbi");
}

TEST_F(SceneManagerTest, AReplacedSceneGetsNoAnswerAndTheNextScenesAnswersComeInOrder)
{
    writeScene("CCBSceneQuest.ccbi");
    writeScene("CCBSceneMyPage.ccbi");
    http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    http->answer("friend/list", FakeHttpAnswer::respond(R"({"result_code": 25})"));
    http->answer("gacha/list", FakeHttpAnswer::respond(R"({"result_code": 45})"));
    http->hold(true);
    TestScene* old = runScene("CCBSceneQuest.ccbi");
    old->retain();  // kept alive to show nothing reaches it
    ASSERT_EQ(old->httpRequest("load", nullptr, old, callfuncND_selector(TestScene::onReply)), 1);

    manager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
    host.tick();
    TestScene* next = runningScene();
    ASSERT_NE(next, old);
    next->checkReplies = false;
    next->httpRequest("friend/list", nullptr, next, callfuncND_selector(TestScene::onReply));
    next->httpRequest("gacha/list", nullptr, next, callfuncND_selector(TestScene::onReply));
    http->release(2);
    http->release(0);
    http->release(0);
    http.deliver();
    host.tick();

    EXPECT_TRUE(old->replyCodes.empty()) << "the replaced scene's answer reached no completion";
    EXPECT_EQ(next->replyCodes, (std::vector<int>{25, 45}));
    EXPECT_EQ(KvHttpClient::m_queueCount, 0);
    old->release();
}

// A part of a scene that sends its own requests and takes the answers itself.
class RequestingPart : public CCNode {
public:
    explicit RequestingPart(std::vector<int>& codes) : m_codes(codes) {}
    void onReply(CCNode*, void* response)
    {
        m_codes.push_back(KvHttpResponseData(static_cast<CCHttpResponse*>(response)).getResultCode());
    }

private:
    std::vector<int>& m_codes;
};

TEST_F(SceneManagerTest, ARequestWhoseTargetIsAPartOfAReplacedSceneReachesNoOne)
{
    writeScene("CCBSceneQuest.ccbi");
    writeScene("CCBSceneMyPage.ccbi");
    http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    http->answer("friend/list", FakeHttpAnswer::respond(R"({"result_code": 25})"));
    http->hold(true);
    TestScene* old = runScene("CCBSceneQuest.ccbi");
    std::vector<int> partCodes;
    auto* part = new RequestingPart(partCodes);
    old->addChild(part);
    std::shared_ptr<const bool> partAlive = part->lifeFlag();
    part->release();
    ASSERT_EQ(old->httpRequest("load", nullptr, part, callfuncND_selector(RequestingPart::onReply)), 1);

    manager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
    host.tick(2);
    ASSERT_FALSE(*partAlive) << "the replaced scene and its part are gone";
    TestScene* next = runningScene();
    next->checkReplies = false;
    next->httpRequest("friend/list", nullptr, next, callfuncND_selector(TestScene::onReply));
    http->release(1);
    http->release(0);
    http.deliver();
    host.tick();

    EXPECT_TRUE(partCodes.empty());
    EXPECT_EQ(next->replyCodes, (std::vector<int>{25}));
    EXPECT_EQ(KvHttpClient::m_queueCount, 0);
}

TEST_F(SceneManagerTest, AReplacedSceneLeavesItsPaymentSlotAndTheStoreHandler)
{
    CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->registerCCNodeLoader("PurchasingScene",
                                                                           PurchasingSceneLoader::loader());
    SceneFileWriter file("PurchasingScene");
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneShop.ccbi", std::string(bytes.begin(), bytes.end()));
    writeScene("CCBSceneMyPage.ccbi");
    manager()->openScene("CCBSceneShop.ccbi", nullptr, nullptr);
    host.tick();
    auto* shop = dynamic_cast<PurchasingScene*>(runningScene());
    ASSERT_NE(shop, nullptr);
    AndroidPay::sharedinstance()->setScene(AndroidPay::kTagShop, shop);
    AndroidPay::sharedinstance()->setSceneTag(AndroidPay::kTagShop);
    MyStoreHandler::setCallback(shop);
    manager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
    host.tick();
    EXPECT_EQ(AndroidPay::sharedinstance()->getScene(AndroidPay::kTagShop), nullptr);
    EXPECT_EQ(MyStoreHandler_android::handler, nullptr);
    AndroidPay::sharedinstance()->onPayFailed();  // dropped: nobody is in the slot
}

TEST_F(SceneManagerTest, APushDoesNotCancelTheRequestsOfTheSceneBelow)
{
    writeScene("CCBSceneMonsterList.ccbi");
    writeScene("CCBSceneStatus.ccbi");
    http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 25})"));
    http->hold(true);
    TestScene* below = runScene("CCBSceneMonsterList.ccbi");
    below->checkReplies = false;
    below->httpRequest("load", nullptr, below, callfuncND_selector(TestScene::onReply));
    manager()->pushScene("CCBSceneStatus.ccbi", nullptr, nullptr);
    host.tick();
    http->releaseAll();
    http.deliver();
    EXPECT_EQ(below->replyCodes, (std::vector<int>{25}));
}

TEST_F(SceneManagerTest, AnUnreadableSceneFileOpensNothing)
{
    writeScene("CCBSceneTop.ccbi");
    TestScene* top = runScene("CCBSceneTop.ccbi");
    manager()->openScene("CCBSceneMissing.ccbi", "SceneIn", nullptr);
    host.tick();
    EXPECT_EQ(runningScene(), top);
    EXPECT_EQ(manager()->getCurrentSceneName(), "CCBSceneTop.ccbi");
}

} // namespace
} // namespace ccb_test
