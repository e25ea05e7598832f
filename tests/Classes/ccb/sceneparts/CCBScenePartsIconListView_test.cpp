// The monster icon grid: icons per list kind with their grid and content height, the pick
// marks, the sort records and their order, styles, toggles and saved targets, the library
// achievements and the magic-map rows and labels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/sceneparts/CCBScenePartsEvolutionBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "engine/labels/CCLabelTTF.h"
#include "platform/android/Achievement.h"
#include "shell/ShellBridge.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

// A master monster of the slime kind with its own catalogue number.
std::string monsterRow(int id, int no, int rarity = 2)
{
    std::string row = testing_support::slimeJson(id);
    auto swap = [&row](const std::string& from, const std::string& to) { row.replace(row.find(from), from.size(), to); };
    swap("\"no\": 7", "\"no\": " + std::to_string(no));
    swap("\"rarity\": 2", "\"rarity\": " + std::to_string(rarity));
    return row;
}

// Owned monster entries "0001".. of the slime kind 100000001.
std::string ownedMonsters(int count)
{
    std::string out;
    for (int i = 1; i <= count; ++i) {
        char key[12];
        std::snprintf(key, sizeof key, "%04d", i);
        out += std::string(i > 1 ? ", " : "") + "\"" + key + "\": {\"serialid\": 100000001, \"lv\": 1}";
    }
    return out;
}

class IconListViewTest : public WidgetTest {
protected:
    IconListViewTest()
    {
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData() = SaveOptionData();
        CCBSceneParty::m_nSlot = 0;
        CCBSceneParty::setLocalPartyData(0, SavePartyData());
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
    }
    ~IconListViewTest() override { CCBScenePowerUp::setCompositeData(PowerUpCompositeData()); }

    CCBScenePartsIconListView* makeList(int kind, int sortMode = 0, bool remove = false)
    {
        auto* view = CCBScenePartsIconListView::create();
        view->setViewSize(CCSize(320, 300));
        view->setContentSize(CCSize(320, 300));
        scene->addChild(view);
        view->initList(nullptr, remove, sortMode, kind);
        return view;
    }
    // The tags of the icons from the top left, row by row.
    static std::vector<int> tagsInGridOrder(CCBScenePartsIconListView* view)
    {
        std::vector<std::pair<std::pair<float, float>, int>> placed;
        CCArray* children = view->getThumbnailList();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(children->objectAtIndex(i));
            if (icon && icon->isVisible()) {
                placed.push_back({{-icon->getPosition().y, icon->getPosition().x}, icon->getTag()});
            }
        }
        std::sort(placed.begin(), placed.end());
        std::vector<int> tags;
        for (const auto& p : placed) {
            tags.push_back(p.second);
        }
        return tags;
    }
};

TEST_F(IconListViewTest, ContentHeightFollowsTheRowsAndTheKind)
{
    struct Case {
        int kind;
        int monsters;
        int boxMax;
        int icons;
        float height;
    };
    const Case cases[] = {
        {500, 80, 100, 100, 1332.f},
        {100, 7, 100, 7, 266.f},
        {300, 7, 100, 7, 216.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        resetState();
        loadMonsters(monsterRow(100000001, 7));
        loadSave("{\"player\": {\"boxMax\": " + std::to_string(c.boxMax) + "}, \"monster\": {" +
                 ownedMonsters(c.monsters) + "}}");
        CCBScenePartsIconListView* view = makeList(c.kind);
        EXPECT_EQ(view->getIconCount(), c.icons);
        EXPECT_EQ(view->getRowCount(), (c.icons + 4) / 5);
        EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, c.height);
        std::vector<int> order = tagsInGridOrder(view);
        ASSERT_EQ(order.size(), static_cast<size_t>(c.icons));
        CCSpriteMonsterIcon* first = view->getThumbnailByTag(order.front());
        EXPECT_FLOAT_EQ(first->getPosition().x, 40.f);
        EXPECT_FLOAT_EQ(first->getPosition().y, c.height - 50.f);
        for (size_t i = 0; i < order.size(); ++i) {
            int kind = view->getThumbnailByTag(order[i])->getKind();
            EXPECT_EQ(kind, static_cast<int>(i) < c.monsters ? CCSpriteMonsterIcon::kKindMonster
                                                             : CCSpriteMonsterIcon::kKindEmpty)
                << i;
        }
        if (c.kind == 500) {
            EXPECT_FLOAT_EQ(view->getThumbnailByTag(order[5])->getPosition().y, c.height - 50.f - 62.f);
        }
    }
}

