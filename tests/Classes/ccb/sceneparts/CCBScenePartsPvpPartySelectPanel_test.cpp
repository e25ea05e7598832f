// The PvP party panels. The select panel: empty slots, the average level, the level formats
// and level sync, the gauges (values and once per slot), the arrows at the ends, confirm mode
// and the leader skill line. The history and opponent panels: name and rank, side flags,
// which icons report, levels, gauges and the rise on entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/PvpSelectPanelFile.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyHistoryPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyOpponentPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "battle/pvpbattledata.h"
#include "common/QuorvathCommon.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/SpriteButtonDelegate.h"

using namespace engine;

namespace ccb_test {
namespace {

const int kKind = 100000001;     // leader skill 5 (family 3)
const int kOddKind = 100000002;  // leader skill 6 (family 10)
const int kNoSkillKind = 100000003;

using Panel = CCBScenePartsPvpPartySelectPanel;

class RecordingDelegate : public SpriteButtonDelegate {
public:
    void eventTouchBegan(CCObject*, CCTouch*) override {}
    void eventTouchMoved(CCObject*, CCTouch*) override {}
    void eventTouchEnd(CCObject*, CCTouch*) override {}
    void eventLongTimeTouch(CCObject*) override {}
};

class PvpSelectPanelTest : public SceneTest {
protected:
    PvpSelectPanelTest()
    {
        auto kind = [](int id, int leaderSkill) {
            std::string json = testing_support::slimeJson(id);
            json.replace(json.find("\"leader_skill\": 0"), 17, "\"leader_skill\": " + std::to_string(leaderSkill));
            return json;
        };
        loadMaster("{\"character\": {\"monster_data\": {" + kind(kKind, 5) + ", " + kind(kOddKind, 6) + ", " +
                   kind(kNoSkillKind, 0) +
                   "}, \"power_up_data\": {}, \"leader_skill_data\": {\"5\": {\"skill_name\": \"Brave\", "
                   "\"target_select_type\": 3, \"skill_description\": \"Attack up\"}, \"6\": {\"skill_name\": \"Odd\", "
                   "\"target_select_type\": 10}}}}");
        writeStrings("\"CCBSCENEPARTSPVPPARTYSELECTPANEL_28_0\" = \"Avg %d\";\n"
                     "\"CCBSCENEPARTSPVPPARTYSELECTPANEL_662_0\" = \"No skill\";\n");
        writePvpSelectPanel([this](const std::string& path, const std::string& bytes) { res.write(path, bytes); });
        writeScene("CCBScenePanelHost.ccbi");
        runScene("CCBScenePanelHost.ccbi");
    }
    ~PvpSelectPanelTest() override { PvpSetupManager::deleteInstance(); }

