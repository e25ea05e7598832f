// The PvP party editor: the edit buffer's operations, the fresh edit, the circular pages, the
// change test, tactics and unused skills, the confirm request and its answers, the back key,
// and its edit panel (levels, average, gauges, leader display, skills).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <picojson.h>

#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBCommonFadeChange.h"
#include "ccb/obj/CCBPvpPartyEditIcon.h"
#include "ccb/scene/pvp/CCBScenePvpPartyAllSelect.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyEditPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpUnUsedSkill.h"
#include "data/KvHttpClient.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/CCSpritePvpSkillButton.h"

using namespace engine;

namespace ccb_test {
namespace {

const int kKindA = 100000001;  // catalogue number 7
const int kKindB = 100000002;  // catalogue number 8
const int kSkillA = 101010001;
const int kSkillB = 101010002;

// Box: 1 and 2 of kind A (levels 9 and 10), 3 and 4 of kind B (levels 100 and 5); monster 1
// has skills in slots 1 and 3 only, the same skill twice in monster 3.
const char* const kSave =
    R"({"player": {"usrId": 42, "tutorial": 1000, "boxMax": 100},
        "monster": {"0001": {"serialid": 100000001, "lv": 9, "skill_ids": [101010001, 0, 101010002, 0]},
                    "0002": {"serialid": 100000001, "lv": 10, "skill_ids": [0, 0, 0, 0]},
                    "0003": {"serialid": 100000002, "lv": 100, "skill_ids": [101010002, 101010002, 0, 0]},
                    "0004": {"serialid": 100000002, "lv": 5, "skill_ids": [101010001, 0, 0, 0]}},
        "team": {"0000": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
                 "0001": {"leader": 2, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
                 "0002": {"leader": 3, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
                 "0003": {"leader": 4, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
                 "0004": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}}})";

SceneNode member(const char* type, const std::string& name)
{
    return SceneNode(type).member(kSceneTargetDocumentRoot, name);
}

SceneNode control(const char* selector, int tag)
{
    return SceneNode("CCControlButton")
        .set("tag", SceneValue::integer(tag))
        .set("preferedSize", SceneValue::size(30, 20))
        .set("title|1", SceneValue::string("b"))
        .set("ccControl", SceneValue::blockCCControl(selector, kSceneTargetDocumentRoot, 32));
}

class PvpPartyEditTest : public SceneTest {
protected:
    PvpPartyEditTest()
    {
        std::string kindB = testing_support::slimeJson(kKindB, "Golem");
        kindB.replace(kindB.find("\"no\": 7"), 7, "\"no\": 8");
        std::string kindA = testing_support::slimeJson(kKindA);
        kindA.replace(kindA.find("\"leader_skill\": 0"), 17, "\"leader_skill\": 5");
        loadMaster("{\"character\": {\"monster_data\": {" + kindA + ", " + kindB +
                   "}, \"power_up_data\": {}, \"skill_data\": {\"" + std::to_string(kSkillA) +
                   "\": {\"skill_name\": \"Fire\"}, \"" + std::to_string(kSkillB) +
                   "\": {\"skill_name\": \"Ice\"}}, \"leader_skill_data\": {\"5\": {\"skill_name\": \"Brave\", "
                   "\"target_select_type\": 3}, \"6\": {\"skill_name\": \"Odd\", \"target_select_type\": 10}}}}");
        loadSave(kSave);
        writePanel();
        writeChoosers();
        writeEditor();
        for (const char* next : {"pvp/CCBScenePvpTrialMenu.ccbi", "pvp/CCBScenePvpPartySelect.ccbi",
                                 "pvp/CCBScenePvpPartyAllSelect.ccbi", "CCBSceneStatus.ccbi"}) {
            writeScene(next);
        }
        writeStrings("\"CCBSCENEPARTSPVPPARTYEDITPANEL_29_0\" = \"Avg %d\";\n");
        session = PvpSetupManager::createInstance();
        // Party 0: 1 (tactic 2, mask 1) and 3; party 1: 2; party 3: 4; the server selected 1.
        session->setMonsterDataToTeamArray_(0, 0, 1, 2, 1);
        session->setMonsterDataToTeamArray_(0, 1, 3, 1, 0);
        session->setMonsterDataToTeamArray_(1, 0, 2, 0, 0);
        session->setMonsterDataToTeamArray_(3, 0, 4, 3, 0);
        session->partySlot = 1;
    }
    ~PvpPartyEditTest() override
    {
        PvpSetupManager::deleteInstance();
        for (int slot = 0; slot < CCBScenePvpPartyEdit::kSlotCount; ++slot) {
            CCBScenePvpPartyEdit::setLocalPartyData(slot, SavePvpTeamData());
        }
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = CCBScenePvpPartyEdit::m_nFirstSlot = 0;
        CCBScenePvpPartyEdit::m_bChangePartyData = CCBScenePvpPartyEdit::m_bChangeStrategy =
            CCBScenePvpPartyEdit::m_bChangeUnUsedSkill = false;
        CCBScenePvpPartyEdit::m_selectCastType = CCBScenePvpPartyEdit::m_selectMemberId = -1;
        KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(0);
    }
    void writePanel()
    {
        SceneFileWriter panel("CCBScenePartsPvpPartyEditPanel");
        SceneNode& root = panel.root();
        for (int i = 0; i < 5; ++i) {
            root.add(member("CCBPvpPartyEditIcon", "_ccbPartyIcon0" + std::to_string(i))
                         .set("position", SceneValue::position(30.f + 60.f * i, 200)));
        }
        SceneNode fades = member("CCNode", "_ccbLevelAndType");
        SceneNode numbers = member("CCNode", "_ccbIconPartyNumber");
        for (int i = 0; i < 5; ++i) {
            // An embedded file keeps its own root's tag: one fade file per member.
            const std::string fadeFile = "interface/obj/TestPvpFade" + std::to_string(i) + ".ccbi";
            writeSceneFile(fadeFile, "CCBCommonFadeChange", [i](SceneFileWriter& fade) {
                fade.root().set("tag", SceneValue::integer(i));
                fade.root().add(member("CCSprite", "_ccbFadeSpriteSecond"));
                fade.root().add(member("CCLabelBMFont", "_ccbFadeTextFirst"));
            });
            fades.add(SceneNode("CCBFile").set("ccbFile", SceneValue::ccbFile(fadeFile)));
            numbers.add(SceneNode("CCSprite").set("tag", SceneValue::integer(i)).set("visible", SceneValue::check(false)));
        }
        root.add(fades);
        root.add(numbers);
        const char* rows[] = {"_removeButtons", "_strategyButtons", "_unusedskillButtons"};
        const char* selectors[] = {"pressedRemove:", "pressedStrategy:", "pressedUnUsedSkill:"};
        for (int r = 0; r < 3; ++r) {
            SceneNode row = member("CCNode", rows[r]);
            for (int tag = 1; tag <= 5; ++tag) {
                row.add(control(selectors[r], tag));
            }
            root.add(row);
        }
        for (const char* name : {"_ccb_ChangeToStrategy", "_ccb_ChangeToPartyEdit", "_ccb_ChangeToUnUsedSkill"}) {
            root.add(control("pressedChange:", 0).member(kSceneTargetDocumentRoot, name));
        }
        root.add(control("pressedSetParty", 0).member(kSceneTargetDocumentRoot, "_button_Party"));
        root.add(member("CCNode", "_ccbStatusFrame"));
        root.add(member("CCNode", "_ccbLevels"));
        root.add(member("CCNode", "_ccbMonsterTypes"));
        root.add(member("CCNode", "_ccb_LeaderRoot"));
        root.add(member("CCNode", "_sprite_Party"));
        root.add(member("CCSpriteButtonBase", "_ccbSpriteLeft"));
        root.add(member("CCSpriteButtonBase", "_ccbSpriteRight"));
        root.add(member("CCBScenePartsMessageText", "m_ccbLabelLeaderSkill").set("position", SceneValue::position(100, 50)));
        root.add(member("CCLabelBMFont", "_txt_LeaderWarning"));
        root.add(member("CCSprite", "_ccbLeaderSkillTypeIcon"));
        root.add(member("CCLabelBMFont", "_ccbLabelPartyAvgLevel"));
        root.add(member("CCBScenePartsCommonListView", "_ScrollView").set("contentSize", SceneValue::size(200, 40)));
        std::vector<unsigned char> bytes = panel.bytes();
        res.write(CCBScenePartsPvpPartyEditPanel::kFile, std::string(bytes.begin(), bytes.end()));
    }
    void writeChoosers()
    {
        writeSceneFile("interface/sceneparts/pvp/TestTactics.ccbi", "CCBScenePartsPvpTacticsChange",
                       [](SceneFileWriter& f) {
                           const char* names[] = {"Vehemo", "Steado", "Guardo", "Nomago"};
                           for (int i = 0; i < 4; ++i) {
                               f.root().add(control("pressed:", 0).member(kSceneTargetDocumentRoot,
                                                                          std::string("_btn_") + names[i]));
                               f.root().add(member("CCLabelBMFont", std::string("_txt_") + names[i]));
                           }
                       });
        writeSceneFile("interface/sceneparts/pvp/TestUnUsedSkill.ccbi", "CCBScenePartsPvpUnUsedSkill",
                       [](SceneFileWriter& f) {
                           for (const char* name : {"_skillbtn00", "_skillbtn01", "_skillbtn02", "_skillbtn03"}) {
                               f.root().add(member("CCNode", name));
                           }
                       });
    }
    void writeEditor()
    {
        writeSceneFile("interface/scene/pvp/CCBScenePvpPartyEdit.ccbi", "CCBScenePvpPartyEdit", [](SceneFileWriter& f) {
            for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneToStatus", "SceneSave"}) {
                f.addSequence(timeline, 0.2f);
            }
            f.chain("SceneIn", "SceneIdle");
            SceneNode& root = f.root();
            root.add(member("CCBScenePartsHeader", "_ccbHeader"));
            root.add(member("CCBScenePartsFooter", "_ccbFooter"));
            root.add(member("CCBScenePartsCaption", "_ccbCaption"));
            root.add(member("CCNode", "_ccbNodePanel"));
            root.add(member("CCNode", "_ccbPanels"));
            root.add(member("CCLayerColor", "_ccbLayerBlack"));
            for (int mark = 1; mark <= 5; ++mark) {
                root.add(member("CCSprite", "_ccbSpritePageOn" + std::to_string(mark)));
            }
            root.add(member("CCControlButton", "_buttonAllChange"));
            root.add(member("CCControlButton", "_buttonConfirmChange"));
            root.add(member("CCLabelBMFont", "_ccbConfirmChangeMessage"));
            root.add(member("CCNode", "_ccb_PageRoot"));
            root.add(member("CCNode", "_ccb_ConfirmRoot"));
            root.add(member("CCBFile", "_ccb_PvpTacticsChange")
                         .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/pvp/TestTactics.ccb")));
            root.add(member("CCBFile", "_ccb_UnUsedSkill")
                         .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/pvp/TestUnUsedSkill.ccb")));
        });
    }
    // Opens the editor and waits for its page scroller; a fresh edit with the integer 10.
    CCBScenePvpPartyEdit* open(bool fresh)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpPartyEdit::kFile, "SceneIn",
                                                            fresh ? CCInteger::create(10) : nullptr);
        host.tick();
        host.advance(0.5f);
        auto* editor = dynamic_cast<CCBScenePvpPartyEdit*>(runningLayer());
        EXPECT_NE(editor, nullptr);
        EXPECT_TRUE(editor && editor->getScrollLayer());
        return editor;
    }
    CCBSceneLayer* runningLayer()
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    std::string runningSceneName()
    {
        CCBSceneLayer* layer = runningLayer();
        return layer ? layer->getSceneName() : "";
    }
    static SavePvpTeamData local(int slot)
    {
        SavePvpTeamData party;
        CCBScenePvpPartyEdit::getLocalPartyData(slot, party);
        return party;
    }
    static std::vector<int> ids(const SavePvpTeamData& party)
    {
        std::vector<int> out;
        for (const savemonsterdata& m : party.members) {
            out.push_back(m.inventoryId);
        }
        return out;
    }
    static std::string message(CCBScenePvpPartyEdit* editor)
    {
        return editor->getConfirmMessage()->getString();
    }
    // Swipes to the page: the scroller lands there and reports it.
    static void landOn(CCBScenePvpPartyEdit* editor, unsigned int page)
    {
        CCScrollLayer* scroller = editor->getScrollLayer();
        editor->scrollLayerScrollingStarted(scroller);
        scroller->selectPage(static_cast<int>(page));
        editor->scrollLayerScrolledToPageNumber(scroller, page);
    }
    PvpSetupManager* session = nullptr;
};

TEST_F(PvpPartyEditTest, AFreshEditCopiesTheSessionsPartiesAndShowsItsSelectedSlot)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(CCBScenePvpPartyEdit::m_nPvpPartyEditSlot, 1);
    EXPECT_EQ(CCBScenePvpPartyEdit::m_nFirstSlot, 1);
    EXPECT_EQ(ids(local(0)), (std::vector<int>{1, 3, -1, -1, -1}));
    EXPECT_EQ(local(0).strategy(0), 2);
    EXPECT_EQ(local(0).unusedSkill[0], 1);
    EXPECT_EQ(editor->getScrollLayer()->getTotalScreens(), 7u);
    EXPECT_EQ(editor->getScrollLayer()->getCurrentScreen(), 2u);
    EXPECT_FALSE(editor->getConfirmButton()->isEnabled());
    EXPECT_EQ(message(editor), "CCBSCENEPVPPARTYEDIT_1635_0");
    EXPECT_TRUE(editor->getPanelOfSlot(1)->getCurrentMark()->isVisible());
    EXPECT_FALSE(editor->getPanelOfSlot(0)->getCurrentMark()->isVisible());

