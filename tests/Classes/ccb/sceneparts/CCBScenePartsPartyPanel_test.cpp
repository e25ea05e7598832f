// The party page: member icons and gauges, placeholders and remove buttons, the leader skill or
// the warning, the distinct skill names, the level texts and the average level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/tutorial/CCBSceneTutorialParty.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsPartyPanel.h"
#include "data/SavePartyData.h"
#include "data/savemonsterdata.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/ScreenReading.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int kSlime = 100000001;     // leader skill 5, family 3
constexpr int kOddSlime = 100000002;  // leader skill 6, family 12
constexpr float kSlotX[] = {20, 80, 140, 200, 260};

std::string fadeFile(int slot) { return "interface/obj/TestFade" + std::to_string(slot) + ".ccbi"; }

class PartyPanelTest : public WidgetTest {
protected:
    PartyPanelTest()
    {
        std::string slime = testing_support::slimeJson(kSlime);
        slime.replace(slime.find("\"leader_skill\": 0"), 17, "\"leader_skill\": 5");
        std::string odd = testing_support::slimeJson(kOddSlime, "Odd");
        odd.replace(odd.find("\"leader_skill\": 0"), 17, "\"leader_skill\": 6");
        loadMaster("{\"character\": {\"monster_data\": {" + slime + "," + odd +
                   "}, \"power_up_data\": {}, \"leader_skill_data\": {"
                   "\"5\": {\"id\": 5, \"skill_name\": \"Guard\", \"target_select_type\": 3},"
                   "\"6\": {\"id\": 6, \"skill_name\": \"Odd\", \"target_select_type\": 12}},"
                   " \"skill_data\": {\"201\": {\"skill_name\": \"Fire\"}, \"202\": {\"skill_name\": \"Ice\"},"
                   " \"203\": {\"skill_name\": \"Wind\"}}}}");
        writeStrings("\"CCBSCENEPARTSPARTYPANEL_27_0\" = \"Avg %d\";\n"
                     "\"CCBSCENEPARTSPARTYPANEL_461_0\" = \"MAX\";\n");
        // An embedded file keeps its own root's tag: one fade file per slot.
        for (int slot = 0; slot < 5; ++slot) {
            SceneFileWriter fade("CCBCommonFadeChange");
            fade.root().set("tag", SceneValue::integer(slot));
            fade.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbFadeSpriteSecond"));
            fade.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbFadeTextFirst"));
            std::vector<unsigned char> bytes = fade.bytes();
            res.write(fadeFile(slot), std::string(bytes.begin(), bytes.end()));
        }
    }
    CCBScenePartsPartyPanel* readPanel()
    {
        return readWidget<CCBScenePartsPartyPanel>("CCBScenePartsPartyPanel", [](SceneFileWriter& file) {
            auto member = [](const char* cls, const char* name) {
                return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
            };
            SceneNode thumbnails = member("CCNode", "_ccbThumbnails");
            SceneNode fades = member("CCNode", "_ccbLevelAndType");
            fades.set("visible", SceneValue::check(false));
            SceneNode removes = member("CCNode", "_removeButtons");
            for (int slot = 0; slot < 5; ++slot) {
                thumbnails.add(SceneNode("CCSprite")
                                   .set("tag", SceneValue::integer(slot))
                                   .set("position", SceneValue::position(kSlotX[slot], 0)));
                fades.add(SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile(fadeFile(slot))));
                removes.add(SceneNode("CCControlButton")
                                .set("tag", SceneValue::integer(slot + 1))
                                .set("ccControl", SceneValue::blockCCControl("pressedRemove:", kSceneTargetDocumentRoot, 32)));
                file.root().add(member("CCSprite", ("_ccbMemberText" + std::to_string(slot + 1)).c_str())
                                    .set("visible", SceneValue::check(false)));
            }
            file.root().add(thumbnails).add(fades).add(removes);
            for (const char* name : {"_ccbStatusFrame", "_ccbSkillFrame", "_ccbLevels", "_ccbMonsterTypes",
                                     "_ccbLabelPartyNumber", "_ccbIconPartyNumber"}) {
                file.root().add(member("CCNode", name));
            }
            for (const char* name : {"_ccbLeaderSkillTypeIcon", "_ccbLeaderTokuseiSprite", "_ccbSelectPartySprite"}) {
                file.root().add(member("CCSprite", name));
            }
            for (const char* name : {"_ccbLabelLeaderTokusei", "_ccbLabelLeaderSetsumei", "_ccbLabelLeaderWarning",
                                     "_ccbLabelPartyAvgLevel"}) {
                file.root().add(member("CCLabelBMFont", name));
            }
            file.root().add(member("CCBScenePartsCommonListView", "_ScrollView")
                                .set("contentSize", SceneValue::size(200, 54)));
            file.root().add(member("CCSpriteButtonBase", "_ccbSpriteLeft"));
            file.root().add(member("CCSpriteButtonBase", "_ccbSpriteRight"));
        });
    }
    int addMonster(int kind, int level, std::vector<int> skills = {})
    {
        savemonsterdata monster;
        monster.serialid = kind;
        monster.lv = level;
        monster.max_hp = 90;
        monster.max_mp = 30;
        for (size_t i = 0; i < skills.size() && i < 4; ++i) {
            monster.skill[i] = skills[i];
        }
        int id = -1;
        save()->addMonsterData(&monster, &id);
        return id;
    }
    static SavePartyData party(std::vector<int> places)
    {
        places.resize(5, -1);
        SavePartyData data;
        data.leader = places[0];
        data.member1 = places[1];
        data.member2 = places[2];
        data.member3 = places[3];
        data.member4 = places[4];
        return data;
    }
    static std::vector<std::string> skillNames(CCBScenePartsPartyPanel* panel)
    {
        std::vector<std::string> names;
        CCNode* container = panel->getSkillList()->getContainer();
        if (container && container->getChildren()) {
            for (unsigned i = 0; i < container->getChildren()->count(); ++i) {
                if (auto* label = dynamic_cast<CCLabelBMFont*>(container->getChildren()->objectAtIndex(i))) {
                    names.push_back(label->getString());
                }
            }
        }
        return names;
    }
    static CCControlButton* removeButton(CCBScenePartsPartyPanel* panel, int slot)
    {
        return dynamic_cast<CCControlButton*>(panel->getRemoveButtons()->getChildByTag(slot + 1));
    }
    static std::string levelText(CCBScenePartsPartyPanel* panel, int slot)
    {
        auto* fade = dynamic_cast<CCBCommonFadeChange*>(panel->getLevelAndType()->getChildByTag(slot));
        return fade && fade->getTextFirst() ? fade->getTextFirst()->getString() : "?";
    }
};

