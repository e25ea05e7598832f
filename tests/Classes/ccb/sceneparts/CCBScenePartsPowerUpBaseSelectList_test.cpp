// The power-up, rebirth-base and step-up material choices: which owned monsters can be picked.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectMapList.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsStepUpMatSelectList.h"
#include "engine/base/CCArray.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

// 1: level 50 (its maximum) with skill 301, which ranks up; 2: level 50 with 401, which does
// not; 3: level 10 with 401; 4: a favourite; 5: a special kind; 6: a party member; 7: level 1
// with 302, of the same family as 301; 8: another kind without a rebirth.
const char* const kOwned = "{\"monster\": {"
                           "\"0001\": {\"serialid\": 100000001, \"lv\": 50, \"skill_ids\": [301]},"
                           "\"0002\": {\"serialid\": 100000001, \"lv\": 50, \"skill_ids\": [401]},"
                           "\"0003\": {\"serialid\": 100000001, \"lv\": 10, \"skill_ids\": [401]},"
                           "\"0004\": {\"serialid\": 100000001, \"lv\": 1, \"favorite\": 1},"
                           "\"0005\": {\"serialid\": 200000001, \"lv\": 1},"
                           "\"0006\": {\"serialid\": 100000001, \"lv\": 1},"
                           "\"0007\": {\"serialid\": 100000001, \"lv\": 1, \"skill_ids\": [302]},"
                           "\"0008\": {\"serialid\": 100000002, \"lv\": 1}}}";

class PowerUpListsTest : public WidgetTest {
protected:
    PowerUpListsTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) + ", " +
                   testing_support::slimeJson(100000002, "Other") + ", " + testing_support::slimeJson(200000001, "Egg") +
                   "}, \"power_up_data\": {\"1\": {}, \"2\": {}, \"3\": {}, \"4\": {}, \"5\": {}},"
                   " \"transmigration_data\": {\"100000001\": {\"trans_id\": 100000002, \"material_01\": 100000001}},"
                   " \"skill_data\": {\"301\": {\"effect_id\": 1, \"rank_up_id\": 302, \"original_id\": 300},"
                   " \"302\": {\"effect_id\": 1, \"rank_up_id\": 0, \"original_id\": 300},"
                   " \"401\": {\"effect_id\": 1, \"rank_up_id\": 0, \"original_id\": 400}}}}");
        loadSave(kOwned);
        inParty(6);
    }
    void inParty(int inventoryId)
    {
        SavePartyData party;
        party.member1 = inventoryId;
        save()->setPartyData("0000", &party);
    }
    ~PowerUpListsTest() override
    {
        CCBScenePowerUp::setCompositeData(PowerUpCompositeData());
        CCBSceneStepUp::setCompositeData(StepUpCompositeData());
    }
    template <class List> List* grid(int kind)
    {
        return addGrid<List>(kind);
    }
    static std::map<int, CCSpriteMonsterIcon*> icons(CCBScenePartsIconListView* view)
    {
        std::map<int, CCSpriteMonsterIcon*> byInventory;
        CCArray* cells = view->getThumbnailList();
        for (unsigned int i = 0; cells && i < cells->count(); ++i) {
            if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(cells->objectAtIndex(i))) {
                byInventory[icon->getInventoryId()] = icon;
            }
        }
        return byInventory;
    }
    // The inventory ids that can be picked, as a string of digits; unpicked ones are grey when
    // the list greys them.
    static std::string pickable(CCBScenePartsIconListView* view, bool greys)
    {
        std::string out;
        for (const auto& [id, icon] : icons(view)) {
            if (!icon->getUnselected()) {
                out += std::to_string(id);
            }
            const ccColor3B grey = {128, 128, 128};
            EXPECT_EQ(icon->getColor() == grey, greys && icon->getUnselected()) << id;
        }
        return out;
    }
};

