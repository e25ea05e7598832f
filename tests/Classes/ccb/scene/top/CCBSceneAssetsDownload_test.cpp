// The asset download scene: the asset list and its retries, the way out with its markers and
// events, the smoothed percentage, and the slideshow's pages and panel window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Classes/ccb/LoadingSceneFiles.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "common/CCLocalizedString.h"
#include "engine/labels/CCLabelTTF.h"
#include "common/KvCommon.h"
#include "data/KvAssetsManager.h"
#include "data/KvSaveDataManager.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kList = R"({"assetsList": {"files": [{"tag": "pack_b", "version": 2, "file": "pack_b_%03d.zip",
                              "size": 10, "pack": 1}], "metadata": {}}, "result_code": 1})";

class AssetsDownloadTest : public SceneTest {
protected:
    AssetsDownloadTest()
    {
        KvCommon::m_configValue = 2000;  // a build without an expansion archive
        KvAssetsManager::setPackId(1);
        KvAssetsManager::setDownloadBase("dl.test/assets/");
        KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(
            R"({"player": {"usrId": 10001, "tutorial": 100}})");
        SceneFileWriter scene("CCBSceneAssetsDownload");
        scene.addSequence("SceneIn", 0.1f);
        scene.addSequence("SceneIdle", 0.1f);
        scene.addSequence("SceneOut", 0.1f);
        scene.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
        scene.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbDeckNode"));
        scene.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbLeftArrow"));
        scene.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbRightArrow"));
        scene.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbLabelName"));
        write(scene, "interface/scene/CCBSceneAssetsDownload.ccbi");
        write(SceneFileWriter("CCBScenePartsAssetsDownload"), "interface/sceneparts/CCBScenePartsAssetsDownload.ccbi");
        writeLoadingScene(res);
        shell::ShellBridge::clearCalls();
    }
    ~AssetsDownloadTest() override
    {
        CCBSceneAssetsDownload::purgeSharedKvAssetsManager();
        KvAssetsManager::setDownloadBase(ASSETS_DOWNLOAD_ULR);
        KvCommon::m_configValue = -1;
    }
    void write(const SceneFileWriter& file, const std::string& path)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    CCBSceneAssetsDownload* open()
    {
        if (host.director()->getRunningScene()) {
            host.director()->end();
            host.tick();
        }
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneAssetsDownload.ccbi"), nullptr, nullptr));
        scene = dynamic_cast<CCBSceneAssetsDownload*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
        return scene;
    }
    void run(int ticks = 30)
    {
        for (int i = 0; i < ticks; ++i) {
            http.deliver();
            host.tick();
        }
    }
    size_t sentCount(const std::string& path) const
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : const_cast<AssetsDownloadTest*>(this)->http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, path);
        }
        return n;
    }
    bool loadingRuns() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0 &&
               dynamic_cast<CCBSceneLoading*>(running->getChildren()->objectAtIndex(0));
    }
    std::vector<std::string> events() const
    {
        return shell::ShellBridge::textsPassedTo("Quorvath", "recordEvent");
    }

    CCBSceneAssetsDownload* scene = nullptr;
};

TEST_F(AssetsDownloadTest, NothingMissingGoesStraightToTheLoadingScene)
{
    KvCommon::loadAssetsVersion();
    KvCommon::setAssetsVersion("pack_b", 2);
    KvCommon::flushAssetsVersion();
    http->answer("assets", FakeHttpAnswer::respond(std::string(kList).replace(1, 0, R"("resource": 4, )")));
    open();
    run();
    ASSERT_EQ(sentCount("assets"), 1u);
    const std::string body = http->lastSent("assets")->body;
    for (const char* key : {"\"device_id\"", "\"viewer_id\"", "\"unique_id\""}) {
        EXPECT_NE(body.find(key), std::string::npos) << key;
    }
    EXPECT_TRUE(loadingRuns()) << "at once, without the out timeline";
    KvCommon::loadAssetsVersion();
    EXPECT_EQ(KvCommon::getResourceVersion(), 4) << "step 100 stores the server's resource version";
    EXPECT_TRUE(events().empty()) << "nothing was downloaded";
}