TEST_F(IconListViewTest, PicksAreLimitedToFiveAndRenumberedInPickOrder)
{
    loadMonsters(monsterRow(100000001, 7));
    loadSave("{\"monster\": {" + ownedMonsters(8) + "}}");
    CCBScenePartsIconListView* view = makeList(200);
    auto countOf = [view](int tag) -> int {
        CCSprite* mark = dynamic_cast<CCSprite*>(view->getThumbnailByTag(tag)->getChildByTag(-100));
        if (!mark || !mark->getTexture()) {
            return mark ? 0 : -1;
        }
        const std::string path = mark->getTexture()->getPath();
        return std::stoi(path.substr(path.size() - 6, 2));
    };
    for (int n = 1; n <= 8; ++n) {
        char file[48];
        std::snprintf(file, sizeof file, "images/layout/thmb_count_%02d.png", n);
        res.write(file, testing_support::pngBytes(8, 8));
    }

    const int ids[] = {3, 5, 1};
    for (int id : ids) {
        view->addThumbnailCountSprite(view->getTagByInventoryId(id), false);
    }
    EXPECT_EQ(view->getPickList().size(), 3u) << "three owned ids give three tags";
    EXPECT_EQ(view->getTagByInventoryId(99), -1);
    view->addThumbnailCountSprite(-1, false);
    EXPECT_EQ(view->getPickList().size(), 3u) << "no icon is no pick";
    view->addThumbnailCountSprite(view->getTagByInventoryId(7), false);
    view->addThumbnailCountSprite(view->getTagByInventoryId(8), false);
    view->addThumbnailCountSprite(view->getTagByInventoryId(2), false);
    EXPECT_EQ(view->getPickList().size(), 5u) << "a sixth pick does nothing";
    EXPECT_EQ(countOf(view->getTagByInventoryId(2)), -1);
    view->refreshThumbnailCountSprite();
    CCSpriteMonsterIcon* unpicked = view->getThumbnailByTag(view->getTagByInventoryId(2));
    EXPECT_TRUE(unpicked->isBlackLayerVisible()) << "the limit darkens the others";

    view->removeThumbnailCountSprite(view->getTagByInventoryId(5));
    view->refreshThumbnailCountSprite();
    EXPECT_EQ(countOf(view->getTagByInventoryId(3)), 1);
    EXPECT_EQ(countOf(view->getTagByInventoryId(1)), 2);
    EXPECT_EQ(countOf(view->getTagByInventoryId(7)), 3);
    EXPECT_EQ(countOf(view->getTagByInventoryId(8)), 4);
    EXPECT_EQ(countOf(view->getTagByInventoryId(5)), -1);
    for (int id : {2, 4, 5, 6}) {
        CCSpriteMonsterIcon* icon = view->getThumbnailByTag(view->getTagByInventoryId(id));
        EXPECT_FALSE(icon->isBlackLayerVisible()) << id;
        if (icon->getIcon()) {
            EXPECT_EQ(icon->getIcon()->getColor().r, 255) << id;
        }
    }
}

TEST_F(IconListViewTest, SortTiesFallToCatalogueNumberThenTimeObtained)
{
    // Same level, favourite and rarity: numbers 9, 4, 4 (4 obtained at 50 and 20).
    loadMonsters(monsterRow(100000001, 9) + ", " + monsterRow(100000002, 4));
    loadSave(R"({"monster": {"0001": {"serialid": 100000001, "lv": 5, "gettime": 10},
                             "0002": {"serialid": 100000002, "lv": 5, "gettime": 50},
                             "0003": {"serialid": 100000002, "lv": 5, "gettime": 20}}})");
    CCBScenePartsIconListView* view = makeList(400);
    view->sortList(3);
    std::vector<int> order = tagsInGridOrder(view);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(view->getThumbnailByTag(order[0])->getInventoryId(), 3);
    EXPECT_EQ(view->getThumbnailByTag(order[1])->getInventoryId(), 2);
    EXPECT_EQ(view->getThumbnailByTag(order[2])->getInventoryId(), 1);

    view->sortList(7);
    for (int tag : order) {
        EXPECT_EQ(view->getThumbnailByTag(tag)->getStyle(), 0) << "maximum HP shows style 0";
    }
}

