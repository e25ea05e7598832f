// The first-launch road: the name dialog and its check, the recommended region drawn once, the
// region buttons, and the new player with the chosen region's starters.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/scene/CCBSceneFirstConfirm.h"
#include "ccb/scene/CCBSceneFirstRecommendRegion.h"
#include "ccb/scene/CCBSceneFirstRegion.h"
#include "ccb/scene/CCBSceneFirstUserName.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "common/CCLocalizedString.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"

namespace ccb_test {
namespace {

using namespace engine;

class FirstLaunchTest : public SceneTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"CCBSceneFirstUserName", "CCBSceneFirstRegion"}) {
            SceneFileWriter scene(name);
            for (const char* timeline : {"SceneIn", "SceneOut", "SceneOutSelectTop", "SceneOutSelectMiddle",
                                         "SceneOutSelectBottom"}) {
                scene.addSequence(timeline, 0.2f);
            }
            scene.autoplay("SceneIn");
            write(name, scene);
        }
        for (const char* name : {"CCBSceneFirstRecommendRegion", "CCBSceneFirstConfirm"}) {
            SceneFileWriter scene(name);
            scene.addSequence("SceneIn", 0.2f);
            scene.addSequence("SceneOut", 0.2f);
            scene.autoplay("SceneIn");
            scene.root().add(SceneNode("CCLabelBMFont")
                                 .member(kSceneTargetDocumentRoot, "_ccbLabelRecommendText")
                                 .set("string", SceneValue::text("with %s")));
            scene.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbDeckNode"));
            write(name, scene);
        }
        writeScene("CCBSceneQuestTutorialStory.ccbi");
        res.write("builtin/data-en/Localized_en", "\"CCBSCENEFIRSTUSERNAME_196_0\" = \"Up to %d characters\";\n"
                                                  "\"CCBSCENEFIRSTCONFIRM_498_0\" = \"Start with %s?\";\n");
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        setClearFlag(true);
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 0},
                     "character": {"0000": {"serialid": "CH11200001", "lv": 3}, "0002": {"serialid": "CH11200001"}}})");
        CCBSceneFirstUserName::m_userName.clear();
        CCBSceneFirstConfirm::m_selectRegion = -1;
        CCBSceneFirstRecommendRegion::m_recommendRegion = 0;
        http->answer("update/namechange", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    void write(const std::string& name, const SceneFileWriter& scene)
    {
        std::vector<unsigned char> bytes = scene.bytes();
        res.write("interface/scene/" + name + ".ccbi", std::string(bytes.begin(), bytes.end()));
    }
    template <typename Scene>
    Scene* open(const std::string& file, CCObject* parameter = nullptr)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath(file.c_str()), "SceneIn", parameter));
        settle();
        return dynamic_cast<Scene*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    }
    void answer()
    {
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    // The "character" member of the last "update/new_player" body.
    picojson::object sentCharacters()
    {
        const FakeHttpSent* sent = http->lastSent("update/new_player");
        picojson::value body;
        if (!sent || !picojson::parse(body, sent->body).empty() || !body.is<picojson::object>()) {
            return {};
        }
        const picojson::object& o = body.get<picojson::object>();
        auto it = o.find("character");
        return it != o.end() && it->second.is<picojson::object>() ? it->second.get<picojson::object>()
                                                                     : picojson::object();
    }
};