    static savemonsterdata monster(int level, int kind = kKind)
    {
        savemonsterdata m;
        m.inventoryId = level;
        m.serialid = kind;
        m.lv = level;
        m.max_hp = 100 + level;
        m.max_mp = 10 + level;
        return m;
    }
    // A panel on the running scene filled with the members (an empty slot for level 0).
    Panel* panelOf(const std::vector<int>& levels, int partyIndex = 2, int kind = kKind)
    {
        party = SavePvpTeamData();
        for (size_t i = 0; i < levels.size(); ++i) {
            if (levels[i] > 0) {
                party.members[i] = monster(levels[i], kind);
            }
        }
        auto* panel = dynamic_cast<Panel*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(Panel::kFile));
        if (!panel) {
            return nullptr;
        }
        panel->init(&party, partyIndex, &delegate);
        runningScene()->addChild(panel);
        return panel;
    }
    static std::string levelText(Panel* panel, int member)
    {
        auto* fade = static_cast<CCBCommonFadeChange*>(panel->getLevelAndType()->getChildByTag(member));
        return fade->getTextFirst() ? fade->getTextFirst()->getString() : "";
    }
    static ccColor3B levelColour(Panel* panel, int member)
    {
        auto* fade = static_cast<CCBCommonFadeChange*>(panel->getLevelAndType()->getChildByTag(member));
        return fade->getTextFirst() ? fade->getTextFirst()->getColor() : ccColor3B{0, 0, 0};
    }
    // The pieces of the leader skill line, joined, with the colour of each.
    static std::string skillLine(PvpPartyPanelBase* panel, std::vector<ccColor3B>* colours = nullptr)
    {
        std::string line;
        CCArray* pieces = panel->getLeaderSkill()->getChildren();
        for (unsigned i = 0; pieces && i < pieces->count(); ++i) {
            auto* label = static_cast<CCLabelBMFont*>(pieces->objectAtIndex(i));
            line += label->getString();
            if (colours) {
                colours->push_back(label->getColor());
            }
        }
        return line;
    }
    static CCSpriteGage* gauge(PvpPartyPanelBase* panel, int slot, int which)
    {
        return dynamic_cast<CCSpriteGage*>(panel->getStatusFrame()->getChildByTag(slot * 100 + which));
    }
    static void setSync(int mode, float level)
    {
        PvpSetupManager* setup = PvpSetupManager::createInstance();
        setup->battleKind = 10;
        setup->setLevelSyncFlag(mode);
        setup->setLevelSyncVal(level);
    }