TEST_F(AssetsDownloadTest, RetriesAskForTheListAgainOrResume)
{
    http->answerOnce("assets", FakeHttpAnswer::failure());
    http->answer("assets", FakeHttpAnswer::respond(kList));
    open();
    run();
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    pressButton(dialogs.back(), "http_errdig_ok");
    run();
    EXPECT_EQ(sentCount("assets"), 2u) << "the list again, with the same body";
    EXPECT_EQ(http->sent()[0].body, http->lastSent("assets")->body);
    EXPECT_EQ(scene->getSupportDialogState(), -1);

    // The pack's part is not answered: the error dialog, and its OK resumes the download.
    settle();
    dialogs = openDialogs(scene);
    ASSERT_FALSE(dialogs.empty());
    const size_t parts = sentCount("pack_b_001.zip");
    EXPECT_GE(parts, 1u);
    pressButton(dialogs.back(), "http_errdig_ok");
    run();
    EXPECT_EQ(sentCount("assets"), 2u);
    EXPECT_GT(sentCount("pack_b_001.zip"), parts);
}

TEST_F(AssetsDownloadTest, LeavingSetsTheMarkersOfThePackAndReportsRealDownloads)
{
    const std::string folder = host.writable().path();
    auto exists = [&](const char* name) { return std::filesystem::exists(folder + name); };
    const struct {
        int pack;
        bool transfer, second, downloaded;
        bool transferAfter, secondAfter;
        const char* event;  // "" none
    } cases[] = {
        {0, true, false, true, false, true, "1st extra download completion"},
        {0, true, true, false, false, false, ""},
        {0, false, false, true, false, false, "1st extra download completion"},
        {1, false, true, true, false, false, "2nd extra download completion"},
        {1, false, true, false, false, false, ""},
        {2, true, true, true, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pack " << c.pack << (c.transfer ? " 009" : "") << (c.second ? " 009b" : "")
                                        << (c.downloaded ? " downloaded" : ""));
        std::filesystem::remove(folder + "009.bin");
        std::filesystem::remove(folder + "009b.bin");
        if (c.transfer) {
            std::ofstream(folder + "009.bin");
        }
        if (c.second) {
            std::ofstream(folder + "009b.bin");
        }
        shell::ShellBridge::clearCalls();
        KvAssetsManager::setFirstDownload(false);
        KvAssetsManager::setPackId(c.pack);
        open();
        if (c.downloaded) {
            scene->downloadAssetsAllCompleted(1, 1);
        }
        scene->goTitle(0.f);
        run(2);
        EXPECT_TRUE(loadingRuns());
        EXPECT_EQ(exists("009.bin"), c.transferAfter);
        EXPECT_EQ(exists("009b.bin"), c.secondAfter);
        if (c.secondAfter) {
            EXPECT_EQ(std::filesystem::file_size(folder + "009b.bin"), 0u);
        }
        const std::vector<std::string> expected =
            c.event[0] ? std::vector<std::string>{c.event} : std::vector<std::string>();
        EXPECT_EQ(events(), expected);
        EXPECT_EQ(KvAssetsManager::getFirstDownload(), c.pack == 0 && c.downloaded);
    }
}

TEST_F(AssetsDownloadTest, TheShownPercentCreepsThenFollowsTheReports)
{
    open();
    // Before any report: 0.89 reached over 10 s, then held.
    scene->update(5.f);
    EXPECT_NEAR(scene->getShownPercent(), 0.445f, 1e-4);
    scene->update(5.f);
    EXPECT_EQ(scene->getPercentText(), "0.89/100%");
    scene->update(10.f);
    EXPECT_EQ(scene->getPercentText(), "0.89/100%");

    // Reports 20 then 40 one second apart: 20 -> 40 over the next second, then 40.
    scene->downloadProgress(100, 20);
    scene->update(1.f);
    scene->downloadProgress(100, 40);
    scene->update(0.5f);
    EXPECT_NEAR(scene->getShownPercent(), 30.f, 1e-3);
    scene->update(0.5f);
    EXPECT_EQ(scene->getPercentText(), "40.00/100%");
    scene->update(3.f);
    EXPECT_EQ(scene->getPercentText(), "40.00/100%");

    // Two reports at one time show the new target; nothing to fetch counts as 100 %.
    scene->downloadProgress(100, 60);
    scene->downloadProgress(100, 70);
    scene->update(0.f);
    EXPECT_EQ(scene->getPercentText(), "70.00/100%");
    scene->downloadProgress(0, 0);
    scene->update(0.f);
    EXPECT_FALSE(std::isnan(scene->getShownPercent()));
    EXPECT_EQ(scene->getPercentText(), "100.00/100%");
}