    // Without the parameter the buffer stays as it is, even against a changed session.
    CCBScenePvpPartyEdit::m_selectCastType = 2;
    CCBScenePvpPartyEdit::changeMember(4);
    session->partySlot = 3;
    editor = open(false);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ids(local(1)), (std::vector<int>{2, -1, 4, -1, -1}));
    EXPECT_EQ(CCBScenePvpPartyEdit::m_nPvpPartyEditSlot, 1);
    EXPECT_TRUE(editor->getConfirmButton()->isEnabled());
}

TEST_F(PvpPartyEditTest, WithAllFivePartiesEmptyTheEditorShowsSlotZeroAndCannotConfirm)
{
    for (int party = 0; party < 5; ++party) {
        session->setMonsterDataToTeamArray_(party, 0, -1, 0, 0);
        session->setMonsterDataToTeamArray_(party, 1, -1, 0, 0);
    }
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(CCBScenePvpPartyEdit::m_nPvpPartyEditSlot, 0);
    EXPECT_EQ(CCBScenePvpPartyEdit::m_nFirstSlot, -1);
    EXPECT_FALSE(editor->getConfirmButton()->isEnabled());
    EXPECT_EQ(message(editor), "CCBSCENEPVPPARTYEDIT_1819_0_135");
    EXPECT_FALSE(CCBScenePvpPartyEdit::checkMemberByInventoryId(-1)) << "no member counts while all are empty";
}

