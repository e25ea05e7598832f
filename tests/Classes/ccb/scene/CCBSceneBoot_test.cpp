// The boot scene: the publisher login once "SceneIn" has ended and the connection dialog
// shows, the reply's user id, languages and first-login flag, the search paths of the
// language, and the boot post data.

#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneBoot.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/PublisherSdk.h"

namespace ccb_test {
namespace {

using namespace engine;

class BootTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter boot("CCBSceneBoot");
        boot.addSequence("SceneIn", 0.5f);
        boot.addSequence("SceneOut", 0.5f);
        boot.autoplay("SceneIn");
        std::vector<unsigned char> bytes = boot.bytes();
        res.write("interface/scene/CCBSceneBoot.ccbi", std::string(bytes.begin(), bytes.end()));
        for (const char* next : {"CCBSceneAssetsDownload.ccbi", "CCBSceneChooseLanguage.ccbi"}) {
            writeScene(next);
            // The language folders the boot points the search paths at, below the resource root.
            const std::string file = "interface/scene/" + std::string(next);
            for (const char* folder : {"Published-iOS-EN/", "Published-iOS-VN/"}) {
                res.write(folder + file, testing_support::readTextFile(res.file(file)));
            }
        }
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        KvSettings::set(KvSetting::UserIdCryptKey, std::string("KeyFileKeyTests0"));
        shell::PublisherSdk::state().loginToken = "tok";
        shell::PublisherSdk::state().currentDeviceId = "dev-1";
    }

