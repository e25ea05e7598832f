// The manual PvP battle scene from the sample pack on ticked time: its build, speed, the two
// records of a committed command, and the end (finish request, check log, staging, leaving).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/battle/BattleTest.h"
#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/PvpBattleSceneTest.h"
#include "battle/PvpBattleManualManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleManual.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsPvpBattleTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpTargetListWindow.h"
#include "engine/core/CCTouchInput.h"
#include "map/PlayingDungeonManager.h"
#include "sprite/CCSpriteButtonSkill.h"

namespace ccb_test {
namespace {

using Manual = CCBScenePvpBattleManual;
using engine::FakeHttpAnswer;

const char* const kManualFile = "interface/scene/pvp/CCBScenePvpBattle.ccbi";
const char* const kFinish = "pvp/battle/finishBattle";
const char* const kCSLog = "pvp/battle/write_pvp_cs_log";

class PvpBattleManualTest : public PvpBattleSceneTest {
protected:
    PvpBattleManualTest()
    {
        writeStrings("\"CCBSCENEPVPBATTLEREALTIME_107_1\" = \"%d rounds\";\n"
                     "\"CCBSCENEPVPBATTLEREALTIME_733_0_135\" = \"x%.1f\";\n"
                     "\"CCBSCENEPVPBATTLEMANUAL_5568_0\" = \"Finish failed\";\n"
                     "\"CCBSCENEPVPBATTLEMANUAL_6114_00_135\" = \"Error\";\n");
        http->answer(kFinish, FakeHttpAnswer::respond("{\"result_code\": 1}"));
        http->answer(kCSLog, FakeHttpAnswer::respond("{\"result_code\": 1}"));
    }

    Manual* openManual()
    {
        CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath(kManualFile, nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        manual = running && running->getChildrenCount() > 0
                     ? dynamic_cast<Manual*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                     : nullptr;
        scene = manual;
        return manual;
    }
    // The scene with the first own member's command asked.
    void openInput()
    {
        ASSERT_NE(openManual(), nullptr);
        for (int i = 0; i < 60 && manual->getInputState() != 1; ++i) {
            host.advance(0.1f);
        }
        ASSERT_EQ(manual->getInputState(), 1);
    }
    CCControlButton* button(Scene::Member panel, int tag) const
    {
        return dynamic_cast<CCControlButton*>(manual->member(panel)->getChildByTag(tag));
    }
    void press(CCControlButton* b)
    {
        TouchInput::began(1, CCPoint(-500, -500));
        b->sendActionsForControlEvents(CCControlEventTouchDown);
        b->sendActionsForControlEvents(CCControlEventTouchUpInside);
        TouchInput::ended(1, CCPoint(-500, -500));
        host.tick();
    }
    void tapAt(const CCPoint& at)
    {
        TouchInput::began(1, at);
        TouchInput::ended(1, at);
        host.tick();
    }
    std::string sentBody(const char* path)
    {
        const engine::FakeHttpSent* sent = http.fake().lastSent(path);
        return sent ? sent->body : "";
    }
    int sentCount(const char* path)
    {
        int n = 0;
        for (const engine::FakeHttpSent& s : http.fake().sent()) {
            n += engine::FakeHttpTransport::pathMatches(s.url, path) ? 1 : 0;
        }
        return n;
    }
    // Ticks until the staging is over (jingle and effects), at most a few seconds.
    void runStaging()
    {
        for (int i = 0; i < 80 && !(manual->getJingleState() == 2 && manual->isEffectsDone()); ++i) {
            host.advance(0.1f);
        }
    }

    Manual* manual = nullptr;
};

TEST_F(PvpBattleManualTest, EntryPutsTheManualManagerInTheSlotOnceAndStartsAfterASecond)
{
    ASSERT_NE(openManual(), nullptr);
    PvpBattleManualManager* manager = PvpBattleManualManager::sharedInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manual->isRealTime());
    EXPECT_EQ(labelText(Scene::kTextTurnCount), "");
    EXPECT_EQ(manual->getInputState(), 0);
    const unsigned int children = manual->getChildrenCount();
    manual->onEnter();  // back from a pushed scene
    EXPECT_EQ(manual->getChildrenCount(), children);
    EXPECT_EQ(PvpBattleManualManager::sharedInstance(), manager);
    host.advance(0.9f);
    EXPECT_EQ(manager->getTurnNo(), 0);
    for (int i = 0; i < 60 && manual->getInputState() != 1; ++i) {
        host.advance(0.1f);
    }
    EXPECT_EQ(manual->getInputState(), 1);
    EXPECT_EQ(labelText(Scene::kTextTurnCount), "10 rounds");
}

TEST_F(PvpBattleManualTest, ARivalPartyWithNoFilledSlotStillStarts)
{
    setRivals({});
    ASSERT_NE(openManual(), nullptr);
    EXPECT_TRUE(rivalOrder().empty());
    host.advance(1.5f);  // the scheduled start runs over an empty rival side without harm
    EXPECT_NE(PvpBattleManualManager::sharedInstance(), nullptr);
}

TEST_F(PvpBattleManualTest, LevelLabelsStandAtThirtyInTheirSlotAndTheKindsMaximumIsYellow)
{
    setup->attackerTeam.members[0] = monster(kSmallMax, 5);
    setup->attackerTeam.members[1] = monster(kKind, 5);
    setup->attackerTeam.members[2] = monster(kKind, 12);
    ASSERT_NE(openManual(), nullptr);
    std::vector<std::string> texts;
    std::vector<float> xs;
    std::vector<bool> yellow;
    for (CCLabelBMFont* label : statusChildren<CCLabelBMFont>()) {
        texts.push_back(label->getString());
        xs.push_back(label->getPositionX());
        const ccColor3B c = label->getColor();
        yellow.push_back(c.r == 255 && c.g == 255 && c.b == 0);
    }
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3),
              (std::vector<std::string>{"Lv: 5", "Lv:  5", "Lv:12"}));
    EXPECT_EQ(std::vector<float>(xs.begin(), xs.begin() + 3), (std::vector<float>{30, 90, 150}));
    EXPECT_EQ(std::vector<bool>(yellow.begin(), yellow.begin() + 3), (std::vector<bool>{true, false, false}));
}