TEST_F(PvpPartyEditTest, PagesWrapBothWaysAndTheMarkersFollowTheParty)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    struct Turn {
        unsigned int landed;
        int slot;
        unsigned int page;
    } turns[] = {{1, 0, 1}, {0, 4, 5}, {6, 0, 1}, {5, 4, 5}, {4, 3, 4}};
    for (const Turn& turn : turns) {
        landOn(editor, turn.landed);
        EXPECT_EQ(CCBScenePvpPartyEdit::m_nPvpPartyEditSlot, turn.slot) << turn.landed;
        EXPECT_EQ(editor->getScrollLayer()->getCurrentScreen(), turn.page) << turn.landed;
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(editor->getPageMarker(slot)->isVisible(), slot == turn.slot) << turn.landed << " " << slot;
        }
    }
    // Showing another party than the server's selected one is a change on its own.
    EXPECT_TRUE(editor->getConfirmButton()->isEnabled());
    EXPECT_EQ(message(editor), "CCBSCENEPVPPARTYEDIT_1630_0");
}

TEST_F(PvpPartyEditTest, TheChangeTestGivesOneOfFourMessages)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    struct Case {
        const char* what;
        int slot;
        bool changed;
        std::vector<int> party;
        bool enabled;
        const char* message;
    } cases[] = {
        {"nothing changed", 1, false, {2, -1, -1, -1, -1}, false, "CCBSCENEPVPPARTYEDIT_1635_0"},
        {"another slot", 0, false, {1, 3, -1, -1, -1}, true, "CCBSCENEPVPPARTYEDIT_1630_0"},
        {"no leader", 1, true, {-1, 2, -1, -1, -1}, false, "CCBSCENEPVPPARTYEDIT_1819_0_135"},
        {"one kind twice", 1, true, {2, 1, -1, -1, -1}, true, "CCBSCENEPVPPARTYEDIT_1830_0_135"},
        {"kinds differ", 1, true, {2, -1, 3, -1, -1}, true, "CCBSCENEPVPPARTYEDIT_1630_0"},
    };
    for (const Case& c : cases) {
        CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = c.slot;
        CCBScenePvpPartyEdit::m_bChangePartyData = c.changed;
        SavePvpTeamData party;
        for (int m = 0; m < 5; ++m) {
            party.members[m].inventoryId = c.party[m];
        }
        CCBScenePvpPartyEdit::setLocalPartyData(c.slot, party);
        EXPECT_EQ(editor->checkChanged(), c.enabled || c.changed) << c.what;
        EXPECT_EQ(editor->getConfirmButton()->isEnabled(), c.enabled) << c.what;
        EXPECT_EQ(message(editor), c.message) << c.what;
    }
}

