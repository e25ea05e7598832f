// The step-up base choice: which copies of a monster are offered as the base.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/sceneparts/CCBScenePartsStepUpBaseSelectList.h"
#include "engine/base/CCArray.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

class StepUpBaseListTest : public WidgetTest {
protected:
    StepUpBaseListTest()
    {
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData() = SaveOptionData();
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson(100000001) + "," +
                   testing_support::slimeJson(100000002, "Other") +
                   "}, \"power_up_data\": {\"1\": {}, \"2\": {}, \"3\": {}, \"4\": {}, \"5\": {}}}}");
    }
    // Owned monsters "0001".. of the given kinds and steps; the offered inventory ids, in order.
    std::vector<int> offered(const std::vector<std::pair<int, int>>& monsters, int& normal,
                             const std::string& extra = "", const std::string& sections = "",
                             int partyMember = -1)
    {
        std::string entries;
        for (size_t i = 0; i < monsters.size(); ++i) {
            char key[8];
            std::snprintf(key, sizeof key, "%04d", static_cast<int>(i + 1));
            entries += std::string(i ? ", " : "") + "\"" + key + "\": {\"serialid\": " +
                       std::to_string(monsters[i].first) + ", \"lv\": 1, \"step\": " + std::to_string(monsters[i].second) +
                       extra + "}";
        }
        loadSave("{\"monster\": {" + entries + "}" + sections + "}");
        if (partyMember >= 0) {
            SavePartyData party;
            party.member1 = partyMember;
            save()->setPartyData("0000", &party);
        }
        auto* view = addGrid<CCBScenePartsStepUpBaseSelectList>(200);
        std::vector<int> ids;
        CCArray* cells = view->getThumbnailList();
        for (unsigned int i = 0; cells && i < cells->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(cells->objectAtIndex(i));
            if (icon && !icon->getUnselected()) {
                ids.push_back(icon->getInventoryId());
            }
            if (icon && icon->getUnselected()) {
                EXPECT_TRUE(icon->isBlackLayerVisible()) << icon->getInventoryId();
            }
        }
        std::sort(ids.begin(), ids.end());
        if (partyMember != -1) {
            CCSpriteMonsterIcon* member = view->getThumbnailByTag(view->getTagByInventoryId(partyMember));
            EXPECT_TRUE(member && member->getUsing()) << "a party copy carries its mark";
        }
        normal = view->getNormalIconCount();
        if (onView) {
            onView(view);
        }
        view->removeFromParent();
        return ids;
    }
    std::function<void(CCBScenePartsStepUpBaseSelectList*)> onView;
};

TEST_F(StepUpBaseListTest, OnlyACopyWithAnotherFreeCopyAtMostAsFarSteppedUpIsOffered)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> monsters;
        std::vector<int> offered;
        int normal;
    };
    const Case cases[] = {
        {"a single copy", {{100000001, 0}, {100000002, 0}}, {}, 0},
        {"two copies of one step", {{100000001, 1}, {100000001, 1}}, {1, 2}, 2},
        {"copies at steps 2 and 3", {{100000001, 2}, {100000001, 3}}, {2}, 2},
        {"a copy at the maximum step is no candidate", {{100000001, 5}, {100000001, 0}}, {}, 0},
    };
    for (const Case& c : cases) {
        int normal = -1;
        EXPECT_EQ(offered(c.monsters, normal), c.offered) << c.what;
        EXPECT_EQ(normal, c.normal) << c.what;
    }
}

TEST_F(StepUpBaseListTest, AFavouriteCopyCannotBeUsedUp)
{
    int normal = -1;
    EXPECT_EQ(offered({{100000001, 1}, {100000001, 1}}, normal, ", \"favorite\": 1"), std::vector<int>{})
        << "each copy's only partner is a favourite";
    EXPECT_EQ(offered({{100000001, 1}, {100000001, 1}}, normal, "", "", 2), std::vector<int>{2})
        << "the party copy can be the base, but not be used up";
    EXPECT_EQ(CCBScenePartsStepUpBaseSelectList::searchMapByVal({{1, 7}, {2, 7}}, 1, 7), 1);
    EXPECT_EQ(CCBScenePartsStepUpBaseSelectList::searchMapByVal({{1, 7}, {2, 8}}, 1, 7), -1);
}

TEST_F(StepUpBaseListTest, PartyMembersAreMarkedAndNeverUsedUp)
{
    // Copy 1 leads a saved party or the PvP party; copy 2 is free.
    const std::string party = R"(, "team": {"0002": {"leader": 1, "member1": -1, "member2": -1, "member3": -1,
                                 "member4": -1}})";
    struct Case {
        const char* what;
        std::string sections;
        bool pvp;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {"a party member", party, false, {1}},
        // Only the saved parties keep a copy from being used up.
        {"a PvP party member", "", true, {1, 2}},
    };
    for (const Case& c : cases) {
        PvpSetupManager::s_UsingInventoryIds[0][2] = c.pvp ? 1 : -1;
        onView = [&c](CCBScenePartsStepUpBaseSelectList* view) {
            auto* member = view->getThumbnailByTag(view->getTagByInventoryId(1));
            ASSERT_NE(member, nullptr);
            EXPECT_EQ(member->getUsing(), !c.pvp) << c.what;
            EXPECT_EQ(member->getPvpPartyUsing(), c.pvp) << c.what;
            EXPECT_FALSE(member->isBlackLayerVisible()) << c.what;
            auto* free = view->getThumbnailByTag(view->getTagByInventoryId(2));
            EXPECT_FALSE(free->getUsing() || free->getPvpPartyUsing()) << c.what;
        };
        int normal = -1;
        EXPECT_EQ(offered({{100000001, 1}, {100000001, 1}}, normal, "", c.sections), c.offered) << c.what;
        EXPECT_EQ(normal, 2) << c.what << ": both pass the second check";
    }
}

} // namespace
} // namespace ccb_test