TEST_F(IconListViewTest, PartyMembersLeadAMaterialListSortedByLevel)
{
    loadMonsters(monsterRow(100000001, 7));
    loadSave(R"({"monster": {"0001": {"serialid": 100000001, "lv": 30},
                             "0002": {"serialid": 100000001, "lv": 2},
                             "0003": {"serialid": 100000001, "lv": 20}},
                 "team": {"0000": {"leader": 2, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})");
    CCBScenePartsIconListView* view = makeList(200, 3);
    view->sortList(3);
    std::vector<int> order = tagsInGridOrder(view);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(view->getThumbnailByTag(order[0])->getInventoryId(), 2);
    EXPECT_EQ(view->getThumbnailByTag(order[1])->getInventoryId(), 1);
    EXPECT_EQ(view->getThumbnailByTag(order[2])->getInventoryId(), 3);
}

TEST_F(IconListViewTest, TogglesWrapPerModeAndChosenTargetsAreKept)
{
    loadMonsters(monsterRow(100000001, 7));
    loadSave("{\"monster\": {" + ownedMonsters(2) + "}}");
    struct Case {
        int mode;
        int from;
        int to;
    };
    const Case cases[] = {{5, 9, 0}, {3, 12, 13}, {3, 13, 0}, {4, 13, 0}, {0, 12, 0}, {0, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + ": " + std::to_string(c.from));
        CCBScenePartsIconListView* view = makeList(400, c.mode);
        view->selectSortList(c.from);
        EXPECT_EQ(view->toggleList(), c.to);
        EXPECT_EQ(view->getSavedSortTarget(), c.to);
    }

    const int refinement[][2] = {{6, 0}, {9, 9}, {0, 1}};
    CCBScenePartsIconListView* view = makeList(400, 0);
    for (const auto& r : refinement) {
        view->selectRefinementList(r[0]);
        EXPECT_EQ(view->toggleRefinementList(), r[1]) << r[0];
    }

    view->selectSortList(7);
    CCBScenePartsIconListView* next = makeList(400, 0);
    EXPECT_EQ(next->getThumbnailByTag(0)->getStyle(), 0) << "the next list opens sorted by the chosen target";
}

TEST_F(IconListViewTest, LibraryAchievementIsAskedAgainUntilTheCountRises)
{
    std::string rows;
    std::string library;
    for (int i = 1; i <= 102; ++i) {
        int id = 100000000 + i;
        rows += std::string(i > 1 ? ", " : "") + monsterRow(id, i);
        // Numbers 101 and 102 are seen (state 1) and do not count.
        library += std::string(i > 1 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"state\": " +
                   (i > 100 ? "1" : "2") + "}";
        char picture[64];
        std::snprintf(picture, sizeof picture, "images/icon/monster/MS_%09d_M.png", id);
        res.write(picture, testing_support::pngBytes(4, 4));
    }
    loadMonsters(rows);
    loadSave("{\"monsterLibrary\": {" + library + "}}");
    shell::ShellBridge::clearCalls();
    CCBScenePartsIconListView* view = makeList(1600, 5);
    EXPECT_EQ(view->getIconCount(), 102);
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("Quorvath", "unlockAchievement"),
              (std::vector<std::string>{"no_94", "no_94", "no_94"}));
    EXPECT_TRUE(view->getThumbnailByTag(101)->isBlackLayerVisible());
}