TEST_F(PvpPartyEditTest, PickedMembersStartPlainAndKeptOnesKeepTheirTacticAndMask)
{
    CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = 0;
    SavePvpTeamData party;
    party.members[0].inventoryId = 1;
    party.members[1].inventoryId = 3;
    party.members[2].inventoryId = -1;
    party.members[3].inventoryId = -1;
    party.members[4].inventoryId = -1;
    party.setStrategy(0, 2);
    party.unusedSkill[0] = 5;
    party.setStrategy(1, 3);
    party.unusedSkill[1] = 2;
    party.setStrategy(4, 1);
    party.unusedSkill[4] = 8;
    CCBScenePvpPartyEdit::setLocalPartyData(0, party);

    CCBScenePvpPartyEdit::m_selectCastType = 1;
    CCBScenePvpPartyEdit::changeMember(3);
    EXPECT_FALSE(CCBScenePvpPartyEdit::m_bChangePartyData) << "the same monster changes nothing";
    CCBScenePvpPartyEdit::changeMember(4);
    EXPECT_TRUE(CCBScenePvpPartyEdit::m_bChangePartyData);
    EXPECT_EQ(local(0).members[1].inventoryId, 4);
    EXPECT_EQ(local(0).members[1].lv, 5) << "the record comes from the box";
    EXPECT_EQ(local(0).strategy(1), 0);
    EXPECT_EQ(local(0).unusedSkill[1], 0);

    // A whole re-pick: monster 1 moves to member 2 with its tactic and mask; 4 leaves.
    CCBScenePvpPartyEdit::m_bChangePartyData = false;
    CCBScenePvpPartyEdit::changeMember(std::vector<int>{2, 3, 1});
    const SavePvpTeamData after = local(0);
    EXPECT_EQ(ids(after), (std::vector<int>{2, 3, 1, -1, -1}));
    EXPECT_EQ(after.strategy(0), 0);
    EXPECT_EQ(after.strategy(2), 2);
    EXPECT_EQ(after.unusedSkill[2], 5);
    EXPECT_EQ(after.strategy(4), 1) << "a free slot keeps its old tactic";
    EXPECT_EQ(after.unusedSkill[4], 8);
    EXPECT_TRUE(CCBScenePvpPartyEdit::m_bChangePartyData);

    CCBScenePvpPartyEdit::resetMember(0);
    EXPECT_EQ(ids(local(0)), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(local(0).strategy(2), 2);
    EXPECT_EQ(local(0).unusedSkill[2], 5);
}

TEST_F(PvpPartyEditTest, DuplicateKindsCountOnlyBetweenFilledSlotsAndAddTheRedNote)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    CCBScenePvpPartyEdit::m_selectCastType = 1;
    EXPECT_FALSE(CCBScenePvpPartyEdit::checkDuplicateMonster()) << "free slots never count";
    CCBScenePvpPartyEdit::changeMember(1);  // kind A at level 9 beside kind A at level 10
    EXPECT_TRUE(CCBScenePvpPartyEdit::checkDuplicateMonster());
    for (int slot = 0; slot < 5; ++slot) {
        SavePvpTeamData party = local(slot);
        party.members[0].inventoryId = party.members[0].inventoryId == -1 ? 4 : party.members[0].inventoryId;
        CCBScenePvpPartyEdit::setLocalPartyData(slot, party);
    }
    editor->checkChanged();
    EXPECT_EQ(message(editor), "CCBSCENEPVPPARTYEDIT_1830_0_135");
    editor->pressedConfirmChange(nullptr, CCControlEventTouchUpInside);
    settle();
    ASSERT_NE(editor->getConfirmDialog(), nullptr);
    EXPECT_EQ(itemText(editor->getConfirmDialog(), "info_2"), "CCBSCENEPVPPARTYEDIT_1956_0_135");
}

