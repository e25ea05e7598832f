// The thumbnail list base: the toggle images, the sort dialog's preselection and one dialog
// at a time, and the sort button with and without the dialog option.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/scene/CCBSceneThumbnailList.h"
#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"
#include "data/KvSaveDataManager.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

class ListScene : public CCBSceneThumbnailList {
public:
    CREATE_FUNC(ListScene);
    bool init() override
    {
        if (!CCBSceneThumbnailList::init()) {
            return false;
        }
        CCSprite** images[] = {&_ccbSpriteSortGet,  &_ccbSpriteSortRegion,   &_ccbSpriteSortHp,
                               &_ccbSpriteSortAtk,  &_ccbSpriteSortHeal,     &_ccbSpriteSortFavorite,
                               &_ccbSpriteSortItem, &_ccbSpriteSortRarity,   &_ccbSpriteSortCharatype};
        for (CCSprite** image : images) {
            *image = CCSprite::create();
            (*image)->retain();
            (*image)->setVisible(true);
        }
        return true;
    }
    CCBScenePartsThumbnailListView* getScrollView() override { return list; }
    void backScene() override { ++backs; }
    // The visible images in member order: get, region, hp, atk, heal, favourite, item, rarity, type.
    std::string shown() const
    {
        const CCSprite* images[] = {_ccbSpriteSortGet,  _ccbSpriteSortRegion, _ccbSpriteSortHp,
                                    _ccbSpriteSortAtk,  _ccbSpriteSortHeal,   _ccbSpriteSortFavorite,
                                    _ccbSpriteSortItem, _ccbSpriteSortRarity, _ccbSpriteSortCharatype};
        std::string out;
        for (const CCSprite* image : images) {
            out += image->isVisible() ? '1' : '0';
        }
        return out;
    }
    CCSprite* favourite() const { return _ccbSpriteSortFavorite; }
    // A parent for the sort dialog, as the scene file may bind.
    CCNode* useDialogNode()
    {
        _ccbDialogNode = CCNode::create();
        _ccbDialogNode->retain();
        addChild(_ccbDialogNode);
        return _ccbDialogNode;
    }
    CCBScenePartsThumbnailListView* list = nullptr;
    int backs = 0;
};

class ThumbnailListSceneTest : public SceneTest {
protected:
    ThumbnailListSceneTest()
    {
        save()->getSaveOptionData() = SaveOptionData();
        writeScene("TestList.ccbi");
        runScene("TestList.ccbi");
        layer = ListScene::create();
        layer->list = CCBScenePartsThumbnailListView::create();
        layer->list->setViewSize(CCSize(320, 300));
        layer->addChild(layer->list);
        layer->list->initList(nullptr, false, 0, 400);
    }
    void enter(int sortTarget, int arrangement)
    {
        save()->getSaveOptionData().sortTarget = sortTarget;
        save()->getSaveOptionData().listArrangement = arrangement;
        runningScene()->addChild(layer);
    }
    int dialogCount() { return static_cast<int>(openDialogs(layer).size()); }
    ListScene* layer = nullptr;
};

TEST_F(ThumbnailListSceneTest, EachBoundTargetShowsItsImageAndPreselectsItsButton)
{
    struct Case {
        int target;
        const char* shown;
        int index;
    } cases[] = {{0, "000001000", 0}, {2, "100000000", 1}, {5, "000000010", 6}, {7, "001000000", 3},
                 {9, "000100000", 4}, {3, "000000000", 0}, {12, "000000000", 0}};
    enter(0, 1);
    for (const Case& c : cases) {
        layer->setToggleImage(c.target);
        EXPECT_EQ(layer->shown(), c.shown) << c.target;
        save()->getSaveOptionData().sortTarget = c.target;
        EXPECT_EQ(layer->getSortTargetIndex(), c.index) << c.target;
    }
    layer->setToggleTutorialMode();
    EXPECT_EQ(layer->favourite()->getColor().r, 128);
}

TEST_F(ThumbnailListSceneTest, WithTheOptionAPressOpensOneDialogAndOnlyItsBoundButtonsChangeTheTarget)
{
    enter(3, 1);
    layer->pressedSort(nullptr, CCControlEventTouchUpInside);
    layer->pressedSort(nullptr, CCControlEventTouchUpInside);
    settle();
    EXPECT_EQ(dialogCount(), 1);
    EXPECT_EQ(save()->getSaveOptionData().sortTarget, 3) << "a press alone never sorts";
    ASSERT_NE(layer->getSortGroup(), nullptr);
    EXPECT_EQ(layer->getSortGroup()->getSelect(), 0);
    EXPECT_EQ(buttonNames(layer->getSortDialog()).size(), 9u) << "eight sort buttons and close";

    layer->pressedDialogButtonName("dialog_sort_heal");
    EXPECT_EQ(save()->getSaveOptionData().sortTarget, 3);
    layer->pressedDialogButtonName("dialog_sort_hp");
    EXPECT_EQ(save()->getSaveOptionData().sortTarget, 7);
    EXPECT_EQ(layer->getSortGroup()->getSelect(), 3);
    EXPECT_EQ(layer->shown(), "001000000");
}

TEST_F(ThumbnailListSceneTest, TheDialogNodeHoldsTheOnlySortDialog)
{
    CCNode* holder = layer->useDialogNode();
    enter(2, 1);
    for (int press = 0; press < 3; ++press) {
        layer->pressedSort(nullptr, CCControlEventTouchUpInside);
    }
    settle();
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getSortDialog()->getParent(), holder);
    EXPECT_EQ(layer->getSortGroup()->getSelect(), 1);
}

TEST_F(ThumbnailListSceneTest, WithoutTheOptionAPressSortsAgainByTheSavedTargetAndBackNeedsTouchUpInside)
{
    enter(9, 0);
    layer->pressedSort(nullptr, CCControlEventTouchUpInside);
    settle();
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_EQ(save()->getSaveOptionData().sortTarget, 9);
    EXPECT_EQ(layer->shown(), "000100000");

    layer->pressedBack(nullptr, CCControlEventTouchDown);
    EXPECT_EQ(layer->backs, 0);
    layer->pressedBack(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(layer->backs, 1);
    EXPECT_EQ(sounds.back(), "se_00003");
}

} // namespace
} // namespace ccb_test
