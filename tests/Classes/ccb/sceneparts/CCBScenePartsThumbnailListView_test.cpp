// The character and item thumbnail grid: thumbnails per list kind, rows and content height,
// the sort values with their marks, the order and the saved targets.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"
#include "data/CharacterParameter.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace ccb_test {
namespace {

// Owned entries "0001".. of a section.
std::string owned(int from, int count)
{
    std::string out;
    for (int i = from; i < from + count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "%04d", i);
        out += std::string(i > from ? ", " : "") + "\"" + key + "\": {\"serialid\": \"" + std::to_string(i) + "\"}";
    }
    return out;
}

class ThumbnailGridTest : public WidgetTest {
protected:
    ThumbnailGridTest()
    {
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData() = SaveOptionData();
        CCBSceneTeam::m_nSlot = 0;
        CCBSceneTeam::setLocalTeamData(0, SaveTeamData());
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
    }
    ~ThumbnailGridTest() override
    {
        CCBSceneTeam::setLocalTeamData(0, SaveTeamData());
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
        CCBScenePartsThumbnailListView::g_sortTarget = 0;
    }

    CCBScenePartsThumbnailListView* makeList(int kind, bool remove = false)
    {
        auto* view = CCBScenePartsThumbnailListView::create();
        view->setViewSize(CCSize(320, 300));
        view->setContentSize(CCSize(320, 300));
        scene->addChild(view);
        view->initList(nullptr, remove, 0, kind);
        return view;
    }
    // The tags from the top left, row by row.
    static std::vector<int> tagsInGridOrder(CCBScenePartsThumbnailListView* view)
    {
        std::vector<std::pair<std::pair<float, float>, int>> placed;
        for (ThumbnailSprite* thumbnail : view->getThumbnailList()) {
            placed.push_back({{-thumbnail->getPosition().y, thumbnail->getPosition().x}, thumbnail->getTag()});
        }
        std::sort(placed.begin(), placed.end());
        std::vector<int> tags;
        for (const auto& p : placed) {
            tags.push_back(p.second);
        }
        return tags;
    }
};

TEST_F(ThumbnailGridTest, RowsAndHeightFollowTheCountWithTheRemoveThumbnailFirst)
{
    struct Case {
        int characters, items;
        bool remove;
        int thumbnails, rows;
    };
    const Case cases[] = {{12, 0, true, 13, 3}, {6, 4, false, 10, 2}, {0, 0, false, 0, 0}};
    for (const Case& c : cases) {
        loadSave("{\"character\": {" + owned(1, c.characters) + "}, \"item\": {" + owned(101, c.items) + "}}");
        auto* view = makeList(400, c.remove);
        EXPECT_EQ(view->getThumbnailCount(), c.thumbnails);
        EXPECT_EQ(view->getRows(), c.rows);
        EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, 60.f * c.rows + 98.f);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y) << "the top row shown";
        if (c.remove) {
            std::vector<int> tags = tagsInGridOrder(view);
            ASSERT_FALSE(tags.empty());
            EXPECT_EQ(view->getThumbnailByTag(tags[0])->getKind(), ThumbnailSprite::kKindRemove);
            EXPECT_EQ(view->getThumbnailByTag(tags[0])->getPosition(),
                      CCPoint(40, view->getContainer()->getContentSize().height - 98));
            EXPECT_EQ(view->getThumbnailByTag(tags[6])->getPosition(),
                      CCPoint(100, view->getContainer()->getContentSize().height - 158));
        }
        view->removeFromParent();
    }
}

TEST_F(ThumbnailGridTest, TheBoxListAppendsEmptySlotsThatStayLastUnderEveryTarget)
{
    loadSave("{\"player\": {\"boxMax\": 20}, \"character\": {" + owned(1, 12) + "}, \"item\": {" + owned(101, 5) +
             "}}");
    auto* view = makeList(500);
    ASSERT_EQ(view->getThumbnailCount(), 20);
    for (int target : {0, 2, 3, 5, 7, 9, 12}) {
        view->sortList(target);
        std::vector<int> tags = tagsInGridOrder(view);
        ASSERT_EQ(tags.size(), 20u);
        EXPECT_EQ(std::vector<int>(tags.end() - 3, tags.end()), (std::vector<int>{19, 18, 17}))
            << "the later-built first, target " << target;
        for (int i = 17; i < 20; ++i) {
            EXPECT_EQ(view->getThumbnailByTag(i)->getKind(), ThumbnailSprite::kKindEmpty);
        }
    }
    // Equal keys: the later-built first.
    std::vector<int> tags = tagsInGridOrder(view);
    EXPECT_EQ(tags[0], 16);

    loadSave("{\"player\": {\"boxMax\": 3}, \"character\": {" + owned(1, 5) + "}}");
    EXPECT_EQ(makeList(500)->getThumbnailCount(), 5) << "a full box adds none";
}

