// The language choice: the Thai button by the offered languages, the request with the boot post
// data, the search paths and pack after success, and the rebuilt data on every press.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/top/CCBSceneChooseLanguage.h"
#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "data/KvAssetsManager.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;

class ChooseLanguageTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter scene("CCBSceneChooseLanguage");
        scene.addSequence("SceneIn", 0.2f);
        scene.addSequence("SceneOut", 0.2f);
        scene.autoplay("SceneIn");
        // Buttons for the tags 0 to 3 and one outside; the Thai one is bound.
        for (int tag : {0, 1, 2, 3, 7}) {
            SceneNode button("CCControlButton");
            if (tag == 1) {
                button.member(kSceneTargetDocumentRoot, "_taiwenbutton");
            }
            scene.root().add(button.set("tag", SceneValue::integer(tag))
                                 .set("position", SceneValue::position(30.f + 60.f * (tag == 7 ? 4 : tag), 100))
                                 .set("preferedSize", SceneValue::size(50, 30))
                                 .set("ccControl", SceneValue::blockCCControl("pressedChoose:", kSceneTargetDocumentRoot,
                                                                              CCControlEventTouchUpInside)));
        }
        for (const char* sprite : {"_thLanguage", "_thBlack", "_thPNGBlack"}) {
            scene.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, sprite));
        }
        std::vector<unsigned char> bytes = scene.bytes();
        res.write("interface/scene/CCBSceneChooseLanguage.ccbi", std::string(bytes.begin(), bytes.end()));
        writeScene("CCBSceneAssetsDownload.ccbi");
        res.write("Published-iOS-VN/interface/scene/CCBSceneAssetsDownload.ccbi",
                  testing_support::readTextFile(res.file("interface/scene/CCBSceneAssetsDownload.ccbi")));
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        CCBSceneChooseLanguage::setChosenLanguage(0);
        DungeonClearInfo::setCurrentLanguage(0);
        KvAssetsManager::setPackId(3);
    }
    void TearDown() override
    {
        DungeonClearInfo::setCurrentLanguage(0);
        setClearFlag(true);
    }

    CCBSceneChooseLanguage* open(const int (&languages)[4])
    {
        DungeonClearInfo::setDownloadLanguage(languages);
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneChooseLanguage.ccbi"), nullptr, nullptr));
        host.advance(0.3f);
        CCScene* running = host.director()->getRunningScene();
        return dynamic_cast<CCBSceneChooseLanguage*>(running->getChildren()->objectAtIndex(0));
    }
    CCControlButton* button(CCBSceneChooseLanguage* scene, int index) const
    {
        return static_cast<CCControlButton*>(scene->getChildren()->objectAtIndex(index));
    }
    CCNode* sprite(CCBSceneChooseLanguage* scene, int index) const
    {
        return static_cast<CCNode*>(scene->getChildren()->objectAtIndex(5 + index));
    }
    void answer()
    {
        for (int i = 0; i < 20; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(ChooseLanguageTest, TheThaiButtonFollowsTheSecondOfferedLanguage)
{
    const struct {
        int languages[4];
        bool thai;
    } cases[] = {{{1, 0, 1, 1}, false}, {{1, 1, 0, 0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thai);
        host.director()->end();
        host.tick();
        CCBSceneManager::sharedCCBSceneManager()->reset();
        CCBSceneChooseLanguage* scene = open(c.languages);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(button(scene, 1)->isEnabled(), c.thai);
        EXPECT_TRUE(button(scene, 2)->isEnabled()) << "the others never depend on the offer";
        EXPECT_EQ(sprite(scene, 0)->isVisible(), c.thai) << "_thLanguage";
        EXPECT_EQ(sprite(scene, 1)->isVisible(), !c.thai) << "_thBlack";
        EXPECT_FALSE(sprite(scene, 2)->isVisible()) << "_thPNGBlack";
    }
}

TEST_F(ChooseLanguageTest, VietnameseIsSentAndThenPathsAndPackFollow)
{
    http->answer("multi_languages/set_cur_language", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    res.write("builtin/data-en/Localized_en", "\"GREETING\" = \"Hello\";\n");
    res.write("builtin/data-en/Localized_vn", "\"GREETING\" = \"Xin chao\";\n");
    setClearFlag(true);
    CCBSceneChooseLanguage* scene = open({1, 1, 1, 1});
    EXPECT_STREQ(CCLocalizedString("GREETING", ""), "Hello");
    testing_support::press(button(scene, 2));
    EXPECT_STREQ(CCLocalizedString("GREETING", ""), "Xin chao") << "texts after the choice come from its table";
    host.tick();
    ASSERT_EQ(http->sent().size(), 1u);
    picojson::value body;
    ASSERT_TRUE(picojson::parse(body, http->sent()[0].body).empty()) << http->sent()[0].body;
    EXPECT_EQ(body.get("current_language").get<double>(), 2.0);
    ASSERT_TRUE(body.get("device").is<picojson::object>());
    EXPECT_EQ(body.get("device").get<picojson::object>().size(), 12u) << "the whole boot post data";
    answer();
    ASSERT_FALSE(CCFileUtils::sharedFileUtils()->getSearchPaths().empty());
    EXPECT_EQ(CCFileUtils::sharedFileUtils()->getSearchPaths()[0], "Published-iOS-VN");
    EXPECT_EQ(KvAssetsManager::getPackId(), 0);
    EXPECT_EQ(currentScene(), "CCBSceneAssetsDownload.ccbi");
}

TEST_F(ChooseLanguageTest, AFailedRequestKeepsPathsAndPackButTheDataIsRebuilt)
{
    http->answer("multi_languages/set_cur_language", FakeHttpAnswer::respond(R"({"result_code": 2})"));
    CCBSceneChooseLanguage* scene = open({1, 1, 1, 1});
    const std::vector<std::string> before = CCFileUtils::sharedFileUtils()->getSearchPaths();
    KvMasterDataManager::sharedMasterDataManager();
    testing_support::press(button(scene, 3));
    EXPECT_EQ(KvMasterDataManager::m_SharedMasterDataManager, nullptr) << "rebuilt on next use";
    EXPECT_NE(KvSaveDataManager::m_SharedSaveDataManager, nullptr) << "created again at once";
    answer();
    EXPECT_EQ(CCFileUtils::sharedFileUtils()->getSearchPaths(), before);
    EXPECT_EQ(KvAssetsManager::getPackId(), 3);
    EXPECT_EQ(DungeonClearInfo::getCurrentLanguage(), 3);
    EXPECT_EQ(currentScene(), "CCBSceneChooseLanguage.ccbi");
    EXPECT_EQ(openDialogs(host.director()->getRunningScene()).size(), 1u) << "the error dialog";
}

TEST_F(ChooseLanguageTest, ATagOutsideTheLanguagesSendsNothingButReappliesTheChoice)
{
    CCBSceneChooseLanguage::setChosenLanguage(2);
    CCBSceneChooseLanguage* scene = open({1, 1, 1, 1});
    KvMasterDataManager::sharedMasterDataManager();
    testing_support::press(button(scene, 4));
    host.tick();
    EXPECT_TRUE(http->sent().empty());
    EXPECT_EQ(KvMasterDataManager::m_SharedMasterDataManager, nullptr);
    EXPECT_EQ(DungeonClearInfo::getCurrentLanguage(), 2);
}

} // namespace
} // namespace ccb_test