TEST_F(PvpBattleManualTest, ShortWindowsLeaveTheWinAndLoseEffectsAndRaiseTheKamiEffectOn480)
{
    const Scene::Member effects[] = {Scene::kEffectWin, Scene::kEffectLose, Scene::kEffectKami};
    auto positions = [&](float design) {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, design, kResolutionShowAll);
        std::vector<float> y;
        if (openManual()) {
            for (Scene::Member m : effects) {
                y.push_back(manual->member(m)->getPositionY());
            }
            y.push_back(manual->member(Scene::kStatus)->getPositionY());
        }
        return y;
    };
    const std::vector<float> tall = positions(568);
    ASSERT_EQ(tall.size(), 4u);
    const struct {
        float design;
        float kamiRise;
    } cases[] = {{480, 50}, {512, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        const std::vector<float> y = positions(c.design);
        ASSERT_EQ(y.size(), 4u);
        EXPECT_FLOAT_EQ(y[0], tall[0]);
        EXPECT_FLOAT_EQ(y[1], tall[1]);
        EXPECT_FLOAT_EQ(y[2], tall[2] + c.kamiRise);
        EXPECT_FLOAT_EQ(y[3], tall[3] - 22.f);
    }
}

TEST_F(PvpBattleManualTest, SpeedCyclesThroughFourScalesAndTheDoubleOptionLeavesTheLabel)
{
    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag2 = true;
    ASSERT_NE(openManual(), nullptr);
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    EXPECT_FLOAT_EQ(scheduler->getTimeScale(), 2.0f);
    EXPECT_EQ(manual->getSpeedIndex(), 0);
    const std::string before = labelText(Scene::kTxtSpeed);
    const float expected[] = {2.f, 4.f, 8.f, 1.f};
    for (float speed : expected) {
        manual->pressedSpeed(nullptr, 0);
        EXPECT_FLOAT_EQ(scheduler->getTimeScale(), speed);
        EXPECT_FLOAT_EQ(window()->m_fSpeed, speed);
    }
    EXPECT_EQ(manual->getSpeedIndex(), 0);
    EXPECT_EQ(labelText(Scene::kTxtSpeed), "x1.0");
    EXPECT_NE(before, "x1.0");
}

