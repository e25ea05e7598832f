// The viewers of the sample pack over the server's master data: the battle viewer's monster
// list from the pack's monster folder, the validation walk to its message, the area enemy
// viewer's quests and the enemy selection's groups.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneViewAreaEnemy.h"
#include "ccb/scene/debug/CCBSceneDebugBattle.h"
#include "ccb/scene/debug/CCBSceneDebugEnemySelect.h"
#include "ccb/scene/debug/CCBSceneDebugValidateCCB.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

class DebugViewersPackTest : public SceneTest {
protected:
    void SetUp() override
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
        loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
        clearRecordedMessageBoxes();
    }
    template <class T>
    T* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
        host.tick();
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
};

TEST_F(DebugViewersPackTest, TheBattleViewerListsThePacksMonsterFilesAndTheValidationEnds)
{
    auto* viewer = open<CCBSceneDebugBattle>("CCBSceneDebugBattle.ccbi");
    ASSERT_NE(viewer, nullptr);
    const std::vector<int>& monsters = viewer->getMonsters();
    EXPECT_NE(std::find(monsters.begin(), monsters.end(), 100000001), monsters.end());
    EXPECT_EQ(std::find(monsters.begin(), monsters.end(), 0), monsters.end());
    EXPECT_NE(viewer->getChildByTag(2000), nullptr);
    EXPECT_NE(viewer->getBackground(3), nullptr) << "the pack binds the backgrounds";

    auto* validation = open<CCBSceneDebugValidateCCB>("CCBSceneDebugValidateCCB.ccbi");
    ASSERT_NE(validation, nullptr);
    for (int i = 0; i < 200 && recordedMessageBoxes().empty(); ++i) {
        host.tick();
    }
    ASSERT_EQ(recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(recordedMessageBoxes()[0].text, "Validation finished");
}

TEST_F(DebugViewersPackTest, TheAreaViewerListsTheQuestsAndTheEnemySelectionTakesAGroup)
{
    auto* viewer = open<CCBSceneViewAreaEnemy>("CCBSceneViewAreaEnemy.ccbi");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getSubtitle(), "Quests");
    EXPECT_EQ(viewer->getList()->getContainer()->getChildrenCount(), master()->getQuestDatas().size());

    auto* select = open<CCBSceneDebugEnemySelect>("CCBSceneDebugEnemySelect.ccbi");
    ASSERT_NE(select, nullptr);
    select->pressedSetEnemyDataFromGroup(nullptr, CCControlEventTouchUpInside);
    select->editBoxItemEditingDidEnd("1", "_Editbox");
    select->pressedDialogButtonName("_ButtunOK");
    ASSERT_EQ(select->getLineUp().size(), 2u) << "group 1 holds two enemies";
    ASSERT_NE(select->getLineUpLabel(1), nullptr);
    EXPECT_EQ(std::string(select->getLineUpLabel(1)->getString()).rfind("Flame Pup[100000001] lv: 3", 0), 0u);
}

} // namespace
} // namespace ccb_test