    SavePvpTeamData party;
    RecordingDelegate delegate;
};

TEST_F(PvpSelectPanelTest, EmptySlotsShowNothingAndTheAverageRoundsUp)
{
    struct Case {
        std::vector<int> levels;
        const char* average;
    };
    for (const Case& c : {Case{{0, 0, 0, 0, 0}, "Avg 0"}, Case{{7, 0, 0, 0, 0}, "Avg 7"},
                          Case{{12, 0, 13, 0, 0}, "Avg 13"}}) {
        Panel* panel = panelOf(c.levels);
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->getAverageLevelLabel()->getString(), c.average);
        int filled = 0;
        for (int i = 0; i < 5; ++i) {
            const bool member = c.levels[i] > 0;
            filled += member;
            EXPECT_EQ(panel->getIcon(i)->isVisible(), member) << c.average << " slot " << i;
            EXPECT_EQ(levelText(panel, i).empty(), !member) << "level text " << i;
            EXPECT_EQ(panel->getLevels()->getChildByTag(i)->isVisible(), member) << "levels child " << i;
            EXPECT_EQ(gauge(panel, i, 1) != nullptr, member) << "HP gauge " << i;
            CCSpriteMonsterIcon* icon = panel->getIcon(i)->getMonsterIcon();
            EXPECT_EQ(icon != nullptr, member);
            if (icon) {
                EXPECT_TRUE(icon->getTapEnable());
                EXPECT_EQ(icon->getTag(), i);
                EXPECT_EQ(reinterpret_cast<intptr_t>(icon->getUserData()), 2) << "the party index";
            }
        }
        EXPECT_EQ(panel->getStatusFrame()->getChildrenCount(), static_cast<unsigned>(2 * filled));
        EXPECT_TRUE(panel->getPartyNumber()->getChildByTag(2)->isVisible());
        EXPECT_FALSE(panel->getPartyNumber()->getChildByTag(1)->isVisible());
        EXPECT_FALSE(panel->getLevels()->isVisible()) << "hidden on entry";
    }
    // A re-fill keeps the gauges a slot has: one pair per slot.
    Panel* panel = panelOf({12, 13, 0, 0, 0});
    CCSpriteGage* hp = gauge(panel, 1, 1);
    panel->init(&party, 2, &delegate);
    EXPECT_EQ(gauge(panel, 1, 1), hp);
    EXPECT_EQ(panel->getStatusFrame()->getChildrenCount(), 4u);
    EXPECT_EQ(hp->getZOrder(), 1000);
    EXPECT_FLOAT_EQ(hp->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(hp->getPositionY(), -27.f);
    EXPECT_FLOAT_EQ(gauge(panel, 1, 2)->getPositionY(), -44.f);
    EXPECT_EQ(hp->getMaxPoint(), 113);
    EXPECT_EQ(gauge(panel, 1, 2)->getMaxPoint(), 23);
}

TEST_F(PvpSelectPanelTest, TheFormatGoesByTheOwnLevelAndSyncedMembersShowTheSyncLevelInRed)
{
    Panel* plain = panelOf({9, 10, 0, 0, 0});
    EXPECT_EQ(levelText(plain, 0), "Lv:  9");
    EXPECT_EQ(levelText(plain, 1), "Lv:10");
    EXPECT_NE(levelColour(plain, 1).g, 0) << "not synced outside a real-time battle";

    setSync(2, 5.f);
    Panel* synced = panelOf({10, 0, 0, 0, 0});
    EXPECT_EQ(levelText(synced, 0), "Lv: 5") << "two places, as for level 10";
    EXPECT_EQ(levelColour(synced, 0).r, 255);
    EXPECT_EQ(levelColour(synced, 0).g, 0);
    EXPECT_EQ(levelColour(synced, 0).b, 57);

    // 30.7 counts as 30: 31 is synced (with the stat curve's values), 30 is not.
    setSync(2, 30.7f);
    Panel* panel = panelOf({31, 30, 0, 0, 0});
    EXPECT_EQ(levelText(panel, 0), "Lv:30");
    EXPECT_EQ(levelColour(panel, 0).g, 0);
    EXPECT_EQ(levelText(panel, 1), "Lv:30");
    EXPECT_NE(levelColour(panel, 1).g, 0);
    EXPECT_EQ(gauge(panel, 0, 1)->getMaxPoint(), QuorvathCommon::calcStatusParameter(30, 50, 10, 200, 100));
    EXPECT_EQ(gauge(panel, 0, 2)->getMaxPoint(), QuorvathCommon::calcStatusParameter(30, 50, 5, 50, 100));
    EXPECT_EQ(gauge(panel, 1, 1)->getMaxPoint(), 130) << "the unsynced member's own maximum";
    EXPECT_STREQ(panel->getAverageLevelLabel()->getString(), "Avg 30");

    // Other modes, or a battle that is not real-time, never sync.
    for (int kind : {10, 2}) {
        setSync(kind == 10 ? 1 : 2, 5.f);
        PvpSetupManager::getInstance()->battleKind = kind;
        EXPECT_EQ(levelText(panelOf({10, 0, 0, 0, 0}), 0), "Lv:10") << kind;
    }
}

TEST_F(PvpSelectPanelTest, AStepCountAddsTheExtraGainAndThePlusValuesToSyncedGauges)
{
    setSync(2, 40.f);
    party = SavePvpTeamData();
    for (int step : {0, 2}) {
        Panel* panel = panelOf({0, 0, 0, 0, 0});
        party.members[0] = monster(45);
        party.members[0].step = step;
        party.members[0].hpPlus = 7;
        party.members[0].mpPlus = 3;
        panel->init(&party, 2, &delegate);
        const int extra = step ? QuorvathCommon::calcStatusExtraParameter(kKind, 40, 4, 1) + 7 : 0;
        EXPECT_EQ(gauge(panel, 0, 1)->getMaxPoint(), QuorvathCommon::calcStatusParameter(40, 50, 10, 200, 100) + extra)
            << step;
    }
}

TEST_F(PvpSelectPanelTest, TheEndPartiesHaveNoUsableOuterArrowAndConfirmModeHidesBoth)
{
    Panel* first = panelOf({5, 0, 0, 0, 0}, 0);
    Panel* last = panelOf({5, 0, 0, 0, 0}, 4);
    Panel* middle = panelOf({5, 0, 0, 0, 0}, 2);
    host.tick();
    EXPECT_FALSE(first->getLeftArrow()->isVisible());
    EXPECT_FALSE(first->getLeftArrow()->getTapEnable());
    EXPECT_TRUE(first->getRightArrow()->isVisible());
    EXPECT_FALSE(last->getRightArrow()->isVisible());
    EXPECT_FALSE(last->getRightArrow()->getTapEnable());
    EXPECT_TRUE(last->getLeftArrow()->getTapEnable());
    EXPECT_EQ(middle->getLeftArrow()->getTag(), Panel::kTagLeftArrow);
    EXPECT_EQ(middle->getRightArrow()->getTag(), Panel::kTagRightArrow);
    EXPECT_EQ(reinterpret_cast<intptr_t>(last->getLeftArrow()->getUserData()), 4);
    EXPECT_EQ(middle->getLeftArrow()->getDelegate(), &delegate);

    middle->setConfirmMode(true);
    for (CCSpriteButtonBase* arrow : {middle->getLeftArrow(), middle->getRightArrow()}) {
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_FALSE(arrow->getTapEnable());
    }
    middle->setConfirmMode(false);
    EXPECT_TRUE(middle->getLeftArrow()->isVisible());
    EXPECT_TRUE(middle->getRightArrow()->getTapEnable());
    middle->setLeftArrowVisible(false);
    EXPECT_FALSE(middle->getLeftArrow()->isVisible());
    EXPECT_TRUE(middle->getLeftArrow()->getTapEnable()) << "visibility alone";
}

TEST_F(PvpSelectPanelTest, TheLeaderSkillLineShowsItsFamilyOrShiftsLeft)
{
    Panel* panel = panelOf({5, 0, 0, 0, 0});
    EXPECT_TRUE(panel->getLeaderSkillTypeIcon()->isVisible()) << "family 3";
    EXPECT_FLOAT_EQ(panel->getLeaderSkill()->getPositionX(), 100.f);
    std::vector<ccColor3B> colours;
    EXPECT_EQ(skillLine(panel, &colours), "Brave\xE3\x80\x80\xE3\x80\x80");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0].b, 0) << "the name in yellow";
    EXPECT_EQ(colours[1].b, 255) << "the spaces in white";

    Panel* odd = panelOf({5, 0, 0, 0, 0}, 2, kOddKind);
    EXPECT_FALSE(odd->getLeaderSkillTypeIcon()->isVisible());
    EXPECT_FLOAT_EQ(odd->getLeaderSkill()->getPositionX(), 85.f);
    odd->init(&party, 2, &delegate);
    EXPECT_FLOAT_EQ(odd->getLeaderSkill()->getPositionX(), 85.f) << "a re-fill does not shift again";

    Panel* none = panelOf({5, 0, 0, 0, 0}, 2, kNoSkillKind);
    EXPECT_FALSE(none->getLeaderSkillTypeIcon()->isVisible());
    EXPECT_EQ(skillLine(none), "No skill");
}

