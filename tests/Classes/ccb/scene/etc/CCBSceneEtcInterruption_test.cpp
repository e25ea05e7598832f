// The interruption page: the pause message sent as typed or as shown, the word check with its
// two refusals, the first-visit navigator and its request before the next scene, and the
// log-out that resets the account only when the publisher SDK agrees.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "Classes/common/CommonTest.h"
#include "ccb/scene/etc/CCBSceneEtcInterruption.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/PublisherSdk.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;

std::string saveJson(int firstPause)
{
    return R"({"player": {"usrId": 12345, "name": "Rowan", "rank": 12, "tutorial": 100, "first_pause": )" +
           std::to_string(firstPause) + R"(}, "pause_message": "Back soon"})";
}

class InterruptionTest : public SceneTest {
protected:
    InterruptionTest()
    {
        SceneFileWriter file("CCBSceneEtcInterruption");
        for (const char* name : {"SceneIn", "SceneOut", "SceneOutTitle", "SlideOutConfirmDialogToC",
                                 "SlideInChangeMessage", "SlideOutChangeMessage", "SlideInConfirmDialog"}) {
            file.addSequence(name, 0.2f);
        }
        file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbNowMessage"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbEditBoxNode"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbAcceptWindow"));
        write("interface/scene/CCBSceneEtcInterruption.ccbi", file);
        SceneFileWriter part("CCBScenePartsSupportMessage");
        part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
        write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", part);
        res.write("data-en/TutorialMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>MS_FIRST_PAUSE_1</key><string>one</string><key>MS_FIRST_PAUSE_2</key><string>two</string>"
                  "</dict></plist>");
        for (const char* next : {"CCBSceneEtc.ccbi", "CCBSceneTop.ccbi", "CCBSceneTopLogin.ccbi"}) {
            writeScene(next);
        }
        loadSave(saveJson(1));
        KvCommon::setUserId("12345");
        for (const char* path : {"update/edit_message/1", "update/edit_message", "firsttutorial/update_first_pause_flg"}) {
            http->answer(path, FakeHttpAnswer::respond(R"({"result_code": 1})"));
        }
    }
    void write(const std::string& path, const SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    CCBSceneEtcInterruption* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEtcInterruption.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneEtcInterruption*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static void action(CCBSceneEtcInterruption* scene, int tag)
    {
        CCNode* button = CCNode::create();
        button->setTag(tag);
        scene->pressedControlButton(button, 0);
    }
    // Opens the change panel and types the text into its box.
    void type(CCBSceneEtcInterruption* scene, const char* text)
    {
        action(scene, 0);
        host.advance(0.6f);
        ASSERT_NE(scene->getEditBox(), nullptr);
        scene->getEditBox()->setText(text);
        scene->editBoxReturn(scene->getEditBox());
    }
    void answer()
    {
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    std::string sentMessage(const char* path)
    {
        const FakeHttpSent* sent = http->lastSent(path);
        picojson::value body;
        if (!sent || !picojson::parse(body, sent->body).empty() || !body.contains("message")) {
            return "<none>";
        }
        return body.get("message").to_str();
    }
    std::vector<std::string> sentPaths()
    {
        std::vector<std::string> paths;
        for (const FakeHttpSent& sent : http->sent()) {
            for (const char* path : {"update/edit_message/1", "firsttutorial/update_first_pause_flg"}) {
                if (FakeHttpTransport::pathMatches(sent.url, path)) {
                    paths.push_back(path);
                }
            }
        }
        return paths;
    }
    size_t dialogsWith(CCNode* scene, const char* button)
    {
        size_t n = 0;
        for (DialogObj* dialog : openDialogs(scene)) {
            n += buttonNames(dialog) == std::vector<std::string>{button} ? 1 : 0;
        }
        return n;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(InterruptionTest, AMessageIsSentAsTypedOrAsShownAndStoredAfterTheCheck)
{
    CCBSceneEtcInterruption* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isReady());
    action(scene, 3);
    answer();
    EXPECT_EQ(sentMessage("update/edit_message/1"), "Back soon") << "nothing typed: the shown text";

    scene = open();
    ASSERT_NE(scene, nullptr);
    shell::ShellBridge::clearCalls();
    type(scene, "100% back %s");
    action(scene, 3);
    answer();
    EXPECT_EQ(sentMessage("update/edit_message/1"), "100% back %s");
    EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getPuseMessage(), "100% back %s");
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("Quorvath", "unlockAchievement"), std::vector<std::string>{"no_93"});
}

TEST_F(InterruptionTest, EachRefusalOfTheCheckShowsOneDialogAndTheCheckedText)
{
    const struct {
        int code;
        const char* checked;
    } cases[] = {{42, "Back ***"}, {66, "Back soo"}};
    for (const auto& c : cases) {
        http->answer("update/edit_message/1",
                     FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(c.code) + ", \"checked\": \"" +
                                             c.checked + "\"}"));
        CCBSceneEtcInterruption* scene = open();
        ASSERT_NE(scene, nullptr);
        type(scene, "Back soon!!");
        action(scene, 3);
        answer();
        EXPECT_EQ(dialogsWith(scene, "http_errdig_ok"), 1u) << c.code;
        EXPECT_EQ(openDialogs(scene).size(), 1u) << c.code;
        EXPECT_STREQ(scene->getEditBox()->getText(), c.checked) << c.code;
        EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getPuseMessage(), "Back soon") << c.code;
        scene->pressedDialogButtonName("http_errdig_ok");
        EXPECT_TRUE(scene->isReady());
    }
}

