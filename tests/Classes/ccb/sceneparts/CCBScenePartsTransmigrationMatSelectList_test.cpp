// The rebirth icon grids: the chosen base, the slot's catalogue number and the paired special
// egg, party and PvP party members, a base at its maximum level, and the skill-rebirth base
// grid's open rank.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Classes/ccb/WidgetTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.h"
#include "data/TutorialManager.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

std::string kindRow(int id, int no, int rarity)
{
    std::string row = testing_support::slimeJson(id);
    auto swap = [&row](const std::string& from, const std::string& to) {
        row.replace(row.find(from), from.size(), to);
    };
    swap("\"no\": 7", "\"no\": " + std::to_string(no));
    swap("\"rarity\": 2", "\"rarity\": " + std::to_string(rarity));
    return row;
}

// Inventory ids: 1 the base, 2 the tapped slot's monster, 3 another kind of the same number,
// 4 another number, 5 the special egg paired with number 7, 6 a party member, 7 a PvP member.
const char* const kOwned = "{\"monster\": {"
                           "\"0001\": {\"serialid\": 100000001, \"lv\": %d},"
                           "\"0002\": {\"serialid\": 100000001, \"lv\": 1},"
                           "\"0003\": {\"serialid\": 100000003, \"lv\": 1, \"favorite\": 1},"
                           "\"0004\": {\"serialid\": 100000004, \"lv\": 1},"
                           "\"0005\": {\"serialid\": 100000005, \"lv\": 1},"
                           "\"0006\": {\"serialid\": 100000001, \"lv\": 1},"
                           "\"0007\": {\"serialid\": 100000001, \"lv\": 1}}}";

class TransmigrationGridsTest : public WidgetTest {
protected:
    TransmigrationGridsTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {" + kindRow(100000001, 7, 2) + ", " + kindRow(100000003, 7, 3) +
                   ", " + kindRow(100000004, 8, 3) + ", " + kindRow(100000005, 90, 3) +
                   "}, \"power_up_data\": {}, \"transmigration_skill_data\": {\"100000003\": {\"material_01\": "
                   "100000001}}}}");
        PvpSetupManager::s_UsingInventoryIds[0][0] = 7;
        TransmigrationCompositeData data;
        data.baseInventoryId = 1;
        CCBSceneTransmigration::setCompositeData(data);
        CCBSceneTransmigration::setSelectMatId(2);
        TransmigrationSkillCompositeData skillData;
        skillData.baseInventoryId = 1;
        CCBSceneTransmigrationSkill::setCompositeData(&skillData);
        CCBSceneTransmigrationSkill::setSelectedMaterialSlot(0, 2);
        picojson::value pairs;
        picojson::parse(pairs, "[[7, 90]]");
        CCBSceneTransmigrationSkillBaseSelect::parseTransSkillSpecialEggs(pairs.get<picojson::array>());
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
    }
    ~TransmigrationGridsTest() override
    {
        PvpSetupManager::s_UsingInventoryIds[0][0] = -1;
        CCBSceneTransmigration::setCompositeData(TransmigrationCompositeData());
        CCBSceneTransmigrationSkill::initCompositeData();
        CCBSceneTransmigrationSkill::setSelectedMaterialSlot(-1, -1);
        CCBSceneTransmigrationSkillBaseSelect::parseTransSkillSpecialEggs(picojson::array());
        CCBSceneTransmigrationSkillBaseSelect::parseOpenRankAdjustValue(0);
        CCBSceneTransmigrationSkillBaseSelect::setStatus(0);
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(-1);
    }
    void own(int baseLevel)
    {
        char json[1024];
        std::snprintf(json, sizeof json, kOwned, baseLevel);
        loadSave(json);
        inParty(6);
    }
    // Monster 6 in the first saved party.
    void inParty(int inventoryId)
    {
        SavePartyData party;
        party.member1 = inventoryId;
        save()->setPartyData("0000", &party);
    }
    template <class List> std::map<int, CCSpriteMonsterIcon*> grid(int kind)
    {
        auto* view = addGrid<List>(kind);
        std::map<int, CCSpriteMonsterIcon*> byInventory;
        CCArray* icons = view->getThumbnailList();
        for (unsigned int i = 0; icons && i < icons->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
            if (icon && icon->getKind() == CCSpriteMonsterIcon::kKindMonster) {
                byInventory[icon->getInventoryId()] = icon;
            }
        }
        return byInventory;
    }
    // Inventory ids 1 to 7 that can be picked, as a string of digits.
    static std::string pickable(const std::map<int, CCSpriteMonsterIcon*>& icons)
    {
        std::string out;
        for (const auto& [id, icon] : icons) {
            if (!icon->getUnselected()) {
                out += std::to_string(id);
            }
        }
        return out;
    }
};

