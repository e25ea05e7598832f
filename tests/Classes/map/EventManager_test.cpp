// The event scripts on ticked frames: the interpreter's flow, the triggers and their records,
// the local save at a trigger and at Finish, replay and the variables.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "common/KvRandom.h"
#include "data/ResumeSideFiles.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "map/PopupMessageLayer.h"
#include "support/GameDataTest.h"
#include "support/RecordingMapLayer.h"
#include "shell/audio/AudioKit.h"

namespace {

using testing_support::GameDataTest;
using testing_support::RecordingMapLayer;

const int kStage = 7;
const float kFrame = 1.f / 30.f;

EVENT_COMMAND_DATA cmd(int code, int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0, int a5 = 0, int a6 = 0)
{
    return EVENT_COMMAND_DATA{code, {a1, a2, a3, a4, a5, a6}};
}
EVENT_COMMAND_DATA header(int kind, int value, int prerequisite = -1, int a = -1, int b = -1)
{
    return cmd(1, kStage, kind, value, prerequisite, a, b);
}
EVENT_COMMAND_DATA function(int id) { return cmd(42, id); }
const EVENT_COMMAND_DATA kFinish = cmd(18);
const EVENT_COMMAND_DATA kReturn = cmd(43);
const EVENT_COMMAND_DATA kFadeIn = cmd(9);
const EVENT_COMMAND_DATA kFadeOut = cmd(10);

class EventManagerTest : public GameDataTest {
protected:
    void SetUp() override
    {
        KvSettings::set(KvSetting::EventValueMaskOffset, int64_t{0x5a5a1234});
        loadSave("{\"player\": {\"usrId\": 42, \"name\": \"Hero\", \"tutorial\": 100, \"teamSlot\": 0},"
                 " \"questInfo\": {\"quest\": 10010101, \"area\": 1, \"team\": 0, \"selectFriend\": 0},"
                 " \"team\": {\"0000\": {\"leader\": -1, \"member1\": -1, \"member2\": -1, \"member3\": -1,"
                 " \"member4\": -1}}}");
        loadMaster("{\"scenario\": {\"mapTalk\": {\"501\": {\"message\": \"Welcome, %s.\"},"
                   " \"502\": {\"message\": \"Second\"}, \"503\": {\"message\": \"Third\"}}}}");
        dungeon()->reset();
        dungeon()->setQuestId(10010101);
        dungeon()->setSessionKey("session-A");
        events()->reset();
        layer = RecordingMapLayer::create();
        layer->retain();
    }
    void TearDown() override
    {
        events()->reset();
        dungeon()->reset();
        layer->release();
    }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
    static EventManager* events() { return EventManager::sharedEventManager(); }

    void load(const std::vector<EVENT_COMMAND_DATA>& script)
    {
        events()->setEventCommandDataList(script);
        events()->initialize(layer, kStage);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            events()->update(kFrame);
        }
    }
    // Runs the event to its end (or 100 frames).
    void runOut()
    {
        for (int i = 0; i < 100 && events()->getState() != 0; ++i) {
            events()->update(kFrame);
        }
    }
    int count(const std::string& call) const
    {
        return static_cast<int>(std::count(layer->calls.begin(), layer->calls.end(), call));
    }
    PopupMessageLayer* shownPopup() const
    {
        engine::CCNode* scene = layer->getChildByTag(0);
        return scene != nullptr ? dynamic_cast<PopupMessageLayer*>(scene->getChildByTag(PopupMessageLayer::kLayerTag))
                                : nullptr;
    }
    // The trigger data that the side file on disk holds.
    EventTriggerData storedTrigger()
    {
        events()->reset();
        EXPECT_EQ(ResumeSideFiles::getDungeonDataFromLocalStrage(), 0);
        return events()->getEventTriggerData();
    }

    RecordingMapLayer* layer = nullptr;
};