TEST_F(PartyPanelTest, APartyWithoutALeaderWarnsAndStillShowsItsMembersWithSharedSkillsOnce)
{
    loadSave("{}");
    const int a = addMonster(kSlime, 9, {201, 202});
    const int b = addMonster(kSlime, 10, {202, 203, 201});
    CCBScenePartsPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSkillList(), nullptr);
    panel->init(party({-1, a, -1, b}), 2, static_cast<CCBSceneParty*>(nullptr));

    EXPECT_TRUE(panel->getLeaderWarning()->isVisible());
    EXPECT_FALSE(panel->getLeaderSkillName()->isVisible());
    EXPECT_EQ(skillNames(panel), (std::vector<std::string>{"Fire", "Ice", "Wind"}));
    EXPECT_EQ(levelText(panel, 1), "Lv:  9");
    EXPECT_EQ(levelText(panel, 3), "Lv:10");
    auto* hp = dynamic_cast<CCSpriteGage*>(panel->getStatusFrame()->getChildByTag(3 + 100 * 1 - 2));
    ASSERT_NE(hp, nullptr) << "the HP gauge of slot 1";
    EXPECT_EQ(hp->getPosition(), CCPoint(kSlotX[1], 22));
    EXPECT_NE(panel->getStatusFrame()->getChildByTag(3 + 100 * 3 - 1), nullptr) << "the MP gauge of slot 3";
    EXPECT_EQ(panel->getStatusFrame()->getChildByTag(3 + 100 * 2 - 2), nullptr);
    EXPECT_TRUE(removeButton(panel, 1)->isEnabled());
    EXPECT_FALSE(removeButton(panel, 2)->isEnabled());
    EXPECT_TRUE(panel->getMemberText(2)->isVisible());
    EXPECT_FALSE(panel->getMemberText(1)->isVisible());
    EXPECT_EQ(std::string(panel->getAverageLevel()->getString()), "Avg 10");

    EXPECT_FALSE(panel->getLevelAndType()->isVisible());
    host.advance(0.4f);
    EXPECT_TRUE(panel->getLevelAndType()->isVisible()) << "shown 0.3 s after the refresh";
}

