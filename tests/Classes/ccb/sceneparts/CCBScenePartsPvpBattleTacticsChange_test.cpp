// The PvP tactics bar and member window, read from the sample pack: the selected tactic, the
// multi-touch guard, presses that span a turn, the icons' places, masks and frames by tactic or
// chosen command, and taps only while enabled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpBattleTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpTargetListWindow.h"
#include "engine/engine.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

// A battle whose turn number the test sets.
class TurnBattle : public BattleManager {
public:
    static TurnBattle* install()
    {
        BattleManager::deleteBattleManager();
        fillPvpSlot<TurnBattle>();
        return static_cast<TurnBattle*>(sharedBattleManager());
    }
    void setTurn(int turn) { m_turnNo = turn; }
};

// Records what the parts report.
class Owner : public CCObject {
public:
    void picked(CCNode* node) { tags.push_back(node ? node->getTag() : -1); }
    std::vector<int> tags;
};

class PvpBattlePartsTest : public WidgetTest {
protected:
    PvpBattlePartsTest()
    {
        const std::string pack = testing_support::packDir();
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), pack + "/Published-iOS-EN/", pack + "/"});
        battle = TurnBattle::install();
        battle->setTurn(3);
    }
    ~PvpBattlePartsTest() override
    {
        BattleManager::deleteBattleManager();
        BattleManager::s_IsPvpBattle = false;
        PvpSetupManager::deleteInstance();
        PvpActionInfoManager::deleteInstance();
    }
    template <class T>
    T* readPart(const char* name)
    {
        const std::string path = std::string("interface/sceneparts/pvp/") + name + ".ccbi";
        T* part = dynamic_cast<T*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path.c_str()));
        if (part) {
            scene->addChild(part);
            part->setVisible(true);
        }
        return part;
    }
    CCBScenePartsPvpBattleTacticsChange* readBar()
    {
        auto* bar = readPart<CCBScenePartsPvpBattleTacticsChange>("CCBScenePartsPvpBattleTacticsChange");
        if (bar) {
            bar->setCallback(&owner, callfuncN_selector(Owner::picked));
        }
        return bar;
    }
    static CCControlButton* button(CCBScenePartsPvpBattleTacticsChange* bar, int tag)
    {
        return dynamic_cast<CCControlButton*>(bar->getButtons()->getChildByTag(tag));
    }
    static ccColor3B labelColour(CCBScenePartsPvpBattleTacticsChange* bar, int tag)
    {
        return dynamic_cast<CCRGBAProtocol*>(bar->getButtons()->getChildByTag(1000 + tag))->getColor();
    }
    // Down in the current turn, then the action in the turn given.
    void press(CCBScenePartsPvpBattleTacticsChange* bar, int tag, int releaseTurn)
    {
        button(bar, tag)->sendActionsForControlEvents(CCControlEventTouchDown);
        battle->setTurn(releaseTurn);
        button(bar, tag)->sendActionsForControlEvents(CCControlEventTouchUpInside);
    }
    BattleCharacter* member(int index, int hp, int tactic)
    {
        BattleCharacter* c = BattleCharacter::create();
        savemonsterdata record;
        record.init();
        record.serialid = 100000001;
        record.max_hp = 100;
        record.now_hp = hp;
        c->setPartyIndex(index);
        c->initializePvp(record, true, tactic, 0, false);
        scene->addChild(c);
        return c;
    }
    static CCSpriteQuestIcon* icon(CCBScenePartsPvpTargetListWindow* window, int tag)
    {
        return dynamic_cast<CCSpriteQuestIcon*>(window->getIconRoot()->getChildByTag(tag));
    }

    TurnBattle* battle = nullptr;
    Owner owner;
};

TEST_F(PvpBattlePartsTest, TheSelectedTacticStaysYellowAndEveryButtonComesBackAfterTheTouch)
{
    CCBScenePartsPvpBattleTacticsChange* bar = readBar();
    ASSERT_NE(bar, nullptr);
    bar->setEnabled(true);
    bar->setSelectedButton(2);
    EXPECT_FALSE(button(bar, 2)->isEnabled());
    EXPECT_TRUE(button(bar, 1)->isEnabled());
    EXPECT_EQ(labelColour(bar, 2).b, 0) << "yellow";
    EXPECT_EQ(labelColour(bar, 1).b, 255);

    EXPECT_TRUE(bar->ccTouchBegan(nullptr, nullptr));
    bar->ccTouchEnded(nullptr, nullptr);
    for (int tag : {0, 1, 2, 3, 5}) {
        EXPECT_TRUE(button(bar, tag)->isEnabled()) << tag;
    }
    EXPECT_EQ(labelColour(bar, 2).b, 0) << "the label stays yellow";

    bar->setHeaderText("Nicky");
    CCArray* children = bar->getChildren();
    bool shown = false;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* label = dynamic_cast<CCLabelBMFont*>(children->objectAtIndex(i));
        shown = shown || (label && std::string(label->getString()) == "Nicky");
    }
    EXPECT_TRUE(shown);
}

