// The start-up scenes against the local game server: the title's server address and token
// check, the tap, and the boot's login that stores the account and opens the asset download.

#include <gtest/gtest.h>

#include <filesystem>


#include "Classes/ccb/SceneServerTest.h"
#include "battle/BattleCharacter.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/scene/CCBSceneFirstConfirm.h"
#include "ccb/scene/CCBSceneFirstRecommendRegion.h"
#include "ccb/scene/CCBSceneFirstUserName.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "ccb/scene/CCBSceneMyPage.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/top/CCBSceneChooseLanguage.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/scene/top/CCBSceneTop.h"
#include "ccb/scene/top/CCBSceneTopLogin.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/KvAssetsManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCTouchInput.h"
#include "map/PlayingDungeonManager.h"
#include "shell/PublisherSdk.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;

class StartEndToEndTest : public SceneServerTest {
protected:
    ~StartEndToEndTest() override { KvCommon::saveSidData(""); }
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        SceneFileWriter title("CCBSceneTopLogin");
        title.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbTouchStart"));
        title.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccloginNode0"));
        write(title, "CCBSceneTopLogin.ccbi");
        SceneFileWriter boot("CCBSceneBoot");
        boot.addSequence("SceneIn", 0.2f);
        boot.addSequence("SceneOut", 0.2f);
        boot.autoplay("SceneIn");
        write(boot, "CCBSceneBoot.ccbi");
        writeScene("CCBSceneAssetsDownload.ccbi");
        CCBSceneTopLogin::login_m_initializeSound = true;
        engine::CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        res.write("Published-iOS-EN/interface/scene/CCBSceneAssetsDownload.ccbi",
                  testing_support::readTextFile(res.file("interface/scene/CCBSceneAssetsDownload.ccbi")));
        res.write("Published-iOS-VN/interface/scene/CCBSceneAssetsDownload.ccbi",
                  testing_support::readTextFile(res.file("interface/scene/CCBSceneAssetsDownload.ccbi")));
    }
    void write(const SceneFileWriter& writer, const std::string& name)
    {
        std::vector<unsigned char> bytes = writer.bytes();
        res.write("interface/scene/" + name, std::string(bytes.begin(), bytes.end()));
    }
    CCBSceneTopLogin* openTitle()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneTopLogin.ccbi"), nullptr, nullptr));
        return CCBSceneTopLogin::sharedInstance();
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // A scene file with an in and an out timeline (the loading scene's in chained to its idle).
    void writeInOut(const char* rootClass)
    {
        SceneFileWriter file(rootClass);
        file.addSequence("SceneIn", 0.1f);
        file.addSequence("SceneIdle", 0.1f);
        file.addSequence("SceneOut", 0.1f);
        file.autoplay("SceneIn");
        if (std::string(rootClass) == "CCBSceneLoading") {
            file.chain("SceneIn", "SceneIdle");
        }
        write(file, std::string(rootClass) + ".ccbi");
    }
    void tap()
    {
        engine::TouchInput::began(1, engine::CCPoint(160, 240));
        engine::TouchInput::ended(1, engine::CCPoint(160, 240));
    }
    // A new account from the title's tap through the language choice to the asset download,
    // then the loading scene opened as the download hands over.
    void newAccountToTheLoadingScene()
    {
        SceneFileWriter choose("CCBSceneChooseLanguage");
        choose.addSequence("SceneIn", 0.1f);
        choose.addSequence("SceneOut", 0.1f);
        choose.autoplay("SceneIn");
        choose.root().add(SceneNode("CCControlButton")
                              .set("tag", SceneValue::integer(0))
                              .set("ccControl", SceneValue::blockCCControl("pressedChoose:", kSceneTargetDocumentRoot,
                                                                           CCControlEventTouchUpInside)));
        write(choose, "CCBSceneChooseLanguage.ccbi");
        writeInOut("CCBSceneLoading");
        writeScene("CCBSceneTutorialNameInput.ccbi");
        CCBSceneChooseLanguage::setChosenLanguage(0);
        KvAssetsManager::setPackId(1);

        shell::PublisherSdk::state().loginToken = "token-new";
        CCBSceneTopLogin* title = openTitle();
        ASSERT_NE(title, nullptr);
        engine::CCNode* prompt = static_cast<engine::CCNode*>(title->getChildren()->objectAtIndex(0));
        ASSERT_TRUE(waitFor([&] { return prompt->isVisible(); }));
        tap();
        ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneChooseLanguage.ccbi"; })) << currentScene();
        auto* language = running<CCBSceneChooseLanguage>();
        ASSERT_NE(language, nullptr);
        testing_support::press(static_cast<engine::CCControlButton*>(language->getChildren()->objectAtIndex(0)));
        ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneAssetsDownload.ccbi"; })) << currentScene();
        EXPECT_EQ(KvAssetsManager::getPackId(), 0);
        EXPECT_EQ(KvCommon::getUserId(), "100000002");

        // The loading scene, the tutorial and the dialog parts are found under the chosen
        // language's folder now.
        for (const char* file : {"CCBSceneLoading.ccbi", "CCBSceneTutorialNameInput.ccbi"}) {
            res.write(std::string("Published-iOS-EN/interface/scene/") + file,
                      testing_support::readTextFile(res.file(std::string("interface/scene/") + file)));
        }
        for (const auto& part : std::filesystem::directory_iterator(res.file("interface/dialog"))) {
            const std::string name = part.path().filename().string();
            res.write("Published-iOS-EN/interface/dialog/" + name, testing_support::readTextFile(part.path().string()));
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
    }
    template <typename Scene>
    Scene* running() const
    {
        engine::CCScene* scene = host.director()->getRunningScene();
        return scene ? dynamic_cast<Scene*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
};

// The new account's save holds the tutorial's helper, whom the tutorial battles make their sixth
// member of.
TEST_F(StartEndToEndTest, ANewAccountChoosesALanguageAndItsFirstLoadLeadsIntoTheTutorial)
{
    newAccountToTheLoadingScene();
    ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneTutorialNameInput.ccbi"; })) << currentScene();
    BattleCharacter* helper = BattleCharacter::create();
    helper->initializeSupportCharacter(999999999);
    const savemonsterdata m = helper->getParam();
    EXPECT_EQ(m.serialid, 210009999);
    EXPECT_EQ(m.lv, 1);
    EXPECT_GT(m.max_hp, 0);
    EXPECT_EQ(m.now_hp, m.max_hp);
    EXPECT_GT(m.max_mp, 0);
}

// The server made the new player's session while answering the first "load", whose answer was
// lost: the player's OK at each error dialog still leads into the tutorial.
TEST_F(StartEndToEndTest, ANewPlayersLostFirstLoadStrandsNoSession)
{
    ASSERT_EQ(server.command(R"({"cmd":"drop","path":"load"})"), "ok drop");
    newAccountToTheLoadingScene();
    const auto layer = [this] {
        return static_cast<CCNode*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    };
    const auto arrived = [this] { return currentScene() == "CCBSceneTutorialNameInput.ccbi"; };
    std::vector<std::string> errors;
    for (int i = 0; i < 6 && !arrived(); ++i) {
        ASSERT_TRUE(waitFor([&] { return arrived() || !openDialogs(layer()).empty(); })) << currentScene();
        if (arrived()) {
            break;
        }
        DialogObj* dialog = openDialogs(layer()).back();
        errors.push_back(itemText(dialog, "info_2"));
        ASSERT_FALSE(buttonNames(dialog).empty()) << errors.back();
        pressButton(dialog, buttonNames(dialog).front());
        waitFor([&] { return arrived() || openDialogs(layer()).empty(); });
    }
    EXPECT_EQ(currentScene(), "CCBSceneTutorialNameInput.ccbi") << testing::PrintToString(errors);
    EXPECT_LE(errors.size(), 1u) << testing::PrintToString(errors);
}

TEST_F(StartEndToEndTest, TheHomeTitleButtonLeadsThroughTheClassicTitleAndTheLoadingOnTowardsHome)
{
    writeInOut("CCBSceneMyPage");
    writeInOut("CCBSceneLoading");
    writeInOut("CCBScenePopUpInformation");
    SceneFileWriter top("CCBSceneTop");
    top.addSequence("SceneIn", 0.1f);
    top.addSequence("SceneOut", 0.1f);
    top.autoplay("SceneIn");
    top.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbUserId"));
    write(top, "CCBSceneTop.ccbi");
    CCBSceneTop::m_initializeSound = true;
    KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
    KvCommon::setResourceVersion(1);  // the server's resources
    KvCommon::flushResourceVersion();

    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneMyPage.ccbi"), nullptr, nullptr));
    host.advance(0.3f);
    auto* home = running<CCBSceneMyPage>();
    ASSERT_NE(home, nullptr);
    home->pressedTop(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneTop.ccbi"; })) << currentScene();
    host.advance(0.3f);
    tap();
    ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneLoading.ccbi"; })) << currentScene();
    // The save's player has unread mail: the loading tells of it on the way home.
    ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBScenePopUpInformation.ccbi"; })) << currentScene();
}

TEST_F(StartEndToEndTest, AKnownTokenLeadsFromTheTitleThroughTheBootToTheAssetDownload)
{
    shell::PublisherSdk::state().loginToken = "token+with&odd=chars";  // arrives as one value
    CCBSceneTopLogin* title = openTitle();
    ASSERT_NE(title, nullptr);
    engine::CCNode* prompt = static_cast<engine::CCNode*>(title->getChildren()->objectAtIndex(0));
    ASSERT_TRUE(waitFor([&] { return prompt->isVisible(); })) << "the token was accepted";
    engine::TouchInput::began(1, engine::CCPoint(160, 240));
    engine::TouchInput::ended(1, engine::CCPoint(160, 240));
    ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneAssetsDownload.ccbi"; })) << currentScene();
    EXPECT_EQ(KvCommon::getUserId(), "100000004");
    EXPECT_EQ(DungeonClearInfo::getCurrentLanguage(), 2);
    KvCommon::clearUserId();
    KvCommon::loadUserKeyData();
    EXPECT_EQ(KvCommon::getUserId(), "100000004") << "kept in the key file";
}

TEST_F(StartEndToEndTest, AnUnknownTokenShowsTheLoginButtons)
{
    shell::PublisherSdk::state().loginToken = "nobody";
    CCBSceneTopLogin* title = openTitle();
    ASSERT_NE(title, nullptr);
    engine::CCNode* group = static_cast<engine::CCNode*>(title->getChildren()->objectAtIndex(1));
    ASSERT_TRUE(waitFor([&] { return group->isVisible(); }));
    EXPECT_TRUE(openDialogs(host.director()->getRunningScene()).empty());
}

TEST_F(StartEndToEndTest, TheLoadingSceneLoadsTheMasterFileThenSendsLoad)
{
    SceneFileWriter loading("CCBSceneLoading");
    loading.addSequence("SceneIn", 0.1f);
    loading.addSequence("SceneIdle", 0.1f);
    loading.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
    write(loading, "CCBSceneLoading.ccbi");
    KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
    // Resources at version 0 on the device, as the first asset download leaves them.
    KvCommon::setResourceVersion(0);
    KvCommon::flushResourceVersion();
    const struct {
        const char* mode;
        int place;  // 0: loaded
    } cases[] = {{"", 0}, {"length", CCBSceneLoading::kPlaceSize}, {"empty", CCBSceneLoading::kPlaceEmpty}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        if (c.mode[0]) {
            ASSERT_EQ(server.command(std::string(R"({"cmd":"master","mode":")") + c.mode + "\"}"), "ok master");
        }
        host.director()->end();
        host.tick();
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneLoading.ccbi"), nullptr, nullptr));
        auto* scene = dynamic_cast<CCBSceneLoading*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
        ASSERT_NE(scene, nullptr);
        if (c.place == 0) {
            ASSERT_TRUE(waitFor([&] { return scene->isMasterDataLoaded() && scene->getLastRequestPath() == "load"; }));
            // The player at step 100 with the unread mail to tell of; the server's resources are newer.
            ASSERT_TRUE(waitFor([&] { return !openDialogs(scene).empty(); }));
            EXPECT_EQ(buttonNames(openDialogs(scene).back()), std::vector<std::string>{"assets_update_ok"});
            EXPECT_EQ(scene->getTutorialStep(), 100);
            EXPECT_FALSE(CCBSceneLoginBonus::checkLoginBonusData());
            EXPECT_EQ(CCBScenePopUpInformation::m_nNewMailCount, 9);
            EXPECT_FALSE(PlayingDungeonManager::sharedPlayingDungeonManager()->isStartUpDungeon());
        } else {
            ASSERT_TRUE(waitFor([&] { return !openDialogs(scene).empty(); }));
            EXPECT_EQ(itemText(openDialogs(scene).back(), "info_2"), scene->createErrorDialogCode(-1, c.place));
            EXPECT_FALSE(scene->isMasterDataLoaded());
        }
    }
}

// A master download the server refuses (a session it never issued) shows the refusal's code,
// which the server gives in a header too, instead of unpacking the refusal as the master file.
TEST_F(StartEndToEndTest, ARefusedMasterDownloadShowsTheRefusalsCode)
{
    writeInOut("CCBSceneLoading");
    KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
    KvCommon::saveSidData("a-session-the-server-never-issued");
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneLoading.ccbi"), nullptr, nullptr));
    auto* scene = running<CCBSceneLoading>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(waitFor([&] { return !openDialogs(scene).empty(); }));
    const std::string said = itemText(openDialogs(scene).back(), "info_2");
    EXPECT_NE(said.find("82"), std::string::npos) << said;
    for (int place : {CCBSceneLoading::kPlaceSize, CCBSceneLoading::kPlaceEmpty}) {
        EXPECT_EQ(said.find(scene->createErrorDialogCode(-1, place)), std::string::npos) << said;
    }
    EXPECT_FALSE(scene->isMasterDataLoaded());
}

TEST_F(StartEndToEndTest, TheFirstLaunchNameAndNewPlayerAgainstTheServer)
{
    for (const char* file : {"CCBSceneFirstUserName", "CCBSceneFirstRecommendRegion"}) {
        writeInOut(file);
    }
    writeScene("CCBSceneQuestTutorialStory.ccbi");
    KvCommon::m_userKeyData = {"100000002", "00000000-0000-4000-8000-0000000000aa"};
    CCBSceneFirstUserName::m_userName.clear();
    CCBSceneFirstRecommendRegion::m_recommendRegion = 2;
    loadSave(R"({"player": {"usrId": 100000002, "tutorial": 0}})");

    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneFirstUserName.ccbi"), nullptr, nullptr));
    host.advance(0.3f);
    auto* name = running<CCBSceneFirstUserName>();
    ASSERT_NE(name, nullptr);
    // The server refuses the first name and offers a checked one.
    ASSERT_EQ(server.command(R"({"cmd":"result","path":"update/namechange","code":67,"fields":{"checked":"Rowan2"}})"),
              "ok result");
    name->editBoxItemReturn("Rowan", "edit_box");
    pressButton(name->getDialog(), "OK");
    ASSERT_TRUE(waitFor([&] { return openDialogs(name).size() > 1; }));
    host.advance(0.5f);  // the error dialog's opening
    pressButton(openDialogs(name).back(), "http_errdig_ok");
    host.advance(0.3f);
    auto* box = dynamic_cast<DialogItemEditBoxObj*>(name->getDialog()->getObjFromitemId("edit_box"));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->getText(), "Rowan2");
    host.advance(0.3f);
    name->editBoxItemReturn("Rowan2", "edit_box");
    pressButton(name->getDialog(), "OK");
    ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneFirstRecommendRegion.ccbi"; })) << currentScene();

    // The recommended region's starters come back from the server and are saved.
    host.advance(0.3f);
    auto* recommend = running<CCBSceneFirstRecommendRegion>();
    ASSERT_NE(recommend, nullptr);
    recommend->pressedYes(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneQuestTutorialStory.ccbi"; })) << currentScene();
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    EXPECT_EQ(data->getCharacterDataNum(), 3);
    SaveCharacterData first;
    ASSERT_TRUE(data->getCharacterData("0000", &first));
    EXPECT_EQ(first.serialid, "CH21200001");
    SavePlayerData player;
    data->getPlayerData(&player);
    EXPECT_EQ(player.name, "Rowan2");
    EXPECT_EQ(player.region, 2);
}

} // namespace
} // namespace ccb_test
