// The paged scroll layer: swipes past and short of the threshold, the collision rectangle,
// arrow moves, a move cut short by a resume, and the wrap-around carousel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCScrollLayer/CCScrollLayer.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

class Pages : public CCScrollLayerDelegate {
public:
    void scrollLayerScrollingStarted(CCScrollLayer*) override { events.push_back("started"); }
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override
    {
        events.push_back(std::to_string(page));
        if (wrap && page == 0) {
            layer->selectPage(5);
        } else if (wrap && page == 6) {
            layer->selectPage(1);
        }
    }
    std::string joined() const
    {
        std::string out;
        for (const std::string& e : events) {
            out += (out.empty() ? "" : " ") + e;
        }
        return out;
    }
    std::vector<std::string> events;
    bool wrap = false;
};

class ScrollLayerTest : public ::testing::Test {
protected:
    CCScrollLayer* makeLayer(unsigned int pages)
    {
        CCArray* layers = CCArray::create();
        for (unsigned int i = 0; i < pages; ++i) {
            layers->addObject(CCLayer::create());
        }
        CCScrollLayer* layer = CCScrollLayer::nodeWithLayers(layers, 0);
        layer->setDelegate(&pages_);
        layer->setMinimumTouchLengthToChangePage(150);
        layer->setCollisonRect(CCRect(0, 92, 320, 258));
        CCScene* scene = CCScene::create();
        scene->addChild(layer);
        host.runScene(scene);
        return layer;
    }
    void settle() { host.advance(CCScrollLayer::kPageMoveSeconds + 0.1f); }

    testing_support::TestHost host;
    Pages pages_;
};

TEST_F(ScrollLayerTest, PagesLieSideBySideAndASwipePastTheThresholdTurnsThePage)
{
    CCScrollLayer* layer = makeLayer(3);
    ASSERT_EQ(layer->getTotalScreens(), 3u);
    EXPECT_FLOAT_EQ(static_cast<CCNode*>(layer->getPages()->objectAtIndex(2))->getPositionX(), 640);

    host.drag(CCPoint(250, 200), CCPoint(60, 200));
    EXPECT_TRUE(layer->isMoveScroll());
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 1u);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -320);
    host.drag(CCPoint(60, 200), CCPoint(240, 200));
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 0u);
    host.drag(CCPoint(60, 200), CCPoint(250, 200));
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 0u) << "no page before the first";
    EXPECT_EQ(pages_.joined(), "started 1 started 0 started 0");
}

TEST_F(ScrollLayerTest, ShortDragsAndTouchesOutsideTheRectangleKeepThePage)
{
    CCScrollLayer* layer = makeLayer(3);
    host.drag(CCPoint(250, 200), CCPoint(150, 200));
    EXPECT_FLOAT_EQ(layer->getPositionX(), -100) << "the pages follow the finger";
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 0u);
    EXPECT_FLOAT_EQ(layer->getPositionX(), 0) << "back at the current page";
    EXPECT_EQ(pages_.joined(), "started 0");

    pages_.events.clear();
    host.drag(CCPoint(250, 60), CCPoint(20, 60));
    host.tap(CCPoint(200, 200));
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 0u);
    EXPECT_EQ(pages_.joined(), "") << "below the rectangle, and a tap, page nothing";
}

TEST_F(ScrollLayerTest, ArrowMovesReportTheirPageAndIgnoreArrowsWhileMoving)
{
    CCScrollLayer* layer = makeLayer(3);
    layer->moveToPageWithNextPageAction(1);
    EXPECT_TRUE(layer->isMoveScroll());
    EXPECT_EQ(layer->getMoveDirection(), CCScrollLayer::kMoveNext);
    layer->moveToPageWithNextPageAction(2);
    host.drag(CCPoint(250, 200), CCPoint(20, 200));
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 1u);
    EXPECT_FALSE(layer->isMoveScroll());
    EXPECT_EQ(pages_.joined(), "1") << "the arrow and swipe during the move were ignored";

    layer->moveToPageWithPreviousPageAction(0);
    CCScrollLayer::m_bApplicationResume = true;
    EXPECT_FALSE(layer->isMoveScroll()) << "a resume clears the move";
    EXPECT_FALSE(CCScrollLayer::m_bApplicationResume);
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 1u);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -320);
    EXPECT_EQ(pages_.joined(), "1") << "a move cut short never reports";

    layer->selectPageVisible(2, false);
    EXPECT_EQ(layer->getCurrentScreen(), 2u);
    EXPECT_FALSE(static_cast<CCNode*>(layer->getPages()->objectAtIndex(0))->isVisible());
    EXPECT_TRUE(static_cast<CCNode*>(layer->getPages()->objectAtIndex(2))->isVisible());
    EXPECT_EQ(pages_.joined(), "1") << "selecting a page does not report";
}

TEST_F(ScrollLayerTest, TheSevenPageCarouselWrapsWithoutASecondReport)
{
    pages_.wrap = true;
    CCScrollLayer* layer = makeLayer(7);
    layer->selectPage(1);
    layer->moveToPageWithPreviousPageAction(0);
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 5u);
    EXPECT_FLOAT_EQ(layer->getPositionX(), -5 * 320);
    layer->moveToPageWithNextPageAction(6);
    settle();
    EXPECT_EQ(layer->getCurrentScreen(), 1u);
    EXPECT_EQ(pages_.joined(), "0 6");
    EXPECT_EQ(CCScrollLayer::nodeWithLayers(CCArray::create(), 0), nullptr) << "no pages, no layer";
}

} // namespace