// A library entry beyond "seen" reports its monster; a seen or unknown one does not.
TEST_F(IconListViewTest, LibraryReportsEachCountedMonster)
{
    std::string rows;
    for (int i = 1; i <= 3; ++i) {
        std::string row = monsterRow(100000000 + i, i);
        const std::string motion = "\"motion_id\": 1,";
        row.replace(row.find(motion), motion.size(), "\"motion_id\": 200000154,");
        rows += std::string(i > 1 ? ", " : "") + row;
        char picture[64];
        std::snprintf(picture, sizeof picture, "images/icon/monster/MS_%09d_M.png", 100000000 + i);
        res.write(picture, testing_support::pngBytes(4, 4));
    }
    loadMonsters(rows);
    loadSave("{\"monsterLibrary\": {\"100000001\": {\"state\": 1}, \"100000002\": {\"state\": 2}}}");
    shell::ShellBridge::clearCalls();
    CCBScenePartsIconListView* view = makeList(1600, 5);
    EXPECT_EQ(view->getIconCount(), 3);
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("Quorvath", "unlockAchievement"), (std::vector<std::string>{"no_74"}));
}

TEST_F(IconListViewTest, MagicMapRowsAre58ApartAndLabelsFollowTheTarget)
{
    std::string maps;
    std::string saved;
    for (int i = 1; i <= 6; ++i) {
        maps += std::string(i > 1 ? ", " : "") + "\"" + std::to_string(500 + i) +
                "\": {\"name\": \"Map\", \"rarity\": 0, \"quest_id\": 1, \"monster_id\": 100000001}";
        saved += std::string(i > 1 ? ", " : "") + "\"" + std::to_string(i) + "\": {\"serialid\": " +
                 std::to_string(500 + i) + ", \"count\": 1, \"gettime\": " + std::to_string(i) + "}";
    }
    loadMaster("{\"character\": {\"monster_data\": {" + monsterRow(100000001, 7) +
               "}}, \"scenario\": {\"extra_data\": {" + maps + "}}}");
    loadSave("{\"magicmap\": {" + saved + "}}");
    CCBScenePartsIconListView* view = makeList(900, 0);
    ASSERT_EQ(view->getIconCount(), 6);
    std::vector<int> order = tagsInGridOrder(view);
    ASSERT_EQ(order.size(), 6u);
    float height = view->getContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(height, 2 * 62.f + 92.f);
    EXPECT_FLOAT_EQ(view->getThumbnailByTag(order[0])->getPosition().y, height - 50.f);
    EXPECT_FLOAT_EQ(view->getThumbnailByTag(order[5])->getPosition().y, height - 50.f - 58.f);

    auto* label = dynamic_cast<CCLabelTTF*>(view->getThumbnailByTag(0)->getChildByTag(18));
    ASSERT_NE(label, nullptr);
    view->sortListExtraMap(4);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(std::string(label->getString()), "No.7");
    view->sortListExtraMap(0);
    EXPECT_FALSE(label->isVisible());
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

TEST_F(IconListViewTest, EvolutionBaseListDarkensMonstersWithoutARoute)
{
    loadMaster("{\"character\": {\"monster_data\": {" + monsterRow(100000001, 1) + ", " + monsterRow(100000002, 2) +
               ", " + monsterRow(100000003, 3) +
               "}, \"transmigration_data\": {\"100000001\": {\"trans_id\": -1}, \"100000002\": {\"trans_id\": 5}}}}");
    loadSave(R"({"monster": {"0001": {"serialid": 100000001}, "0002": {"serialid": 100000002},
                             "0003": {"serialid": 100000003}}})");
    auto* view = CCBScenePartsEvolutionBaseSelectList::create();
    view->initIconParts();
    EXPECT_EQ(view->getThumbnailList(), nullptr) << "no list yet, nothing to mark";
    view->setViewSize(CCSize(320, 300));
    scene->addChild(view);
    view->initList(nullptr, false, 0, 400);  // its icon-part hook marks the icons
    struct Case {
        int inventoryId;
        bool dark;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}}) {
        CCSpriteMonsterIcon* icon = view->getThumbnailByTag(view->getTagByInventoryId(c.inventoryId));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->isBlackLayerVisible(), c.dark) << c.inventoryId;
        EXPECT_EQ(icon->getTapEnable(), !c.dark) << c.inventoryId;
    }
}

} // namespace
} // namespace ccb_test
