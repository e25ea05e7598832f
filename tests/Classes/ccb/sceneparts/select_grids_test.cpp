// The selection grids of the party, whole-party, box, sale, team and character box screens:
// which cells can be chosen and which marks they carry.

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/sceneparts/CCBScenePartsListPartyAllSelect.h"
#include "ccb/sceneparts/CCBScenePartsMonsterList.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "ccb/sceneparts/CCBScenePartsTeamSelectList.h"
#include "ccb/sceneparts/CCBScenePartsWarriorBoxList.h"
#include "ccb/sceneparts/CCBScenePartsWarriorSellList.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/ThumbnailSprite.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

const ccColor3B kGrey = {128, 128, 128};

bool isGrey(CCSprite* cell)
{
    const ccColor3B c = cell->getColor();
    return c.r == kGrey.r && c.g == kGrey.g && c.b == kGrey.b;
}

// The mark pictures, so that cells can show them.
void writeMarks(testing_support::TempDir& res)
{
    for (const char* file : {"images/layout/thmb_new.png", "images/layout/thmb_favorite.png"}) {
        res.write(file, testing_support::pngBytes(10, 10));
    }
}

bool shown(CCSpriteMonsterIcon* icon, const char* mark)
{
    CCNode* node = icon->getMark(mark);
    return node && node->isVisible();
}

// Owned monsters "0001" to "0006" of one kind; 2 is a favourite, 3 is new.
const char* const kSixMonsters =
    R"({"monster": {"0001": {"serialid": 100000001, "lv": 1}, "0002": {"serialid": 100000001, "lv": 1, "favorite": 1},
        "0003": {"serialid": 100000001, "lv": 1, "getnew": 1}, "0004": {"serialid": 100000001, "lv": 1},
        "0005": {"serialid": 100000001, "lv": 1}, "0006": {"serialid": 100000001, "lv": 1}},
        "team": {"0003": {"leader": 5, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})";