TEST_F(InterruptionTest, TheFirstVisitShowsTheNavigatorAndTellsTheServerBeforeLeaving)
{
    loadSave(saveJson(0));
    CCBSceneEtcInterruption* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isNavigatorShown());
    action(scene, 2);
    EXPECT_EQ(scene->getNextScene(), "") << "actions wait for the navigator";
    scene->ccTouchEnded(nullptr, nullptr);
    scene->ccTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(scene->isNavigatorShown());
    EXPECT_TRUE(scene->isKeypadEnabled());

    http->hold(true);
    scene->pressedBack(nullptr);
    host.advance(0.5f);
    EXPECT_EQ(sentPaths(), std::vector<std::string>{"firsttutorial/update_first_pause_flg"});
    EXPECT_EQ(shownScene(), "CCBSceneEtcInterruption.ccbi") << "the hub waits for the answer";
    http->hold(false);
    http->releaseAll();
    answer();
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
    EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(FIRST_TUTORIAL_PAUSE), 1);

    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isNavigatorShown()) << "seen once";
}

TEST_F(InterruptionTest, InterruptingStoresTheMessageThenOpensTheTitle)
{
    CCBSceneEtcInterruption* scene = open();
    ASSERT_NE(scene, nullptr);
    action(scene, 4);
    answer();
    EXPECT_EQ(sentMessage("update/edit_message"), "Back soon");
    EXPECT_EQ(shownScene(), "CCBSceneTop.ccbi");
}

TEST_F(InterruptionTest, ALogOutResetsTheAccountOnlyWhenTheSdkAgrees)
{
    KvSettings::set(KvSetting::UserIdCryptKey, std::string(testing_support::TestSettings::kFileKey));
    ASSERT_TRUE(KvCommon::saveUserKeyData());
    const std::string keyFile = CCFileUtils::sharedFileUtils()->getWritablePath() + "001.bin";
    ASSERT_TRUE(CCFileUtils::sharedFileUtils()->isFileExist(keyFile));

    shell::PublisherSdk::state().logoutResult = false;
    CCBSceneEtcInterruption* scene = open();
    ASSERT_NE(scene, nullptr);
    action(scene, 1);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneEtcInterruption.ccbi");
    EXPECT_TRUE(CCFileUtils::sharedFileUtils()->isFileExist(keyFile));
    EXPECT_EQ(KvCommon::getUserId(), "12345");

    shell::PublisherSdk::state().logoutResult = true;
    scene = open();
    ASSERT_NE(scene, nullptr);
    loadMonsters(testing_support::slimeJson());
    picojson::object monsters;
    ASSERT_TRUE(KvMasterDataManager::sharedMasterDataManager()->getMonsterDatas(monsters) && !monsters.empty());
    CCBScenePartsTutorialHeader::setNowPlayerUpdate(false);
    action(scene, 1);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneTopLogin.ccbi");
    EXPECT_TRUE(CCBScenePartsTutorialHeader::getNowPlayerUpdate()) << "the tutorial header is reset";
    EXPECT_FALSE(CCFileUtils::sharedFileUtils()->isFileExist(keyFile));
    EXPECT_EQ(KvCommon::getUserId(), "");
    monsters.clear();
    KvMasterDataManager::sharedMasterDataManager()->getMonsterDatas(monsters);
    EXPECT_TRUE(monsters.empty()) << "the master data starts anew";
    ASSERT_NE(KvSaveDataManager::m_SharedSaveDataManager, nullptr) << "recreated";
    SavePlayerData player;
    EXPECT_FALSE(KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player) && player.name == "Rowan");
}

} // namespace
} // namespace ccb_test