TEST_F(EventManagerTest, DelayCountsFramesAndAMessageWaitsForThePlayer)
{
    load({header(1, 5), cmd(17, 30), cmd(3, 501, 0), kFadeIn, kFinish});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    frames(29);
    EXPECT_EQ(shownPopup(), nullptr);
    frames(3);  // about one second after the delay began
    PopupMessageLayer* popup = shownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMessages(), std::vector<std::string>{"Welcome, Hero."});
    EXPECT_FALSE(events()->isActive());
    frames(10);
    EXPECT_EQ(count("doFadeIn()"), 0);  // nothing runs while the message shows
    events()->setActive(true);
    frames(1);
    EXPECT_EQ(count("doFadeIn()"), 1);

    // A delay of 0 costs the frame of the delay command itself.
    load({header(1, 6), cmd(17, 0), kFadeIn, kFinish});
    layer->calls.clear();
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 6));
    frames(1);
    EXPECT_EQ(count("doFadeIn()"), 0);
    frames(1);
    EXPECT_EQ(count("doFadeIn()"), 1);
}

TEST_F(EventManagerTest, MessagePagesBuildOnePopupAndDisabledMessageCommandsAreSkipped)
{
    load({header(1, 5), cmd(4, 501, 1), cmd(5, 502), cmd(6, 503), kFinish});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    frames(2);
    EXPECT_EQ(shownPopup(), nullptr);  // built, not shown yet
    frames(1);
    ASSERT_NE(shownPopup(), nullptr);
    EXPECT_EQ(shownPopup()->getMessages(), (std::vector<std::string>{"Welcome, Hero.", "Second", "Third"}));
    EXPECT_EQ(layer->getChildByTag(0)->getZOrder(), 1000);
    EXPECT_EQ(layer->getChildByTag(0)->getPositionY(), 45.f);  // raised on a 480-pixel frame

    load({header(1, 6), cmd(4, 501, 0), cmd(5, 502), cmd(6, 503), kFadeIn, kFinish});
    layer->removeAllChildren();
    events()->setEnableMessageCommand(false);
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 6));
    frames(4);
    EXPECT_EQ(count("doFadeIn()"), 1);
    EXPECT_EQ(shownPopup(), nullptr);
    EXPECT_TRUE(events()->isActive());
}

TEST_F(EventManagerTest, SelfPrerequisiteRunsItsZeroPartThenItsOnePartThenIsDone)
{
    load({header(1, 5, 5), cmd(2, 1), kFadeIn, cmd(2, 0), kFadeOut, kFinish});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    runOut();
    EXPECT_EQ(layer->calls, std::vector<std::string>{"doFadeOut()"});
    EXPECT_FALSE(events()->getEventGardState(5));

    layer->calls.clear();
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    runOut();
    EXPECT_EQ(layer->calls, std::vector<std::string>{"doFadeIn()"});
    EXPECT_TRUE(events()->getEventGardState(5));

    EXPECT_FALSE(events()->setEventTriggerRoomIn(0, 5));  // done: refused
    EXPECT_TRUE(events()->isIdle());
    EXPECT_TRUE(events()->getEventGardState(12345));  // no such header
}

TEST_F(EventManagerTest, CalcOperatorsAndScriptHoles)
{
    const int reg = 99999911;
    struct Case {
        const char* name;
        EVENT_COMMAND_DATA command;
        int expected;
    };
    const Case cases[] = {
        {"add", cmd(40, reg, 7, 0, 3), 10},
        {"subtract", cmd(40, reg, 7, 1, 3), 4},
        {"multiply", cmd(40, reg, 7, 2, 3), 21},
        {"divide", cmd(40, reg, -7, 3, 2), -3},
        {"remainder", cmd(40, reg, 7, 4, 3), 1},
        {"unknown operator keeps the left value", cmd(40, reg, 7, 9, 3), 7},
        {"division by 0 keeps the left value", cmd(40, reg, 7, 3, 0), 7},
        {"remainder by 0 keeps the left value", cmd(40, reg, 7, 4, 0), 7},
        {"an argument outside a call reads 0", cmd(40, reg, 99999901, 0, 0), 0},
        {"a register reads back", cmd(40, reg, 99999911, 0, 2), 4},
    };
    for (const Case& c : cases) {
        events()->reset();
        load({header(1, 5), cmd(40, reg, 2, 0, 0), c.command, kFinish});
        ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5)) << c.name;
        runOut();
        EXPECT_EQ(events()->getEventValue(reg), c.expected) << c.name;
    }

    // Sound effects: entry 18 is empty, indexes outside the table play nothing.
    for (int entry : {18, 24, -1}) {
        events()->reset();
        shell::AudioKit::clearCalls();
        load({header(1, 5), cmd(7, entry), kFinish});
        ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
        runOut();
        EXPECT_TRUE(shell::AudioKit::callsTo("criAtomExPlayer_Start").empty()) << entry;
    }
}