TEST_F(PvpBattlePartsTest, ASecondFingerDisablesEveryButtonAndIsNotClaimed)
{
    CCBScenePartsPvpBattleTacticsChange* bar = readBar();
    ASSERT_NE(bar, nullptr);
    bar->setEnabled(true);
    EXPECT_TRUE(bar->ccTouchBegan(nullptr, nullptr));
    EXPECT_FALSE(bar->ccTouchBegan(nullptr, nullptr));
    EXPECT_TRUE(bar->isBusy());
    for (int tag : {0, 1, 2, 3, 5}) {
        EXPECT_FALSE(button(bar, tag)->isEnabled()) << tag;
    }
    bar->ccTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(bar->isBusy());
    EXPECT_TRUE(button(bar, 0)->isEnabled());
    // Shown again, the bar forgets a touch left in progress.
    EXPECT_TRUE(bar->ccTouchBegan(nullptr, nullptr));
    bar->setVisible(true);
    EXPECT_FALSE(bar->isTouching());
}

TEST_F(PvpBattlePartsTest, APressIsReportedOnlyWithinOneTurnBeforeThePartyHasChosen)
{
    CCBScenePartsPvpBattleTacticsChange* bar = readBar();
    ASSERT_NE(bar, nullptr);
    bar->setEnabled(true);
    press(bar, 1, 3);
    EXPECT_EQ(owner.tags, std::vector<int>{1});
    press(bar, 2, 4);  // down in turn 3, released in turn 4
    EXPECT_EQ(owner.tags, std::vector<int>{1});
    battle->setIsCompletePartyActionSelect(true);
    press(bar, 0, 4);
    EXPECT_EQ(owner.tags, std::vector<int>{1});
    battle->setIsCompletePartyActionSelect(false);
    press(bar, 5, 4);
    EXPECT_EQ(owner.tags, (std::vector<int>{1, 5}));
}

TEST_F(PvpBattlePartsTest, TacticChoiceMasksTheFallenAndFramesTheOthersByTactic)
{
    auto* window = readPart<CCBScenePartsPvpTargetListWindow>("CCBScenePartsPvpTargetListWindow");
    ASSERT_NE(window, nullptr);
    CCArray* party = CCArray::create();
    const int tactics[] = {0, 1, 2, 3, 1};
    for (int i = 0; i < 5; ++i) {
        party->addObject(member(i, i == 4 ? 0 : 50, tactics[i]));
    }
    window->addList(party, kTargetWindowTactics);
    EXPECT_EQ(window->getCount(), 5);
    const int frames[] = {5, 8, 6, 7};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(icon(window, i)->getFlame(), frames[i]) << i;
        EXPECT_FALSE(icon(window, i)->isMasked());
        EXPECT_EQ(icon(window, i)->getUserObject(), party->objectAtIndex(static_cast<unsigned>(i)));
    }
    EXPECT_TRUE(icon(window, 4)->isMasked());
    EXPECT_FLOAT_EQ(icon(window, 0)->getPositionX(), -120.f);
    EXPECT_FLOAT_EQ(icon(window, 4)->getPositionX(), 120.f);

    // Untappable and disabled taps change nothing; an enabled tap is reported and remembered.
    window->setCallback(&owner, callfuncN_selector(Owner::picked));
    window->eventTouchEnd(icon(window, 2), nullptr);
    EXPECT_TRUE(owner.tags.empty());
    EXPECT_EQ(window->getSelectedTag(), 0);
    window->setPersonalAIFlame(kIconFlameTactic3);
    EXPECT_EQ(icon(window, 0)->getFlame(), 7) << "no tap yet: the icon tagged 0";
    window->setEnabled(true);
    window->eventTouchEnd(icon(window, 2), nullptr);
    EXPECT_EQ(owner.tags, std::vector<int>{2});
    window->setPersonalAIFlame(kIconFlameTactic1);
    EXPECT_EQ(icon(window, 2)->getFlame(), 8);
}

TEST_F(PvpBattlePartsTest, CommandCheckFramesAManualMemberByItsRecordedAction)
{
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    setup->setIsAttackerSide(true);
    auto* window = readPart<CCBScenePartsPvpTargetListWindow>("CCBScenePartsPvpTargetListWindow");
    ASSERT_NE(window, nullptr);
    BattleCharacter* manual = member(0, 50, 5);
    manual->setIsActionSetup(true);
    BattleCharacter* ai = member(1, 50, 2);
    ai->setIsActionSetup(true);
    ai->setIsAIMode(true);
    BattleCharacter* undecided = member(2, 50, 1);
    PvpActionInfoManager::createInstance()->getTempPartyActionInfo().members[0].actionType = 2;
    CCArray* party = CCArray::create();
    for (BattleCharacter* c : {manual, ai, undecided}) {
        party->addObject(c);
    }
    window->addList(party, kTargetWindowCommandCheck);
    EXPECT_EQ(icon(window, 0)->getFlame(), 4) << "recorded action type 2";
    EXPECT_EQ(icon(window, 1)->getFlame(), 6) << "under the AI: its tactic";
    EXPECT_TRUE(icon(window, 2)->isMasked()) << "no action yet";
}

} // namespace
} // namespace ccb_test