TEST_F(PartyPanelTest, TheLeadersSkillsComeFirstAndItsLeaderSkillShowsWithItsFamily)
{
    struct Case {
        int kind;
        bool familyIcon;
        std::string name;
    };
    const Case cases[] = {{kSlime, true, "Guard"}, {kOddSlime, false, "Odd"}};
    for (const Case& c : cases) {
        loadSave("{}");
        const int member = addMonster(kSlime, 3, {203, 201});
        const int leader = addMonster(c.kind, 50, {202, 201});
        CCBScenePartsPartyPanel* panel = readPanel();
        ASSERT_NE(panel, nullptr);
        panel->init(party({leader, member}), 0, static_cast<CCBSceneParty*>(nullptr));
        EXPECT_FALSE(panel->getLeaderWarning()->isVisible());
        EXPECT_EQ(std::string(panel->getLeaderSkillName()->getString()), c.name);
        EXPECT_EQ(panel->getLeaderSkillName()->getColor(), (ccColor3B{255, 255, 0}));
        EXPECT_FLOAT_EQ(panel->getLeaderSkillName()->getPositionX(), -71.f);
        EXPECT_EQ(panel->getLeaderSkillTypeIcon()->isVisible(), c.familyIcon) << c.name;
        EXPECT_EQ(skillNames(panel), (std::vector<std::string>{"Ice", "Fire", "Wind"}));
        EXPECT_EQ(levelText(panel, 0), "MAX") << "the real maximum level";
        auto* fade = dynamic_cast<CCBCommonFadeChange*>(panel->getLevelAndType()->getChildByTag(0));
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->getTextFirst()->getColor(), (ccColor3B{255, 255, 0}));
        panel->removeFromParent();
    }
}

// The sample pack's page, as the party screens lay their pages side by side: the leader skill's
// name, which the code places left of the page's middle, shows on its own page, on the screen
// when its page is.
TEST_F(PartyPanelTest, ThePacksPageShowsTheLeaderSkillOnItsOwnPage)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    loadSave("{}");
    const int leader = addMonster(kSlime, 50);
    for (const float pageX : {0.f, 320.f}) {
        auto* panel = dynamic_cast<CCBScenePartsPartyPanel*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsPartyPanel.ccbi"));
        ASSERT_NE(panel, nullptr);
        panel->setPosition(CCPoint(pageX, 100));
        scene->addChild(panel);
        panel->init(party({leader}), 0, static_cast<CCBSceneParty*>(nullptr));
        CCLabelBMFont* name = panel->getLeaderSkillName();
        ASSERT_NE(name, nullptr);
        ASSERT_EQ(std::string(name->getString()), "Guard");
        const CCRect ink = testing_support::reading::inkOnScreen(name);
        EXPECT_GE(ink.getMinX(), pageX) << testing_support::reading::rectText(ink);
        EXPECT_LE(ink.getMaxX(), pageX + 320) << testing_support::reading::rectText(ink);
        panel->removeFromParent();
    }
}

class RemovePresses : public CCObject {
public:
    void removed(CCControlButton* button) { pressed.push_back(button); }
    std::vector<CCControlButton*> pressed;
};

TEST_F(PartyPanelTest, AnEmptyPartyShowsPlaceholdersAndAPressReachesTheStoredCallback)
{
    loadSave("{}");
    CCBScenePartsPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(party({}), 4, static_cast<CCBSceneParty*>(nullptr));
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(panel->getMemberText(slot)->isVisible()) << slot;
        EXPECT_EQ(panel->getMemberText(slot)->getZOrder(), 3);
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(panel->getThumbnails()->getChildByTag(slot));
        ASSERT_NE(icon, nullptr) << slot;
        EXPECT_EQ(icon->getPosition(), CCPoint(kSlotX[slot], 0));
        EXPECT_EQ(icon->getUserData(), reinterpret_cast<void*>(4));
        EXPECT_FALSE(removeButton(panel, slot)->isEnabled());
    }
    EXPECT_EQ(panel->getThumbnails()->getChildrenCount(), 5u);
    EXPECT_EQ(std::string(panel->getAverageLevel()->getString()), "Avg 0");

    RemovePresses presses;
    CCControlButton* button = removeButton(panel, 2);
    panel->pressedRemove(button, 0);
    panel->setCallbackFunc(&presses, static_cast<CCBScenePartsPartyPanel::RemoveCallback>(&RemovePresses::removed));
    panel->pressedRemove(button, 0);
    EXPECT_EQ(presses.pressed, std::vector<CCControlButton*>{button});
    panel->setRemoveButtonEnabled(true);
    EXPECT_TRUE(removeButton(panel, 4)->isEnabled());
}

