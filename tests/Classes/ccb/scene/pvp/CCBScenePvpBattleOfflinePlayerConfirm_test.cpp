// Offline pre-battle confirmation: the static party copy reloaded only by the integer 10, and
// the party rules of each battle kind (leader, duplicate raw numbers, which sides check them).

#include <gtest/gtest.h>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleOfflinePlayerConfirm.h"
#include "engine/engine.h"
#include "support/GameDataTest.h"

namespace {

using namespace engine;
using Confirm = CCBScenePvpBattleOfflinePlayerConfirm;

class PvpOfflineConfirmTest : public testing_support::GameDataTest {
protected:
    PvpOfflineConfirmTest()
    {
        writeStrings("\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2309_0_135\" = \"No leader\";\n"
                     "\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2350_0_135\" = \"Duplicate\";\n"
                     "\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2368_0_135\" = \"Party %d\";\n"
                     "\"CCBSCENEPVPBATTLEOFFLINEPLAYERCONFIRM_2374_0_135\" = \"Promotion party %d\";\n");
        // Kinds 1 and 3 share the raw number 1.
        loadMonsters("\"100000001\": {\"name\": \"A\", \"no\": 1}, \"100000002\": {\"name\": \"B\", \"no\": 2}, "
                     "\"100000003\": {\"name\": \"C\", \"no\": 1}");
        loadSave(R"({"monster": {"0000": {"serialid": 100000001}, "0001": {"serialid": 100000003},
                     "0002": {"serialid": 100000002}, "0003": {"serialid": 0}, "0004": {"serialid": 0}}})");
        PvpSetupManager::createInstance();
    }
    ~PvpOfflineConfirmTest() override
    {
        PvpSetupManager::deleteInstance();
        for (SavePvpTeamData& party : Confirm::m_localPartyData) {
            party = SavePvpTeamData();
        }
        Confirm::m_nSlot = 0;
    }
    static void setParty(int slot, std::initializer_list<int> inventoryIds)
    {
        SavePvpTeamData party;
        int i = 0;
        for (int id : inventoryIds) {
            party.members[i++].inventoryId = id;
        }
        Confirm::m_localPartyData[slot] = party;
    }
};

TEST_F(PvpOfflineConfirmTest, PartyRulesByBattleKindAndSide)
{
    setParty(0, {0, 2});        // distinct
    setParty(1, {-1, 0});       // no leader
    setParty(2, {0, 1});        // kinds 1 and 3 share a raw number
    setParty(3, {2, 3, 4});     // two members of serial id 0 do not count as the same
    EXPECT_TRUE(Confirm::isSingleParty_(3));
    EXPECT_FALSE(Confirm::isSingleParty_(2));

    struct Case {
        int kind;
        bool attacker;
        bool blockDuplicates;
        bool duplicateAllowed;
    };
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    for (const Case& c : {Case{2, true, false, false}, Case{7, true, false, false}, Case{9, true, false, false},
                          Case{1, false, true, true}, Case{1, true, false, true}, Case{1, true, true, false},
                          Case{11, true, true, true}, Case{11, false, false, true}, Case{11, false, true, false}}) {
        setup->battleKind = c.kind;
        setup->setIsAttackerSide(c.attacker);
        setup->setBlockDupulicateMonster(c.blockDuplicates);
        EXPECT_TRUE(Confirm::isEnableParty(0)) << c.kind;
        EXPECT_FALSE(Confirm::isEnableParty(1)) << c.kind << ": a party without leader never goes";
        EXPECT_EQ(Confirm::isEnableParty(2), c.duplicateAllowed)
            << c.kind << " attacker " << c.attacker << " block " << c.blockDuplicates;
        EXPECT_TRUE(Confirm::isEnableParty(3)) << c.kind;
    }
}

TEST_F(PvpOfflineConfirmTest, OnlyTheIntegerTenReloadsPageAndParties)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    setup->playerParties[3].members[0].inventoryId = 2;
    setup->playerParties[3].setStrategy(1, 2);
    setup->partySlot = 3;
    Confirm::loadParties(CCInteger::create(10));
    EXPECT_EQ(Confirm::m_nSlot, 3);
    EXPECT_EQ(Confirm::m_localPartyData[3].members[0].inventoryId, 2);
    EXPECT_EQ(Confirm::m_localPartyData[3].strategy(1), 2);

    // Back from the status scene (or with another integer): the copy stays though the session changed.
    setup->playerParties[3].members[0].inventoryId = 0;
    setup->partySlot = 1;
    for (CCObject* parameter : {static_cast<CCObject*>(nullptr), static_cast<CCObject*>(CCInteger::create(1)),
                                static_cast<CCObject*>(CCString::create("10"))}) {
        Confirm::loadParties(parameter);
        EXPECT_EQ(Confirm::m_nSlot, 3);
        EXPECT_EQ(Confirm::m_localPartyData[3].members[0].inventoryId, 2);
    }

    // A session without a slot yet opens page 0.
    setup->partySlot = -1;
    Confirm::loadParties(CCInteger::create(10));
    EXPECT_EQ(Confirm::m_nSlot, 0);
    EXPECT_EQ(Confirm::m_localPartyData[3].members[0].inventoryId, 0);
}

TEST_F(PvpOfflineConfirmTest, PartyMessageWarnsInBlinkingRedOrNamesTheParty)
{
    setParty(0, {0, 2});
    setParty(1, {-1, 0});
    setParty(2, {0, 1});
    struct Case {
        int kind;
        int slot;
        const char* text;
        bool warning;
    };
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    setup->setIsAttackerSide(true);
    for (const Case& c : {Case{2, 0, "Party 1", false}, Case{7, 0, "Promotion party 1", false},
                          Case{2, 1, "No leader", true}, Case{2, 2, "Duplicate", true},
                          Case{11, 2, "Party 3", false}}) {
        setup->battleKind = c.kind;
        CCLabelBMFont* label = CCLabelBMFont::create("", "");
        label->runAction(CCDelayTime::create(5.f));
        label->setOpacity(0);
        Confirm::setSlotMsg_(label, c.slot);
        EXPECT_STREQ(label->getString(), c.text) << c.kind << " " << c.slot;
        EXPECT_EQ(label->getOpacity(), 255);
        EXPECT_EQ(label->getColor().g, c.warning ? 0 : 255) << c.text;
        EXPECT_EQ(label->numberOfRunningActions(), c.warning ? 1u : 0u) << "only the warning blinks";
    }
}

} // namespace
