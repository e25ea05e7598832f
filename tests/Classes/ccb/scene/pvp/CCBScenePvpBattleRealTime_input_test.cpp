// Command input of the PvP battle scene on ticked time with touches through the dispatcher:
// stale presses, the cancel tap, ally and all-target skills, drag-to-defend, the skill use
// rules, the party list for tactics and the input confirmation.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/battle/BattleTest.h"
#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/PvpBattleSceneTest.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsPvpBattleTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpTargetListWindow.h"
#include "engine/core/CCTouchInput.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteQuestIcon.h"

namespace ccb_test {
namespace {

using testing_support::conditionRow;
using testing_support::kSeal;
using testing_support::kSleep;
using testing_support::skillRow;

constexpr int kBolt = 10100001;     // one rival, 4 MP
constexpr int kStorm = 10200001;    // all rivals
constexpr int kRaise = 10400001;    // one fallen ally
constexpr int kSpecial = 10100002;  // a special attack: unusable without MP
constexpr int kAttackCommand = 0, kDefenseCommand = 1, kSkillCommand = 2;

std::string skill(int id, const std::string& name, int mp, const std::string& more)
{
    std::string row = skillRow(id, name, mp, 10, 10, 0);
    return row.insert(row.size() - 1, more);
}

class PvpBattleInputTest : public PvpBattleSceneTest {
protected:
    PvpBattleInputTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {\"100000001\": {\"name\": \"Ember\", \"max_level\": 50}},"
                   " \"power_up_data\": {}, \"skill_data\": {" +
                   skill(kBolt, "Bolt", 4, "") + ", " + skill(kStorm, "Storm", 2, "") + ", " +
                   skill(kRaise, "Raise", 2, ", \"process_id_1\": 4") + ", " +
                   skill(kSpecial, "Special", 0, ", \"special_attack_id\": 1") +
                   "}, \"skill_message_data\": {}, \"condition_data\": {" + conditionRow(kSeal, "Seal", 3, 0, 2) +
                   ", " + conditionRow(kSleep, "Sleep", 2, 0, 3) + "}, \"condition_message_data\": {}}}");
        std::ifstream strings(res.path() + "builtin/data-en/Localized_en");
        baseStrings = std::string(std::istreambuf_iterator<char>(strings), {}) +
                      "\"CCBSCENEPVPBATTLEREALTIME_96_0\" = \"%s MP %d: %s\";\n"
                      "\"CCBSCENEPVPBATTLEREALTIME_1661_0\" = \"[%s]\";\n";
        writeStrings(baseStrings);
        for (int i = 0; i < 5; ++i) {
            savemonsterdata& m = setup->attackerTeam.members[i];
            m.skill[0] = kBolt;
            m.skill[1] = kStorm;
            m.skill[2] = kRaise;
            m.skill[3] = kSpecial;
        }
    }

