// List views: the scroll view's dead zone and touch lock, the common list's grid and paged
// strip, the row container's build order and row timelines, and the list buttons' window rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneQuestScrollView.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteButtonBase.h"
#include "support/TestPress.h"

using namespace engine;

namespace ccb_test {
namespace {

class ListViewTest : public WidgetTest {
protected:
    // A view 320 x 200 at (0, 100) over a container of 320 x 1000, shown from the top.
    template <class T>
    T* addList(CCScrollViewDirection direction = kCCScrollViewDirectionVertical)
    {
        T* view = T::create();
        view->setViewSize(CCSize(320, 200));
        view->setPosition(CCPoint(0, 100));
        view->setDirection(direction);
        view->setContentSize(CCSize(320, 1000));
        scene->addChild(view);
        view->setContentOffset(CCPoint(view->maxContainerOffset().x, view->minContainerOffset().y));
        return view;
    }
};

TEST_F(ListViewTest, ATouchMustTravelTwoPointsVerticallyBeforeTheListFollows)
{
    auto* view = addList<CCBScenePartsListScrollView>();
    const float top = view->getContentOffset().y;
    TouchInput::began(1, CCPoint(160, 150));
    TouchInput::moved(1, CCPoint(100, 151));  // 1 point up, 60 across
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top) << "within the dead zone";
    TouchInput::moved(1, CCPoint(160, 152));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + 2.f) << "2 points start the list";
    TouchInput::moved(1, CCPoint(160, 152.5f));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + 2.5f) << "past the dead zone every move counts";
    TouchInput::ended(1, CCPoint(160, 152.5f));
    host.advance(2.f);
    EXPECT_FALSE(view->getMoveFlag());

    view->setContentOffset(CCPoint(0, top));
    TouchInput::began(1, CCPoint(160, 150));
    TouchInput::moved(1, CCPoint(160, 151.9f));
    TouchInput::ended(1, CCPoint(160, 151.9f));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top) << "1.9 points truncate to 1";
}

TEST_F(ListViewTest, ALockedListRefusesTouchesAndAFlickLeavesItMovingUntilTheGlideStops)
{
    auto* view = addList<CCBScenePartsListScrollView>();
    const float top = view->getContentOffset().y;
    testing_support::TouchCatcher behind(1000);
    view->setTouchLockFlag(true);
    host.drag(CCPoint(160, 150), CCPoint(160, 250), 4);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
    EXPECT_EQ(behind.claims(), 1) << "the declined touch goes on to other receivers";

    view->setTouchLockFlag(false);
    host.drag(CCPoint(160, 150), CCPoint(160, 230), 2);
    EXPECT_TRUE(view->getMoveFlag()) << "gliding after the flick";
    host.advance(3.f);
    EXPECT_FALSE(view->getMoveFlag());
}

TEST_F(ListViewTest, SidewaysTravelNeverPassesTheDeadZoneButAGlidingListFollowsANewTouchAtOnce)
{
    auto* view = addList<CCBScenePartsListScrollView>(kCCScrollViewDirectionBoth);
    view->setContentSize(CCSize(1000, 1000));
    const CCPoint start = view->getContentOffset();
    host.drag(CCPoint(300, 150), CCPoint(20, 151), 6);
    EXPECT_EQ(view->getContentOffset(), start) << "a sideways drag never scrolls";
    EXPECT_FALSE(view->getMoveFlag());

    host.drag(CCPoint(160, 150), CCPoint(160, 230), 2);
    ASSERT_TRUE(view->getMoveFlag());
    host.advance(0.05f);
    TouchInput::began(1, CCPoint(160, 150));
    const float before = view->getContentOffset().y;
    TouchInput::moved(1, CCPoint(160, 151));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, before + 1.f) << "the last touch passed the dead zone";
    TouchInput::ended(1, CCPoint(160, 151));
    host.advance(3.f);
    EXPECT_FALSE(view->getMoveFlag());
}

TEST_F(ListViewTest, TheQuestScrollViewPassesTouchesOnAndNotesATouchAtRest)
{
    auto* view = CCBSceneQuestScrollView::create();
    view->setViewSize(CCSize(320, 200));
    view->setPosition(CCPoint(0, 100));
    view->setContentSize(CCSize(320, 1000));
    scene->addChild(view);
    view->setContentOffset(CCPoint(0, view->minContainerOffset().y));
    const float top = view->getContentOffset().y;
    EXPECT_TRUE(view->isUntouched());
    TouchInput::began(1, CCPoint(160, 150));
    TouchInput::moved(1, CCPoint(160, 151));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + 1.f) << "no dead zone";
    TouchInput::ended(1, CCPoint(160, 151));
    EXPECT_FALSE(view->isUntouched());
}

