// The home loading scene: the tutorial step table, the home "load" body, the news package and
// gacha layout downloads, and the route after the reply.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Classes/ccb/LoadingSceneFiles.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneConnection.h"
#include "ccb/scene/CCBSceneHome.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "common/KvCommon.h"
#include "data/GachaLayoutDataManager.h"
#include "data/JsonUtil.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "support/TestZip.h"

namespace ccb_test {
namespace {

using namespace engine;

std::string saveAt(int step)
{
    return R"({"player": {"usrId": 10001, "name": "Rowan", "teamSlot": 0, "tutorial": )" + std::to_string(step) +
           R"(}, "character": {"0001": {"serialid": "CH11200001", "lv": 1}, "0003": {"serialid": "CH11200001", "lv": 1}}})";
}

const char* const kLayout = R"({"a": {"1": {"config": {"gacha_id": "g1", "dl_name": "lay1", "next_valid_time": "0",
                                 "left_free_times": 0, "button_type": 1, "step1_gem": 5}, "thumbnail": []}}})";

class HomeLoadingTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter home("CCBSceneHome");
        home.addSequence("SceneIn", 0.2f);
        home.addSequence("SceneOut", 0.2f);
        home.autoplay("SceneIn");
        std::vector<unsigned char> bytes = home.bytes();
        res.write("interface/scene/CCBSceneHome.ccbi", std::string(bytes.begin(), bytes.end()));
        for (const char* next : {"CCBScenePuzzle.ccbi", "CCBSceneWarrior.ccbi", "CCBScenePowerUpResult.ccbi",
                                 "CCBSceneEvolutionBaseSelect.ccbi", "CCBSceneConnection.ccbi", "CCBSceneQuest.ccbi",
                                 "CCBSceneInformation.ccbi", "CCBScenePopUpInformation.ccbi"}) {
            writeScene(next);
        }
        clearAfterLoadState();
    }
    void TearDown() override
    {
        GachaLayoutDataManager::purgeSharedGachaLayoutManager();
        clearAfterLoadState();  // the news a test's reply left must not open in a later test
    }

    CCBSceneHome* open(int step, const std::string& members = "")
    {
        loadSave(saveAt(step));
        http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1, "resource": 0, "savedata": )" +
                                                     saveAt(step) + members + "}"));
        if (host.director()->getRunningScene()) {
            host.director()->end();
            host.tick();
        }
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneHome.ccbi"), nullptr, nullptr));
        home = dynamic_cast<CCBSceneHome*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
        return home;
    }
    void run(int ticks = 20)
    {
        for (int i = 0; i < ticks; ++i) {
            http.deliver();
            host.tick();
        }
        settle();
    }
    size_t sentTo(const std::string& path)
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, path);
        }
        return n;
    }
    // Delivers and ticks until the home scene plays "SceneOut" (it is still there then).
    bool untilOut()
    {
        for (int i = 0; i < 60; ++i) {
            const char* playing = home->getAnimationManager()->getRunningSequenceName();
            if (playing && std::string(playing) == "SceneOut") {
                return true;
            }
            http.deliver();
            host.tick();
        }
        return false;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // A news package zip holding the "info" folder.
    std::string newsZip()
    {
        const std::string zip = host.writable().file("news.zip");
        EXPECT_TRUE(testing_support::writeZip(zip, {{"info/", ""}, {"info/index.css", "p{}"}}));
        std::ifstream in(zip, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    CCBSceneHome* home = nullptr;
};

TEST_F(HomeLoadingTest, TutorialStepsBelowHundredChooseByTheTable)
{
    const struct {
        int step;
        const char* next;  // "" : no next scene, the home scene stays
    } cases[] = {
        {10, "CCBScenePuzzle.ccbi"},        {25, "CCBSceneWarrior.ccbi"},
        {30, "CCBScenePowerUpResult.ccbi"}, {40, "CCBSceneEvolutionBaseSelect.ccbi"},
        {70, "CCBSceneConnection.ccbi"},    {60, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        http->clearSent();
        open(c.step);
        host.tick();
        const char* playing = home->getAnimationManager()->getRunningSequenceName();
        EXPECT_STREQ(playing ? playing : "", "SceneOut");
        run();
        EXPECT_TRUE(http->sent().empty()) << "no load before step 100";
        EXPECT_EQ(currentScene(), *c.next ? c.next : "CCBSceneHome.ccbi");
    }
    // Step 70 hands the connection scene type 1.
    open(70);
    host.tick();
    auto* parameter = dynamic_cast<CCDictionary*>(home->getNextSceneParameter());
    ASSERT_NE(parameter, nullptr);
    auto* type = dynamic_cast<CCInteger*>(parameter->objectForKey("scene_type"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getValue(), 1);
}

TEST_F(HomeLoadingTest, TheHomeLoadBody)
{
    auto* scene = CCBSceneHome::create();
    loadSave(saveAt(100));
    picojson::object body;
    scene->createPostData(body);
    EXPECT_EQ(JsonUtil::serialize(body["cmd"]),
              R"(["loginbonus","gachalayout","getnewcount","helpcount","attention","information","guerrilladata","savedata"])");
    picojson::object& ids = body["inventoryid"].get<picojson::object>();
    EXPECT_EQ(JsonUtil::serialize(ids["character"]), R"(["0000","0002","0004","0005","0006"])");
    EXPECT_EQ(ids["item"].get<picojson::array>().size(), 5u);
    EXPECT_EQ(ids["item"].get<picojson::array>()[0].get<std::string>().size(), 4u);
    EXPECT_EQ(body.count("client_type") + body.count("shortage_file") + body.count("count"), 0u);

    // The local mail keys come from the loading scene's code.
    std::string mail = R"({"mail_id": "m9", "receive_time": 77, "maillist": [{"type": 2, "newmail": 1}]})";
    for (char& ch : mail) {
        ch = static_cast<char>(~ch);
    }
    std::ofstream(host.writable().file("002.bin"), std::ios::binary) << mail;
    body.clear();
    scene->createPostData(body);
    EXPECT_EQ(body["count"].get<double>(), 199);
    EXPECT_EQ(body["mail_id"].get<std::string>(), "m9");
}

TEST_F(HomeLoadingTest, RoutesAfterTheReply)
{
    const struct {
        const char* what;
        bool notices;
        std::string members;
        const char* scene;
        const char* timeline;
    } cases[] = {
        {"nothing waiting", false, "", "CCBSceneQuest.ccbi", "SceneInLoad"},
        {"new notices", true, "", "CCBScenePopUpInformation.ccbi", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCBScenePopUpInformation::parseGetNewCount({}, c.notices ? 2 : 0);
        CCBSceneInformation::setViewTag(4);
        CCBSceneInformation::m_bBootInformation = false;
        open(100, c.members);
        ASSERT_TRUE(untilOut());
        EXPECT_EQ(home->getNextSceneName(), c.scene);
        EXPECT_EQ(home->getNextTimelineName(), c.timeline);
        run();
        EXPECT_EQ(currentScene(), c.scene);
    }
}

TEST_F(HomeLoadingTest, ANewsPackageInTheCacheOrDownloadedFirst)
{
    const std::string zip = newsZip();
    CCBSceneInformation::m_baseUrlKey = "pkg1";
    ASSERT_TRUE(CCBSceneInformation::writeResourceFile(reinterpret_cast<const unsigned char*>(zip.data()),
                                                       static_cast<unsigned>(zip.size())));
    CCBSceneInformation::setViewTag(4);

    // In the cache with a newer item: the news page, no download.
    open(100, R"(, "information": {"text": "<p>", "dl": "pkg1", "announce_id": 5})");
    ASSERT_TRUE(untilOut());
    EXPECT_EQ(home->getNextTimelineName(), "SceneIdle");
    run();
    EXPECT_EQ(sentTo("tool/resource"), 0u);
    EXPECT_EQ(currentScene(), "CCBSceneInformation.ccbi");
    EXPECT_EQ(CCBSceneInformation::m_returnSceneFile, "CCBSceneQuest.ccbi");
    EXPECT_EQ(CCBSceneInformation::getViewTag(), 5);

    // The same item again: seen, the quest top.
    CCBSceneInformation::m_bBootInformation = false;
    open(100, R"(, "information": {"text": "<p>", "dl": "pkg1", "announce_id": 5})");
    host.tick();
    run();
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");

    // A new package: fetched by its name, written, then the news page.
    CCBSceneInformation::m_bBootInformation = false;
    http->clearSent();
    http->answer("tool/resource", FakeHttpAnswer::respond(zip));
    open(100, R"(, "information": {"text": "<p>", "dl": "pkg2", "announce_id": 6})");
    host.tick();
    run();
    ASSERT_EQ(sentTo("tool/resource"), 1u);
    EXPECT_EQ(http->lastSent("tool/resource")->body.find(R"("dl":{"filename":"pkg2.zip"})") != std::string::npos,
              true)
        << http->lastSent("tool/resource")->body;
    EXPECT_FALSE(CCBSceneInformation::checkVersion("pkg2"));
    EXPECT_EQ(currentScene(), "CCBSceneInformation.ccbi");

    // A package that does not unpack: the asset-error dialog, whose OK leads to the privacy check.
    http->answer("tool/resource", FakeHttpAnswer::respond("not a zip"));
    open(100, R"(, "information": {"dl": "pkg3", "announce_id": 7})");
    host.tick();
    run();
    EXPECT_EQ(currentScene(), "CCBSceneHome.ccbi");
    EXPECT_EQ(home->getDialogCycle(), 0);
    std::vector<DialogObj*> dialogs = openDialogs(home);
    ASSERT_FALSE(dialogs.empty());
    pressButton(dialogs.back(), "suport_ok");
    settle();
    EXPECT_EQ(home->getDialogCycle(), 1);
    EXPECT_TRUE(openDialogs(home).empty()) << "the privacy check instead";
    home->pressedDialogButtonName("privacy_return");
    settle();
    EXPECT_EQ(home->getDialogCycle(), 2);
    EXPECT_EQ(openDialogs(home).size(), 1u) << "the asset error again";
}

TEST_F(HomeLoadingTest, AFailedNewsTransferRetriesTheNewsRequest)
{
    http->answerOnce("tool/resource", FakeHttpAnswer::failure());
    http->answer("tool/resource", FakeHttpAnswer::respond(newsZip()));
    open(100, R"(, "information": {"dl": "pkg9", "announce_id": 1})");
    host.tick();
    run();
    std::vector<DialogObj*> dialogs = openDialogs(home);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_NE(itemText(dialogs.back(), "info_2"), "");
    pressButton(dialogs.back(), "http_errdig_ok");
    run();
    EXPECT_EQ(sentTo("load"), 1u);
    EXPECT_EQ(sentTo("tool/resource"), 2u);
    EXPECT_EQ(currentScene(), "CCBSceneInformation.ccbi");
}

TEST_F(HomeLoadingTest, TheLayoutDownloadThenTheRoute)
{
    http->answer("tool/resource", FakeHttpAnswer::respond("zip bytes"));
    open(100, std::string(R"(, "gachalayout": )") + kLayout);
    host.tick();
    run();
    EXPECT_EQ(sentTo("tool/resource"), 1u);
    EXPECT_NE(http->lastSent("tool/resource")->body.find("lay1.zip"), std::string::npos);
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
}

TEST_F(HomeLoadingTest, ASceneReplacedDuringTheLayoutDownloadHearsNothingLater)
{
    http->answer("tool/resource", FakeHttpAnswer::respond("zip bytes").after(5.0));
    open(100, std::string(R"(, "gachalayout": )") + kLayout);
    host.tick();
    for (int i = 0; i < 10 && sentTo("tool/resource") == 0; ++i) {
        http.deliver();
        host.tick();
    }
    ASSERT_EQ(sentTo("tool/resource"), 1u);
    GachaLayoutDataManager* layout = GachaLayoutDataManager::sharedGachaLayoutManager();
    EXPECT_EQ(layout->getDelegate(), static_cast<GachaLayoutDataDelegate*>(home));
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePuzzle.ccbi", nullptr, nullptr);
    host.tick();
    host.tick();
    EXPECT_EQ(layout->getDelegate(), nullptr);
    host.advance(6.f);
    run();  // the download completes with no delegate to call
    EXPECT_EQ(currentScene(), "CCBScenePuzzle.ccbi");
}

} // namespace
} // namespace ccb_test