// ---- The history and opponent panels ----

class PvpRecordPanelTest : public PvpSelectPanelTest {
protected:
    PvpRecordPanelTest()
    {
        auto write = [this](const std::string& path, const std::string& bytes) { res.write(path, bytes); };
        writePvpPartyPanel("CCBScenePartsPvpPartyHistoryPanel", "interface/sceneparts/pvp/TestHistoryPanel.ccbi",
                           "_ccbLevelAndTypes",
                           {panelMember("CCLabelBMFont", "_ccbLabelPlayerRank"),
                            panelMember("CCSprite", "_ccb_AttackerFlag"), panelMember("CCSprite", "_ccb_DefenderFlag")},
                           write);
        writePvpPartyPanel("CCBScenePartsPvpPartyOpponentPanel", "interface/sceneparts/pvp/TestOpponentPanel.ccbi",
                           "_ccbLevelAndType", {panelMember("CCLabelBMFont", "_ccbLabelPlayerRank")}, write);
        party = SavePvpTeamData();
        party.members[0] = monster(12);
        party.members[2] = monster(9);
    }
    template <class T>
    T* load(const char* file)
    {
        return dynamic_cast<T*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
    }
    static std::string levelOf(PvpPartyPanelBase* panel, int slot)
    {
        auto* label = static_cast<CCLabelBMFont*>(panel->getLevels()->getChildByTag(slot));
        return label->isVisible() ? label->getString() : "(hidden)";
    }
};