TEST_F(ListViewTest, ColourGoesToTheChildrenWhileTheDisplayedAnswersStayFixed)
{
    auto* view = addList<CCBScenePartsListScrollView>();
    auto* container = CCBScenePartslListContainer::create();
    auto* row = CCLabelTTF::create("row", "", 12);
    container->addChild(row);
    view->setContainer(container);
    scene->runAction(CCFadeTo::create(0.2f, 0));
    view->setOpacity(40);
    container->setOpacity(30);
    host.advance(0.5f);
    EXPECT_EQ(container->getOpacity(), 30);
    EXPECT_EQ(row->getOpacity(), 30) << "rows take the container's opacity";
    for (CCRGBAProtocol* list : {static_cast<CCRGBAProtocol*>(view), static_cast<CCRGBAProtocol*>(container)}) {
        EXPECT_EQ(list->getDisplayedOpacity(), 0);
        EXPECT_EQ(list->getDisplayedColor(), ccColor3B());
        list->setCascadeOpacityEnabled(true);
        EXPECT_FALSE(list->isCascadeOpacityEnabled());
    }
}

class PageLog : public CommonScrollDelegate {
public:
    void scrollEnded(int page) override { pages.push_back(page); }
    std::vector<int> pages;
};

class CommonListTest : public ListViewTest {
protected:
    // A horizontal strip of buttons 80 x 50, four to a page.
    CCBScenePartsCommonListView* strip(int items)
    {
        auto* list = addList<CCBScenePartsCommonListView>(kCCScrollViewDirectionHorizontal);
        list->setScrollDelegate(&log);
        list->initListItem();
        for (int i = 0; i < items; ++i) {
            list->addListItem(CCSpriteButtonBase::create());
        }
        list->initListFewMargin(4, CCSize(80, 50), 10);
        host.advance(0.2f);
        return list;
    }
    std::vector<bool> tappable(CCBScenePartsCommonListView* list)
    {
        std::vector<bool> out;
        CCArray* children = list->getThumbnailList();
        for (unsigned int i = 0; i < children->count(); ++i) {
            if (auto* b = dynamic_cast<CCSpriteButtonBase*>(children->objectAtIndex(i))) {
                out.push_back(b->getTapEnable());
            }
        }
        return out;
    }
    void swipe(float dx)
    {
        TouchInput::began(1, CCPoint(200, 150));
        TouchInput::moved(1, CCPoint(200 - dx, 150));
        TouchInput::ended(1, CCPoint(200 - dx, 150));
        host.advance(0.2f);
    }
    PageLog log;
};

TEST_F(CommonListTest, SwipesBeyondTwentyPointsTurnThePageWithinTheEnds)
{
    auto* list = strip(9);  // three pages
    struct Case {
        float dx;
        int page;
    } cases[] = {{20.f, 0}, {20.5f, 1}, {-20.f, 1}, {20.5f, 2}, {30.f, 2}, {-20.5f, 1}};
    std::vector<int> expected;
    for (const Case& c : cases) {
        swipe(c.dx);
        expected.push_back(c.page);
        EXPECT_EQ(list->getPageNo(), c.page) << "swipe " << c.dx;
        EXPECT_FLOAT_EQ(list->getContainer()->getPosition().x, -320.f * c.page);
    }
    EXPECT_EQ(log.pages, expected) << "the page past the last is reported clamped";
}

