// The first-draw lesson against the local game server: the lesson talk's update, the lesson's
// layout in the "load" answer, and the tutorial draw from the sample pack's confirmation.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGacha.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaConfirm.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/JsonRead.h"
#include "data/GachaLayoutDataManager.h"
#include "data/GachaResultData.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"

using namespace engine;

namespace ccb_test {
namespace {

class TutorialGachaServerTest : public SceneServerTest {
protected:
    void TearDown() override
    {
        CC_SAFE_RELEASE_NULL(CCBSceneTutorialGacha::selectedGachaLayout);
        GachaLayoutDataManager::purgeSharedGachaLayoutManager();
        GachaResultData::clear();
        SceneServerTest::TearDown();
    }
    // Posts from a test scene and waits for the answer's root.
    picojson::object post(TestScene* scene, const char* path, const picojson::object& body)
    {
        picojson::object root;
        bool answered = false;
        scene->onAnswer = [&](const KvHttpResponseData& reply) {
            root = JsonRead::asObject(reply.getRoot());
            answered = true;
        };
        scene->httpRequest(path, &body, scene, callfuncND_selector(TestScene::onReply));
        EXPECT_TRUE(waitFor([&] { return answered; })) << path;
        scene->onAnswer = nullptr;
        return root;
    }
};

TEST_F(TutorialGachaServerTest, TheLessonsLayoutAndTheTutorialDrawComeFromTheServer)
{
    useServerFixtures();
    // A plain scene posts the requests; the pack's own staging is the one the draw opens.
    writeScene("TutorialGachaServerHost.ccbi");
    TestScene* scene = runScene("TutorialGachaServerHost.ccbi");
    ASSERT_NE(scene, nullptr);
    scene->retain();  // it posts the last load after the staging has replaced it
    picojson::object update;
    update["gacha_state"] = picojson::value(1.0);
    EXPECT_EQ(JsonRead::num(post(scene, "firsttutorial/update_first_gacha_state", update), "result_code"), 1);

    picojson::object load;
    load["cmd"] = picojson::value(picojson::array{picojson::value("gachalayout"), picojson::value("savedata")});
    const picojson::object loaded = post(scene, "load", load);
    EXPECT_EQ(JsonRead::num(JsonRead::object(JsonRead::object(loaded, "savedata"), "player"), "first_gacha_state"), 20);
    GachaLayoutDataManager::sharedGachaLayoutManager()->parseGachaLayoutData(JsonRead::object(loaded, "gachalayout"));
    int tutorialDraws = 0;
    for (const auto& group : GachaLayoutDataManager::sharedGachaLayoutManager()->getGroups()) {
        for (const auto& element : group) {
            tutorialDraws += element.button_type == 9 ? 1 : 0;
        }
    }
    EXPECT_EQ(tutorialDraws, 1);

    CCDictionary* layout = CCDictionary::create();
    layout->setObject(CCString::create("First rare draw"), "buttonName");
    layout->retain();
    CCBSceneTutorialGacha::selectedGachaLayout = layout;
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialGachaConfirm.ccbi", nullptr, nullptr);
    host.advance(0.5f);
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    auto* confirm = running ? dynamic_cast<CCBSceneTutorialGachaConfirm*>(running->getChildren()->objectAtIndex(0))
                            : nullptr;
    ASSERT_NE(confirm, nullptr);
    confirm->pressedDialogButtonName("gacha_button_ok");
    ASSERT_TRUE(waitFor([] { return GachaResultData::type == 9; }));
    EXPECT_EQ(GachaResultData::count, 1);
    EXPECT_EQ(GachaResultData::stage, 2);
    ASSERT_EQ(GachaResultData::mapDataList.size(), 1u);
    EXPECT_EQ(GachaResultData::mapDataList[0].serialid, 3);
    EXPECT_TRUE(waitFor([] {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneTutorialGachaRareStage.ccbi";
    }));

    // The draw moved the lesson to the staging (30): the load has no lesson layout any more.
    const picojson::object after = post(scene, "load", load);
    scene->release();
    EXPECT_EQ(JsonRead::num(JsonRead::object(JsonRead::object(after, "savedata"), "player"), "first_gacha_state"), 30);
    EXPECT_TRUE(JsonRead::object(after, "gachalayout").empty());
}

} // namespace
} // namespace ccb_test