    // The scene with the first member's command asked.
    void openInput(const char* file = kSceneFile)
    {
        ASSERT_NE(open(file), nullptr);
        for (int i = 0; i < 40 && scene->getInputState() != 1; ++i) {
            host.advance(0.1f);
        }
        ASSERT_EQ(scene->getInputState(), 1);
        manager = PvpBattleRealTimeManager::sharedInstance();
    }
    CCControlButton* button(Scene::Member panel, int tag) const
    {
        return dynamic_cast<CCControlButton*>(scene->member(panel)->getChildByTag(tag));
    }
    // A button pressed and released as the dispatcher reports it, then a frame.
    void press(CCControlButton* b)
    {
        TouchInput::began(1, CCPoint(-500, -500));  // a touch starts on the scene first
        b->sendActionsForControlEvents(CCControlEventTouchDown);
        b->sendActionsForControlEvents(CCControlEventTouchUpInside);
        TouchInput::ended(1, CCPoint(-500, -500));
        host.tick();
    }
    void command(int tag) { press(button(Scene::kCommand, tag)); }
    // Each of the five members defends, in turn.
    void defendAll()
    {
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(scene->getActingTag(), 1000 + i);
            command(1);
            host.advance(1.f / 60.f);
            host.tick();
        }
    }
    // The skill window's entry of the slot, tapped.
    void useSkill(int slot)
    {
        command(3);
        auto* window = dynamic_cast<CCBScenePartsCommonWindow*>(scene->member(Scene::kSkillWindow));
        ASSERT_TRUE(window->isVisible());
        CCSpriteButtonSkill* entry = nullptr;
        forEach(window, [&](CCNode* n) {
            auto* e = dynamic_cast<CCSpriteButtonSkill*>(n);
            if (e && reinterpret_cast<intptr_t>(e->getUserData()) == slot) {
                entry = e;
            }
        });
        ASSERT_NE(entry, nullptr) << slot;
        TouchInput::began(1, CCPoint(-500, -500));
        window->pressed(entry);
        TouchInput::ended(1, CCPoint(-500, -500));
    }
    void tapAt(const CCPoint& at)
    {
        TouchInput::began(1, at);
        TouchInput::ended(1, at);
    }
    template <class F>
    static void forEach(CCNode* node, F f)
    {
        f(node);
        for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
            forEach(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)), f);
        }
    }
    // The number of the last battle message.
    std::string lastMessage() const
    {
        const std::vector<std::string>& log = manager->getBattleLog();
        return log.empty() ? "" : log.back().substr(0, log.back().find(' '));
    }
    const pvpactionlog::pvpcharacteractioninfo& chosen() const
    {
        return PvpActionInfoManager::getInstance()->getTempActionInfo();
    }
    CCNode* icon(int slot) const { return scene->member(Scene::kThumbnail)->getChildByTag(slot); }
    void fall(int tag)
    {
        savemonsterdata record = at(tag)->getParam();
        record.now_hp = 0;
        at(tag)->setParam(record);
    }

    // The party list's close button (tag 1000).
    void closeList(CCBScenePartsCommonWindow* list)
    {
        auto* close = dynamic_cast<CCControlButton*>(list->getChildByTag(1000));
        ASSERT_NE(close, nullptr);
        press(close);
    }

    PvpBattleRealTimeManager* manager = nullptr;
    std::string baseStrings;
};

TEST_F(PvpBattleInputTest, APressFromAnEarlierTurnOrAfterTheLiveTimerStoppedDoesNothing)
{
    openInput();
    CCControlButton* defend = button(Scene::kCommand, 1);
    defend->sendActionsForControlEvents(CCControlEventTouchDown);
    const int turn = manager->getTurnNo();
    command(2);  // every member by the AI
    for (int i = 0; i < 10 && !scene->isInputConfirmShown(); ++i) {
        host.advance(0.1f);
    }
    ASSERT_TRUE(scene->isInputConfirmShown());
    press(dynamic_cast<CCControlButton*>(scene->member(Scene::kInputConfirmYes)));
    for (int i = 0; i < 600 && !(scene->getInputState() == 1 && manager->getTurnNo() != turn); ++i) {
        host.advance(0.1f);
    }
    ASSERT_EQ(scene->getInputState(), 1);
    ASSERT_NE(manager->getTurnNo(), turn);
    defend->sendActionsForControlEvents(CCControlEventTouchUpInside);
    EXPECT_EQ(scene->getInputState(), 1) << "the stale press is ignored";
    EXPECT_FALSE(at(scene->getActingTag())->getIsActionSetup());
    EXPECT_FALSE(defend->isEnabled());

    // Live: once the confirmation's yes has stopped the timer, even the tactics button is refused.
    setup->battleKind = 1;
    GameWebSocket::sharedManager()->setOpen(true);
    openInput();
    EXPECT_TRUE(scene->isTimerRunning());
    command(2);
    for (int i = 0; i < 10 && !scene->isInputConfirmShown(); ++i) {
        host.advance(0.1f);
    }
    press(dynamic_cast<CCControlButton*>(scene->member(Scene::kInputConfirmYes)));
    EXPECT_FALSE(scene->isTimerRunning());
    EXPECT_TRUE(manager->isWaitingForRival());
    command(5);
    host.tick();
    EXPECT_FALSE(scene->member(Scene::kPvpTargetWindow)->isVisible());
    EXPECT_FALSE(button(Scene::kCommand, 5)->isEnabled());
}