TEST_F(EventManagerTest, IfCallsTheChosenFunction)
{
    struct Case {
        int left, comparison, right, ifTrue, ifFalse;
        const char* expected;  // the call the chosen function makes, "" for none
    };
    const Case cases[] = {
        {5, 5, 5, 1, 2, "doFadeIn()"}, {5, 6, 5, 1, 2, "doFadeOut()"}, {5, 7, 5, 1, 2, "doFadeOut()"},
        {6, 7, 5, 1, 2, "doFadeIn()"}, {5, 8, 5, 1, 2, "doFadeIn()"},  {4, 9, 5, 1, 2, "doFadeIn()"},
        {5, 10, 5, 1, 2, "doFadeIn()"}, {5, 11, 5, 1, 2, "doFadeOut()"}, {5, 7, 5, 1, -1, ""},
    };
    for (const Case& c : cases) {
        events()->reset();
        layer->calls.clear();
        load({header(1, 5), cmd(41, c.left, c.comparison, c.right, c.ifTrue, c.ifFalse), cmd(26), kFinish,
              function(1), kFadeIn, kReturn, function(2), kFadeOut, kReturn});
        ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
        runOut();
        std::vector<std::string> expected;
        if (*c.expected) {
            expected.push_back(c.expected);
        }
        expected.push_back("initTile()");  // the command after the If runs after the function
        EXPECT_EQ(layer->calls, expected) << c.left << " " << c.comparison << " " << c.right;
    }

    // With no function to call, the next command runs in the next frame.
    events()->reset();
    layer->calls.clear();
    load({header(1, 5), cmd(41, 5, 7, 5, 1, -1), cmd(26), kFinish, function(1), kFadeIn, kReturn});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    frames(1);
    EXPECT_TRUE(layer->calls.empty());
    frames(1);
    EXPECT_EQ(layer->calls, std::vector<std::string>{"initTile()"});
}

TEST_F(EventManagerTest, CallAndReturnKeepTheCallersRegisters)
{
    const int reg0 = 99999911;
    load({header(1, 5), cmd(40, reg0, 4, 0, 0), cmd(44, 9), cmd(40, 99999800, reg0, 0, 0), kFinish,
          function(9), cmd(40, reg0, 50, 0, 0), cmd(40, 99999900, 99999901, 2, 3), kReturn});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    runOut();
    EXPECT_EQ(events()->getEventValue(99999800), 4);  // the register as before the call
    EXPECT_EQ(events()->getEventValue(99999900), 12);  // the caller's register 0 times 3

    // A missing function: the script goes on after the call, with both stacks as they were.
    events()->reset();
    load({header(1, 5), cmd(40, reg0, 4, 0, 0), cmd(44, 77), kFadeIn, cmd(40, 99999801, 99999901, 0, 0), kFinish});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    runOut();
    EXPECT_EQ(count("doFadeIn()"), 1);
    EXPECT_EQ(events()->getEventValue(99999801), 0);  // no caller frame left behind

    // Finish inside a function empties both stacks: the next event has no caller frame.
    events()->reset();
    layer->calls.clear();
    load({header(1, 5), cmd(40, reg0, 4, 0, 0), cmd(44, 3), kFadeIn, kFinish, function(3), kFinish,
          header(1, 6), cmd(40, 99999802, 99999901, 0, 0), kReturn, kFadeOut, kFinish});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    runOut();
    EXPECT_EQ(count("doFadeIn()"), 0);
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 6));
    runOut();
    EXPECT_EQ(events()->getEventValue(99999802), 0);
    EXPECT_EQ(count("doFadeOut()"), 1);  // a Return with nothing to return to goes on
}