class IconGridTest : public WidgetTest {
protected:
    IconGridTest()
    {
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData() = SaveOptionData();
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) +
                   "}, \"power_up_data\": {}}}");
        loadSave(kSixMonsters);
        writeMarks(res);
        resetEditors();
    }
    ~IconGridTest() override
    {
        resetEditors();
        CCDirector::sharedDirector()->setWinSizeOverride(CCSize());
    }
    static void resetEditors()
    {
        CCBSceneParty::m_nSlot = 0;
        for (int slot = 0; slot < CCBSceneParty::kSlotCount; ++slot) {
            CCBSceneParty::setLocalPartyData(slot, SavePartyData());
        }
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = 0;
        for (int slot = 0; slot < CCBScenePvpPartyEdit::kSlotCount; ++slot) {
            CCBScenePvpPartyEdit::setLocalPartyData(slot, SavePvpTeamData());
        }
        for (auto& row : PvpSetupManager::s_UsingInventoryIds) {
            for (int& id : row) {
                id = -1;
            }
        }
    }
    template <class List> List* build(int kind)
    {
        return addGrid<List>(kind);
    }
    // The icon of the owned monster, or null.
    static CCSpriteMonsterIcon* icon(CCBScenePartsIconListView* view, int inventoryId)
    {
        return view->getThumbnailByTag(view->getTagByInventoryId(inventoryId));
    }
    // The inventory ids 1 to 6 that cannot be chosen.
    static std::vector<int> locked(CCBScenePartsIconListView* view)
    {
        std::vector<int> ids;
        for (int id = 1; id <= 6; ++id) {
            if (icon(view, id) && icon(view, id)->getUnselected()) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

TEST_F(IconGridTest, PartyChoiceLocksAndGreysTheMembersOfThePartyBeingEdited)
{
    // Slot 1 is edited; slot 0's working copy and the saved team of slot 3 do not count.
    SavePartyData other;
    other.leader = 6;
    CCBSceneParty::setLocalPartyData(0, other);
    SavePartyData edited;
    edited.leader = 1;
    edited.member2 = 2;
    CCBSceneParty::setLocalPartyData(1, edited);
    CCBSceneParty::m_nSlot = 1;
    // The PvP party on screen is slot 2.
    SavePvpTeamData pvp;
    pvp.members[0].inventoryId = 3;
    pvp.members[4].inventoryId = 4;
    CCBScenePvpPartyEdit::setLocalPartyData(2, pvp);
    CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = 2;

    struct Case {
        const char* what;
        int kind;
        std::vector<int> members;
    };
    const Case cases[] = {{"party", 100, {1, 2}}, {"PvP party", 1700, {3, 4}}};
    for (const Case& c : cases) {
        auto* view = build<CCBScenePartsPartySelectList>(c.kind);
        EXPECT_EQ(locked(view), c.members) << c.what;
        for (int id = 1; id <= 6; ++id) {
            CCSpriteMonsterIcon* cell = icon(view, id);
            ASSERT_NE(cell, nullptr);
            const bool member = cell->getUnselected();
            EXPECT_EQ(cell->getUsing(), member) << c.what << " " << id;
            EXPECT_FALSE(cell->getPvpPartyUsing()) << c.what << " " << id;
            EXPECT_EQ(isGrey(cell), member) << c.what << " " << id;
            EXPECT_EQ(shown(cell, "favorite"), id == 2) << c.what << " " << id;
            EXPECT_FALSE(shown(cell, "new")) << c.what << " " << id;
        }
        view->removeFromParent();
    }
}

TEST_F(IconGridTest, WholePartyChoiceIsRaisedByTheScreenHeight)
{
    auto iconHeights = [this](float screenHeight, float& container) {
        CCDirector::sharedDirector()->setWinSizeOverride(CCSize(320, screenHeight));
        auto* view = build<CCBScenePartsListPartyAllSelect>(100);
        container = view->getContainer()->getContentSize().height;
        std::vector<float> ys;
        for (int id = 1; id <= 6; ++id) {
            ys.push_back(icon(view, id)->getPosition().y);
            EXPECT_FALSE(icon(view, id)->getUnselected()) << id;
            EXPECT_FALSE(shown(icon(view, id), "new")) << id;
            EXPECT_EQ(shown(icon(view, id), "favorite"), id == 2) << id;
        }
        view->removeFromParent();
        return ys;
    };
    float plainContainer = 0.f;
    const std::vector<float> plain = iconHeights(1024.f, plainContainer);
    const struct {
        float screen, shift;
    } cases[] = {{480.f, 110.f}, {512.f, 100.f}, {568.f, 50.f}, {960.f, 0.f}, {500.f, 0.f}};
    for (const auto& c : cases) {
        float container = 0.f;
        const std::vector<float> ys = iconHeights(c.screen, container);
        EXPECT_FLOAT_EQ(container, plainContainer + c.shift) << c.screen;
        for (size_t i = 0; i < ys.size(); ++i) {
            EXPECT_FLOAT_EQ(ys[i], plain[i] + c.shift) << c.screen << " icon " << i + 1;
        }
    }
}

TEST_F(IconGridTest, BoxAndSaleGridsMarkTheirCells)
{
    PvpSetupManager::s_UsingInventoryIds[1][3] = 4;
    // The box: every cell can be tapped; favourite and new marks follow the monster.
    auto* box = build<CCBScenePartsMonsterList>(500);
    EXPECT_EQ(locked(box), std::vector<int>{});
    for (int id = 1; id <= 6; ++id) {
        EXPECT_EQ(shown(icon(box, id), "favorite"), id == 2) << id;
        EXPECT_EQ(shown(icon(box, id), "new"), id == 3) << id;
    }
    box->removeFromParent();

    // The sale: a favourite, a team member (saved team slot 3) and a PvP party member are kept
    // back and carry the mark that says why; nothing is greyed.
    auto* sale = build<CCBScenePartsWarriorSellList>(300);
    EXPECT_EQ(locked(sale), (std::vector<int>{2, 4, 5}));
    for (int id = 1; id <= 6; ++id) {
        CCSpriteMonsterIcon* cell = icon(sale, id);
        EXPECT_FALSE(isGrey(cell)) << id;
        EXPECT_FALSE(shown(cell, "new")) << id;
        EXPECT_EQ(shown(cell, "favorite"), id == 2) << id;
        EXPECT_EQ(cell->getUsing(), id == 5) << id;
        EXPECT_EQ(cell->getPvpPartyUsing(), id == 4) << id;
    }
    // Run again after the favourite is lifted: the cell can be sold.
    icon(sale, 2)->setFavorite(false);
    sale->setIconParts();
    EXPECT_EQ(locked(sale), (std::vector<int>{4, 5}));
}

// Characters "0001".."0005" with costs 10, 15, 15, 15, 30 and one item "0101".
class ThumbnailGridSelectTest : public WidgetTest {
protected:
    ThumbnailGridSelectTest()
    {
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData() = SaveOptionData();
        loadMaster(R"({"character": {"character_data": {"CH10": {"cost": 10}, "CH15": {"cost": 15},
                       "CH30": {"cost": 30}}}})");
        writeMarks(res);
        reset();
    }
    ~ThumbnailGridSelectTest() override { reset(); }
    static void reset()
    {
        CCBSceneTeam::m_nSlot = 0;
        CCBSceneTeam::m_selectMemberId = -1;
        CCBSceneTeam::setLocalTeamData(0, SaveTeamData());
    }
    void owning(int costLimit, int tutorialStep = 100)
    {
        loadSave(R"({"player": {"usrId": 1, "totalCost": )" + std::to_string(costLimit) +
                 R"(, "tutorial": )" + std::to_string(tutorialStep) +
                 R"(}, "character": {"0001": {"serialid": "CH10"}, "0002": {"serialid": "CH15"},
                    "0003": {"serialid": "CH15"}, "0004": {"serialid": "CH15"}, "0005": {"serialid": "CH30"}},
                    "item": {"0101": {"serialid": "1"}}})");
    }
    template <class List> List* build()
    {
        auto* view = List::create();
        view->setViewSize(CCSize(320, 300));
        view->setContentSize(CCSize(320, 300));
        scene->addChild(view);
        view->initList(nullptr, false, 0, 100);
        return view;
    }
    static ThumbnailSprite* cell(CCBScenePartsThumbnailListView* view, int inventoryId, int kind = -1)
    {
        for (ThumbnailSprite* thumbnail : view->getThumbnailList()) {
            if (thumbnail->getInventoryId() == inventoryId &&
                (kind < 0 ? thumbnail->getKind() != ThumbnailSprite::kKindItem : thumbnail->getKind() == kind)) {
                return thumbnail;
            }
        }
        return nullptr;
    }
};

