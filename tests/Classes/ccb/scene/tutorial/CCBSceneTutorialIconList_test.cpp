// The tutorial icon-list base: its sort dialog (rarity before monster type) and refinement
// dialog, which buttons they mark from the option record, and that every dialog button
// closes the dialog and gives the touch back.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/scene/tutorial/CCBSceneTutorialIconList.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "data/KvSaveDataManager.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"

namespace ccb_test {
namespace {

using namespace engine;

class TestTutorialIconList : public CCBSceneTutorialIconList {
public:
    CREATE_FUNC(TestTutorialIconList);
    ~TestTutorialIconList() override { CC_SAFE_RELEASE(grid); }
    CCNode* getScrollView() override { return grid; }
    void backScene() override { ++backs; }
    void recreateList(int target) override { recreated.push_back(target); }
    void setToggleImage(int target) override { toggles.push_back(target); }
    CCLayer* sortButton() const { return dynamic_cast<CCLayer*>(_ccbSortButton); }
    CCSprite* rarityLabel() const { return _ccbSpriteSortRarity; }
    void useDialogs(bool use) { m_useDialogs = use; }

    CCBScenePartsIconListView* grid = nullptr;
    int backs = 0;
    std::vector<int> recreated;
    std::vector<int> toggles;
};
CCB_DECLARE_LOADER(TestTutorialIconListLoader, TestTutorialIconList, engine::CCLayerLoader);

class TutorialIconListTest : public SceneTest {
protected:
    void SetUp() override
    {
        CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->registerCCNodeLoader(
            "TestTutorialIconList", TestTutorialIconListLoader::loader());
        loadSave(R"({"player": {"usrId": 5, "tutorial": 30}})");
    }
    TestTutorialIconList* openScene()
    {
        writeSceneFile("interface/scene/CCBSceneTutorialIconTest.ccbi", "TestTutorialIconList",
                       [](SceneFileWriter& file) {
                           file.root().add(
                               SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbSpriteSortRarity"));
                           file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbDialogNode"));
                           file.root().add(
                               SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbSortButton"));
                       });
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialIconTest.ccbi", nullptr, nullptr);
        host.tick();
        auto* scene = dynamic_cast<TestTutorialIconList*>(
            static_cast<CCNode*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0)));
        scene->grid = CCBScenePartsIconListView::create();
        scene->grid->retain();
        scene->grid->setSortTargetMode(0);
        return scene;
    }
    SaveOptionData& option() { return save()->getSaveOptionData(); }
};

TEST_F(TutorialIconListTest, TheSortDialogPutsRarityBeforeMonsterTypeAndMarksTheStoredTarget)
{
    TestTutorialIconList* scene = openScene();
    const struct {
        int stored;
        int marked;
    } cases[] = {{0, 0}, {-1, 0}, {13, 0}, {99, 0}, {1, 1}, {3, 3}, {4, 5}, {5, 4}, {6, 6}, {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        option().sortTarget = c.stored;
        scene->openSortDialog();
        EXPECT_EQ(scene->getSortTargetIndex(), c.marked);
        EXPECT_EQ(scene->getSortGroup()->getSelect(), c.marked);
    }
    DialogObj* dialog = scene->getDialog();
    settle();
    EXPECT_EQ(buttonNames(dialog),
              (std::vector<std::string>{"dialog_sort_favorite", "dialog_sort_no", "dialog_sort_get",
                                        "dialog_sort_level", "dialog_sort_rarity", "dialog_sort_mtype",
                                        "dialog_sort_type", "dialog_sort_hp", "dialog_sort_mp", "dialog_sort_atk",
                                        "dialog_sort_def", "dialog_sort_spd", "dialog_sort_int"}));
    EXPECT_EQ(dialog->getPosition(), CCPoint(160, 480 - 210));
    EXPECT_NE(dialog->getParent(), scene) << "the bound dialog node holds it";
    EXPECT_EQ(itemText(dialog, "space"), "\n");
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->sortButton()->isTouchEnabled());
}

TEST_F(TutorialIconListTest, TheRefinementDialogMarksOnlyAStoredTargetOfOneToSix)
{
    TestTutorialIconList* scene = openScene();
    const struct {
        int stored;
        int marked;
    } cases[] = {{0, 0}, {1, 1}, {6, 6}, {7, 0}, {-2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        option().refinementTarget = c.stored;
        scene->openRefinementDialog();
        EXPECT_EQ(scene->getRefinementTargetIndex(), c.marked);
        EXPECT_EQ(scene->getSortGroup()->getSelect(), c.marked);
    }
    settle();
    EXPECT_EQ(buttonNames(scene->getDialog()),
              (std::vector<std::string>{"dialog_ref_all", "dialog_ref_gi", "dialog_ref_go", "dialog_ref_syoku",
                                        "dialog_ref_kan", "dialog_ref_gun", "dialog_ref_item",
                                        "dialog_refinement_close"}));
    EXPECT_EQ(scene->getDialog()->getPosition(), CCPoint(160, 240));
}

TEST_F(TutorialIconListTest, EveryDialogButtonClosesTheDialogAndOnlyASortButtonStoresAnything)
{
    const struct {
        bool sortDialog;
        const char* press;
        int sortTarget;  // stored afterwards (3 before)
        int marked;      // the group's mark afterwards
        const char* sound;
    } cases[] = {
        {true, "dialog_sort_hp", 7, 7, "se_00001"},
        {true, "dialog_sort_mtype", 4, 5, "se_00001"},
        {true, "dialog_sort_rarity", 5, 4, "se_00001"},
        {true, "dialog_sort_close", 3, 3, "se_00001"},
        {true, "dialog_some_other", 3, 3, nullptr},
        {false, "dialog_ref_kan", 3, 0, nullptr},
        {false, "dialog_refinement_close", 3, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        TestTutorialIconList* scene = openScene();
        option().sortTarget = 3;
        option().refinementTarget = 0;
        c.sortDialog ? scene->openSortDialog() : scene->openRefinementDialog();
        settle();
        sounds.clear();
        if (c.sortDialog && c.sortTarget != 3) {
            pressButton(scene->getDialog(), c.press);
        } else {
            scene->pressedDialogButtonName(c.press);
        }
        settle();
        EXPECT_FALSE(scene->isDialogOpen());
        EXPECT_TRUE(scene->isTouchEnabled());
        EXPECT_TRUE(scene->sortButton()->isTouchEnabled());
        EXPECT_EQ(option().sortTarget, c.sortTarget);
        EXPECT_EQ(option().refinementTarget, 0) << "the refinement dialog's buttons choose nothing";
        EXPECT_TRUE(scene->recreated.empty());
        EXPECT_EQ(scene->getSortGroup()->getSelect(), c.marked);
        EXPECT_EQ(sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        if (c.sortTarget != 3) {
            EXPECT_EQ(scene->toggles, (std::vector<int>{c.sortTarget}));
        }
    }
}

TEST_F(TutorialIconListTest, OpeningTwiceReplacesTheDialog)
{
    TestTutorialIconList* scene = openScene();
    scene->openSortDialog();
    DialogObj* first = scene->getDialog();
    first->retain();
    scene->openRefinementDialog();
    EXPECT_NE(scene->getDialog(), first);
    EXPECT_EQ(first->getParent(), nullptr) << "the first dialog is removed";
    EXPECT_EQ(openDialogs(scene).size(), 1u);
    first->release();
}

TEST_F(TutorialIconListTest, BackTintAndRefinementWithoutDialogs)
{
    TestTutorialIconList* scene = openScene();
    scene->pressedBack(nullptr, 0);
    EXPECT_EQ(scene->backs, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00003"}));

    scene->setToggleTutorialMode();
    EXPECT_EQ(scene->rarityLabel()->getColor(), (ccColor3B{128, 128, 128}));

    scene->useDialogs(false);
    option().refinementTarget = 5;
    scene->pressedRefinement(nullptr, 0);
    scene->pressedRefinement(nullptr, 0);
    EXPECT_EQ(scene->recreated, (std::vector<int>{6, 0}));
    EXPECT_EQ(option().refinementTarget, 0);
    EXPECT_FALSE(scene->isDialogOpen());
}

} // namespace
} // namespace ccb_test