TEST_F(PowerUpListsTest, BaseChoices)
{
    auto* base = grid<CCBScenePartsPowerUpBaseSelectList>(100);
    EXPECT_EQ(pickable(base, true), "134678")
        << "2 is at its maximum level with no skill to rank up, 5 is of a special kind";
    EXPECT_EQ(base->getNormalIconCount(), 6);
    std::map<int, CCSpriteMonsterIcon*> cells = icons(base);
    EXPECT_TRUE(cells[4]->getFavorite()) << "a favourite can be a base";
    EXPECT_TRUE(cells[6]->getUsing());
    for (const auto& [id, icon] : cells) {
        EXPECT_FALSE(icon->getNew()) << id;
    }

    auto* rebirth = grid<CCBScenePartsPowerUpBaseSelectList>(1100);
    EXPECT_EQ(pickable(rebirth, true), "123467") << "kinds without a rebirth record are locked";
    EXPECT_EQ(rebirth->getNormalIconCount(), 6);
    rebirth->setIconParts_forTransmigrationSkill();
    EXPECT_EQ(rebirth->getNormalIconCount(), 0) << "no kind has a skill rebirth";

    auto* map = grid<CCBScenePartsPowerUpBaseSelectMapList>(100);
    EXPECT_EQ(pickable(map, true), "345678") << "any maximum level is locked";
    EXPECT_EQ(map->getNormalIconCount(), 6);
}

TEST_F(PowerUpListsTest, MaterialChoices)
{
    struct Case {
        int base;
        const char* pickable;
        const char* why;
    };
    const Case cases[] = {
        {-1, "123578", "no base: favourites and party members are locked"},
        {3, "12578", "the base is locked and marked"},
        {1, "7", "a base at its maximum level takes only a material of the same skill"},
    };
    for (const Case& c : cases) {
        PowerUpCompositeData data;
        data.baseInventoryId = c.base;
        CCBScenePowerUp::setCompositeData(data);
        auto* list = grid<CCBScenePartsPowerUpMatSelectList>(200);
        EXPECT_EQ(pickable(list, false), c.pickable) << c.why;
        std::map<int, CCSpriteMonsterIcon*> cells = icons(list);
        EXPECT_TRUE(cells[4]->getFavorite());
        EXPECT_TRUE(cells[6]->getUsing());
        if (c.base != -1) {
            EXPECT_TRUE(cells[c.base]->getBaseSelect());
            EXPECT_FALSE(cells[c.base]->getUsing());
        }
        list->removeFromParent();
    }
}

TEST_F(PowerUpListsTest, StepUpMaterialsAreFreeCopiesOfTheBaseStepsNoFurther)
{
    loadSave("{\"monster\": {"
             "\"0001\": {\"serialid\": 100000001, \"lv\": 1, \"step\": 1},"
             "\"0002\": {\"serialid\": 100000001, \"lv\": 1, \"step\": 0},"
             "\"0003\": {\"serialid\": 100000001, \"lv\": 1, \"step\": 1},"
             "\"0004\": {\"serialid\": 100000001, \"lv\": 1, \"step\": 2},"
             "\"0005\": {\"serialid\": 100000002, \"lv\": 1, \"step\": 0},"
             "\"0006\": {\"serialid\": 100000001, \"lv\": 1, \"step\": 0},"
             "\"0007\": {\"serialid\": 100000001, \"lv\": 1, \"step\": 0, \"favorite\": 1}}}");
    inParty(6);
    StepUpCompositeData data;
    data.baseInventoryId = 1;
    CCBSceneStepUp::setCompositeData(data);
    auto* list = grid<CCBScenePartsStepUpMatSelectList>(1300);
    EXPECT_EQ(pickable(list, true), "23")
        << "the base, a copy stepped further, another kind, a party member and a favourite are locked";
    std::map<int, CCSpriteMonsterIcon*> cells = icons(list);
    EXPECT_TRUE(cells[6]->getUsing());
    EXPECT_TRUE(cells[7]->getFavorite());
    EXPECT_TRUE(cells[4]->isBlackLayerVisible());
    EXPECT_FALSE(cells[2]->isBlackLayerVisible());
}

} // namespace
} // namespace ccb_test