    void runBoot(const std::string& reply)
    {
        http->answer("alliance/zep_api/login", FakeHttpAnswer::respond(reply));
        before = CCFileUtils::sharedFileUtils()->getSearchPaths();
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneBoot.ccbi"), nullptr, nullptr));
        for (int i = 0; i < 120; ++i) {
            http.deliver();
            host.tick();
        }
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    std::vector<std::string> before;
};

TEST_F(BootTest, TheLoginWaitsForTheEndOfSceneInAndTheConnectionDialog)
{
    http->hold(true);
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneBoot.ccbi"), nullptr, nullptr));
    host.advance(0.45f);
    EXPECT_TRUE(http->sent().empty()) << "nothing before \"SceneIn\" ended";
    host.advance(0.3f);
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_NE(http->sent()[0].url.find("login?access_token=tok"), std::string::npos);
    EXPECT_NE(http->sent()[0].body.find("\"unique_id\":\"dev-1\""), std::string::npos) << http->sent()[0].body;
}

TEST_F(BootTest, TheReplysLanguageChoosesTheFolderAndTheNextScene)
{
    const struct {
        int language;
        const char* folder;
    } cases[] = {{2, "Published-iOS-VN"}, {7, "Published-iOS-EN"}, {0, "Published-iOS-EN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path()});
        host.director()->end();
        host.tick();
        CCBSceneManager::sharedCCBSceneManager()->reset();
        http->clearSent();
        runBoot(R"({"result_code": 1, "usrId": "u-7", "is_first_login": false, "support_languages": [0, 2],)"
                R"( "current_language": )" +
                std::to_string(c.language) + "}");
        std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
        ASSERT_FALSE(paths.empty());
        EXPECT_EQ(paths[0], c.folder);
        EXPECT_EQ(paths[4], std::string(c.folder) + "/") << "the folder itself";
        EXPECT_EQ(currentScene(), "CCBSceneAssetsDownload.ccbi");
        EXPECT_EQ(KvCommon::getUserId(), "u-7");
        EXPECT_EQ(DungeonClearInfo::getCurrentLanguage(), c.language);
        const int* download = DungeonClearInfo::getDownloadLanguage();
        EXPECT_EQ((std::vector<int>{download[0], download[1], download[2], download[3]}),
                  (std::vector<int>{0, 2, 0, 0}))
            << "missing entries are 0";
    }
}

TEST_F(BootTest, AFirstLoginGoesToTheLanguageChoiceWithThePathsUntouched)
{
    runBoot(R"({"result_code": 1, "usrId": "u-1", "is_first_login": true, "current_language": 2,)"
            R"( "support_languages": [3, 2, 1, 0, 9]})");
    EXPECT_EQ(currentScene(), "CCBSceneChooseLanguage.ccbi");
    EXPECT_EQ(CCFileUtils::sharedFileUtils()->getSearchPaths(), before);
    const int* download = DungeonClearInfo::getDownloadLanguage();
    EXPECT_EQ((std::vector<int>{download[0], download[1], download[2], download[3]}),
              (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(BootTest, TheWholeSearchPathList)
{
    const std::string c = KvCommon::getCachePath();
    const std::string d = KvCommon::getDocumentPath();
    const std::string l = "Published-iOS-TH";
    const std::vector<std::string> subs = {"",
                                           "data",
                                           "font",
                                           "images",
                                           "sound",
                                           "interface",
                                           "interface/dialog",
                                           "interface/effect",
                                           "interface/monster",
                                           "interface/obj",
                                           "interface/scene",
                                           "interface/sceneparts",
                                           "interface/worldmap"};
    std::vector<std::string> expected = {l, "html", c, d};
    for (const std::string& s : subs) {
        expected.push_back(l + "/" + s);
        expected.push_back(c + l + "/" + s);
    }
    for (const std::string& prefix : {std::string("local/"), std::string("pack0/"), c + "pack0/"}) {
        expected.push_back(prefix + l);
        for (const std::string& s : subs) {
            expected.push_back(prefix + l + "/" + s);
        }
    }
    expected.push_back("builtin");
    EXPECT_EQ(CCBSceneBoot::resourcePaths(CCBSceneBoot::languageFolder(1)), expected);
    EXPECT_EQ(expected.size(), 73u);
}

TEST_F(BootTest, TheBootPostDataOfADeviceWithoutUserId)
{
    picojson::object body;
    CCBSceneBoot::createBootPostData(body);
    ASSERT_TRUE(body["device"].is<picojson::object>());
    const picojson::object& device = body["device"].get<picojson::object>();
    EXPECT_EQ(device.size(), 12u);
    EXPECT_EQ(device.at("viewer_id").get<std::string>(), "");
    EXPECT_EQ(device.at("client_type").get<std::string>(), "native-android");
    EXPECT_EQ(device.at("unique_id").get<std::string>(), "dev-1");
    for (const auto& member : device) {
        EXPECT_TRUE(member.second.is<std::string>()) << member.first;
    }
}

TEST_F(BootTest, AKeyFileThatCannotBeWrittenStopsTheBoot)
{
    std::filesystem::create_directory(host.writable().file("001.bin.tmp"));
    runBoot(R"({"result_code": 1, "usrId": "u-1", "is_first_login": false, "current_language": 0})");
    EXPECT_EQ(currentScene(), "CCBSceneBoot.ccbi");
    EXPECT_EQ(KvCommon::getUserId(), "");
    EXPECT_EQ(openDialogs(host.director()->getRunningScene()).size(), 1u) << "the assets error dialog";
}

TEST_F(BootTest, AReplyWithoutUserIdKeepsTheStoredOne)
{
    // The answer of a re-registration stands in for the login's: no "usrId" in it.
    KvCommon::m_userKeyData = {"u-7", "00000000-0000-4000-8000-0000000000aa"};
    ASSERT_TRUE(KvCommon::saveUserKeyData());
    const std::string keyFile = testing_support::readTextFile(host.writable().file("001.bin"));
    runBoot(R"({"result_code": 1, "savedata": {}})");
    EXPECT_EQ(KvCommon::getUserId(), "u-7");
    EXPECT_EQ(testing_support::readTextFile(host.writable().file("001.bin")), keyFile);
    EXPECT_EQ(currentScene(), "CCBSceneAssetsDownload.ccbi");
}

} // namespace
} // namespace ccb_test
