#pragma once
// The map-event interpreter. For now the state the dungeon file stores and restores: the
// event infos, the second info list, the trigger data and the room, floor and system
// variables.

#include <utility>
#include <vector>

struct EventInfo {
    int eventId = 0;
    int room = 0;
    int x = 0;
    int y = 0;
    bool done = false;
};

struct EventTriggerData {
    unsigned first = 0;
    int values[3] = {0, 0, 0};
    bool flag = false;
};

class EventManager {
public:
    // Variable scopes of updateEventValue.
    enum Scope { kRoom = 0, kFloor = 1, kSystem = 2 };

    static EventManager* sharedEventManager();
    void reset() { *this = EventManager(); }

    std::vector<EventInfo> getEventInfoList() const { return m_infos; }
    void addEventInfoList(const EventInfo& info) { m_infos.push_back(info); }
    std::vector<int> getEventInfo2List() const { return m_infos2; }
    void addEventInfo2List(int value) { m_infos2.push_back(value); }
    EventTriggerData getEventTriggerData() const { return m_trigger; }
    void setEventTriggerData(const EventTriggerData& data) { m_trigger = data; }
    using Values = std::vector<std::pair<int, int>>;  // variable number, value
    Values getEventRoomLocalValueList() const { return m_values[kRoom]; }
    Values getEventFloorLocalValueList() const { return m_values[kFloor]; }
    Values getEventSystemValueList() const { return m_values[kSystem]; }
    // Sets one variable of the scope (added when the scope lacks it).
    void updateEventValue(int variable, int value, int scope = kSystem);

private:
    std::vector<EventInfo> m_infos;
    std::vector<int> m_infos2;
    EventTriggerData m_trigger;
    Values m_values[3];
};