TEST_F(PvpBattleManualTest, TheOptionWindowOpensOverTheMenuAndItsCloseAppliesTheDoubleSpeedOption)
{
    openInput();
    manual->pressedMenu(nullptr, 0);
    EXPECT_EQ(manual->getInputState(), 11);
    manual->pressedMenuOption(nullptr, 0);
    ASSERT_NE(manual->getOptionNode(), nullptr);
    CCNode* menu = manual->member(Scene::kMenuWindow);
    EXPECT_FALSE(menu->getParent() != manual && menu->getParent()->isVisible());
    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag2 = true;
    manual->pressedOptionClose(nullptr, 0);
    EXPECT_EQ(manual->getOptionNode(), nullptr);
    EXPECT_EQ(manual->member(Scene::kOptionNode)->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getScheduler()->getTimeScale(), 2.0f);
    manual->pressedMenuClose(nullptr, 0);
    EXPECT_EQ(manual->getInputState(), 1);
}

TEST_F(PvpBattleManualTest, AnAttackOnATappedRivalWritesBothRecordsThenCommits)
{
    openInput();
    PvpBattleManualManager* manager = PvpBattleManualManager::sharedInstance();
    const int actorTag = manual->getActingTag();
    BattleCharacter* actor = at(actorTag);
    ASSERT_NE(actor, nullptr);
    EXPECT_FALSE(button(Scene::kCommand, 4)->isEnabled());  // no items here
    press(button(Scene::kCommand, 0));
    EXPECT_EQ(manual->getCommandKind(), 0);
    BattleCharacter* target = at(2000);
    ASSERT_NE(target, nullptr);
    manual->characterTouchEnded(target);
    EXPECT_EQ(manual->getInputState(), 0);
    EXPECT_EQ(manual->getCommandKind(), 12);
    const pvpcslog::pvpcslog& entry = PvpCSLogManager::getInstance()->getCSLog();
    EXPECT_EQ(entry.actionType, 1);
    EXPECT_EQ(entry.actorPartyIndex, actor->getPartyIndex());
    EXPECT_TRUE(entry.actorAttackerSide);
    EXPECT_EQ(entry.tactic, actor->getPersonalAI());
    // The manager's action record names the actor, the action and its target.
    const pvpactionlog::pvpcharacteractioninfo& record =
        PvpActionInfoManager::getInstance()->getPartyActionInfo().members[actor->getPartyIndex()];
    EXPECT_EQ(record.actorPartyIndex, actor->getPartyIndex());
    EXPECT_EQ(record.actionType, 1);
    EXPECT_TRUE(record.manual);
    EXPECT_EQ(record.targetPartyIndex, target->getPartyIndex());
    // The battle goes on: the next own member is asked, or the round plays.
    for (int i = 0; i < 100 && manual->getInputState() != 1; ++i) {
        host.advance(0.1f);
    }
    EXPECT_TRUE(manual->getActingTag() != actorTag || manager->getTurnNo() > 1);
}

// Bolt aims at one rival, Storm at all of them.
class PvpBattleManualInputTest : public PvpBattleManualTest {
protected:
    static constexpr int kBolt = 10100001;
    static constexpr int kStorm = 10200001;
    static constexpr int kRaise = 10400001;  // one fallen ally

    PvpBattleManualInputTest()
    {
        loadMaster("{\"character\": {\"monster_data\": {\"100000001\": {\"name\": \"Ember\", \"max_level\": 50}},"
                   " \"power_up_data\": {}, \"skill_data\": {" +
                   testing_support::skillRow(kBolt, "Bolt", 4, 10, 10, 0) + ", " +
                   testing_support::skillRow(kStorm, "Storm", 2, 10, 10, 0) + ", " +
                   raiseRow() +
                   "}, \"skill_message_data\": {}, \"condition_data\": {}, \"condition_message_data\": {}}}");
        for (int i = 0; i < 5; ++i) {
            setup->attackerTeam.members[i].skill[0] = kBolt;
            setup->attackerTeam.members[i].skill[1] = kStorm;
            setup->attackerTeam.members[i].skill[2] = kRaise;
        }
    }
    static std::string raiseRow()
    {
        std::string row = testing_support::skillRow(kRaise, "Raise", 2, 10, 10, 0);
        return row.insert(row.size() - 1, ", \"process_id_1\": 4");
    }
    // The skill of the slot from the first panel's list, or from the second panel's.
    void useSkill(int slot, bool second = false)
    {
        press(second ? button(Scene::kCommandF, 103) : button(Scene::kCommand, 3));
        auto* window = dynamic_cast<CCBScenePartsCommonWindow*>(
            manual->member(second ? Scene::kSkillWindowF : Scene::kSkillWindow));
        ASSERT_TRUE(window->isVisible());
        CCSpriteButtonSkill* entry = nullptr;
        std::vector<CCNode*> nodes{window};
        while (!nodes.empty()) {
            CCNode* n = nodes.back();
            nodes.pop_back();
            auto* e = dynamic_cast<CCSpriteButtonSkill*>(n);
            if (e && reinterpret_cast<intptr_t>(e->getUserData()) == slot) {
                entry = e;
            }
            for (unsigned int i = 0; i < n->getChildrenCount(); ++i) {
                nodes.push_back(static_cast<CCNode*>(n->getChildren()->objectAtIndex(i)));
            }
        }
        ASSERT_NE(entry, nullptr);
        TouchInput::began(1, CCPoint(-500, -500));
        window->pressed(entry);
        TouchInput::ended(1, CCPoint(-500, -500));
    }
    const pvpactionlog::pvpcharacteractioninfo& recordOf(int tag) const
    {
        return PvpActionInfoManager::getInstance()->getPartyActionInfo().members[at(tag)->getPartyIndex()];
    }
    CCNode* icon(int slot) const { return manual->member(Scene::kThumbnail)->getChildByTag(slot); }
};