TEST_F(PvpBattleInputTest, AnEmptyFieldTapClosesTheTargetWindowWithTheCommandPromptUnlessATapTookIt)
{
    for (bool onRival : {false, true}) {
        SCOPED_TRACE(onRival);
        openInput();
        command(0);
        host.tick();
        CCNode* targets = scene->member(Scene::kTargetWindow);
        ASSERT_TRUE(targets->isVisible());
        EXPECT_EQ(lastMessage(), "29");
        if (onRival) {
            // The rival's touch comes after the scene's; it takes the touch and attacks.
            TouchInput::began(1, CCPoint(5, 5));
            TouchInput::ended(1, CCPoint(5, 5));
            scene->characterTouchEnded(at(2001));
        } else {
            tapAt(CCPoint(5, 250));
        }
        host.tick();
        EXPECT_FALSE(targets->isVisible());
        EXPECT_EQ(scene->getCommandKind(), 12);
        EXPECT_EQ(at(1000)->getIsActionSetup(), onRival);
        if (onRival) {
            EXPECT_EQ(manager->getCommandKind(), kAttackCommand);
            EXPECT_EQ(chosen().targetPartyIndex, at(2001)->getPartyIndex());
            host.advance(1.f / 60.f);
            EXPECT_EQ(scene->getActingTag(), 1001);
        } else {
            EXPECT_EQ(lastMessage(), "1");
            EXPECT_EQ(scene->getInputState(), 1);
            EXPECT_EQ(scene->getActingTag(), 1000);
            EXPECT_TRUE(button(Scene::kCommand, 0)->isEnabled());
        }
    }
}

TEST_F(PvpBattleInputTest, TheTargetListsEntryNamesTheNthLivingRivalAndItsCloseGoesBackToThePanel)
{
    for (int tag : {0, 1000}) {
        SCOPED_TRACE(tag);
        openInput();
        fall(2000);
        command(0);
        host.tick();
        auto* targets = dynamic_cast<CCBScenePartsCommonWindow*>(scene->member(Scene::kTargetWindow));
        ASSERT_TRUE(targets->isVisible());
        CCNode* entry = CCNode::create();
        entry->setTag(tag);
        sounds.clear();
        TouchInput::began(1, CCPoint(-500, -500));
        targets->pressed(entry);
        TouchInput::ended(1, CCPoint(-500, -500));
        EXPECT_FALSE(targets->isVisible());
        if (tag == 0) {
            EXPECT_EQ(scene->getInputState(), 0);
            EXPECT_EQ(chosen().targetPartyIndex, at(2001)->getPartyIndex()) << "the first living rival";
            EXPECT_EQ(sounds, std::vector<std::string>{"se_00001"});
        } else {
            EXPECT_EQ(scene->getInputState(), 1);
            EXPECT_FALSE(at(1000)->getIsActionSetup());
            EXPECT_TRUE(button(Scene::kCommand, 0)->isEnabled());
            EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
        }
    }
}

TEST_F(PvpBattleInputTest, ARevivalTakesOnlyAFallenIconAndTheNextMemberFollowsAFrameLater)
{
    for (int tapped : {2, 1}) {
        SCOPED_TRACE(tapped);
        openInput();
        fall(1001);
        useSkill(2);
        EXPECT_EQ(scene->getCommandKind(), 2);
        fingerOn(icon(tapped), 0.f);
        const bool fallen = tapped == 1;
        EXPECT_EQ(scene->getInputState(), fallen ? 0 : 1);
        EXPECT_EQ(at(1000)->getIsActionSetup(), fallen);
        if (fallen) {
            EXPECT_EQ(manager->getCommandKind(), kSkillCommand);
            EXPECT_EQ(chosen().targetPartyIndex, at(1001)->getPartyIndex());
            EXPECT_EQ(chosen().skillSlot, 2);
            host.tick();
            host.advance(1.f / 60.f);
            EXPECT_EQ(scene->getInputState(), 1);
            EXPECT_EQ(scene->getActingTag(), 1002) << "the fallen member is skipped";
        }
    }
}

