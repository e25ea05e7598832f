// The debug lists: the library grid of every character and item with its grey marks and
// layout, and the dial trial's rows, cursor, fitting scroll and circle.

#include <gtest/gtest.h>

#include <cstdio>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/sceneparts/CCBScenePartsButtonDial.h"
#include "ccb/sceneparts/CCBScenePartsListDebugReference.h"
#include "ccb/sceneparts/CCBScenePartsListDialTest.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/ThumbnailSprite.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

std::string rows(const char* prefix, int count, int firstNo, const std::string& extra = "")
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "%s%06d", prefix, i);
        out += std::string(i ? ", " : "") + "\"" + id + "\": {\"no\": " + std::to_string(firstNo + i) + extra + "}";
    }
    return out;
}

TEST_F(WidgetTest, TheDebugReferenceGridHoldsEveryCharacterAndItemGreyedWhereNotHeld)
{
    loadMaster("{\"character\": {\"monster_data\": {}, \"character_data\": {" + rows("CH", 230, 1, ", \"enemy_only\": -1") +
               "}, \"item_data\": {" + rows("IT", 70, 1) + "}}}");
    loadSave(R"({"monsterLibrary": {"CH000000": {"state": 2}, "CH000001": {"state": 1}},
                 "itemLibrary": {"IT000000": {"state": 1}, "IT000001": {"state": 0}}})");
    auto* grid = CCBScenePartsListDebugReference::create();
    grid->setViewSize(CCSize(320, 400));
    scene->addChild(grid);
    grid->initList(nullptr);
    EXPECT_EQ(grid->getItemCount(), 300);
    EXPECT_EQ(grid->getRowCount(), 60);
    const float height = grid->getContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(height, 3698.f);
    auto at = [&](int i) { return dynamic_cast<ThumbnailSprite*>(grid->getContainer()->getChildByTag(i)); };
    ASSERT_NE(at(299), nullptr);
    EXPECT_EQ(at(4)->getPosition(), CCPoint(280, height - 98));
    EXPECT_EQ(at(5)->getPosition(), CCPoint(40, height - 158));
    EXPECT_EQ(at(0)->getStyle(), 11);
    EXPECT_EQ(at(0)->getZOrder(), -1);
    EXPECT_EQ(at(230)->getKind(), ThumbnailSprite::kKindItem);
    EXPECT_EQ(at(230)->getNo(), 1);

    const ccColor3B grey{128, 128, 128}, white{255, 255, 255};
    const struct {
        int tag;
        bool grey;
        const char* why;
    } marks[] = {{0, false, "registered character"}, {1, true, "an enemy-only character not registered"},
                 {2, true, "character missing from the library"}, {230, false, "held item"},
                 {231, true, "item with state 0"},   {232, true, "item missing from the library"}};
    for (const auto& m : marks) {
        EXPECT_EQ(at(m.tag)->getColor(), m.grey ? grey : white) << m.why;
    }
    EXPECT_EQ(grid->getContentOffset(), CCPoint(grid->maxContainerOffset().x, grid->minContainerOffset().y));

    res.write("images/layout/thmb_favorite.png", testing_support::pngBytes(10, 10));
    at(3)->setFavorite(true);
    grid->setThumbnailParts();
    EXPECT_TRUE(at(3)->getUnselected());
    EXPECT_TRUE(at(3)->isFavoriteMarkVisible());
    EXPECT_FALSE(at(4)->getUnselected());
}

class DialTest : public WidgetTest {
protected:
    DialTest()
    {
        SceneFileWriter row("CCBScenePartsButtonDial");
        row.addSequence("SceneIn", 0.2f);
        row.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "m_ccbUserName"));
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbOffsetNode"));
        std::vector<unsigned char> bytes = row.bytes();
        res.write("interface/sceneparts/CCBScenePartsButtonDial.ccbi", std::string(bytes.begin(), bytes.end()));
        view = CCBScenePartsListScrollView::create();
        view->setViewSize(CCSize(320, 200));
        list = CCBScenePartsListDialTest::create();
        list->setContentSize(CCSize(320, 0));
        view->setContainer(list);
        scene->addChild(view);
        list->reloadContainer();
    }
    CCBScenePartsButtonDial* row(int k) { return static_cast<CCBScenePartsButtonDial*>(list->getRows()->objectAtIndex(k)); }

    CCBScenePartsListScrollView* view = nullptr;
    CCBScenePartsListDialTest* list = nullptr;
};