TEST_F(ThumbnailGridTest, MarkedThumbnailsComeBeforeStrongerUnmarkedOnes)
{
    loadSave(R"({"character": {"0001": {"serialid": "1"}, "0002": {"serialid": "2"}},
                 "team": {"0000": {"leader": 2, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})");
    SaveTeamData team;
    team.member2 = 1;
    CCBSceneTeam::setLocalTeamData(0, team);
    auto* view = CCBScenePartsThumbnailListView::create();
    auto thumbnail = [](int inventoryId, int attack) {
        CharacterParameter parameter;
        parameter.setInventoryId(inventoryId);
        parameter.setAtk(attack);
        return ThumbnailSprite::createWithCharacterParameter(&parameter, nullptr, false);
    };
    ThumbnailSprite* member = thumbnail(1, 50);
    ThumbnailSprite* other = thumbnail(3, 900);
    ThumbnailSprite* savedMember = thumbnail(2, 10);

    CCBScenePartsThumbnailListView::g_sortTarget = 9;
    // Kind 100 marks the edited slot's working copy only.
    EXPECT_TRUE(CCBScenePartsThumbnailListView::sort_compare(view->calcSortOrder(member, 0, 100),
                                                             view->calcSortOrder(other, 1, 100)));
    EXPECT_FALSE(CCBScenePartsThumbnailListView::sort_compare(view->calcSortOrder(savedMember, 0, 100),
                                                              view->calcSortOrder(other, 1, 100)));
    // Other kinds mark members of any saved team; 400 marks nothing.
    EXPECT_TRUE(CCBScenePartsThumbnailListView::sort_compare(view->calcSortOrder(savedMember, 0, 300),
                                                             view->calcSortOrder(other, 1, 300)));
    EXPECT_FALSE(CCBScenePartsThumbnailListView::sort_compare(view->calcSortOrder(savedMember, 0, 400),
                                                              view->calcSortOrder(other, 1, 400)));
    // Kind 200 marks the power-up's base as well.
    PowerUpCompositeData composite;
    composite.baseInventoryId = 3;
    CCBScenePowerUp::setCompositeData(composite);
    SortOrderValue base = view->calcSortOrder(other, 1, 200);
    EXPECT_EQ(base.value[2], 99900);
    EXPECT_EQ(base.value[9], 100900);
    EXPECT_EQ(view->calcSortOrder(other, 1, 300).value[9], 900);
}

TEST_F(ThumbnailGridTest, SortChoicesAreStoredInTheOptionData)
{
    loadSave("{\"character\": {" + owned(1, 3) + "}}");
    auto* view = makeList(400);
    SaveOptionData& option = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    EXPECT_EQ(view->getCurrentSortTarget(), 3) << "the stored target of a new install";
    EXPECT_EQ(view->selectSortList(7), 7);
    EXPECT_EQ(option.sortTarget, 7);
    std::vector<int> toggled;
    for (int i = 0; i < 5; ++i) {
        toggled.push_back(view->toggleList());
        EXPECT_EQ(option.sortTarget, toggled.back());
        EXPECT_EQ(view->getCurrentSortTarget(), toggled.back());
    }
    EXPECT_EQ(toggled, (std::vector<int>{9, 5, 0, 2, 7}));
    option.refinementTarget = 5;
    EXPECT_EQ(view->toggleRefinementList(), 6);
    EXPECT_EQ(view->toggleRefinementList(), 0);
    EXPECT_EQ(view->selectRefinementList(3), 3);
    EXPECT_EQ(option.refinementTarget, 3);
    EXPECT_EQ(view->getThumbnailCount(), 3) << "refinement changes nothing shown";
}

} // namespace
} // namespace ccb_test
