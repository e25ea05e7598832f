// The viewers of the sample pack over the server's master data: the battle viewer's monster
// list from the pack's monster folder, the validation walk to its message, the area enemy
// viewer's quests and the enemy selection's groups.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneViewAreaEnemy.h"
#include "ccb/scene/debug/CCBSceneDebug.h"
#include "ccb/scene/debug/CCBSceneDebugBattle.h"
#include "ccb/scene/debug/CCBSceneDebugEnemySelect.h"
#include "ccb/scene/debug/CCBSceneDebugValidateCCB.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"
#include "support/TestPress.h"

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
        return running<T>();
    }
    template <class T>
    static T* running()
    {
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

// The shown button of the pack titled so, anywhere under the node.
CCControlButton* buttonTitled(CCNode* node, const std::string& title)
{
    auto* button = dynamic_cast<CCControlButton*>(node);
    if (button && button->getTitleForState(CCControlStateNormal) &&
        title == button->getTitleForState(CCControlStateNormal)->getCString()) {
        return button;
    }
    for (int i = 0; node->getChildren() && i < static_cast<int>(node->getChildrenCount()); ++i) {
        if (CCControlButton* found = buttonTitled(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)), title)) {
            return found;
        }
    }
    return nullptr;
}

// The debug menu's buttons in the pack open the viewers through the fade.
TEST_F(DebugViewersPackTest, TheDebugMenusButtonsOpenTheViewers)
{
    const struct {
        const char* title;
        bool (*opened)();
    } cases[] = {
        {"EffectTest", [] { return running<CCBSceneDebugBattle>() != nullptr; }},
        {"ValidateCCB", [] { return running<CCBSceneDebugValidateCCB>() != nullptr; }},
        {"EneySelect", [] { return running<CCBSceneDebugEnemySelect>() != nullptr; }},
        {"ViewAreaEnemy", [] { return running<CCBSceneViewAreaEnemy>() != nullptr; }},
    };
    for (const auto& c : cases) {
        auto* menu = open<CCBSceneDebug>("CCBSceneDebug.ccbi");
        ASSERT_NE(menu, nullptr) << c.title;
        CCControlButton* button = buttonTitled(menu, c.title);
        ASSERT_NE(button, nullptr) << c.title;
        testing_support::press(button);
        host.advance(1.f);
        EXPECT_TRUE(c.opened()) << c.title;
    }
}

} // namespace
} // namespace ccb_test