TEST_F(EventManagerTest, TriggersStartAtMostOneEventAndStallOnUnknownCodes)
{
    load({header(1, 5), cmd(60), kFadeIn, kFinish, header(8, 96000005), kFadeOut, kFinish});
    EXPECT_FALSE(events()->setEventTriggerRoomIn(0, 4));  // no header
    EXPECT_TRUE(events()->isIdle());
    EXPECT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    EXPECT_FALSE(events()->setEventTriggerRoomCenter(96000005));  // same frame: refused
    EXPECT_FALSE(events()->isIdle());
    frames(20);
    EXPECT_TRUE(layer->calls.empty());  // stalled on the unknown code
    EXPECT_EQ(events()->getState(), 2);
    EXPECT_FALSE(events()->setEventTriggerRoomCenter(96000005));
}

TEST_F(EventManagerTest, HeaderWithPositionsMatchedByAPositionFreeTriggerRunsOnce)
{
    load({header(1, 5, -1, 3, 4), kFadeIn, kFinish, header(2, 800, -1, 3, 4), kFadeOut, kFinish});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    runOut();
    EXPECT_EQ(count("doFadeIn()"), 1);
    EXPECT_FALSE(events()->setEventTriggerRoomIn(0, 5));

    EXPECT_FALSE(events()->setEventTriggerTapTile(800, 3, 5));  // other tile
    ASSERT_TRUE(events()->setEventTriggerTapTile(800, 3, 4));
    runOut();
    EXPECT_EQ(count("doFadeOut()"), 1);
    EXPECT_FALSE(events()->setEventTriggerTapTile(800, 3, 4));
}

TEST_F(EventManagerTest, SideFileIsWrittenAtTheTriggerAndAgainAtFinish)
{
    load({header(1, 5), cmd(40, 99999005, 11, 0, 0), cmd(40, 99999205, 22, 0, 0), cmd(40, 99999805, 33, 0, 0),
          kFinish, header(1, 6), cmd(8), kFinish});
    layer->nowRoom = 5;
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    EXPECT_FALSE(events()->getEventTriggerData().flag);
    EventTriggerData atTrigger = storedTrigger();
    EXPECT_EQ(atTrigger.first, 1u);
    EXPECT_EQ(atTrigger.values[0], 5);
    EXPECT_TRUE(atTrigger.flag);
    ASSERT_EQ(events()->getEventInfoList().size(), 1u);
    EXPECT_FALSE(events()->getEventInfoList()[0].done);

    events()->reset();
    load({header(1, 5), cmd(40, 99999005, 11, 0, 0), cmd(40, 99999205, 22, 0, 0), cmd(40, 99999805, 33, 0, 0),
          kFinish, header(1, 6), cmd(8), kFinish});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    runOut();
    EventTriggerData atFinish = storedTrigger();
    EXPECT_EQ(atFinish.first, 12u);
    EXPECT_FALSE(atFinish.flag);
    // History, counters and variables come back as they were.
    std::vector<EventInfo> history = events()->getEventInfoList();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].eventId, 5);
    EXPECT_EQ(history[0].room, kStage);
    EXPECT_TRUE(history[0].done);
    EXPECT_EQ(events()->getEventInfo2List(), std::vector<int>{1});
    EXPECT_EQ(events()->getEventValue(99999005), 11);
    EXPECT_EQ(events()->getEventValue(99999205), 22);
    EXPECT_EQ(events()->getEventValue(99999805), 33);

    // An event that starts an encounter leaves the file as the trigger wrote it.
    load({header(1, 5), kFinish, header(1, 6), cmd(8), kFinish});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 6));
    runOut();
    EXPECT_EQ(count("doEncounter(1)"), 1);
    EXPECT_FALSE(events()->isEncount());
    EventTriggerData encounter = storedTrigger();
    EXPECT_EQ(encounter.first, 1u);
    EXPECT_TRUE(encounter.flag);
}