TEST_F(PvpPartyEditTest, ATacticChangedAndChangedBackStillCounts)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    CCBScenePartsPvpPartyEditPanel* panel = editor->getPanelOfSlot(1);
    CCBScenePartsPvpTacticsChange* chooser = editor->getTacticsChooser();
    ASSERT_NE(chooser, nullptr);
    for (int tactic : {3, 0}) {
        editor->pressedStrategy(panel->getRowButton(1, 1));
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_FALSE(editor->getConfirmButton()->isEnabled()) << "off while choosing";
        editor->pressedStrategyEnd(chooser->getStrategyButtonPtr(tactic));
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(local(1).strategy(0), tactic);
    }
    EXPECT_TRUE(CCBScenePvpPartyEdit::m_bChangeStrategy);
    EXPECT_TRUE(editor->getConfirmButton()->isEnabled());
    EXPECT_EQ(CCBScenePvpPartyEdit::m_localoldstrategy[5], 0);
}

TEST_F(PvpPartyEditTest, TheUnusedSkillChooserShowsTheMembersSkillsAndStoresTheMask)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    landOn(editor, 1);
    CCBScenePartsPvpPartyEditPanel* panel = editor->getPanelOfSlot(0);
    CCBScenePartsPvpUnUsedSkill* chooser = editor->getUnUsedSkillChooser();
    ASSERT_NE(chooser, nullptr);
    editor->pressedUnUsedSkill(panel->getRowButton(2, 1));
    EXPECT_TRUE(chooser->isVisible());
    ASSERT_NE(chooser->getSkillButton(0), nullptr);
    EXPECT_EQ(chooser->getSkillButton(1), nullptr);
    EXPECT_EQ(chooser->getUnUsedSkillBit(), 1) << "the member's mask";
    chooser->getSkillButton(2)->setUnused(true);
    editor->pressedUnUsedSkillEnd(chooser);
    EXPECT_EQ(local(0).unusedSkill[0], 5);
    EXPECT_TRUE(CCBScenePvpPartyEdit::m_bChangeUnUsedSkill);
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(PvpPartyEditTest, ConfirmSendsTheFivePartiesAndOnSuccessOpensTheTopMenu)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    landOn(editor, 4);  // party 3
    // Clearing party 3 keeps its tactics and masks, and the request sends them.
    editor->pressedReset(nullptr, CCControlEventTouchUpInside);
    settle();
    editor->pressedDialogButtonName("yes");
    for (int slot = 0; slot < 5; ++slot) {
        SavePvpTeamData party = local(slot);
        if (party.members[0].inventoryId == -1) {
            party.members[0] = session->playerParties[1].members[0];
        }
        CCBScenePvpPartyEdit::setLocalPartyData(slot, party);
    }
    http->answer("pvp/party/changeparty", FakeHttpAnswer::respond(R"({"result_code": 1, "servertime": 1800000000})"));
    editor->pressedConfirmChange(nullptr, CCControlEventTouchUpInside);
    settle();
    ASSERT_TRUE(editor->getConfirmDialog() && editor->getConfirmDialog()->isOpen());
    editor->pressedDialogButtonName("confirm_yes");
    host.advance(0.5f);
    const FakeHttpSent* sent = http->lastSent("pvp/party/changeparty");
    ASSERT_NE(sent, nullptr);
    picojson::value body;
    ASSERT_TRUE(picojson::parse(body, sent->body).empty()) << sent->body;
    picojson::object& root = body.get<picojson::object>();
    EXPECT_EQ(root["select_party"].get<std::string>(), "0003");
    picojson::object& parties = root["changeparty"].get<picojson::object>();
    ASSERT_EQ(parties.size(), 5u);
    picojson::object& third = parties["0003"].get<picojson::object>();
    EXPECT_EQ(third["leader"].get<double>(), 2);
    EXPECT_EQ(third["strategy0"].get<double>(), 3) << "the cleared slot's tactic stays";
    EXPECT_EQ(parties["0000"].get<picojson::object>()["member1"].get<double>(), 3);
    EXPECT_EQ(parties["0000"].get<picojson::object>()["unusedskill0"].get<double>(), 1);
    host.advance(0.5f);
    EXPECT_EQ(session->partySlot, 3);
    EXPECT_EQ(session->playerParties[3].members[0].inventoryId, 2);
    EXPECT_FALSE(CCBScenePvpPartyEdit::m_bChangePartyData);
    EXPECT_EQ(CCBScenePvpPartyEdit::m_nFirstSlot, 3);
    EXPECT_EQ(runningSceneName(), CCBScenePvpPartyEdit::kTopMenu);
}

