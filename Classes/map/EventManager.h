#pragma once
// The floor's event scripts: a trigger from the map starts at most one event, whose commands
// run one per frame and act through the map layer. Keeps which events ran (for a resumed run
// and an interrupted battle) and the numeric variables the scripts compute with.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/CCGeometry.h"

class MapLayer;
class PopupMessageLayer;
namespace engine {
class CCScene;
}

// One script command: the code and its six arguments.
struct EVENT_COMMAND_DATA {
    int code = 0;
    int arg[6] = {0, 0, 0, 0, 0, 0};
};

// An event record (EVENT_INFO).
struct EventInfo {
    int eventId = 0;  // the trigger value
    int room = 0;     // the stage id
    int x = 0;        // position a
    int y = 0;        // position b
    bool done = false;
};
using EVENT_INFO = EventInfo;

// The trigger in progress (EVENT_TRIGGER_DATA).
struct EventTriggerData {
    unsigned first = 0;               // the kind
    int values[3] = {0, 0, 0};        // value, position a, position b
    bool flag = false;                // in progress: set only while the side file is written
};
using EVENT_TRIGGER_DATA = EventTriggerData;

enum EVENT_TRIGGER_KIND {
    EVENT_TRIGGER_INIT = 0,
    EVENT_TRIGGER_ROOMIN = 1,
    EVENT_TRIGGER_TAPTILE = 2,
    EVENT_TRIGGER_ENEMYDOWN = 4,
    EVENT_TRIGGER_GETDOORKEY = 5,
    EVENT_TRIGGER_GETTREASUREKEY = 6,
    EVENT_TRIGGER_GETITEM = 7,
    EVENT_TRIGGER_ROOMCENTER = 8,
    EVENT_TRIGGER_STAIRDIALOGYES = 9,
    EVENT_TRIGGER_PITFALL = 10,
    EVENT_TRIGGER_STAIRROOMIN = 11,
    EVENT_TRIGGER_NONE = 12,
};

class EventManager {
public:
    // Variable lists of the stored-form restore.
    enum Scope { kRoom = 0, kFloor = 1, kSystem = 2 };
    static constexpr int kRegisterCount = 10;
    static constexpr int kSoundSlotCount = 24;

    static EventManager* sharedEventManager();
    EventManager();
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;
    virtual ~EventManager();
    // Back to a new interpreter's state (tests).
    void reset();

    virtual bool init() { return true; }
    // One step of the running event.
    virtual void update(float dt);
    virtual EventTriggerData getEventTriggerData() const { return m_trigger; }
    virtual void setEventTriggerData(const EventTriggerData& data) { m_trigger = data; }

    // ---- Floor and run ----
    // The floor's script as the floor file gives it.
    void setEventCommandDataList(const std::vector<EVENT_COMMAND_DATA>& list) { m_commands = list; }
    std::vector<EVENT_COMMAND_DATA> getEventCommandDataList() const { return m_commands; }
    // Prepares the floor: working copy, one record per header, the interpreter's state.
    void initialize(MapLayer* mapLayer, int stageId);
    void unset();
    void onNewRoom();
    void onNewFloor();
    void onNewDungeon();

    // ---- Interpreter state ----
    void setEnableMessageCommand(bool enable) { m_messageCommands = enable; }
    bool getEnableMessageCommand() const { return m_messageCommands; }
    // False from a message until the player closes it; nothing runs meanwhile.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    // True while no event runs: touches and menus are allowed.
    bool isIdle() const { return m_idle; }
    bool isEncount() const { return m_encount; }
    bool isReviseCenter() const { return m_reviseCenter; }
    int getState() const { return m_state; }
    engine::CCPoint getCameraOffset() const { return m_cameraOffset; }
    int getSuccessResult() const { return m_success; }
    // The cue of the sound table entry that slot n holds; "" for none.
    std::string getSoundName(int slot) const;
    // Ends a delay.
    void resume();

    // ---- Triggers ----
    bool setEventTrigger(int kind, int value, int a, int b);
    bool setEventTriggerInit();
    bool setEventTriggerRoomIn(int eventId, int room);
    bool setEventTriggerTapTile(int value, int room, int tile);
    bool setEventTriggerEnemyDown(int value);
    bool setEventTriggerGetDoorKey(int value, int room);
    bool setEventTriggerGetTreasureKey(int value, int room);
    bool setEventTriggerGetItem(int value, int room);
    bool setEventTriggerRoomCenter(int value);
    bool setEventTriggerStairDialogYES(int value, int ignored);
    bool setEventTriggerPitFall(int eventId, int room);
    bool setEventTriggerStairRoomIn(int value);
    // The done flag of the event with that trigger value; true when the floor has none.
    bool getEventGardState(int value) const;