TEST_F(FirstLaunchTest, TheNameDialogChecksLocallyThenOnTheServer)
{
    auto* scene = open<CCBSceneFirstUserName>("CCBSceneFirstUserName.ccbi");
    ASSERT_NE(scene, nullptr);
    DialogObj* dialog = scene->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(scene->isOkEnabled()) << "no name yet";
    EXPECT_EQ(itemText(dialog, "info_2"), "Up to 10 characters");

    const size_t dialogsBefore = openDialogs(scene).size();
    scene->editBoxItemReturn("Ro=wan", "edit_box");
    EXPECT_TRUE(scene->isOkEnabled());
    pressButton(dialog, "OK");
    settle();
    EXPECT_TRUE(http->sent().empty()) << "\"=\" never reaches the server";
    std::vector<DialogObj*> rejected = openDialogs(scene);
    ASSERT_GT(rejected.size(), dialogsBefore) << "the rejected-word dialog";
    ASSERT_FALSE(buttonNames(rejected.back()).empty());
    pressButton(rejected.back(), buttonNames(rejected.back())[0]);
    settle();

    // A refused name: the server's checked name comes back into the box.
    http->answerOnce("update/namechange", FakeHttpAnswer::respond(R"({"result_code": 42, "checked": "Rowan7"})"));
    scene->editBoxItemReturn("Rowan", "edit_box");
    pressButton(dialog, "OK");
    answer();
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_NE(http->sent()[0].body.find(R"("name":"Rowan")"), std::string::npos) << http->sent()[0].body;
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_FALSE(dialogs.empty());
    pressButton(dialogs.back(), "http_errdig_ok");
    settle();
    auto* box = dynamic_cast<DialogItemEditBoxObj*>(dialog->getObjFromitemId("edit_box"));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->getText(), "Rowan7");
    EXPECT_EQ(CCBSceneFirstUserName::m_userName, "Rowan7");

    EXPECT_FALSE(scene->isOkEnabled()) << "until the box returns again";

    // Accepted: the recommendation follows.
    scene->editBoxItemReturn("Rowan7", "edit_box");
    pressButton(dialog, "OK");
    answer();
    EXPECT_EQ(http->sent().size(), 2u);
    EXPECT_EQ(currentScene(), "CCBSceneFirstRecommendRegion.ccbi");
}

TEST_F(FirstLaunchTest, AnUnchangedAcceptedNameSendsNothing)
{
    CCBSceneFirstUserName::m_userName = "Rowan";
    auto* scene = open<CCBSceneFirstUserName>("CCBSceneFirstUserName.ccbi");
    EXPECT_TRUE(scene->isOkEnabled());
    scene->editBoxItemReturn("Rowan", "edit_box");
    pressButton(scene->getDialog(), "OK");
    host.advance(0.5f);
    EXPECT_TRUE(http->sent().empty());
    EXPECT_EQ(currentScene(), "CCBSceneFirstRecommendRegion.ccbi");
}

TEST_F(FirstLaunchTest, TheRecommendedRegionIsDrawnOnceAndNoLeadsToTheChoice)
{
    auto* first = open<CCBSceneFirstRecommendRegion>("CCBSceneFirstRecommendRegion.ccbi");
    const int drawn = CCBSceneFirstRecommendRegion::m_recommendRegion;
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 3);
    EXPECT_EQ(first->getScrollLayer()->getCurrentScreen(), static_cast<unsigned>(drawn));
    EXPECT_EQ(first->getRegionText(), std::string("with ") + g_firstCharaName[drawn - 1]);
    first->pressedNo(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(CCBSceneFirstConfirm::m_selectRegion, 0);
    EXPECT_EQ(currentScene(), "CCBSceneFirstRegion.ccbi");

    // Back from the region choice: the same region again.
    auto* regions = dynamic_cast<CCBSceneFirstRegion*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(regions, nullptr);
    regions->pressedBack(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneFirstRecommendRegion.ccbi");
    EXPECT_EQ(CCBSceneFirstRecommendRegion::m_recommendRegion, drawn);
}

TEST_F(FirstLaunchTest, RegionTwoSendsItsStartersUnderTheFirstFreeIds)
{
    CCBSceneFirstUserName::m_userName = "Rowan";
    http->answer("update/new_player",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "character": {"0001": {"serialid": "CH21200001",
                     "lv": 1, "skill_lv": 1, "favorite": 1, "getnew": 0}}})"));
    auto* regions = open<CCBSceneFirstRegion>("CCBSceneFirstRegion.ccbi");
    regions->pressedMiddle(nullptr, 0);
    host.advance(0.5f);
    ASSERT_EQ(currentScene(), "CCBSceneFirstConfirm.ccbi");
    EXPECT_EQ(CCBSceneFirstConfirm::m_selectRegion, 2);
    auto* confirm = dynamic_cast<CCBSceneFirstConfirm*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    ASSERT_NE(confirm, nullptr);
    confirm->pressedYes(nullptr, 0);
    answer();

    const picojson::object characters = sentCharacters();
    const struct {
        const char* id;
        const char* serial;
    } expected[] = {{"0001", "CH21200001"}, {"0003", "CH40200040"}, {"0004", "CH50100044"}};
    ASSERT_EQ(characters.size(), 3u) << http->lastSent("update/new_player")->body;
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        ASSERT_EQ(characters.count(e.id), 1u);
        const picojson::object& record = characters.at(e.id).get<picojson::object>();
        EXPECT_EQ(record.at("serialid").get<std::string>(), e.serial);
        EXPECT_EQ(record.at("lv").get<double>(), 1);
        EXPECT_EQ(record.at("skill_lv").get<double>(), 1);
        EXPECT_EQ(record.at("favorite").get<double>(), 0);
    }
    EXPECT_NE(http->lastSent("update/new_player")->body.find(R"("player":{"name":"Rowan","region":2,"tutorial":10})"),
              std::string::npos)
        << http->lastSent("update/new_player")->body;

    // The reply is saved: the player and the answered character.
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    EXPECT_EQ(player.name, "Rowan");
    EXPECT_EQ(player.region, 2);
    EXPECT_EQ(player.tutorial, 10);
    SaveCharacterData saved;
    ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getCharacterData("0001", &saved));
    EXPECT_EQ(saved.serialid, "CH21200001");
    EXPECT_TRUE(saved.favorite);
    EXPECT_EQ(currentScene(), "CCBSceneQuestTutorialStory.ccbi");
}