TEST_F(TransmigrationGridsTest, MaterialGridsLockTheBaseOtherNumbersAndPartyMembers)
{
    own(10);
    std::map<int, CCSpriteMonsterIcon*> rebirth = grid<CCBScenePartsTransmigrationMatSelectList>(1400);
    ASSERT_EQ(rebirth.size(), 7u);
    EXPECT_EQ(pickable(rebirth), "23") << "the base, another number and the egg are locked";
    EXPECT_TRUE(rebirth[1]->getBaseSelect());
    EXPECT_FALSE(rebirth[1]->getUsing());
    EXPECT_TRUE(rebirth[6]->getUsing());
    EXPECT_FALSE(rebirth[6]->getPvpPartyUsing());
    EXPECT_TRUE(rebirth[7]->getPvpPartyUsing());
    EXPECT_TRUE(rebirth[3]->getFavorite());
    for (const auto& entry : rebirth) {
        EXPECT_FALSE(entry.second->getNew()) << entry.first;
    }

    std::map<int, CCSpriteMonsterIcon*> skill = grid<CCBScenePartsTransmigrationSkillMatSelectList>(1900);
    EXPECT_EQ(pickable(skill), "235") << "the egg paired with the slot's number can be picked";
    EXPECT_TRUE(skill[1]->getBaseSelect());
}

TEST_F(TransmigrationGridsTest, ABaseAtItsMaximumLevelTakesOnlyMaterialsSharingARankUpSkill)
{
    own(50);
    EXPECT_EQ(pickable(grid<CCBScenePartsTransmigrationMatSelectList>(1400)), "");
    EXPECT_EQ(pickable(grid<CCBScenePartsTransmigrationSkillMatSelectList>(1900)), "") << "the skill grid too";
}

TEST_F(TransmigrationGridsTest, TheFirstRebirthTutorialAllowsOnlyItsOwnMonstersOfTheStepsKind)
{
    // The tutorial's monster 10000 is of kind 200006010, number 50 like kind 200000139; kind
    // 200000146, asked for at steps 11 and 12, has number 51.
    loadMonsters(kindRow(100000001, 7, 2) + ", " + kindRow(100000003, 7, 3) + ", " + kindRow(200006010, 50, 3) + ", " +
                 kindRow(200000139, 50, 3) + ", " + kindRow(200000146, 51, 3));
    own(10);
    for (auto [step, expected] : {std::pair{5, "10000"}, std::pair{11, ""}}) {
        SCOPED_TRACE(step);
        TutorialManager::sharedTutorialManager()->setFirstTransmigrationStep(step);
        std::map<int, CCSpriteMonsterIcon*> icons = grid<CCBScenePartsTransmigrationMatSelectList>(1400);
        ASSERT_EQ(icons.count(10000), 1u);
        EXPECT_EQ(pickable(icons), expected) << "owned monsters are locked while the tutorial runs";
        EXPECT_EQ(pickable(grid<CCBScenePartsTransmigrationSkillMatSelectList>(1900)), "")
            << "the skill grid holds none of the tutorial's monsters";
    }
}

TEST_F(TransmigrationGridsTest, TheSkillRebirthBaseGridLocksKindsBelowTheOpenRank)
{
    own(10);
    CCBSceneTransmigrationSkillBaseSelect::setStatus(1);
    CCBSceneTransmigrationSkillBaseSelect::parseOpenRankAdjustValue(3);
    loadSave("{\"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 1, \"favorite\": 1},"
             " \"0003\": {\"serialid\": 100000003, \"lv\": 1, \"favorite\": 1},"
             " \"0004\": {\"serialid\": 100000004, \"lv\": 1}, \"0006\": {\"serialid\": 100000003, \"lv\": 1}}}");
    inParty(6);
    std::map<int, CCSpriteMonsterIcon*> icons = grid<CCBScenePartsTransmigrationSkillMatSelectList>(1800);
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(pickable(icons), "3") << "1 is below the rank, 4 has no skill rebirth, 6 is in the party";
    EXPECT_FALSE(icons[1]->getFavorite()) << "below the open rank: no favourite mark";
    EXPECT_TRUE(icons[3]->getFavorite());
    EXPECT_TRUE(icons[6]->getUsing());
}

}  // namespace
}  // namespace ccb_test
