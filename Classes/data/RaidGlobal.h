#pragma once
// The raid event in progress: which event is current (0 none chosen yet), the battle enemy
// the raid battle engine chose, and the server time last taken for raid checks (raid entries
// are open up to it). One instance for the process. Main thread only.

class RaidGlobal {
public:
    static RaidGlobal* pInstance();

    // The event of the area's schedule row; false (the current event kept) when there is none.
    bool SetEventIDByAreaID(int areaId);
    bool SetEventIDByRaidBattleAreaID(int raidBattleAreaId);
    // Takes the server clock as the raid server time and returns it.
    int UpdateServerTime();

    int getEventID() const { return m_eventId; }
    void setEventID(int id) { m_eventId = id; }
    int getBattleEnemyID() const { return m_battleEnemyId; }
    void setBattleEnemyID(int id) { m_battleEnemyId = id; }
    int getServerTime() const { return m_serverTime; }
    void setServerTime(int t) { m_serverTime = t; }

private:
    RaidGlobal() = default;

    int m_eventId = 0;
    int m_battleEnemyId = 0;
    int m_serverTime = 0;
};
