#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

namespace {

// Rows of 200 x 35 that reuse recycled cells, and a delegate that records what it is told.
struct Rows : CCTableViewDataSource, CCTableViewDelegate {
    CCSize cellSizeForTable(CCTableView*) override { return CCSize(200, 35); }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return count; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override
    {
        asked.push_back(idx);
        CCTableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = CCTableViewCell::create();
            ++made;
        }
        cell->setTag(static_cast<int>(count - 1 - idx));  // the entry shown: counted from the end
        return cell;
    }
    void tableCellTouched(CCTableView*, CCTableViewCell* cell) override { touched.push_back(cell->getTag()); }
    void tableCellHighlight(CCTableView*, CCTableViewCell* c) override { events.push_back("on" + std::to_string(c->getIdx())); }
    void tableCellUnhighlight(CCTableView*, CCTableViewCell* c) override { events.push_back("off" + std::to_string(c->getIdx())); }
    void tableCellWillRecycle(CCTableView*, CCTableViewCell*) override { ++recycled; }
    void scrollViewDidStopScroll(CCScrollView*) override { events.push_back("stop"); }

    unsigned int count = 41;
    std::vector<unsigned int> asked;
    std::vector<int> touched;
    std::vector<std::string> events;
    int made = 0;
    int recycled = 0;
};

struct TableFixture : ::testing::Test {
    void SetUp() override
    {
        CCScene* scene = CCScene::create();
        table = CCTableView::create(&rows, CCSize(200, 200));
        table->setPosition(CCPoint(20, 100));
        table->setDelegate(&rows);
        table->setVerticalFillOrder(kCCTableViewFillBottomUp);
        table->reloadData();
        scene->addChild(table);
        host.runScene(scene);
    }
    std::vector<unsigned int> shown() const
    {
        std::vector<unsigned int> out;
        for (unsigned int i = 0; i < rows.count; ++i) {
            if (table->cellAtIndex(i)) out.push_back(i);
        }
        return out;
    }

    TestHost host;
    Rows rows;
    CCTableView* table = nullptr;
};

} // namespace

TEST_F(TableFixture, BottomUpRowsOpenAtTheTopAndOnlyVisibleRowsAreBuilt)
{
    EXPECT_EQ(table->getContentSize(), CCSize(200, 41 * 35));
    EXPECT_EQ(table->getContentOffset(), CCPoint(0, 200 - 41 * 35)) << "a fresh table shows its top";
    EXPECT_EQ(shown(), (std::vector<unsigned int>{35, 36, 37, 38, 39, 40}));
    EXPECT_EQ(table->cellAtIndex(40)->getPosition(), CCPoint(0, 40 * 35)) << "row i sits 35 i above the bottom";
    EXPECT_EQ(table->cellAtIndex(40)->getTag(), 0) << "the top row shows the first entry";

    int recycledBefore = rows.recycled;
    table->setContentOffset(CCPoint(0, 0));
    EXPECT_EQ(shown(), (std::vector<unsigned int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rows.recycled - recycledBefore, 6);
    EXPECT_LE(rows.made, 7) << "rows that leave the view are reused";
}

TEST_F(TableFixture, ATapOnARowIsReportedButADragIsNot)
{
    host.tap(CCPoint(120, 290));  // 10 below the view's top edge: row 40
    EXPECT_EQ(rows.touched, std::vector<int>{0});
    EXPECT_EQ(rows.events, (std::vector<std::string>{"on40", "off40"}));

    rows.events.clear();
    host.drag(CCPoint(120, 290), CCPoint(120, 240), 5);
    EXPECT_EQ(rows.touched.size(), 1u) << "a drag is not a tap";
    EXPECT_EQ(rows.events, (std::vector<std::string>{"on40", "off40"}));

    host.tap(CCPoint(120, 350));  // above the view
    EXPECT_EQ(rows.touched.size(), 1u);
}

TEST_F(TableFixture, ReloadDataAsksAgainAndFillOrderCanBeTopDown)
{
    rows.count = 137;
    rows.asked.clear();
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), CCSize(200, 137 * 35));
    EXPECT_FALSE(rows.asked.empty());
    EXPECT_EQ(table->getContentOffset(), CCPoint(0, 200 - 41 * 35)) << "reloading keeps the offset";
    table->setContentOffset(CCPoint(0, table->minContainerOffset().y));
    ASSERT_NE(table->cellAtIndex(136), nullptr);
    EXPECT_EQ(table->cellAtIndex(136)->getTag(), 0);

    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    table->setContentOffset(CCPoint(0, table->minContainerOffset().y));
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), CCPoint(0, 136 * 35)) << "top-down: row 0 at the top";
    host.tap(CCPoint(120, 290));
    EXPECT_EQ(rows.touched, std::vector<int>{136});
}