TEST_F(PvpBattleManualInputTest, AnAttackRollsTheGoldToItsMarkAndClosingItsListPromptsAgain)
{
    openInput();
    press(button(Scene::kCommand, 0));
    EXPECT_EQ(manual->getGoldCounter().getTargetValue(), 20000);
    host.tick();
    auto* targets = dynamic_cast<CCBScenePartsCommonWindow*>(manual->member(Scene::kTargetWindow));
    ASSERT_TRUE(targets->isVisible());
    CCNode* close = CCNode::create();
    close->setTag(1000);
    const size_t logged = BattleManager::sharedBattleManager()->getBattleLog().size();
    TouchInput::began(1, CCPoint(-500, -500));
    targets->pressed(close);
    TouchInput::ended(1, CCPoint(-500, -500));
    const std::vector<std::string>& log = BattleManager::sharedBattleManager()->getBattleLog();
    ASSERT_GT(log.size(), logged);
    EXPECT_EQ(log.back().substr(0, 2), "1 ");
    EXPECT_EQ(manual->getInputState(), 1);
}

TEST_F(PvpBattleManualInputTest, ASkillOnAllRivalsWaitsForItsConfirmationAndATappedRivalIsItsTarget)
{
    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag3 = true;
    enum { kTapRival, kYes } ways[] = {kTapRival, kYes};
    for (auto way : ways) {
        SCOPED_TRACE(way);
        openInput();
        const int actorTag = manual->getActingTag();
        useSkill(1);
        ASSERT_EQ(manual->getCommandKind(), 6);
        fingerOn(icon(1), 0.f);
        EXPECT_EQ(manual->getCommandKind(), 6) << "a party icon leaves the confirmation waiting";
        EXPECT_TRUE(manual->member(Scene::kAllCheckWin)->isVisible());
        if (way == kTapRival) {
            manual->characterTouchEnded(at(2001));
        } else {
            CCNode* allCheck = manual->member(Scene::kAllCheckWin);
            press(dynamic_cast<CCControlButton*>(allCheck->getChildren()->objectAtIndex(2)));
        }
        EXPECT_EQ(manual->getInputState(), 0);
        const pvpactionlog::pvpcharacteractioninfo& record = recordOf(actorTag);
        EXPECT_EQ(record.actionType, 3);
        const BattleCharacter* target = at(way == kTapRival ? 2001 : 1000);
        EXPECT_EQ(record.targetPartyIndex, target->getPartyIndex());
        EXPECT_EQ(record.targetAttackerSide, way == kYes);
    }
}

TEST_F(PvpBattleManualInputTest, TheActingMembersIconOpensTheSecondPanel)
{
    openInput();
    const int slot = manual->getActingTag() - 1000;
    fingerOn(icon(slot), 0.f);
    host.tick();
    EXPECT_TRUE(manual->member(Scene::kCommandF)->isVisible());
    EXPECT_FALSE(manual->member(Scene::kMessageWindow)->isVisible());
    EXPECT_TRUE(button(Scene::kCommandF, 103)->isEnabled()) << "its skill button follows the skill rule";
    EXPECT_FALSE(button(Scene::kCommand, 0)->isEnabled());
    EXPECT_EQ(manual->getInputState(), 1);
    press(button(Scene::kCommandF, 100));
    EXPECT_FALSE(manual->member(Scene::kCommandF)->isVisible());
    EXPECT_EQ(manual->getCommandKind(), 0);
}