TEST_F(DialTest, TenDummyRowsAreTheListsChildrenAndShowOnTheirSceneIn)
{
    EXPECT_FLOAT_EQ(list->getContentSize().height, 10 * 32.f + 188.f);
    EXPECT_EQ(list->getCentre(), CCPoint(320, -60));
    EXPECT_FLOAT_EQ(list->getRadius(), 133.f);
    ASSERT_EQ(list->getRows()->count(), 10u);
    EXPECT_EQ(row(3)->getParent(), list);
    EXPECT_EQ(row(3)->getPosition(), CCPoint(0, 156));
    EXPECT_STREQ(row(3)->getUserName()->getString(), "[3] y:156");
    EXPECT_FALSE(row(3)->isVisible());
    auto* entry = static_cast<CCDictionary*>(list->getContentData()->objectAtIndex(3));
    EXPECT_EQ(static_cast<CCDictionary*>(entry->objectForKey("leader"))->stringForKey("serialid"), "CH000000");
    list->callMenuSceneIn(0);
    EXPECT_TRUE(row(3)->isVisible());
    list->reloadContainer();
    EXPECT_EQ(list->getChildrenCount(), 10u) << "a rebuild replaces the rows";
}

TEST_F(DialTest, FittingRoundsDownToAWholeRowWithinATimeLimit)
{
    const struct {
        float from;
        float y;
        float target;
        float seconds;
    } cases[] = {{0, 100, 64, 0.3f}, {0, 47, 0, 0}, {44, 100, 64, 0.2f}};
    for (const auto& c : cases) {
        view->setContentOffset(CCPoint(0, c.from), false);
        list->fitScrollView(view, c.y);
        host.advance(c.seconds > 0 ? c.seconds - 0.05f : 0.f);
        if (c.seconds > 0) {
            EXPECT_NE(view->getContentOffset().y, c.target) << c.y << " still moving";
        }
        host.advance(0.1f);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.target) << c.from << " " << c.y;
    }
}

TEST_F(DialTest, TheCursorSelectsTheRowAtTheOffsetAndTheCirclePushesRowsSideways)
{
    list->setPositionY(80);
    list->checkCursor(view);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(row(k)->getSelect(), k == 2) << k;
        EXPECT_FLOAT_EQ(row(k)->getOffsetNode()->getPositionY(), k < 2 ? -14.f : k > 2 ? 14.f : 0.f) << k;
    }

    EXPECT_EQ(CCBScenePartsListDialTest::checkCrclCls(CCPoint(-10, 0), CCPoint(10, 0), CCPoint(0, 0), 5).size(), 2u);
    EXPECT_EQ(CCBScenePartsListDialTest::checkCrclCls(CCPoint(-10, 5), CCPoint(10, 5), CCPoint(0, 0), 5).size(), 1u);
    EXPECT_TRUE(CCBScenePartsListDialTest::checkCrclCls(CCPoint(-10, 6), CCPoint(10, 6), CCPoint(0, 0), 5).empty());

    // Row 0 at y 60 with its inner part at -14: the line y = -46 - offset meets the circle left of its centre.
    view->setContentOffset(CCPoint(0, 0), false);
    list->test();
    const float dy = -46.f + 60.f;
    EXPECT_NEAR(row(0)->getOffsetNode()->getPositionX(), 320.f - std::sqrt(133.f * 133.f - dy * dy), 1e-3);
    EXPECT_FLOAT_EQ(row(9)->getOffsetNode()->getPositionX(), 320.f + 133.f) << "a row off the circle";

    // A press on a row that is not selected fits the list under it; on the selected one nothing.
    list->pressedListButton(row(2));
    host.advance(0.4f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0.f) << "row 2 is selected";
    list->pressedListButton(row(1));
    host.advance(0.4f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -32.f);
}

} // namespace
} // namespace ccb_test