TEST_F(CommonListTest, OnlyTheShownPageIsTappableAndAFullPageLocksTheStrip)
{
    auto* four = strip(4);
    EXPECT_TRUE(four->isScrollLock());
    EXPECT_EQ(tappable(four), std::vector<bool>(4, true));

    auto* five = strip(5);
    EXPECT_FALSE(five->isScrollLock());
    five->scrollPage(1);
    EXPECT_EQ(tappable(five), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_FLOAT_EQ(five->getContainer()->getChildByTag(0)->getPosition().x, 40.f) << "a page centred";
    EXPECT_FLOAT_EQ(five->getContainer()->getChildByTag(0)->getPosition().y, 60 - 10 - 16);

    auto* mixed = addList<CCBScenePartsCommonListView>(kCCScrollViewDirectionHorizontal);
    mixed->initListItem();
    mixed->addListItem(CCLabelTTF::create("a", "", 10));
    mixed->addListItem(CCNode::create());
    mixed->addListItem(CCSpriteButtonBase::create());
    mixed->addListItem(CCSpriteButtonBase::create());
    mixed->initListFewMargin(2, CCSize(80, 50), 0);
    EXPECT_EQ(tappable(mixed), (std::vector<bool>{false, false})) << "labels and nodes count too";
    mixed->scrollPage(1);
    EXPECT_EQ(tappable(mixed), (std::vector<bool>{true, true}));
}

TEST_F(CommonListTest, TheGridPlacesRowsBelowTheTopMarginAndSurvivesARemovedChild)
{
    auto* list = addList<CCBScenePartsCommonListView>();
    list->initListItem();
    for (int i = 0; i < 5; ++i) {
        list->addListItem(CCNode::create());
    }
    list->initList(1, CCSize(320, 53), 70);
    CCNode* container = list->getContainer();
    EXPECT_EQ(container->getContentSize(), CCSize(1600, 123));
    EXPECT_EQ(list->getRowCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(container->getChildByTag(i)->getPosition(), CCPoint(160, 123 - 70 - 26 - 53 * i)) << i;
    }

    container->removeChildByTag(1);
    list->initList(2, CCSize(100, 40), 0);
    EXPECT_EQ(container->getChildByTag(4)->getPosition(), CCPoint(150, 40 - 20 - 40)) << "the fourth found";
}

// Records the build steps and the rows' timelines with the time they start.
class RecordingContainer : public CCBScenePartslListContainer {
public:
    CREATE_FUNC(RecordingContainer);
    void contentMakeData() override
    {
        steps.push_back("make");
        for (int i = 0; i < rows; ++i) {
            getContentData()->addObject(CCInteger::create(i));
        }
    }
    void reloadContentSize() override
    {
        steps.push_back("size:" + std::to_string(getButtonNum()) + (getScrollView() ? ":view" : ""));
        setContentSize(CCSize(320, 2000));
    }
    void createAllCell() override { steps.push_back("cells"); }
    void setInitOffset() override
    {
        steps.push_back("offset");
        CCBScenePartslListContainer::setInitOffset();
    }
    void menuSceneInAnimetion(CCNode* node, CCObject* data) override
    {
        EXPECT_EQ(node, this);
        ins.push_back(static_cast<CCInteger*>(data)->getValue());
    }
    int rows = 3;
    std::vector<std::string> steps;
    std::vector<int> ins;
};

TEST_F(ListViewTest, AReloadRunsTheStepsInOrderAndModeOneStartsRowsApart)
{
    auto* view = addList<CCBScenePartsListScrollView>();
    auto* list = RecordingContainer::create();
    view->setContainer(list);
    list->reloadContainer();
    EXPECT_EQ(list->steps, (std::vector<std::string>{"make", "size:3:view", "cells", "offset"}));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y) << "the top shown";

    list->callMenuSceneIn(2);
    host.tick();
    EXPECT_TRUE(list->ins.empty()) << "an unknown mode does nothing";
    list->callMenuSceneIn(1);
    host.tick(1, 0.001f);
    EXPECT_EQ(list->ins, std::vector<int>{0});
    host.tick(1, 0.025f);
    EXPECT_EQ(list->ins, std::vector<int>{0}) << "the next row 0.03 s later";
    host.tick(1, 0.01f);
    EXPECT_EQ(list->ins, (std::vector<int>{0, 1}));
    list->rows = 0;
    list->reloadContainer();  // drops the content while the sequence still holds its rows
    host.advance(0.1f);
    EXPECT_EQ(list->ins, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->getButtonNum(), 0);
    list->callMenuSceneIn(0);
    EXPECT_EQ(list->ins.size(), 3u);
}

TEST(ListSortOrder, TiesFallBackToTheListedKeysThenTheLargerIndex)
{
    SortOrderValueButtonList a{}, b{};
    a.value[0] = 1;
    b.value[0] = 2;
    CCBScenePartslListContainer::g_SortTargetButtonList = 0;
    EXPECT_TRUE(compare(b, a) && !compare(a, b)) << "all equal: the larger index first";
    a.value[1 + 9] = 5;  // key 9 descending
    EXPECT_TRUE(compare(a, b));
    b.value[1 + 3] = -1;  // key 3 ascending, before key 9
    EXPECT_TRUE(compare(b, a));
    CCBScenePartslListContainer::g_SortTargetButtonList = 0;
    a.value[1] = 1;  // favourite, the target, descending
    EXPECT_TRUE(compare(a, b));
}