TEST_F(ThumbnailGridSelectTest, ATeamCellOverTheCostLimitIsMarkedUnlessItReplacesAMemberAtLeastAsExpensive)
{
    // Team: leader 1 (10), members 2 and 3 (15 each): 40 of the limit.
    SaveTeamData team;
    team.leader = 1;
    team.member1 = 2;
    team.member3 = 3;
    CCBSceneTeam::setLocalTeamData(0, team);
    struct Case {
        const char* what;
        int limit;
        int replaced;
        bool fourOver, fiveOver;
    };
    const Case cases[] = {
        {"no room left", 40, -1, true, true},
        {"exactly at the limit", 55, -1, false, true},
        {"replacing a member as expensive", 40, 2, false, true},
        {"replacing a cheaper member", 40, 1, true, true},
        {"replacing frees enough for the dearest", 55, 2, false, false},
    };
    for (const Case& c : cases) {
        owning(c.limit);
        CCBSceneTeam::m_selectMemberId = c.replaced;
        auto* view = build<CCBScenePartsTeamSelectList>();
        for (int id : {4, 5}) {
            const bool over = id == 4 ? c.fourOver : c.fiveOver;
            ThumbnailSprite* thumbnail = cell(view, id);
            ASSERT_NE(thumbnail, nullptr) << c.what;
            EXPECT_EQ(thumbnail->getOverCost(), over) << c.what << " " << id;
            EXPECT_EQ(thumbnail->getUnselected(), over) << c.what << " " << id;
            EXPECT_EQ(isGrey(thumbnail), over) << c.what << " " << id;
        }
        // Members are in use, never over cost, even when their cost would not fit again.
        for (int id : {1, 2, 3}) {
            EXPECT_TRUE(cell(view, id)->getUsing()) << c.what << " " << id;
            EXPECT_TRUE(cell(view, id)->getUnselected()) << c.what << " " << id;
            EXPECT_FALSE(cell(view, id)->getOverCost()) << c.what << " " << id;
        }
        ThumbnailSprite* item = cell(view, 101, ThumbnailSprite::kKindItem);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->getTapEnable());
        EXPECT_TRUE(isGrey(item));
        EXPECT_EQ(item->getOpacity(), 160);
        view->removeFromParent();
    }
}