TEST_F(PvpPartyEditTest, AServerErrorClosesTheConfirmDialogAndTheOkReplaysTheEntry)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    landOn(editor, 1);
    http->answer("pvp/party/changeparty", FakeHttpAnswer::respond(R"({"result_code": 0, "servertime": 1800000000})"));
    for (int slot = 0; slot < 5; ++slot) {
        SavePvpTeamData party = local(slot);
        party.members[0].inventoryId = party.members[0].inventoryId == -1 ? 4 : party.members[0].inventoryId;
        CCBScenePvpPartyEdit::setLocalPartyData(slot, party);
    }
    editor->pressedConfirmChange(nullptr, CCControlEventTouchUpInside);
    settle();
    editor->pressedDialogButtonName("confirm_yes");
    host.advance(0.5f);
    host.advance(0.5f);
    ASSERT_EQ(runningLayer(), editor);
    EXPECT_FALSE(editor->getConfirmDialog() && editor->getConfirmDialog()->isOpen());
    EXPECT_EQ(session->partySlot, 1) << "the session stays";
    EXPECT_EQ(CCBScenePvpPartyEdit::m_nFirstSlot, 1);
    editor->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_TRUE(editor->getScrollLayer());
    EXPECT_TRUE(editor->getConfirmButton()->isEnabled());
}