TEST_F(PvpBattleManualInputTest, AReviveFromTheSecondPanelStillListsTheFallen)
{
    openInput();
    const int actor = manual->getActingTag();
    const int fallenTag = actor == 1001 ? 1002 : 1001;
    savemonsterdata record = at(fallenTag)->getParam();
    record.now_hp = 0;
    at(fallenTag)->setParam(record);
    fingerOn(icon(actor - 1000), 0.f);
    host.tick();
    ASSERT_TRUE(manual->member(Scene::kCommandF)->isVisible());
    useSkill(2, true);
    EXPECT_EQ(manual->getCommandKind(), 2);
    host.tick();
    EXPECT_TRUE(manual->member(Scene::kTargetWindow)->isVisible());
}

TEST_F(PvpBattleManualTest, TacticsButtonWorksInAnyInputStateAndTacticsOnHandsThePartyToTheAI)
{
    openInput();
    press(button(Scene::kCommand, 2));
    EXPECT_EQ(manual->getInputState(), 0);
    EXPECT_FALSE(manual->member(Scene::kTacticsChangeLabel)->isVisible());
    EXPECT_TRUE(manual->member(Scene::kTacticsOff)->isVisible());
    // Input state 0 now: button 5 still turns the tactics off.
    press(button(Scene::kCommand, 5));
    EXPECT_TRUE(manual->member(Scene::kTacticsChangeLabel)->isVisible());
    EXPECT_FALSE(manual->member(Scene::kTacticsOff)->isVisible());
}

TEST_F(PvpBattleManualTest, AMembersTacticChangesThroughTheListAndTheBarAndReachesItsCheckRecord)
{
    writeStrings("\"CCBSCENEPVPBATTLEMANUAL_96_0\" = \"Whose tactic?\";\n");
    openInput();
    BattleCharacter* actor = at(manual->getActingTag());
    ASSERT_NE(actor, nullptr);
    actor->setPersonalAI(1);
    auto* list = dynamic_cast<CCBScenePartsPvpTargetListWindow*>(manual->member(Scene::kPvpTargetWindow));
    auto* bar = dynamic_cast<CCBScenePartsPvpBattleTacticsChange*>(manual->member(Scene::kTacticsChangeWindow));
    ASSERT_TRUE(list && bar);

    press(button(Scene::kCommand, 5));
    host.tick();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->getString(), "Whose tactic?");
    CCNode* icon = list->getIconRoot()->getChildByTag(actor->getPartyIndex());
    ASSERT_NE(icon, nullptr);
    tapAt(icon->convertToWorldSpace(CCPoint(icon->getContentSize().width / 2, icon->getContentSize().height / 2)));
    ASSERT_TRUE(bar->isVisible()) << "the tapped icon opens the bar";
    EXPECT_FALSE(list->isVisible());
    auto* nomago = dynamic_cast<CCControlButton*>(bar->getButtons()->getChildByTag(3));
    EXPECT_EQ(dynamic_cast<CCRGBAProtocol*>(bar->getButtons()->getChildByTag(1001))->getColor().b, 0)
        << "the member's own tactic is selected";
    tapAt(nomago->convertToWorldSpace(CCPoint(nomago->getContentSize().width / 2, nomago->getContentSize().height / 2)));
    EXPECT_EQ(actor->getPersonalAI(), 3);
    EXPECT_FALSE(bar->isVisible());
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(dynamic_cast<CCSpriteQuestIcon*>(icon)->getFlame(), 7);

    // Closing the list gives the command back; the attack then records the new tactic.
    press(dynamic_cast<CCControlButton*>(list->getChildByTag(1000)));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(manual->getInputState(), 1);
    ASSERT_TRUE(button(Scene::kCommand, 0)->isEnabled());
    press(button(Scene::kCommand, 0));
    manual->characterTouchEnded(at(2000));
    EXPECT_EQ(PvpCSLogManager::getInstance()->getCSLog().tactic, 3);
}

// Entry builds a fresh manager, so the list starts empty; its filling is the quest map's.
TEST_F(PvpBattleManualTest, TheMenusFellowListIsFilledOnEntryAndTakesNoTouches)
{
    ASSERT_NE(openManual(), nullptr);
    auto* list = manual->getFellowList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItemCount(), 0);
    EXPECT_FALSE(list->isTouchEnabled());
}

