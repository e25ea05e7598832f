// The sample pack's quest selection with the local server's master and save fixtures: the
// world dial of the saved areas, the area dial of its quests and the departure for helper
// selection.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/obj/CCBQuestPointDataObj.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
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

// The world maps stand on a picture: at the quest selection's scale of 0.5, centred on any of
// their places, one covers the whole screen under the areas.
TEST_F(QuestPackTest, AWorldMapsPictureCoversTheScreenRoundEachOfItsPlaces)
{
    const std::string pack = testing_support::packDir();
    CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
    for (const char* file : {"interface/worldmap/CCBMapWorld01.ccbi", "interface/worldmap/CCBMapWorld02.ccbi"}) {
        CCNode* world = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
        ASSERT_NE(world, nullptr) << file;
        world->setAnchorPoint(CCPoint(0, 0));
        world->setScale(0.5f);
        std::vector<CCPoint> places;
        std::vector<CCSprite*> pictures;
        for (CCObject* o : world->getChildren()->data()) {
            auto* child = static_cast<CCNode*>(o);
            if (dynamic_cast<CCBQuestPointDataObj*>(child)) {
                places.push_back(child->getPosition());
            } else if (auto* sprite = dynamic_cast<CCSprite*>(child); sprite && sprite->getTexture()) {
                pictures.push_back(sprite);
            }
        }
        ASSERT_FALSE(places.empty()) << file;
        for (const CCPoint& place : places) {
            world->setPosition(CCPoint(160 - 0.5f * place.x, 240 - 0.5f * place.y));
            bool covered = false;
            for (CCSprite* picture : pictures) {
                const CCPoint low = picture->convertToWorldSpace(CCPoint(0, 0));
                const CCPoint high = picture->convertToWorldSpace(
                    CCPoint(picture->getContentSize().width, picture->getContentSize().height));
                covered = covered || (low.x <= 0 && low.y <= 0 && high.x >= 320 && high.y >= 480);
            }
            EXPECT_TRUE(covered) << file << ": none of " << pictures.size() << " pictures covers the screen round ("
                                 << place.x << ", " << place.y << ")";
        }
    }
}

} // namespace
} // namespace ccb_test