TEST_F(PvpPartyEditTest, TheBackKeyAnswersTheOpenDialogOrGoesBack)
{
    struct Case {
        const char* what;
        std::function<DialogObj*(CCBScenePvpPartyEdit*)> setUp;
        bool leaves;
    };
    const Case cases[] = {
        {"clear-party dialog", [](CCBScenePvpPartyEdit* e) {
             e->pressedReset(nullptr, CCControlEventTouchUpInside);
             return e->getResetDialog();
         }, false},
        {"confirm dialog", [](CCBScenePvpPartyEdit* e) {
             e->pressedConfirmChange(nullptr, CCControlEventTouchUpInside);
             return e->getConfirmDialog();
         }, false},
        {"leave dialog", [](CCBScenePvpPartyEdit* e) {
             CCBScenePvpPartyEdit::m_bChangePartyData = true;
             e->pressedBack(nullptr);
             return e->getWarningDialog();
         }, false},
        {"request in flight", [](CCBScenePvpPartyEdit*) {
             KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(1);
             return static_cast<DialogObj*>(nullptr);
         }, false},
        {"nothing open", [](CCBScenePvpPartyEdit*) { return static_cast<DialogObj*>(nullptr); }, true},
    };
    for (const Case& c : cases) {
        CCBScenePvpPartyEdit* editor = open(true);
        ASSERT_NE(editor, nullptr) << c.what;
        for (int slot = 0; slot < 5; ++slot) {
            SavePvpTeamData party = local(slot);
            party.members[0].inventoryId = party.members[0].inventoryId == -1 ? 4 : party.members[0].inventoryId;
            CCBScenePvpPartyEdit::setLocalPartyData(slot, party);
        }
        DialogObj* dialog = c.setUp(editor);
        settle();
        if (dialog) {
            ASSERT_TRUE(dialog->isOpen()) << c.what;
        }
        editor->keyBackClicked();
        settle();
        if (dialog) {
            EXPECT_FALSE(dialog->isOpen()) << c.what;
        }
        host.advance(0.5f);
        EXPECT_EQ(runningSceneName() == CCBScenePvpPartyEdit::kTopMenu, c.leaves) << c.what;
        KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(0);
        CCBScenePvpPartyEdit::m_bChangePartyData = false;
    }
}

TEST_F(PvpPartyEditTest, RemovingAMemberClearsItInTheSessionAtOnce)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    landOn(editor, 1);
    editor->pressedRemove(editor->getPanelOfSlot(0)->getRowButton(0, 2));
    EXPECT_EQ(ids(local(0)), (std::vector<int>{1, -1, -1, -1, -1}));
    EXPECT_EQ(session->playerParties[0].members[1].inventoryId, -1);
    EXPECT_TRUE(CCBScenePvpPartyEdit::m_bChangePartyData);
    // A tap on a member opens the member picker with that member remembered.
    CCBScenePartsPvpPartyEditPanel* panel = editor->getPanelOfSlot(0);
    editor->eventTouchEnd(panel->getIcon(0)->getMonsterIcon(), nullptr);
    EXPECT_EQ(CCBScenePvpPartyEdit::m_selectCastType, 0);
    EXPECT_EQ(CCBScenePvpPartyEdit::m_selectMemberId, 1);
    host.advance(0.5f);
    EXPECT_EQ(runningSceneName(), "pvp/CCBScenePvpPartySelect.ccbi");
}

TEST_F(PvpPartyEditTest, EachPanelCountsItsOwnModePresses)
{
    CCBScenePvpPartyEdit* editor = open(true);
    ASSERT_NE(editor, nullptr);
    CCBScenePartsPvpPartyEditPanel* first = editor->getPanelOfSlot(1);
    CCBScenePartsPvpPartyEditPanel* second = editor->getPanelOfSlot(2);
    auto shownRow = [](CCBScenePartsPvpPartyEditPanel* panel) {
        for (int row = 0; row < 3; ++row) {
            if (panel->getRowButton(row, 1)->getParent()->isVisible()) {
                return row;
            }
        }
        return -1;
    };
    EXPECT_EQ(shownRow(second), 0);
    first->pressedChange(nullptr, 0);
    EXPECT_EQ(first->getModeCounter(), 1);
    EXPECT_EQ(shownRow(second), 1) << "every panel follows";
    second->pressedChange(nullptr, 0);
    EXPECT_EQ(second->getModeCounter(), 1);
    EXPECT_EQ(shownRow(first), 1) << "the second panel's own count gave the same mode";
    first->pressedChange(nullptr, 0);
    EXPECT_EQ(shownRow(second), 2);
}

// ---- The edit panel ----