    // ---- Event records ----
    std::vector<EventInfo> getEventInfoList() const { return m_history; }
    std::vector<int> getEventInfo2List() const { return m_historyCounters; }
    std::vector<EventInfo> getAllEventInfo() const { return m_allEvents; }
    std::vector<int> getAllEventInfo2() const { return m_allCounters; }
    void addEventInfoList(const EventInfo& info) { m_history.push_back(info); }
    void addEventInfoList(const EventInfo& info, int a, int b);
    void addEventInfo2List(int counter) { m_historyCounters.push_back(counter); }
    void clearEventInfoList()
    {
        m_history.clear();
        m_historyCounters.clear();
    }
    void updateEventInfoList(const EventInfo& info, int a, int b);
    void updateEventInfo();
    void saveEventInfo();
    // Replays one recorded event's lasting effects; answers whether it is done afterwards.
    bool setEventInfo(const EventInfo& info);
    bool setEventInfo(const EventInfo& info, int counter);

    // ---- Variables ----
    int getEventValue(int number);
    void updateEventValue(int number, int value);
    // Puts back a value already in stored form (the side file and the resume data); a stored
    // 0 makes no entry.
    void updateEventValue(int variable, int storedValue, int scope);
    using Values = std::vector<std::pair<int, int>>;  // variable number, stored value
    Values getEventRoomLocalValueList() const { return m_values[kRoom]; }
    Values getEventFloorLocalValueList() const { return m_values[kFloor]; }
    Values getEventSystemValueList() const { return m_values[kSystem]; }
    void clearEventRoomLocalValueList() { m_values[kRoom].clear(); }
    void clearEventFloorLocalValueList() { m_values[kFloor].clear(); }
    void clearEventSystemValueList() { m_values[kSystem].clear(); }

    // ---- Commands (each carries out the command at the position) ----
    void commandSuccessCheck();
    void commandMessage();
    void commandMessageStart();
    void commandMessageLoop();
    void commandMessageEnd();
    void commandSE();
    void commandEncount();
    void commandFadeIn();
    void commandFadeOut();
    void commandCameraMove();
    void commandCameraHomePos();
    void commandEventFlagOn();
    void commandEventFlagOff();
    void commandEventMovable();
    void commandAnim();
    void commandDelay();
    void commandFinish();
    void commandStageJump();
    void commandSetVisibleObj();
    void commandSetEnableObj();
    void commandLockOffTreasure();
    void commandFixedDamage();
    void commandRatioDamage();
    void commandChangeInertia();
    void commandTileInit();
    void commandChangeSound();
    void commandInitSound();
    void commandDeleteItem();
    void commandRoomJump();
    void commandSetVisibleEnemy();
    void commandSetSlideFloor();
    void commandSetSlideFloorDirection();
    void commandReviseCenter();
    void commandRecoverHP();
    void commandRecoverMP();
    void commandRebirth();
    void commandVirtualRoomJump();
    void commandPitfall();
    void commandCalc();
    void commandIf();
    void commandReturn();
    void commandCall();
    void commandLanding();
    void commandFloorName();
    void commandDrawMark();
    void commandShowDialog();
    // Calls the function with that id; false (and nothing changed) when the script has none.
    bool callFunction(int functionId);

private:
    struct Registers {
        int value[kRegisterCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    };
    enum State { kIdle = 0, kDelay = 1, kRunning = 2 };

    const EVENT_COMMAND_DATA& current() const;
    int arg(int n) const;  // argument n (1 to 6) of the command at the position
    void execute(int code);
    void finishEvent();
    void writeLocalSave();
    void recordTrigger(int kind, const EVENT_COMMAND_DATA& header);
    bool replay(const EventInfo& info, std::optional<int> counter);
    void replayCommand(const EventInfo& info, const EVENT_COMMAND_DATA& c);
    int findAllEvent(int value, int stageId, int a, int b) const;
    void dropPopup();
    void showPopup(engine::CCScene* scene);
    std::string talkText(int textId) const;
    void moveCamera(const engine::CCPoint& by);
    Values* listOf(int number);

    std::vector<EVENT_COMMAND_DATA> m_commands;
    std::vector<EVENT_COMMAND_DATA> m_work;
    size_t m_position = 0;
    std::deque<size_t> m_callStack;
    Registers m_registers;
    std::deque<Registers> m_argStack;
    int m_state = kIdle;
    float m_delay = 0.f;
    bool m_active = true;
    bool m_execute = true;
    int m_success = 0;
    bool m_idle = true;
    bool m_messageCommands = true;
    bool m_encount = false;
    bool m_reviseCenter = false;
    engine::CCPoint m_cameraOffset;
    engine::CCScene* m_popupScene = nullptr;
    PopupMessageLayer* m_popupLayer = nullptr;
    int m_sounds[kSoundSlotCount];
    MapLayer* m_mapLayer = nullptr;
    int m_stageId = 0;

    int m_kind = EVENT_TRIGGER_NONE;  // the current trigger's kind
    int m_triggerA = -1;
    int m_triggerB = -1;
    int m_matched = -1;  // all-event record of the running event
    EventTriggerData m_trigger;
    std::vector<EventInfo> m_allEvents;
    std::vector<int> m_allCounters;
    std::vector<EventInfo> m_history;
    std::vector<int> m_historyCounters;
    Values m_values[3];
    int m_returnValue;  // stored form
};