TEST_F(PvpBattleInputTest, ASkillOnAllRivalsIsAimedAtTheFirstMemberAtOnceOrConfirmedOnTheFirstRival)
{
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag3 = confirm;
        openInput();
        useSkill(1);
        CCNode* allCheck = scene->member(Scene::kAllCheckWin);
        EXPECT_EQ(allCheck->isVisible(), confirm);
        if (confirm) {
            EXPECT_EQ(scene->getCommandKind(), 6);
            EXPECT_EQ(scene->getInputState(), 1);
            host.tick();
            EXPECT_TRUE(allCheck->isVisible()) << "the field tap check waits for the window";
            EXPECT_EQ(labelText(Scene::kAllCheckWinSkillName), "[Storm]");
            EXPECT_EQ(labelText(Scene::kDescriptionTextWF), "Storm MP 2: ");
            press(dynamic_cast<CCControlButton*>(allCheck->getChildren()->objectAtIndex(2)));
        }
        EXPECT_FALSE(allCheck->isVisible());
        EXPECT_TRUE(at(1000)->getIsActionSetup());
        EXPECT_EQ(manager->getCommandKind(), kSkillCommand);
        const BattleCharacter* target = at(confirm ? 2000 : 1000);
        EXPECT_EQ(chosen().targetPartyIndex, target->getPartyIndex());
        EXPECT_EQ(chosen().targetAttackerSide, !confirm);
    }
}

TEST_F(PvpBattleInputTest, DraggingTheActorsIconMoreThanFivePointsDownDefends)
{
    for (float drop : {5.f, 6.f}) {
        SCOPED_TRACE(drop);
        openInput();
        CCNode* thumbnail = scene->member(Scene::kThumbnail);
        const float rest = scene->getThumbnailRestY();
        const CCPoint start = centreOf(icon(0));
        const CCPoint end = thumbnail->convertToWorldSpace(CCPoint(icon(0)->getPositionX(), rest - drop));
        TouchInput::began(1, start);
        EXPECT_TRUE(scene->isDragging());
        TouchInput::moved(1, thumbnail->convertToWorldSpace(CCPoint(icon(0)->getPositionX(), rest - 30.f)));
        EXPECT_FLOAT_EQ(icon(0)->getPositionY(), rest - 5.f) << "held 5 points below at most";
        TouchInput::ended(1, end);
        const bool defends = drop > 5.f;
        EXPECT_EQ(scene->getInputState(), defends ? 0 : 1);
        EXPECT_EQ(manager->getCommandKind(), defends ? kDefenseCommand : -1);
        EXPECT_EQ(dynamic_cast<CCSpriteQuestIcon*>(icon(0))->isSelected(), !defends);
    }
}

