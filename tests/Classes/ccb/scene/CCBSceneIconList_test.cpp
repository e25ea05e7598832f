// The list-scene bases: the icon list's sort and refinement dialogs and where their choices
// go, its back key; the button list's footer leaving and sort steps.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "data/KvSaveDataManager.h"
#include "data/ReadWriteBytes.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/core/CCNotificationCenter.h"
#include "engine/sprites/CCSprite.h"

namespace ccb_test {
namespace {

using namespace engine;

class TestIconList : public CCBSceneIconList {
public:
    CREATE_FUNC(TestIconList);
    ~TestIconList() override { CC_SAFE_RELEASE(grid); }
    CCNode* getScrollView() override { return grid; }
    void backScene() override { ++backs; }
    void recreateList(int target) override { recreated.push_back(target); }
    void pressedDialogButtonName(const std::string& name) override
    {
        CCBSceneIconList::pressedDialogButtonName(name);
        seen.push_back(name);
    }
    CCSprite* hpLabel() const { return _ccbSpriteSortHp; }

    CCBScenePartsIconListView* grid = nullptr;
    int backs = 0;
    std::vector<int> recreated;
    std::vector<std::string> seen;
};
CCB_DECLARE_LOADER(TestIconListLoader, TestIconList, engine::CCLayerLoader);

class TestButtonList : public CCBSceneButtonList {
public:
    CREATE_FUNC(TestButtonList);
    const std::string& nextScene() const { return m_nextSceneName; }
    CCBScenePartsFooter* footer() const { return _ccbFooter; }
};
CCB_DECLARE_LOADER(TestButtonListLoader, TestButtonList, engine::CCLayerLoader);

class SceneListTest : public SceneTest {
protected:
    void SetUp() override
    {
        CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
        library->registerCCNodeLoader("TestIconList", TestIconListLoader::loader());
        library->registerCCNodeLoader("TestButtonList", TestButtonListLoader::loader());
        loadSave(R"({"player": {"usrId": 5}})");
    }
    TestIconList* openIconList(int sortMode)
    {
        SceneFileWriter file("TestIconList");
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbSpriteSortHp"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbDialogNode"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneIconTest.ccbi", std::string(bytes.begin(), bytes.end()));
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneIconTest.ccbi", nullptr, nullptr);
        host.tick();
        auto* scene = dynamic_cast<TestIconList*>(
            static_cast<CCNode*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0)));
        scene->grid = CCBScenePartsIconListView::create();
        scene->grid->retain();
        scene->grid->setSortTargetMode(sortMode);
        return scene;
    }
    SaveOptionData& option() { return save()->getSaveOptionData(); }
};