TEST_F(AssetsDownloadTest, SlideshowPagesWrapAndKeepFivePanels)
{
    http->answer("assets", FakeHttpAnswer::respond(kList));
    open();
    run();
    ASSERT_EQ(sentCount("assets"), 1u);
    EXPECT_EQ(scene->getCurrentPage(), 2);
    // Character 0 on screen: the panels of 6, 7, 0, 1 and 2 (both copies of a wrap page).
    const std::vector<int> firstPanels = {0, 1, 2, 3, 4, 8, 9, 10};
    for (int page = 0; page < CCBSceneAssetsDownload::kPages; ++page) {
        const bool expected = std::find(firstPanels.begin(), firstPanels.end(), page) != firstPanels.end();
        EXPECT_EQ(scene->hasPanel(page), expected) << "page " << page;
    }
    const struct {
        unsigned reported;
        int page;
    } moves[] = {{1, 9}, {10, 2}, {6, 6}};
    for (const auto& m : moves) {
        scene->scrollLayerScrolledToPageNumber(nullptr, m.reported);
        EXPECT_EQ(scene->getCurrentPage(), m.page) << m.reported;
    }
    // Character 4: the panels of 2 to 6 only.
    for (int page = 0; page < CCBSceneAssetsDownload::kPages; ++page) {
        EXPECT_EQ(scene->hasPanel(page), page >= 4 && page <= 8) << "page " << page;
    }
    EXPECT_EQ(CCBSceneAssetsDownload::characterOfPage(0), 7);
    EXPECT_EQ(CCBSceneAssetsDownload::characterOfPage(10), 0);
}

// The automatic step goes to the next character on its own page, wrapping from 7 to 0.
TEST_F(AssetsDownloadTest, TheAutomaticStepKeepsPageAndCharacterInStep)
{
    std::string strings;
    for (int key : {39, 40, 41, 42, 43, 44, 45, 46, 50, 51, 52, 53, 54, 55, 56, 57}) {
        strings += "\"CCBSCENEASSETSDOWNLOAD_" + std::to_string(key) + "_0\" = \"Name " + std::to_string(key) + "\";\n";
    }
    res.write("builtin/data-en/Localized_en", strings);
    http->answer("assets", FakeHttpAnswer::respond(kList));
    open();
    run();
    const int firstKey = scene->getCharacter(0).monsterId == 110000001 ? 39 : 50;
    CCLabelTTF* name = nullptr;
    for (unsigned i = 0; !name && i < scene->getChildrenCount(); ++i) {
        name = dynamic_cast<CCLabelTTF*>(scene->getChildren()->objectAtIndex(i));
    }
    ASSERT_NE(name, nullptr);
    const struct {
        unsigned from;
        int page;
        int character;
    } steps[] = {{2, 3, 1}, {7, 8, 6}, {9, 2, 0}};
    for (const auto& s : steps) {
        scene->scrollLayerScrolledToPageNumber(nullptr, s.from);
        scene->completedAnimationSequenceNamed("SceneCharacterChangeOut");
        EXPECT_EQ(scene->getCurrentPage(), s.page) << "from page " << s.from;
        EXPECT_EQ(std::string(name->getString()), "Name " + std::to_string(firstKey + s.character))
            << "from page " << s.from;
        EXPECT_TRUE(scene->hasPanel(s.page));
    }
}

// The texts of the table's lookups live on after the lookups that follow them.
TEST_F(AssetsDownloadTest, EachCharacterKeepsItsOwnNameAndFlavorText)
{
    res.write("builtin/data-en/Localized_en",
              "\"CCBSCENEASSETSDOWNLOAD_50_0\" = \"Slime\";\n"
              "\"CCBSCENEASSETSDOWNLOAD_50_1\" = \"A drop of jelly|that bounces.\";\n"
              "\"CCBSCENEASSETSDOWNLOAD_51_0\" = \"Dragon of the far northern peaks\";\n");
    setClearFlag(true);
    http->answer("assets", FakeHttpAnswer::respond(kList));
    open();
    run(2);
    setClearFlag(true);
    EXPECT_EQ(std::string(scene->getCharacter(0).name), "Slime");
    EXPECT_EQ(std::string(scene->getCharacter(0).flavor), "A drop of jelly|that bounces.");
    EXPECT_EQ(std::string(scene->getCharacter(1).name), "Dragon of the far northern peaks");
}

} // namespace
} // namespace ccb_test