TEST_F(ListViewTest, AnEmptyListAnimatesNothingAndASecondReloadKeepsTheSubclassCells)
{
    auto* view = addList<CCBScenePartsListScrollView>();
    view->setContentOffset(CCPoint(0, 0));
    auto* list = RecordingContainer::create();
    list->rows = 0;
    view->setContainer(list);
    list->reloadContainer();
    EXPECT_EQ(list->getButtonNum(), 0);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y) << "the top shown";
    list->callMenuSceneIn(0);
    list->callMenuSceneIn(1);
    list->callMenuSceneOut(1);
    list->callMenuSceneIdle();
    host.advance(0.2f);
    EXPECT_TRUE(list->ins.empty());

    list->addChild(CCNode::create(), 0, 7);
    list->rows = 2;
    CCArray* first = list->getContentData();
    first->retain();
    list->reloadContainer();
    EXPECT_NE(list->getContentData(), first);
    EXPECT_EQ(first->retainCount(), 1u) << "the old content dropped";
    first->release();
    EXPECT_EQ(list->getContentData()->count(), 2u);
    EXPECT_NE(list->getChildByTag(7), nullptr) << "cells stay unless the subclass removes them";
}

TEST(ListSortOrder, EachKeyDecidesInItsDirection)
{
    struct Case {
        int key;
        int a, b;  // the values of the key
        bool aFirst;
    };
    const Case cases[] = {
        {0, 1, 0, true},   {1, 5, 9, false}, {2, 3, 8, true},   {3, 100, 50, false},
        {4, 7, 2, true},   {8, 1, 2, false}, {11, 40, 30, true}, {10, 1, 1, false},  // tie: larger index
    };
    for (const Case& c : cases) {
        SortOrderValueButtonList a{}, b{};
        a.value[0] = 1;
        b.value[0] = 2;
        a.value[1 + c.key] = c.a;
        b.value[1 + c.key] = c.b;
        CCBScenePartslListContainer::g_SortTargetButtonList = c.key;
        EXPECT_EQ(compare(a, b), c.aFirst) << "key " << c.key;
        EXPECT_EQ(compare(b, a), !c.aFirst) << "key " << c.key;
    }
    CCBScenePartslListContainer::g_SortTargetButtonList = 0;
}

class PressLog : public CCBScenePartsListButtonDelegate {
public:
    void pressedListButton(CCBScenePartsListButton* button) override { rows.push_back(button->getUserTag()); }
    std::vector<int> rows;
};

TEST_F(ListViewTest, ARowReactsOnlyWhileItsControlOverlapsTheWindow)
{
    auto* view = addList<CCBScenePartsListScrollView>();
    view->setContentOffset(CCPoint(0, 0));
    PressLog log;
    auto* row = CCBScenePartsListButton::create();
    row->setUserTag(7);
    auto* control = CCNode::create();
    control->setContentSize(CCSize(100, 40));
    control->setAnchorPoint(CCPoint(0.5f, 0.5f));
    row->addChild(control);
    view->addChild(row);
    row->pressedButton(control, 0);
    EXPECT_TRUE(log.rows.empty()) << "no delegate";
    row->setDelegate(&log);

    // The window is y 100 to 300 in the world; the control's top is its centre + 20.
    struct Case {
        float centreY;
        bool reacts;
    } cases[] = {{-20.f, false}, {-19.f, true}, {219.f, true}, {220.f, false}};
    for (const Case& c : cases) {
        log.rows.clear();
        control->setPosition(CCPoint(50, c.centreY));
        row->pressedButton(control, 0);
        EXPECT_EQ(!log.rows.empty(), c.reacts) << c.centreY;
    }

    row->removeFromParentAndCleanup(false);
    scene->addChild(row);
    control->setPosition(CCPoint(50, -500));
    row->pressedButton(control, 0);
    EXPECT_EQ(log.rows, std::vector<int>{7}) << "outside any scroll view presses pass on";
}

TEST(PvpSingletons, MadeOnceAndDroppedOnRequest)
{
    // from none, whatever a test before it in this program left
    PvpSetupManager::deleteInstance();
    PvpActionInfoManager::deleteInstance();
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    EXPECT_EQ(PvpSetupManager::createInstance(), setup);
    EXPECT_EQ(PvpActionInfoManager::getInstance(), nullptr) << "each kind has its own";
    PvpSetupManager::deleteInstance();
    PvpSetupManager::deleteInstance();
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
}

} // namespace
} // namespace ccb_test