TEST_F(SceneListTest, EachSortDialogMarksTheSavedTargetAndStoresThePressedOne)
{
    const struct {
        void (CCBSceneIconList::*open)();
        int sortMode;
        int SaveOptionData::*field;
        int saved;
        size_t buttons;
        const char* press;
        int stored;
    } cases[] = {
        {&CCBSceneIconList::openSortDialog, 0, &SaveOptionData::sortTarget, 3, 13, "dialog_sort_hp", 7},
        {&CCBSceneIconList::openSortDialog, 1, &SaveOptionData::sortTarget, 12, 13, "dialog_sort_mtype", 4},
        {&CCBSceneIconList::openPowerUpMatSortDialog, 3, &SaveOptionData::sortTargetPowerUpMat, 13, 14,
         "dialog_sort_get_exp", 13},
        {&CCBSceneIconList::openMonsterSellSortDialog, 4, &SaveOptionData::sortTargetMonsterSell, 0, 15,
         "dialog_sort_get_gold", 13},
        {&CCBSceneIconList::openExtMapSortDialog, 0, &SaveOptionData::sortTargetExtraMap, 2, 5,
         "dialog_sort_map_lib", 4},
        {&CCBSceneIconList::openEtcRefSortDialog, 5, &SaveOptionData::sortTargetEtcRef, 1, 10, "dialog_sort_hp", 4},
        {&CCBSceneIconList::openRefinementDialog, 0, &SaveOptionData::refinementTarget, 6, 8, "dialog_ref_kan", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        TestIconList* scene = openIconList(c.sortMode);
        option().*c.field = c.saved;
        sounds.clear();
        (scene->*c.open)();
        settle();
        ASSERT_TRUE(scene->isSortDialogOpen());
        EXPECT_EQ(buttonNames(scene->getSortDialog()).size(), c.buttons);
        EXPECT_EQ(scene->getSortGroup()->getSelect(), c.saved);
        EXPECT_FALSE(scene->isTouchEnabled());

        pressButton(scene->getSortDialog(), c.press);
        settle();
        EXPECT_EQ(option().*c.field, c.stored);
        EXPECT_EQ(scene->getSortGroup()->getSelect(), c.stored);
        EXPECT_FALSE(scene->isSortDialogOpen());
        EXPECT_TRUE(scene->isTouchEnabled());
        EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001"}));
    }
    // The choice is in the option side file too.
    SaveOptionData stored;
    ASSERT_EQ(save()->getOptionDataFromLocalStrage(&stored), ReadWriteBytes::kRead);
    EXPECT_EQ(stored.sortTargetEtcRef, 4);
}

TEST_F(SceneListTest, TheSortDialogGoesOntoTheDialogNodeAndSlidesInFromTheRight)
{
    TestIconList* scene = openIconList(0);
    scene->openSortDialog();
    DialogObj* dialog = scene->getSortDialog();
    EXPECT_NE(dialog->getParent(), scene) << "the bound dialog node holds it";
    EXPECT_EQ(dialog->getPosition(), CCPoint(160, 480 - 206));
    EXPECT_TRUE(dialog->isUseOutOfButtonTouches());
    settle();
    const float extra = dialog->getExtraFrameSize().width;
    EXPECT_FLOAT_EQ(extra, 10.f);
    EXPECT_EQ(itemText(dialog, "space"), "\n");
}

TEST_F(SceneListTest, NamesOfOtherDialogsAreNotTakenByTheIconListBase)
{
    TestIconList* scene = openIconList(0);
    option().sortTarget = 3;
    scene->openSortDialog();
    settle();
    scene->pressedDialogButtonName("dialog_sort_login");  // the helper list's own order
    EXPECT_TRUE(scene->isSortDialogOpen());
    EXPECT_EQ(option().sortTarget, 3);
    EXPECT_EQ(scene->seen, (std::vector<std::string>{"dialog_sort_login"}));
}

TEST_F(SceneListTest, TheBackKeyClosesAnOpenSortDialogElseGoesBack)
{
    TestIconList* scene = openIconList(0);
    scene->openSortDialog();
    settle();
    host.pressBack();
    host.tick();
    EXPECT_FALSE(scene->isSortDialogOpen());
    EXPECT_EQ(scene->backs, 0);
    host.pressBack();
    host.tick();
    EXPECT_EQ(scene->backs, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00003"}));

    scene->setToggleTutorialMode();
    EXPECT_EQ(scene->hpLabel()->getColor(), (ccColor3B{128, 128, 128}));
}

TEST_F(SceneListTest, WithoutDialogsRefinementStepsThroughItsTargets)
{
    TestIconList* scene = openIconList(0);
    struct Peek : TestIconList {
        static void noDialogs(TestIconList* s) { s->*(&Peek::m_useDialogs) = false; }
    };
    Peek::noDialogs(scene);
    option().refinementTarget = 5;
    scene->pressedRefinement(nullptr, 0);
    scene->pressedRefinement(nullptr, 0);
    EXPECT_EQ(scene->recreated, (std::vector<int>{6, 0}));
    EXPECT_EQ(option().refinementTarget, 0);
}

TEST_F(SceneListTest, AFooterPressLeavesThroughSetSeneOut)
{
    SceneFileWriter file("TestButtonList");
    file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
    std::vector<unsigned char> bytes = file.bytes();
    res.write("interface/scene/CCBSceneFriendsList.ccbi", std::string(bytes.begin(), bytes.end()));
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriendsList.ccbi", nullptr, nullptr);
    host.tick();
    auto* scene = dynamic_cast<TestButtonList*>(
        static_cast<CCNode*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0)));
    ASSERT_NE(scene, nullptr);
    scene->footer()->registerObserver(scene, callfuncO_selector(CCBSceneLayer::pressedFooterMenu));
    static char target[] = "CCBSceneQuest.ccbi";
    CCNotificationCenter::sharedNotificationCenter()->postNotification("pressedFooterMenu",
                                                                       reinterpret_cast<CCObject*>(target));
    EXPECT_EQ(scene->nextScene(), "CCBSceneQuest.ccbi");
    EXPECT_FALSE(scene->footer()->isMenuItemEnabled());
    scene->footer()->unregisterObserver(scene);
}

TEST_F(SceneListTest, SortTargetsStepToTheNextAndWrap)
{
    const struct {
        int (*next)(int);
        int from;
        int to;
    } cases[] = {
        {&CCBSceneButtonList::getFriendSortTargetNext, -1, 0}, {&CCBSceneButtonList::getFriendSortTargetNext, 0, 1},
        {&CCBSceneButtonList::getFriendSortTargetNext, 3, 4},  {&CCBSceneButtonList::getFriendSortTargetNext, 4, 0},
        {&CCBSceneButtonList::getFriendHelpSortTargetNext, 0, 1},
        {&CCBSceneButtonList::getFriendHelpSortTargetNext, 10, 11},
        {&CCBSceneButtonList::getFriendHelpSortTargetNext, 11, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.next(c.from), c.to) << c.from;
    }
}

} // namespace
} // namespace ccb_test