TEST_F(EventManagerTest, ReplayRestoresLastingEffectsOnly)
{
    load({header(1, 5), cmd(21, 80100001, 5, 1), cmd(3, 501, 0), cmd(7, 3), cmd(16, 80241016, 5, 2),
          cmd(16, 80200000, 5, 2), kFinish, header(1, 6), kFadeIn, kFinish});
    shell::AudioKit::clearCalls();
    EXPECT_TRUE(events()->setEventInfo(EventInfo{5, kStage, -1, -1, true}, 1));
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"setEnableObj(80100001,5,1)", "playMotion(80241016,5,4,0,0)",
                                                      "playMotion(80200000,5,2,0,0)"}));
    EXPECT_EQ(layer->getChildByTag(0), nullptr);
    EXPECT_TRUE(shell::AudioKit::callsTo("criAtomExPlayer_Start").empty());
    EXPECT_TRUE(events()->getEventGardState(5));
    EXPECT_FALSE(events()->setEventTriggerRoomIn(0, 5));  // replayed as done
    EXPECT_EQ(events()->getAllEventInfo2()[0], 1);

    // An older counter does not overwrite a newer record.
    EXPECT_TRUE(events()->setEventInfo(EventInfo{5, kStage, -1, -1, false}, 0));
    EXPECT_TRUE(events()->getEventGardState(5));
}

// A replayed counter at the int limit: the event runs again and its counter stays at the limit.
TEST_F(EventManagerTest, ACounterAtItsLimitStaysThere)
{
    load({header(1, 5), kFadeIn, kFinish});
    events()->setEventInfo(EventInfo{5, kStage, -1, -1, false}, INT_MAX);
    ASSERT_EQ(events()->getAllEventInfo2(), std::vector<int>{INT_MAX});
    ASSERT_TRUE(events()->setEventTriggerRoomIn(0, 5));
    runOut();
    EXPECT_EQ(count("doFadeIn()"), 1);
    EXPECT_EQ(events()->getAllEventInfo2(), std::vector<int>{INT_MAX});
    EXPECT_EQ(events()->getEventInfo2List(), std::vector<int>{INT_MAX});
}

TEST_F(EventManagerTest, Variables)
{
    load({});
    events()->updateEventValue(99999005, 5);
    ASSERT_EQ(events()->getEventRoomLocalValueList().size(), 1u);
    EXPECT_NE(events()->getEventRoomLocalValueList()[0].second, 5);  // kept masked
    events()->updateEventValue(99999005, 0);
    EXPECT_TRUE(events()->getEventRoomLocalValueList().empty());
    EXPECT_EQ(events()->getEventValue(99999005), 0);
    events()->updateEventValue(99999005, 5);
    events()->updateEventValue(99999205, 6);
    events()->onNewRoom();
    EXPECT_EQ(events()->getEventValue(99999005), 0);
    EXPECT_EQ(events()->getEventValue(99999205), 6);

    events()->updateEventValue(99999800, 3);
    events()->updateEventValue(99999800, 3);
    EXPECT_EQ(events()->getEventSystemValueList().size(), 1u);
    events()->updateEventValue(99999800, 0);
    EXPECT_TRUE(events()->getEventSystemValueList().empty());

    EXPECT_EQ(events()->getEventValue(99999099), 99999099);  // not a room variable
    events()->updateEventValue(99999099, 4);
    EXPECT_EQ(events()->getEventValue(99999099), 99999099);
    events()->updateEventValue(99999900, -8);
    EXPECT_EQ(events()->getEventValue(99999900), -8);

    KvRandom::setSeed(99);
    for (int i = 0; i < 50; ++i) {
        int r = events()->getEventValue(99999999);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 100000);
    }

    // The stored-form restore puts a stored value back unchanged.
    events()->updateEventValue(99999206, 0, EventManager::kFloor);
    EXPECT_EQ(events()->getEventFloorLocalValueList().size(), 1u);  // a stored 0 makes no entry
    int stored = events()->getEventFloorLocalValueList()[0].second;
    events()->clearEventFloorLocalValueList();
    events()->updateEventValue(99999205, stored, EventManager::kFloor);
    EXPECT_EQ(events()->getEventValue(99999205), 6);
}

} // namespace