TEST_F(PartyPanelTest, TheArrowsTheSlotDisplaysAndTheTutorialPointerFollowTheScene)
{
    loadSave("{}");
    const int member = addMonster(kSlime, 4);
    CCBScenePartsPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(party({member, member}), 1, static_cast<CCBSceneParty*>(nullptr));
    EXPECT_EQ(panel->getLeftArrow()->getTag(), 10);
    EXPECT_EQ(panel->getRightArrow()->getTag(), 11);
    for (bool enabled : {false, true}) {
        panel->setEnabledChangeParty(enabled);
        for (CCSpriteButtonBase* arrow : {panel->getLeftArrow(), panel->getRightArrow()}) {
            EXPECT_EQ(arrow->getTapEnable(), enabled);
            EXPECT_EQ(arrow->isVisible(), enabled);
        }
    }
    panel->setFadeDisplay(1, false);
    EXPECT_FALSE(panel->getLevelAndType()->getChildByTag(1)->isVisible());
    EXPECT_TRUE(panel->getLevelAndType()->getChildByTag(0)->isVisible());

    writeWidget("CCBTutorialNavigateCursor", [](SceneFileWriter& file) {
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_cursorFrame"));
    });
    panel->getThumbnails()->setPosition(CCPoint(5, 100));
    panel->getStatusFrame()->setPosition(CCPoint(0, -30));
    panel->addNavigationCursol(2);
    CCBTutorialNavigateCursor* cursor = nullptr;
    for (unsigned int i = 0; i < panel->getChildrenCount(); ++i) {
        if (auto* found = dynamic_cast<CCBTutorialNavigateCursor*>(panel->getChildren()->objectAtIndex(i))) {
            cursor = found;
        }
    }
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->getZOrder(), 5);
    EXPECT_EQ(cursor->getPosition(), CCPoint(kSlotX[2] + 5, 70));
    const CCSize icon = panel->getThumbnails()->getChildByTag(2)->getContentSize();
    EXPECT_EQ(cursor->getCursorFrame()->getContentSize(), CCSize(icon.width + 8, icon.height + 8));
}

TEST_F(PartyPanelTest, LevelsAndTypesTakeTurnsForEver)
{
    loadSave("{}");
    CCBScenePartsPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    panel->init(party({}), 0, static_cast<CCBSceneParty*>(nullptr));
    panel->alternateMessage();
    // Each turn: the outgoing side hides 0.4 s after the turn starts; turns start at 0.1 s and
    // then every second.
    const struct {
        float at;
        bool levels, types;
    } moments[] = {{0.05f, true, true}, {0.6f, true, false}, {1.6f, false, true}, {2.6f, true, false},
                   {3.6f, false, true}};
    float now = 0.f;
    for (const auto& m : moments) {
        host.advance(m.at - now);
        now = m.at;
        EXPECT_EQ(panel->getLevels()->isVisible(), m.levels) << m.at;
        EXPECT_EQ(panel->getMonsterTypes()->isVisible(), m.types) << m.at;
    }
}

TEST_F(PartyPanelTest, TheTutorialPanelShowsTheLeaderSkillAndLocksTheRemoveButtonsOnEntry)
{
    loadSave("{}");
    const int member = addMonster(kSlime, 4);
    CCBScenePartsPartyPanel* panel = readPanel();
    ASSERT_NE(panel, nullptr);
    CCBSceneTutorialParty* tutorial = CCBSceneTutorialParty::create();
    panel->init(party({-1, member}), 0, tutorial);
    ASSERT_TRUE(panel->getLeaderWarning()->isVisible()) << "no leader yet";
    ASSERT_TRUE(removeButton(panel, 1)->isEnabled());
    // Entering the scene again runs the tutorial's entry.
    panel->retain();
    panel->removeFromParentAndCleanup(false);
    scene->addChild(panel);
    panel->release();
    EXPECT_FALSE(panel->getLeaderWarning()->isVisible());
    EXPECT_TRUE(panel->getLeaderSkillName()->isVisible());
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(removeButton(panel, slot)->isEnabled()) << slot;
    }
    EXPECT_EQ(panel->getLeftArrow()->getTag(), 10);
}

} // namespace
} // namespace ccb_test