TEST_F(PvpBattleInputTest, UnusableSkillsAreRefusedSilentlyOrWithTheirMessage)
{
    enum Rule { kUsed, kNoMpSpecial, kSealed, kShortMp };
    const struct {
        Rule rule;
        int slot;
        const char* message;  // "" for none
    } cases[] = {{kUsed, 0, ""}, {kNoMpSpecial, 3, ""}, {kSealed, 0, "36"}, {kShortMp, 0, "35"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        openInput();
        BattleCharacter* actor = at(1000);
        savemonsterdata record = actor->getParam();
        if (c.rule == kUsed) {
            actor->setUsedSkillList({kBolt});
        } else if (c.rule == kSealed) {
            ASSERT_TRUE(manager->addCondition(actor, kSeal, 1));
        } else {
            record.now_mp = c.rule == kShortMp ? 3 : 0;
            actor->setParam(record);
        }
        const size_t logged = manager->getBattleLog().size();
        const std::string before = lastMessage();
        useSkill(c.slot);
        EXPECT_EQ(lastMessage(), *c.message ? c.message : before);
        if (!*c.message) {
            EXPECT_EQ(manager->getBattleLog().size(), logged) << "silently";
        }
        EXPECT_EQ(scene->getCommandKind(), 12);
        EXPECT_EQ(scene->getInputState(), 1);
        EXPECT_FALSE(actor->getIsActionSetup());
    }
}

TEST_F(PvpBattleInputTest, SkillWindowCellsAreTheButtonWidenedByTwoAndAsHighAsIt)
{
    const struct {
        Scene::Member panel;
        int tag;
        Scene::Member window;
        float width, height;
    } cases[] = {{Scene::kCommand, 3, Scene::kSkillWindow, 67.f, 53.f},
                 {Scene::kCommandF, 103, Scene::kSkillWindowF, 64.f, 48.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        openInput();
        press(button(c.panel, c.tag));
        auto* window = dynamic_cast<CCBScenePartsCommonWindow*>(scene->member(c.window));
        ASSERT_TRUE(window->isVisible());
        std::vector<CCNode*> entries;
        forEach(window, [&](CCNode* n) {
            if (dynamic_cast<CCSpriteButtonSkill*>(n)) {
                entries.push_back(n);
            }
        });
        ASSERT_GE(entries.size(), 2u);
        const float top = entries[0]->getParent()->getContentSize().height;
        EXPECT_EQ(entries[0]->getPositionY(), top - static_cast<int>(c.height / 2));
        EXPECT_EQ(entries[1]->getPositionX() - entries[0]->getPositionX(), c.width);
    }
}

TEST_F(PvpBattleInputTest, TheTacticsListOpensTheBarWhoseCloseKeepsTheTacticAndClosesBackToInput)
{
    openInput();
    at(1002)->setPersonalAI(2);
    command(5);
    host.tick();
    auto* list = dynamic_cast<CCBScenePartsPvpTargetListWindow*>(scene->member(Scene::kPvpTargetWindow));
    ASSERT_TRUE(list->isVisible());
    TouchInput::began(1, CCPoint(-500, -500));
    list->eventTouchEnd(list->getIconRoot()->getChildByTag(at(1002)->getPartyIndex()), nullptr);
    TouchInput::ended(1, CCPoint(-500, -500));
    auto* bar = dynamic_cast<CCBScenePartsPvpBattleTacticsChange*>(scene->member(Scene::kTacticsChangeWindow));
    ASSERT_TRUE(bar->isVisible());
    EXPECT_FALSE(list->isVisible());
    sounds.clear();
    auto* close = dynamic_cast<CCControlButton*>(bar->getButtons()->getChildByTag(5));
    close->setEnabled(true);
    press(close);
    EXPECT_EQ(at(1002)->getPersonalAI(), 2);
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(bar->isVisible());

    // Its close with members still to choose gives the command panel back.
    closeList(list);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(scene->isInputConfirmShown());
    EXPECT_EQ(scene->getInputState(), 1);
    EXPECT_TRUE(button(Scene::kCommand, 0)->isEnabled());
}

TEST_F(PvpBattleInputTest, TheConfirmationComesBackAfterThePartyListAndItsNoNeedsSomeoneWhoCanAct)
{
    openInput();
    command(2);  // every member by the AI
    for (int i = 0; i < 10 && !scene->isInputConfirmShown(); ++i) {
        host.advance(0.1f);
    }
    ASSERT_TRUE(scene->isInputConfirmShown());
    auto* no = dynamic_cast<CCControlButton*>(scene->member(Scene::kInputConfirmNo));
    EXPECT_TRUE(no->isEnabled());

    command(5);
    host.tick();
    auto* list = dynamic_cast<CCBScenePartsPvpTargetListWindow*>(scene->member(Scene::kPvpTargetWindow));
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(scene->isInputConfirmShown());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(manager->addCondition(at(1000 + i), kSleep, 1));
    }
    closeList(list);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(scene->isInputConfirmShown());
    EXPECT_FALSE(no->isEnabled()) << "nobody can act";

    press(dynamic_cast<CCControlButton*>(scene->member(Scene::kInputConfirmYes)));
    EXPECT_FALSE(scene->isInputConfirmShown());
    EXPECT_EQ(scene->getInputState(), 0);
    EXPECT_FALSE(scene->member(Scene::kInputConfirmWindow)->getParent()->isVisible());
}

TEST_F(PvpBattleInputTest, TheConfirmationsNoGoesBackToTheLastMember)
{
    openInput();
    defendAll();
    ASSERT_TRUE(scene->isInputConfirmShown());
    press(dynamic_cast<CCControlButton*>(scene->member(Scene::kInputConfirmNo)));
    host.advance(1.f / 60.f);
    host.tick();
    EXPECT_FALSE(scene->isInputConfirmShown());
    EXPECT_EQ(scene->getInputState(), 1);
    EXPECT_EQ(scene->getActingTag(), 1004);
    EXPECT_FALSE(at(1004)->getIsActionSetup());
    EXPECT_TRUE(at(1003)->getIsActionSetup());
}


// The target texts of the two battle scenes: the attack's target prompt, a one-rival skill's
// description, and the confirmation of a skill on every rival.
TEST_F(PvpBattleInputTest, EachBattleSceneShowsItsOwnTargetTexts)
{
    writeStrings(baseStrings +
                 "\"CCBSCENEPVPBATTLEREALTIME_91_0\" = \"Choose a target\";\n"
                 "\"CCBSCENEPVPBATTLEREALTIME_99_0\" = \"Use it on every rival?\";\n"
                 "\"CCBSCENEPVPBATTLEMANUAL_84_0\" = \"Pick a rival\";\n"
                 "\"CCBSCENEPVPBATTLEMANUAL_85_0\" = \"Pick an ally\";\n"
                 "\"CCBSCENEPVPBATTLEMANUAL_87_0\" = \"Pick anyone\";\n"
                 "\"CCBSCENEPVPBATTLEMANUAL_89_0\" = \"%s costs %d MP. %s\";\n"
                 "\"CCBSCENEPVPBATTLEMANUAL_91_0\" = \"On the whole party?\";\n"
                 "\"CCBSCENEPVPBATTLEMANUAL_92_0\" = \"On every rival?\";\n"
                 "\"CCBSCENEPVPBATTLEMANUAL_93_0\" = \"On everyone?\";\n"
                 "\"CCBSCENEPVPBATTLEMANUAL_1285_0_135\" = \"<%s>\";\n");
    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag3 = true;
    const struct {
        const char* file;
        const char* chooseRival;
        const char* description;
        const char* allRivals;
        const char* skillName;
    } cases[] = {
        {kSceneFile, "Choose a target", "Bolt MP 4: ", "Use it on every rival?", "[Storm]"},
        {"interface/scene/pvp/CCBScenePvpBattle.ccbi", "Pick a rival", "Bolt costs 4 MP. ", "On every rival?",
         "<Storm>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        openInput(c.file);
        command(0);
        EXPECT_EQ(labelText(Scene::kDescriptionTextYF), c.chooseRival);

        openInput(c.file);
        useSkill(0);
        EXPECT_EQ(labelText(Scene::kDescriptionTextWF), c.description);

        openInput(c.file);
        useSkill(1);
        ASSERT_TRUE(scene->member(Scene::kAllCheckWin)->isVisible());
        EXPECT_EQ(labelText(Scene::kAllCheckWinMessage), c.allRivals);
        EXPECT_EQ(labelText(Scene::kAllCheckWinSkillName), c.skillName);
    }
}


TEST_F(PvpBattleInputTest, WithEveryCommandChosenThePartyListShowsTheChosenCommands)
{
    writeStrings(baseStrings + "\"CCBSCENEPVPBATTLEREALTIME_104_0\" = \"Choose a member's tactic\";\n"
                               "\"CCBSCENEPVPBATTLEREALTIME_105_0\" = \"Chosen commands\";\n");
    openInput();
    auto* list = dynamic_cast<CCBScenePartsPvpTargetListWindow*>(scene->member(Scene::kPvpTargetWindow));
    ASSERT_NE(list, nullptr);
    command(5);
    host.tick();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->getString(), "Choose a member's tactic");
    closeList(list);
    defendAll();
    ASSERT_TRUE(scene->isInputConfirmShown());
    command(5);
    host.tick();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->getString(), "Chosen commands");
    auto* icon = dynamic_cast<CCSpriteQuestIcon*>(list->getIconRoot()->getChildByTag(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getFlame(), kIconFlameDefence) << "framed by the chosen command";
    closeList(list);
    EXPECT_TRUE(scene->isInputConfirmShown());
}

} // namespace
} // namespace ccb_test
