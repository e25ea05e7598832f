// The sample pack's quest selection with the local server's master and save fixtures: the
// world dial of the saved areas, the area dial of its quests and the departure for helper
// selection.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class QuestPackTest : public SceneTest {
protected:
    QuestPackTest()
    {
        CCBSceneQuest::s_questSelection.reset();
        StateManager::StateAreaQuestInfos.clear();
        CCBSceneLayer::setDateChanged(false);
    }
    ~QuestPackTest() override
    {
        CCBSceneQuest::s_questSelection.reset();
        StateManager::StateAreaQuestInfos.clear();
    }
    CCBSceneQuest* running() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<CCBSceneQuest*>(scene->getChildren()->objectAtIndex(0))
                                                  : nullptr;
    }
};

TEST_F(QuestPackTest, TheFixturesAreasAndQuestsDialAndTheTappedQuestDeparts)
{
    const std::string pack = testing_support::packDir();
    CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
    loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
    loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* built = manager->createScene(manager->getSceneFilePath(CCBSceneQuest::kFile), "SceneIn", nullptr);
    ASSERT_NE(built, nullptr);
    host.runScene(built);
    CCBSceneQuest* quest = running();
    ASSERT_NE(quest, nullptr);
    for (int i = 0; i < 300 && quest->getState() != CCBSceneQuest::kStateAreaDialIdle; ++i) {
        host.tick();
    }
    ASSERT_EQ(quest->getState(), CCBSceneQuest::kStateAreaDialIdle);
    ASSERT_NE(quest->getWorldMap(), nullptr);
    ASSERT_NE(quest->getDial(), nullptr);
    ASSERT_EQ(quest->getDial()->getRowCount(), 2);
    EXPECT_EQ(quest->getDial()->getFocusMenuIndex(0)->m_id, 1);
    EXPECT_EQ(quest->getDial()->getFocusMenuIndex(1)->m_id, 101);
    EXPECT_EQ(CCBSceneQuest::s_questSelection.areaId, 1);

    host.advance(0.5f);
    quest->eventDialTouch(nullptr);
    for (int i = 0; i < 300 && quest->getState() != CCBSceneQuest::kStateQuestDialIdle; ++i) {
        host.tick();
    }
    ASSERT_EQ(quest->getState(), CCBSceneQuest::kStateQuestDialIdle);
    ASSERT_NE(quest->getAreaMap(), nullptr);
    // The area's quests, the newly opened last one in focus.
    EXPECT_EQ(quest->getDial()->getRowCount(), 4);
    host.advance(0.5f);
    const int tapped = CCBSceneQuest::s_questSelection.questId;
    EXPECT_EQ(tapped, 10010401);
    quest->eventDialTouch(nullptr);
    host.advance(1.f);
    EXPECT_EQ(manager->getCurrentSceneName(), "CCBSceneQuestFriendsHelp.ccbi");
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    EXPECT_EQ(info.area, 1);
    EXPECT_EQ(info.quest, tapped);
    EXPECT_EQ(QuestFriendsHelpSubInfo::getBackScene(), "CCBSceneQuest.ccbi");
}

} // namespace
} // namespace ccb_test