TEST_F(PvpBattleManualTest, WinningSendsTheFinishThenEveryRoundsCheckLogThenStagesAndLeaves)
{
    openInput();
    PvpCSLogManager::getInstance()->addRoundCSLogList(1);
    PvpCSLogManager::getInstance()->addRoundCSLogList(2);
    manual->battleWinEvent(false);
    EXPECT_FALSE(manual->member(Scene::kSpeedButton) &&
                 dynamic_cast<CCControl*>(manual->member(Scene::kSpeedButton))->isEnabled());
    EXPECT_EQ(manual->getInputState(), 12);
    EXPECT_EQ(setup->getBattleResult(), 1);
    EXPECT_EQ(sentCount(kFinish), 1);
    EXPECT_EQ(sentCount(kCSLog), 0);
    host.tick(2);
    EXPECT_EQ(sentCount(kCSLog), 1);
    const std::string log = sentBody(kCSLog);
    EXPECT_NE(log.find("rcs_list"), std::string::npos) << log;
    EXPECT_NE(log.find("\"r\":2"), std::string::npos) << log;
    EXPECT_TRUE(PvpCSLogManager::getInstance()->getRoundCSLogList().empty());
    host.tick(2);
    // Taps during the staging do nothing.
    tapAt(CCPoint(160, 240));
    EXPECT_EQ(manual->getInputState(), 12);
    runStaging();
    ASSERT_EQ(manual->getJingleState(), 2);
    ASSERT_TRUE(manual->isEffectsDone());
    tapAt(CCPoint(160, 240));
    EXPECT_EQ(manual->getInputState(), 13);
    EXPECT_EQ(PvpCSLogManager::getInstance(), nullptr);
}

TEST_F(PvpBattleManualTest, TheRoundLimitIsALossWithTheRoundOverFlagAndLosingKeepsSpeed)
{
    openInput();
    manual->battleRoundOverEvent();
    EXPECT_EQ(manual->getInputState(), 8);
    EXPECT_EQ(setup->getBattleResult(), 2);
    EXPECT_TRUE(setup->getIsRoundOver());
    EXPECT_FALSE(manual->member(Scene::kTextTurnCount)->isVisible());
    EXPECT_TRUE(dynamic_cast<CCControl*>(manual->member(Scene::kSpeedButton))->isEnabled());
    EXPECT_NE(sentBody(kFinish).find("1000000000"), std::string::npos) << sentBody(kFinish);
}

TEST_F(PvpBattleManualTest, EscapeDoesNothingWhileARequestIsInFlight)
{
    openInput();
    http->hold(true);
    manual->pressedMenuConfirmYes(nullptr, 0);
    EXPECT_EQ(manual->getInputState(), 8);
    EXPECT_EQ(sentCount(kFinish), 1);
    manual->pressedMenuConfirmYes(nullptr, 0);
    EXPECT_EQ(sentCount(kFinish), 1);
}

TEST_F(PvpBattleManualTest, AFailedFinishOpensTheErrorDialogAndItsOkSendsTheFinishAgain)
{
    openInput();
    http->answerOnce(kFinish, FakeHttpAnswer::failure());
    manual->battleLoseEvent();
    host.tick(2);
    ASSERT_NE(manual->getErrorDialog(), nullptr);
    EXPECT_EQ(itemText(manual->getErrorDialog(), "info_1"), "Finish failed");
    EXPECT_EQ(sentCount(kCSLog), 0);
    settle();
    pressButton(manual->getErrorDialog(), "http_connection_retry_buttion_ok");
    EXPECT_EQ(manual->getErrorDialog(), nullptr);
    EXPECT_EQ(sentCount(kFinish), 2);
    host.tick(2);
    EXPECT_EQ(sentCount(kCSLog), 1);
}

TEST(PvpBattleManualNext, TheNextSceneFollowsTheBattleKind)
{
    struct Case {
        int kind;
        const char* path;
    };
    for (const Case& c : {Case{1, "pvp/CCBScenePvpTrialMenu.ccbi"}, Case{5, "pvp/CCBScenePvpDailyBattleMenu.ccbi"},
                          Case{7, "pvp/CCBScenePvpDailyBattleMenu.ccbi"}, Case{3, "pvp/CCBScenePvpFreeBattleMenu.ccbi"},
                          Case{6, "pvp/CCBScenePvpRankLeagueBattleResult.ccbi"}}) {
        EXPECT_STREQ(CCBScenePvpBattleManual::nextScenePath(c.kind), c.path) << c.kind;
    }
}

} // namespace
} // namespace ccb_test