TEST_F(PvpRecordPanelTest, TheHistoryPanelShowsTheRecordAndOnlyThePlayersOwnSideReports)
{
    PvpSetupManager::createInstance()->setIsAttackerSide(false);
    pvpbattledata::pvpbattleuserinfo user;
    user.name = "Kai";
    user.rank = 42;
    struct Case {
        bool attacker;
        bool tappable;  // the player defended
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        auto* panel = load<CCBScenePartsPvpPartyHistoryPanel>("interface/sceneparts/pvp/TestHistoryPanel.ccbi");
        ASSERT_NE(panel, nullptr);
        panel->init(&party, &user, c.attacker, &delegate);
        runningScene()->addChild(panel);
        EXPECT_STREQ(panel->getPlayerName()->getString(), "Kai");
        EXPECT_STREQ(panel->getPlayerRank()->getString(), "Lv:   42");
        EXPECT_EQ(panel->getAttackerFlag()->isVisible(), !c.attacker) << "kept as the files draw it";
        EXPECT_EQ(panel->getDefenderFlag()->isVisible(), c.attacker);
        for (int slot : {0, 2}) {
            EXPECT_EQ(panel->getIcon(slot)->getMonsterIcon()->getTapEnable(), c.tappable) << c.attacker << " " << slot;
            EXPECT_EQ(panel->getIcon(slot)->getMonsterIcon()->getUserData(), nullptr) << "no party index";
        }
        EXPECT_EQ(levelOf(panel, 0), "Lv:12");
        EXPECT_EQ(levelOf(panel, 1), "(hidden)");
        EXPECT_EQ(panel->getStatusFrame()->getChildrenCount(), 0u) << "no gauges";
        auto* fade = static_cast<CCBCommonFadeChange*>(panel->getLevelAndTypes()->getChildByTag(2));
        EXPECT_STREQ(fade->getTextFirst()->getString(), "Lv:  9");
        EXPECT_EQ(skillLine(panel), "Brave\xE3\x80\x80\xE3\x80\x80" "Attack up");
    }
}

TEST_F(PvpRecordPanelTest, TheOpponentPanelHasItsOwnGaugePlacesAndRisesOnEntry)
{
    auto* panel = load<CCBScenePartsPvpPartyOpponentPanel>("interface/sceneparts/pvp/TestOpponentPanel.ccbi");
    ASSERT_NE(panel, nullptr);
    panel->setPositionY(100.f);
    party.members[0].serialid = kNoSkillKind;
    panel->init(&party, "Mae", 7, 3, &delegate);
    runningScene()->addChild(panel);
    EXPECT_FLOAT_EQ(panel->getPositionY(), 140.f);
    EXPECT_STREQ(panel->getPlayerRank()->getString(), "Lv:    7");
    ASSERT_NE(gauge(panel, 2, 1), nullptr);
    EXPECT_FLOAT_EQ(gauge(panel, 2, 1)->getPositionY(), -30.f);
    EXPECT_FLOAT_EQ(gauge(panel, 2, 2)->getPositionY(), -47.f);
    EXPECT_EQ(gauge(panel, 2, 1)->getMaxPoint(), 109);
    EXPECT_EQ(panel->getStatusFrame()->getChildrenCount(), 4u);
    EXPECT_EQ(reinterpret_cast<intptr_t>(panel->getIcon(2)->getMonsterIcon()->getUserData()), 3);
    EXPECT_EQ(levelOf(panel, 0), "") << "filled slots keep their levels child";
    EXPECT_EQ(levelOf(panel, 4), "(hidden)");
    EXPECT_EQ(skillLine(panel), "CCBSCENEPARTSPVPPARTYOPPONENTPANEL_510_0");
}

} // namespace
} // namespace ccb_test