class PvpEditPanelTest : public PvpPartyEditTest {
protected:
    CCBScenePartsPvpPartyEditPanel* panelOf(const std::vector<int>& members)
    {
        auto* panel = dynamic_cast<CCBScenePartsPvpPartyEditPanel*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpPartyEditPanel::kFile));
        if (!panel) {
            return nullptr;
        }
        runningLayer()->addChild(panel);
        party = SavePvpTeamData();
        for (int m = 0; m < 5; ++m) {
            party.members[m].inventoryId = members[m];
        }
        CCBScenePvpPartyEdit::setLocalPartyData(0, party);
        panel->init(&party, 0, nullptr);
        return panel;
    }
    static std::string levelText(CCBScenePartsPvpPartyEditPanel* panel, int member)
    {
        auto* fade = static_cast<CCBCommonFadeChange*>(panel->getLevelAndType()->getChildByTag(member));
        return fade->getTextFirst() ? fade->getTextFirst()->getString() : "";
    }
    SavePvpTeamData party;
};

TEST_F(PvpEditPanelTest, LevelsAverageAndSkillsFollowTheMembers)
{
    writeScene("CCBScenePanelHost.ccbi");
    runScene("CCBScenePanelHost.ccbi");
    CCBScenePartsPvpPartyEditPanel* panel = panelOf({1, 2, 3, -1, -1});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(levelText(panel, 0), "Lv:  9");
    EXPECT_EQ(levelText(panel, 1), "Lv:10");
    EXPECT_EQ(levelText(panel, 2), "Lv:100");
    EXPECT_EQ(std::string(panel->getAverageLevel()->getString()), "Avg 40") << "119 / 3 rounded up";
    // Fire and Ice of monster 1, Ice once for monster 3 (twice in its slots), none for 2.
    EXPECT_EQ(panel->getSkillList()->getItemCount(), 3);
    EXPECT_FALSE(panel->getRowButton(2, 2)->isEnabled()) << "monster 2 has no skill";
    EXPECT_TRUE(panel->getRowButton(2, 1)->isEnabled());
    EXPECT_FALSE(panel->getRowButton(0, 4)->isVisible()) << "a free slot's buttons are hidden";

    CCNode* hp = panel->getStatusFrame()->getChildByTag(1001);
    ASSERT_NE(hp, nullptr);
    panel->refresh(&party, 0);
    EXPECT_EQ(panel->getStatusFrame()->getChildByTag(1001), hp) << "a gauge that is there stays";
    EXPECT_EQ(panel->getStatusFrame()->getChildrenCount(), 6u) << "one pair per filled slot";
    EXPECT_TRUE(panel->getLeaderRoot()->isVisible());
    EXPECT_TRUE(panel->getLeaderSkillTypeIcon()->isVisible()) << "family 3";
}

TEST_F(PvpEditPanelTest, AnEmptyPartyBlinksTheWarningAndAnOddFamilyHidesTheIcon)
{
    writeScene("CCBScenePanelHost.ccbi");
    runScene("CCBScenePanelHost.ccbi");
    CCBScenePartsPvpPartyEditPanel* panel = panelOf({-1, -1, -1, -1, -1});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(std::string(panel->getAverageLevel()->getString()), "Avg 0");
    EXPECT_EQ(panel->getStatusFrame()->getChildrenCount(), 0u);
    EXPECT_TRUE(panel->getLeaderWarning()->isVisible());
    EXPECT_EQ(std::string(panel->getLeaderWarning()->getString()), "CCBSCENEPARTSPVPPARTYEDITPANEL_1298_0");
    EXPECT_GT(panel->getLeaderWarning()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(panel->getLeaderRoot()->isVisible());
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_FALSE(panel->getRowButton(1, tag)->isVisible());
    }

    // A leader skill whose family is outside 0 to 9: no icon, the text 15 points left.
    std::string kind = testing_support::slimeJson(kKindA);
    kind.replace(kind.find("\"leader_skill\": 0"), 17, "\"leader_skill\": 6");
    loadMaster("{\"character\": {\"monster_data\": {" + kind +
               "}, \"power_up_data\": {}, \"leader_skill_data\": {\"6\": {\"skill_name\": \"Odd\", "
               "\"target_select_type\": 10}}}}");
    party.members[0].inventoryId = 1;
    panel->refresh(&party, 0);
    EXPECT_FALSE(panel->getLeaderSkillTypeIcon()->isVisible());
    EXPECT_FLOAT_EQ(panel->getLeaderSkill()->getPositionX(), 85.f);
    EXPECT_FALSE(panel->getLeaderWarning()->isVisible());
}

} // namespace
} // namespace ccb_test