TEST_F(FirstLaunchTest, DraggingTheConfirmationChangesTheRegionAndYesWaitsForThePage)
{
    http->answer("update/new_player", FakeHttpAnswer::respond(R"({"result_code": 1, "character": {}})"));
    CCBSceneFirstConfirm::m_selectRegion = 1;
    auto* confirm = open<CCBSceneFirstConfirm>("CCBSceneFirstConfirm.ccbi",
                                                 CCString::create("CCBSceneFirstRegion.ccbi"));
    ASSERT_NE(confirm, nullptr);
    CCScrollLayer* carousel = confirm->getScrollLayer();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->getTotalScreens(), 5u);

    confirm->scrollLayerScrollingStarted(carousel);
    confirm->pressedYes(nullptr, 0);
    confirm->pressedNo(nullptr, 0);
    host.advance(0.5f);
    EXPECT_TRUE(http->sent().empty()) << "Yes during a drag does nothing";
    EXPECT_EQ(currentScene(), "CCBSceneFirstConfirm.ccbi");

    // Reaching page 0 shows region 3 (page 3).
    confirm->scrollLayerScrolledToPageNumber(carousel, 0);
    EXPECT_EQ(carousel->getCurrentScreen(), 3u);
    EXPECT_EQ(CCBSceneFirstConfirm::m_selectRegion, 3);
    EXPECT_EQ(confirm->getRegionText(), std::string("Start with ") + g_firstCharaName[2] + "?");
    confirm->pressedYes(nullptr, 0);
    answer();
    EXPECT_NE(http->lastSent("update/new_player")->body.find(R"("region":3)"), std::string::npos);
    EXPECT_EQ(sentCharacters().begin()->second.get<picojson::object>().at("serialid").get<std::string>(),
              "CH31200001");
}

TEST_F(FirstLaunchTest, ConfirmationNoReturnsToTheSceneThatOpenedIt)
{
    CCBSceneFirstConfirm::m_selectRegion = 2;
    auto* confirm = open<CCBSceneFirstConfirm>("CCBSceneFirstConfirm.ccbi",
                                                 CCString::create("CCBSceneFirstRecommendRegion.ccbi"));
    confirm->pressedNo(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneFirstRecommendRegion.ccbi");
}

} // namespace
} // namespace ccb_test
