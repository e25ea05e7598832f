#include "map/EventManager.h"

#include <climits>
#include <cstdint>

#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvRandom.h"
#include "common/KvSettings.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MapMessage.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/PopupMessageLayer.h"

namespace {

const char* const kSoundTable[EventManager::kSoundSlotCount] = {
    "se_00041", "se_00018", "se_00015", "se_00001", "se_00046", "se_00019", "se_00045", "se_00047",
    "se_00043", "se_00042", "se_00023", "se_00044", "se_00048", "se_00049", "se_00112", "se_00026",
    "se_00158", "se_00159", nullptr,    "se_00010", "se_00137", "se_00017", "se_00041", "se_00022",
};

enum Code {
    kHeader = 1,
    kSuccessCheck = 2,
    kFinish = 18,
    kFunctionHeader = 42,
    kLastCode = 49,
};

const int kRoomFirst = 99999000;
const int kRoomLast = 99999098;
const int kFloorFirst = 99999200;
const int kFloorLast = 99999299;
const int kSystemFirst = 99999800;
const int kSystemLast = 99999809;
const int kReturnValue = 99999900;
const int kArgumentFirst = 99999901;
const int kRegisterFirst = 99999911;
const int kRandom = 99999999;

const int kMessageTag = 0;
const int kMessageZ = 1000;
const float kMessageRaise = 45.f;  // on the 480- and 512-pixel frames

// The stored form of a variable's value is the value XOR this.
int maskOf(int number)
{
    uint32_t offset = static_cast<uint32_t>(KvSettings::getNumber(KvSetting::EventValueMaskOffset));
    return static_cast<int>(static_cast<uint32_t>(number) + offset);
}

// Commands that act only on the interpreter's own state run without a map layer.
bool needsMapLayer(int code)
{
    switch (code) {
    case 2: case 7: case 13: case 14: case 17: case 18: case 27: case 28: case 40: case 41: case 43: case 44:
        return false;
    default:
        return true;
    }
}

bool inRange(int n, int first, int count) { return n >= first && n < first + count; }

// 32-bit results of the script's arithmetic, wrapping like the device's.
int wrap(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

int calc(int left, int op, int right)
{
    switch (op) {
    case 0:
        return wrap(int64_t{left} + right);
    case 1:
        return wrap(int64_t{left} - right);
    case 2:
        return wrap(int64_t{left} * right);
    case 3:
        return right == 0 ? left : wrap(int64_t{left} / right);
    case 4:
        return right == 0 ? left : wrap(int64_t{left} % right);
    default:
        return left;
    }
}

bool compare(int left, int op, int right, bool& known)
{
    known = true;
    switch (op) {
    case 5:
        return left == right;
    case 6:
        return left != right;
    case 7:
        return left > right;
    case 8:
        return left >= right;
    case 9:
        return left < right;
    case 10:
        return left <= right;
    default:
        known = false;
        return false;
    }
}

} // namespace

EventManager* EventManager::sharedEventManager()
{
    static EventManager* instance = new EventManager();
    return instance;
}

EventManager::EventManager() : m_returnValue(maskOf(kReturnValue))
{
    for (int i = 0; i < kSoundSlotCount; ++i) {
        m_sounds[i] = i;
    }
}

EventManager::~EventManager() { dropPopup(); }

void EventManager::reset()
{
    dropPopup();
    m_commands.clear();
    m_work.clear();
    m_position = 0;
    m_callStack.clear();
    m_registers = Registers();
    m_argStack.clear();
    m_state = kIdle;
    m_delay = 0.f;
    m_active = true;
    m_execute = true;
    m_success = 0;
    m_idle = true;
    m_messageCommands = true;
    m_encount = false;
    m_reviseCenter = false;
    m_cameraOffset = engine::CCPoint();
    for (int i = 0; i < kSoundSlotCount; ++i) {
        m_sounds[i] = i;
    }
    m_mapLayer = nullptr;
    m_stageId = 0;
    m_kind = EVENT_TRIGGER_NONE;
    m_triggerA = -1;
    m_triggerB = -1;
    m_matched = -1;
    m_trigger = EventTriggerData();
    m_allEvents.clear();
    m_allCounters.clear();
    m_history.clear();
    m_historyCounters.clear();
    for (Values& v : m_values) {
        v.clear();
    }
    m_returnValue = maskOf(kReturnValue);
}

// ---- Floor and run ----

void EventManager::initialize(MapLayer* mapLayer, int stageId)
{
    dropPopup();
    m_mapLayer = mapLayer;
    m_stageId = stageId;
    m_work = m_commands;
    m_allEvents.clear();
    m_allCounters.clear();
    for (const EVENT_COMMAND_DATA& c : m_work) {
        if (c.code == kHeader) {
            m_allEvents.push_back(EventInfo{c.arg[2], c.arg[0], c.arg[4], c.arg[5], false});
            m_allCounters.push_back(0);
        } else if (c.code == kFunctionHeader) {
            m_allEvents.push_back(EventInfo{-1, -1, -1, c.arg[0], false});
            m_allCounters.push_back(0);
        }
    }
    m_position = 0;
    m_callStack.clear();
    m_argStack.clear();
    m_state = kIdle;
    m_delay = 0.f;
    m_idle = true;
    m_active = true;
    m_execute = true;
    m_messageCommands = true;
    m_encount = false;
    m_reviseCenter = false;
    m_cameraOffset = engine::CCPoint();
    m_kind = EVENT_TRIGGER_NONE;
    m_matched = -1;
    for (int i = 0; i < kSoundSlotCount; ++i) {
        m_sounds[i] = i;
    }
}

void EventManager::unset()
{
    m_history.clear();
    m_historyCounters.clear();
    m_allEvents.clear();
    m_allCounters.clear();
    m_commands.clear();
    m_work.clear();
    m_matched = -1;
    for (Values& v : m_values) {
        v.clear();
    }
}

void EventManager::onNewRoom() { clearEventRoomLocalValueList(); }

void EventManager::onNewFloor()
{
    clearEventFloorLocalValueList();
    onNewRoom();
}

void EventManager::onNewDungeon()
{
    clearEventSystemValueList();
    onNewFloor();
}

// ---- Interpreter ----

std::string EventManager::getSoundName(int slot) const
{
    if (slot < 0 || slot >= kSoundSlotCount) {
        return "";
    }
    int entry = m_sounds[slot];
    const char* cue = entry >= 0 && entry < kSoundSlotCount ? kSoundTable[entry] : nullptr;
    return cue != nullptr ? cue : "";
}

void EventManager::resume()
{
    m_state = kRunning;
    m_delay = 0.f;
}

const EVENT_COMMAND_DATA& EventManager::current() const { return m_work[m_position]; }

int EventManager::arg(int n) const { return current().arg[n - 1]; }

void EventManager::update(float dt)
{
    if (!m_active || m_state == kIdle) {
        return;
    }
    if (m_state == kDelay) {
        if (m_delay > dt) {
            m_delay -= dt;
            return;
        }
        resume();
    }
    if (m_position >= m_work.size()) {
        m_idle = true;
        m_state = kIdle;
        return;
    }
    int code = current().code;
    if (!m_execute && code != kSuccessCheck) {
        ++m_position;
        return;
    }
    // Headers and unknown codes stall the event where it stands.
    if (code == kHeader || code == kFunctionHeader || code < 0 || code > kLastCode) {
        return;
    }
    execute(code);
    if (code != kFinish) {
        ++m_position;
    }
}

void EventManager::execute(int code)
{
    using Command = void (EventManager::*)();
    static const Command kCommands[kLastCode + 1] = {
        nullptr,
        nullptr,
        &EventManager::commandSuccessCheck,
        &EventManager::commandMessage,
        &EventManager::commandMessageStart,
        &EventManager::commandMessageLoop,
        &EventManager::commandMessageEnd,
        &EventManager::commandSE,
        &EventManager::commandEncount,
        &EventManager::commandFadeIn,
        &EventManager::commandFadeOut,
        &EventManager::commandCameraMove,
        &EventManager::commandCameraHomePos,
        &EventManager::commandEventFlagOn,
        &EventManager::commandEventFlagOff,
        &EventManager::commandEventMovable,
        &EventManager::commandAnim,
        &EventManager::commandDelay,
        &EventManager::finishEvent,
        &EventManager::commandStageJump,
        &EventManager::commandSetVisibleObj,
        &EventManager::commandSetEnableObj,
        &EventManager::commandLockOffTreasure,
        &EventManager::commandFixedDamage,
        &EventManager::commandRatioDamage,
        &EventManager::commandChangeInertia,
        &EventManager::commandTileInit,
        &EventManager::commandChangeSound,
        &EventManager::commandInitSound,
        &EventManager::commandDeleteItem,
        &EventManager::commandRoomJump,
        &EventManager::commandSetVisibleEnemy,
        &EventManager::commandSetSlideFloor,
        &EventManager::commandSetSlideFloorDirection,
        &EventManager::commandReviseCenter,
        &EventManager::commandRecoverHP,
        &EventManager::commandRecoverMP,
        &EventManager::commandRebirth,
        &EventManager::commandVirtualRoomJump,
        &EventManager::commandPitfall,
        &EventManager::commandCalc,
        &EventManager::commandIf,
        nullptr,
        &EventManager::commandReturn,
        &EventManager::commandCall,
        &EventManager::commandLanding,
        &EventManager::commandFloorName,
        &EventManager::commandDrawMark,
        &EventManager::commandShowDialog,
        &EventManager::commandRoomJump,
    };
    Command command = kCommands[code];
    if (command != nullptr && (m_mapLayer != nullptr || !needsMapLayer(code))) {
        (this->*command)();
    }
}

void EventManager::commandSuccessCheck() { m_execute = m_success == arg(1); }

// ---- Messages ----

std::string EventManager::talkText(int textId) const
{
    MapMessage talk;
    KvMasterDataManager::sharedMasterDataManager()->getMapTalkData(std::to_string(textId).c_str(), &talk);
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return DataTextFormat::format(talk.message, {player.name});
}

void EventManager::dropPopup()
{
    if (m_popupScene != nullptr) {
        m_popupScene->release();
        m_popupScene = nullptr;
    }
    if (m_popupLayer != nullptr) {
        m_popupLayer->release();
        m_popupLayer = nullptr;
    }
}

void EventManager::showPopup(engine::CCScene* scene)
{
    engine::CCEGLView* view = engine::CCDirector::sharedDirector()->getOpenGLView();
    float height = view != nullptr ? view->getFrameSize().height : 0.f;
    if (height == 480.f || height == 512.f) {
        scene->setPositionY(scene->getPositionY() + kMessageRaise);
    }
    m_mapLayer->addChild(scene, kMessageZ, kMessageTag);
    m_active = false;
}

void EventManager::commandMessage()
{
    m_mapLayer->removeChildByTag(kMessageTag, true);
    showPopup(PopupMessageLayer::scene(talkText(arg(1)).c_str(), arg(2) == 1));
}

void EventManager::commandMessageStart()
{
    if (!m_messageCommands) {
        return;
    }
    m_mapLayer->removeChildByTag(kMessageTag, true);
    dropPopup();
    m_popupScene = PopupMessageLayer::scene(talkText(arg(1)).c_str(), arg(2) == 1);
    m_popupScene->retain();
    m_popupLayer = static_cast<PopupMessageLayer*>(m_popupScene->getChildByTag(PopupMessageLayer::kLayerTag));
    if (m_popupLayer != nullptr) {
        m_popupLayer->retain();
    }
}

void EventManager::commandMessageLoop()
{
    if (m_messageCommands && m_popupLayer != nullptr) {
        m_popupLayer->addMessage(talkText(arg(1)).c_str());
    }
}

void EventManager::commandMessageEnd()
{
    if (!m_messageCommands || m_popupScene == nullptr) {
        return;
    }
    if (m_popupLayer != nullptr) {
        m_popupLayer->addMessage(talkText(arg(1)).c_str());
    }
    engine::CCScene* scene = m_popupScene;
    scene->retain();
    dropPopup();
    showPopup(scene);
    scene->release();
}

// ---- Sound ----

void EventManager::commandSE()
{
    int entry = arg(1);
    const char* cue = entry >= 0 && entry < kSoundSlotCount ? kSoundTable[entry] : nullptr;
    if (cue != nullptr) {
        CriManager::sharedCriManager()->playADXSE(cue, false);
    }
}

void EventManager::commandChangeSound()
{
    for (int& slot : m_sounds) {
        if (slot == arg(1)) {
            slot = arg(2);
            return;
        }
    }
}

void EventManager::commandInitSound()
{
    for (int i = 0; i < kSoundSlotCount; ++i) {
        m_sounds[i] = i;
    }
}

// ---- Map-layer commands ----

void EventManager::commandEncount()
{
    m_encount = true;
    m_mapLayer->doEncounter(true);
}

void EventManager::commandFadeIn() { m_mapLayer->doFadeIn(); }
void EventManager::commandFadeOut() { m_mapLayer->doFadeOut(); }

void EventManager::moveCamera(const engine::CCPoint& by)
{
    engine::CCPoint p = m_mapLayer->getPosition();
    engine::CCPoint moved(p.x + by.x, p.y + by.y);
    m_mapLayer->setPosition(moved);
    m_mapLayer->setFadeLayerPosition(engine::CCPoint(-moved.x, -moved.y));
}

void EventManager::commandCameraMove()
{
    m_cameraOffset = m_mapLayer->calcMoveVec(arg(1));
    moveCamera(engine::CCPoint(-m_cameraOffset.x, -m_cameraOffset.y));
}

void EventManager::commandCameraHomePos() { moveCamera(m_cameraOffset); }

void EventManager::commandEventFlagOn()
{
    for (EventInfo& e : m_allEvents) {
        if (e.eventId == arg(1)) {
            e.done = true;
        }
    }
}

void EventManager::commandEventFlagOff()
{
    for (EventInfo& e : m_allEvents) {
        if (e.eventId == arg(1)) {
            e.done = false;
        }
    }
}

void EventManager::commandEventMovable()
{
    m_mapLayer->setRoomMovable(arg(1), arg(2), arg(3) == 1);
    m_mapLayer->updateMiniMap(arg(1), arg(2), arg(3) == 1);
}

void EventManager::commandAnim() { m_mapLayer->playMotion(arg(1), arg(2), arg(3), m_cameraOffset); }

void EventManager::commandDelay()
{
    m_state = kDelay;
    m_delay = static_cast<float>(arg(1)) / 30.f;
}

void EventManager::commandStageJump() { m_mapLayer->setStageJump(arg(1)); }
void EventManager::commandSetVisibleObj() { m_mapLayer->setVisibleObj(arg(1), arg(2), arg(3) != 0); }
void EventManager::commandSetEnableObj() { m_mapLayer->setEnableObj(arg(1), arg(2), arg(3) != 0); }
void EventManager::commandLockOffTreasure() { m_mapLayer->lockOffTreasure(); }
void EventManager::commandFixedDamage() { m_mapLayer->setDamage(1, arg(1)); }
void EventManager::commandRatioDamage() { m_mapLayer->setDamage(4, arg(1)); }
void EventManager::commandChangeInertia() { m_mapLayer->changeInertia(arg(1), arg(2)); }
void EventManager::commandTileInit() { m_mapLayer->initTile(); }
void EventManager::commandDeleteItem() { m_mapLayer->deleteItem(arg(1)); }

void EventManager::commandRoomJump()
{
    PlayingDungeonManager::sharedPlayingDungeonManager()->setVirtualStairUsed(true);
    m_mapLayer->setJumpRoom(arg(1));
}

void EventManager::commandSetVisibleEnemy() { m_mapLayer->setVisibleEnemy(arg(1), arg(2) != 0); }
void EventManager::commandSetSlideFloor() { m_mapLayer->setSlideFloor(arg(1)); }
void EventManager::commandSetSlideFloorDirection() { m_mapLayer->setSlideFloor(arg(1), arg(2)); }

void EventManager::commandReviseCenter()
{
    m_reviseCenter = true;
    m_mapLayer->reviseCenterForMyMonster();
}

void EventManager::commandRecoverHP() { m_mapLayer->recoverHP(); }
void EventManager::commandRecoverMP() { m_mapLayer->recoverMP(); }
void EventManager::commandRebirth() { m_mapLayer->rebirth(); }
void EventManager::commandVirtualRoomJump() { m_mapLayer->setVirtualRoomId(arg(1)); }
void EventManager::commandPitfall() { m_mapLayer->doPitfallEvent(); }
void EventManager::commandLanding() { m_mapLayer->doCommandLandingEvent(); }
void EventManager::commandFloorName() { m_mapLayer->changeFloorName(arg(1), false); }
void EventManager::commandDrawMark() { m_mapLayer->drawMiniMapMark(arg(1), arg(2)); }
void EventManager::commandShowDialog() { m_mapLayer->showStairDialog(arg(1) == 0); }

// ---- Calculation and flow ----

void EventManager::commandCalc()
{
    int left = getEventValue(arg(2));
    int right = getEventValue(arg(4));
    updateEventValue(arg(1), calc(left, arg(3), right));
}

void EventManager::commandIf()
{
    int left = getEventValue(arg(1));
    int right = getEventValue(arg(3));
    bool known = false;
    bool holds = compare(left, arg(2), right, known);
    int function = known && holds ? arg(4) : arg(5);
    if (function != -1) {
        callFunction(function);
    }
}

void EventManager::commandCall() { callFunction(arg(1)); }

bool EventManager::callFunction(int functionId)
{
    m_callStack.push_back(m_position);
    m_argStack.push_back(m_registers);
    for (size_t i = 0; i < m_work.size(); ++i) {
        if (m_work[i].code == kFunctionHeader && m_work[i].arg[0] == functionId) {
            m_position = i;
            if (m_kind != EVENT_TRIGGER_ENEMYDOWN) {
                saveEventInfo();
            }
            return true;
        }
    }
    m_position = m_callStack.back();
    m_callStack.pop_back();
    m_argStack.pop_back();
    return false;
}

void EventManager::commandReturn()
{
    // A Return outside any call has nothing to go back to and goes on.
    if (m_callStack.empty() || m_argStack.empty()) {
        return;
    }
    m_position = m_callStack.back();
    m_callStack.pop_back();
    m_registers = m_argStack.back();
    m_argStack.pop_back();
}

void EventManager::writeLocalSave()
{
    int room = m_mapLayer != nullptr ? m_mapLayer->getNowRoomNo()
                                     : PlayingDungeonManager::sharedPlayingDungeonManager()->getNowRoomNo();
    KvSaveDataManager::sharedSaveDataManager()->setDungeonDataFromLocalStrage(room, nullptr, nullptr, nullptr, 0, 0);
}

void EventManager::finishEvent()
{
    if (m_kind != EVENT_TRIGGER_INIT) {
        if (m_kind == EVENT_TRIGGER_ENEMYDOWN) {
            saveEventInfo();
        } else {
            updateEventInfo();
        }
        m_trigger.first = EVENT_TRIGGER_NONE;
        m_trigger.flag = false;
        if (!m_encount) {
            writeLocalSave();
        }
    }
    m_encount = false;
    m_idle = true;
    commandFinish();
}

void EventManager::commandFinish()
{
    m_reviseCenter = false;
    m_state = kIdle;
    m_callStack.clear();
    m_argStack.clear();
}

// ---- Triggers ----

int EventManager::findAllEvent(int value, int stageId, int a, int b) const
{
    for (size_t i = 0; i < m_allEvents.size(); ++i) {
        const EventInfo& e = m_allEvents[i];
        if (e.eventId == value && e.room == stageId && e.x == a && e.y == b) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void EventManager::recordTrigger(int kind, const EVENT_COMMAND_DATA& header)
{
    m_trigger.first = static_cast<unsigned>(kind);
    m_trigger.values[0] = header.arg[2];
    m_trigger.values[1] = header.arg[4];
    m_trigger.values[2] = header.arg[5];
    m_trigger.flag = true;
    saveEventInfo();
    writeLocalSave();
    m_trigger.flag = false;
}

bool EventManager::setEventTrigger(int kind, int value, int a, int b)
{
    if (m_state != kIdle) {
        return false;
    }
    m_idle = true;
    size_t headerIndex = m_work.size();
    int record = -1;
    for (size_t i = 0; i < m_work.size(); ++i) {
        const EVENT_COMMAND_DATA& c = m_work[i];
        if (c.code != kHeader) {
            continue;
        }
        m_encount = false;
        if (c.arg[0] != m_stageId || c.arg[1] != kind || c.arg[2] != value) {
            continue;
        }
        if (!((a <= 0 && b <= 0) || (c.arg[4] == a && c.arg[5] == b))) {
            continue;
        }
        record = findAllEvent(value, c.arg[0], a, b);
        if (record < 0) {
            // Matched by the position-free rule: the record made for the header itself.
            record = findAllEvent(value, c.arg[0], c.arg[4], c.arg[5]);
        }
        if (record >= 0) {
            headerIndex = i;
            break;
        }
    }
    if (record < 0) {
        return false;
    }
    EVENT_COMMAND_DATA& header = m_work[headerIndex];
    m_triggerA = a;
    m_triggerB = b;
    m_kind = kind;
    m_matched = record;
    int prerequisite = header.arg[3];
    int prerequisiteRecord = -1;
    if (prerequisite != -1) {
        for (size_t i = 0; i < m_allEvents.size(); ++i) {
            if (m_allEvents[i].eventId == prerequisite && m_allEvents[i].room == header.arg[0]) {
                prerequisiteRecord = static_cast<int>(i);
                break;
            }
        }
    }
    if (m_allEvents[record].done) {
        return false;
    }
    bool lateRecord = kind == EVENT_TRIGGER_STAIRDIALOGYES || kind == EVENT_TRIGGER_PITFALL ||
                      kind == EVENT_TRIGGER_STAIRROOMIN;
    if (prerequisite == -1 || (prerequisiteRecord >= 0 && m_allEvents[prerequisiteRecord].done)) {
        m_success = 1;
        if (kind != EVENT_TRIGGER_INIT && kind != EVENT_TRIGGER_ENEMYDOWN && !lateRecord && !m_trigger.flag) {
            recordTrigger(kind, header);
        }
        m_allEvents[record].done = true;
        if (lateRecord) {
            recordTrigger(kind, header);
        }
    } else {
        m_success = 0;
        if (kind != EVENT_TRIGGER_ENEMYDOWN && !m_trigger.flag) {
            recordTrigger(kind, header);
        }
        if (value == prerequisite) {
            header.arg[3] = -1;
        }
    }
    m_idle = false;
    m_cameraOffset = engine::CCPoint();
    m_state = kRunning;
    m_execute = true;
    m_active = true;
    m_reviseCenter = false;
    m_position = headerIndex + 1;
    return true;
}

bool EventManager::setEventTriggerInit() { return setEventTrigger(EVENT_TRIGGER_INIT, -1, -1, -1); }
bool EventManager::setEventTriggerRoomIn(int, int room) { return setEventTrigger(EVENT_TRIGGER_ROOMIN, room, -1, -1); }

bool EventManager::setEventTriggerTapTile(int value, int room, int tile)
{
    return setEventTrigger(EVENT_TRIGGER_TAPTILE, value, room, tile);
}

bool EventManager::setEventTriggerEnemyDown(int value) { return setEventTrigger(EVENT_TRIGGER_ENEMYDOWN, value, -1, -1); }

bool EventManager::setEventTriggerGetDoorKey(int value, int)
{
    return setEventTrigger(EVENT_TRIGGER_GETDOORKEY, value, -1, -1);
}

bool EventManager::setEventTriggerGetTreasureKey(int value, int)
{
    return setEventTrigger(EVENT_TRIGGER_GETTREASUREKEY, value, -1, -1);
}

bool EventManager::setEventTriggerGetItem(int value, int) { return setEventTrigger(EVENT_TRIGGER_GETITEM, value, -1, -1); }

bool EventManager::setEventTriggerRoomCenter(int value)
{
    return setEventTrigger(EVENT_TRIGGER_ROOMCENTER, value, -1, -1);
}

bool EventManager::setEventTriggerStairDialogYES(int value, int)
{
    return setEventTrigger(EVENT_TRIGGER_STAIRDIALOGYES, value, -1, -1);
}

bool EventManager::setEventTriggerPitFall(int, int room) { return setEventTrigger(EVENT_TRIGGER_PITFALL, room, -1, -1); }

bool EventManager::setEventTriggerStairRoomIn(int value)
{
    return setEventTrigger(EVENT_TRIGGER_STAIRROOMIN, value, -1, -1);
}

bool EventManager::getEventGardState(int value) const
{
    for (const EventInfo& e : m_allEvents) {
        if (e.eventId == value && e.room == m_stageId) {
            return e.done;
        }
    }
    return true;
}

// ---- Event records ----

void EventManager::addEventInfoList(const EventInfo& info, int a, int b)
{
    EventInfo e = info;
    e.x = a;
    e.y = b;
    m_history.push_back(e);
}

void EventManager::updateEventInfoList(const EventInfo& info, int a, int b)
{
    for (size_t i = m_history.size(); i-- > 0;) {
        EventInfo& e = m_history[i];
        if (e.eventId == info.eventId && e.room == info.room && e.x == a && e.y == b) {
            e.done = info.done;
            return;
        }
    }
}

void EventManager::updateEventInfo()
{
    bool late = m_kind == EVENT_TRIGGER_STAIRDIALOGYES || m_kind == EVENT_TRIGGER_PITFALL ||
                m_kind == EVENT_TRIGGER_STAIRROOMIN;
    if (!late && m_matched >= 0 && m_matched < static_cast<int>(m_allEvents.size())) {
        updateEventInfoList(m_allEvents[m_matched], m_triggerA, m_triggerB);
    }
}

void EventManager::saveEventInfo()
{
    if (m_matched < 0 || m_matched >= static_cast<int>(m_allEvents.size())) {
        return;
    }
    const EventInfo matched = m_allEvents[m_matched];
    int counter = 0;
    for (size_t i = 0; i < m_allEvents.size(); ++i) {
        const EventInfo& e = m_allEvents[i];
        if (e.eventId == matched.eventId && e.x == matched.x && e.y == matched.y) {
            // A counter at its limit (a stored or replayed value can set it) stays there.
            if (m_allCounters[i] < INT_MAX) {
                ++m_allCounters[i];
            }
            counter = m_allCounters[i];
            break;
        }
    }
    addEventInfoList(matched, m_triggerA, m_triggerB);
    m_historyCounters.push_back(counter);
}

bool EventManager::setEventInfo(const EventInfo& info) { return replay(info, std::nullopt); }
bool EventManager::setEventInfo(const EventInfo& info, int counter) { return replay(info, counter); }

bool EventManager::replay(const EventInfo& info, std::optional<int> counter)
{
    size_t start = m_work.size();
    for (size_t i = 0; i < m_work.size(); ++i) {
        const EVENT_COMMAND_DATA& c = m_work[i];
        if (c.code == kHeader && c.arg[0] == info.room && c.arg[2] == info.eventId && c.arg[4] == info.x &&
            c.arg[5] == info.y) {
            start = i + 1;
            break;
        }
    }
    for (size_t i = 0; i < m_allEvents.size(); ++i) {
        EventInfo& e = m_allEvents[i];
        if (e.eventId != info.eventId || e.x != info.x) {
            continue;
        }
        if (!counter) {
            e.done = info.done;
        } else if (m_allCounters[i] < *counter) {
            e.done = info.done;
            m_allCounters[i] = *counter;
        }
    }
    m_execute = true;
    size_t position = m_position;
    for (size_t i = start; i < m_work.size(); ++i) {
        const EVENT_COMMAND_DATA& c = m_work[i];
        if (c.code == kHeader || c.code == kFunctionHeader) {
            break;
        }
        if (c.code == kSuccessCheck) {
            m_execute = info.done == (c.arg[0] == 1);
        } else if (m_execute && m_mapLayer != nullptr) {
            m_position = i;  // the commands read their arguments there
            replayCommand(info, c);
        }
    }
    m_position = position;
    for (const EventInfo& e : m_allEvents) {
        if (e.eventId == info.eventId && e.done) {
            return true;
        }
    }
    m_reviseCenter = false;
    m_state = kIdle;
    return false;
}

// Only the commands that leave a lasting state behind; the others are passed over.
void EventManager::replayCommand(const EventInfo& info, const EVENT_COMMAND_DATA& c)
{
    switch (c.code) {
    case 16:
        // These two objects stand in their final pose.
        if (c.arg[0] == 80241016 || c.arg[0] == 80241017) {
            m_mapLayer->playMotion(c.arg[0], c.arg[1], 4, m_cameraOffset);
        } else {
            commandAnim();
        }
        break;
    case kFinish:
        m_idle = true;
        commandFinish();
        break;
    case 30:
        if (static_cast<int64_t>(info.eventId) - 1000 == m_mapLayer->getNowRoomNo()) {
            commandRoomJump();
        }
        break;
    case 43:
        m_idle = true;
        break;
    case 46:
        m_mapLayer->changeFloorName(c.arg[0], true);
        break;
    case 49:
        if (info.eventId == m_mapLayer->getNowRoomNo()) {
            commandRoomJump();
        }
        break;
    case 13: case 14: case 15: case 20: case 21: case 22: case 25: case 26: case 27: case 28: case 29:
    case 31: case 32: case 33: case 35: case 36: case 37: case 38: case 47:
        execute(c.code);
        break;
    default:
        break;
    }
}

// ---- Variables ----

EventManager::Values* EventManager::listOf(int number)
{
    if (number >= kRoomFirst && number <= kRoomLast) {
        return &m_values[kRoom];
    }
    if (number >= kFloorFirst && number <= kFloorLast) {
        return &m_values[kFloor];
    }
    if (number >= kSystemFirst && number <= kSystemLast) {
        return &m_values[kSystem];
    }
    return nullptr;
}

int EventManager::getEventValue(int number)
{
    if (Values* list = listOf(number)) {
        for (const auto& entry : *list) {
            if (entry.first == number) {
                return entry.second ^ maskOf(number);
            }
        }
        return 0;
    }
    if (inRange(number, kRegisterFirst, kRegisterCount)) {
        return m_registers.value[number - kRegisterFirst];
    }
    if (inRange(number, kArgumentFirst, kRegisterCount)) {
        // Outside a call there is no caller's frame: 0.
        return m_argStack.empty() ? 0 : m_argStack.back().value[number - kArgumentFirst];
    }
    if (number == kReturnValue) {
        return m_returnValue ^ maskOf(kReturnValue);
    }
    if (number == kRandom) {
        float unit = static_cast<float>(KvRandom::next()) / 2147483648.f;
        return static_cast<int>(unit * 100000.f);
    }
    return number;
}

void EventManager::updateEventValue(int number, int value)
{
    if (Values* list = listOf(number)) {
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].first == number) {
                if (value != 0) {
                    (*list)[i].second = value ^ maskOf(number);
                } else {
                    list->erase(list->begin() + static_cast<long>(i));
                }
                return;
            }
        }
        if (value != 0) {
            list->emplace_back(number, value ^ maskOf(number));
        }
        return;
    }
    if (inRange(number, kRegisterFirst, kRegisterCount)) {
        m_registers.value[number - kRegisterFirst] = value;
    } else if (number == kReturnValue) {
        m_returnValue = value ^ maskOf(kReturnValue);
    }
}

void EventManager::updateEventValue(int variable, int storedValue, int scope)
{
    if (storedValue == 0) {
        return;
    }
    Values& values = m_values[scope >= kRoom && scope <= kSystem ? scope : kSystem];
    for (auto& entry : values) {
        if (entry.first == variable) {
            entry.second = storedValue;
            return;
        }
    }
    values.emplace_back(variable, storedValue);
}