TEST_F(ThumbnailGridSelectTest, AtTutorialStep23OnlyCharacterFourCanBeChosenAndCarriesTheFinger)
{
    SceneFileWriter finger("CCNode");
    std::vector<unsigned char> bytes = finger.bytes();
    res.write("interface/obj/CCBTutorialFingerArrowObj.ccbi", std::string(bytes.begin(), bytes.end()));
    for (int step : {23, 22}) {
        owning(100, step);
        auto* view = build<CCBScenePartsTeamSelectList>();
        for (int id = 1; id <= 5; ++id) {
            ThumbnailSprite* thumbnail = cell(view, id);
            const bool pointed = step == 23 && id == 4;
            EXPECT_EQ(thumbnail->getUnselected(), step == 23 && id != 4) << step << " " << id;
            CCNode* arrow = thumbnail->getChildByTag(CCBScenePartsTeamSelectList::kFingerArrowTag);
            ASSERT_EQ(arrow != nullptr, pointed) << step << " " << id;
            if (pointed) {
                EXPECT_EQ(arrow->getPosition(), CCPoint(25, 25));
                EXPECT_EQ(arrow->getZOrder(), INT_MAX);
                EXPECT_EQ(thumbnail->getZOrder(), INT_MAX - 1);
            }
        }
        if (step == 23) {
            view->setThumbnailParts();
            int arrows = 0;
            CCArray* children = cell(view, 4)->getChildren();
            for (unsigned int i = 0; children && i < children->count(); ++i) {
                arrows += static_cast<CCNode*>(children->objectAtIndex(i))->getTag() ==
                          CCBScenePartsTeamSelectList::kFingerArrowTag;
            }
            EXPECT_EQ(arrows, 1) << "a second run adds no second finger";
        }
        view->removeFromParent();
    }
}

TEST_F(ThumbnailGridSelectTest, CharacterBoxItemsLoseTheLongTapAndFavouritesShowTheirMark)
{
    owning(100);
    auto* view = build<CCBScenePartsWarriorBoxList>();
    EXPECT_FALSE(cell(view, 101, ThumbnailSprite::kKindItem)->getLongTouchEnable());
    EXPECT_TRUE(cell(view, 1)->getLongTouchEnable());
    cell(view, 2)->setFavorite(true);
    view->setThumbnailParts();
    EXPECT_TRUE(cell(view, 2)->isFavoriteMarkVisible());
    EXPECT_FALSE(cell(view, 1)->isFavoriteMarkVisible());
}

} // namespace
} // namespace ccb_test
