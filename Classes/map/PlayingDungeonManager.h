#pragma once
// The running dungeon. For now the state the dungeon file stores and restores: the quest and
// its session key, the save object, the map's enemies, treasure boxes, tools and rooms, the
// per-floor values and the battle to resume.

#include <string>
#include <vector>

#include <picojson.h>

#include "battle/CharacterCondition.h"
#include "map/DungeonMapRecords.h"

class PlayingDungeonManager {
public:
    static PlayingDungeonManager* sharedPlayingDungeonManager();
    // Back to an empty dungeon.
    void reset() { *this = PlayingDungeonManager(); }

    int getQuestId() const { return m_questId; }
    void setQuestId(int id) { m_questId = id; }
    std::string getSessionKey() const { return m_sessionKey; }
    void setSessionKey(const std::string& key) { m_sessionKey = key; }
    picojson::object getDungeonSaveJson() const { return m_saveJson; }
    void setDungeonSaveJson(const picojson::object& json) { m_saveJson = json; }

    std::vector<MapEnemyGroup> getMapEnemyGroupList() const { return m_enemyGroups; }
    void setMapEnemyGroupList(const std::vector<MapEnemyGroup>& groups) { m_enemyGroups = groups; }
    // Sets the status of the slot with that running number in every group.
    void setEnemyStatus(int number, int status);
    std::vector<int> getEncounteredEnemyList() const { return m_encountered; }
    void setEncounteredEnemyList(const std::vector<int>& list) { m_encountered = list; }
    std::vector<MapTreasureBox> getMapTreasureBoxList() const { return m_boxes; }
    void setMapTreasureBoxList(const std::vector<MapTreasureBox>& boxes) { m_boxes = boxes; }
    void setTreasureBoxStatus(int room, int box);
    std::vector<MapTool> getMapToolList() const { return m_tools; }
    void setMapToolList(const std::vector<MapTool>& tools) { m_tools = tools; }
    // Counts a gain (status 1) or a use (status 2) of an item of that id.
    void setToolStatus(int toolId, int status, int unit = 0);
    std::vector<MapRoom> getMapRoomList() const { return m_rooms; }
    void setMapRoomList(const std::vector<MapRoom>& rooms) { m_rooms = rooms; }
    // Marks the room visited and makes it the current room.
    void setRoomStatus(int room);

    int getRemainFloorwardCount() const { return m_remainFloorward; }
    void setRemainFloorwardCount(int n) { m_remainFloorward = n; }
    int getFloorExitNumber() const { return m_floorExit; }
    void setFloorExitNumber(int n) { m_floorExit = n; }
    int getVirtualNowRoomNo() const { return m_virtualRoom; }
    void setVirtualNowRoomNo(int n) { m_virtualRoom = n; }
    bool getBattleFinish() const { return m_battleFinish; }
    void setBattleFinish(bool finished) { m_battleFinish = finished; }
    bool getVirtualStairUsed() const { return m_virtualStair; }
    void setVirtualStairUsed(bool used) { m_virtualStair = used; }
    int getTotalGetSupportPoint() const { return m_supportPoint; }

    const std::vector<CONTINUE_CHARACTER_DATA>& getContinueCharaList() const { return m_continue; }
    void setContinueCharaList(const std::vector<CONTINUE_CHARACTER_DATA>& list) { m_continue = list; }
    int getNowTurn() const { return m_nowTurn; }
    void setNowTurn(int turn) { m_nowTurn = turn; }
    int getLastMoveCharaIndex() const { return m_lastMove; }
    void setLastMoveCharaIndex(int index) { m_lastMove = index; }
    bool isStartUpBattle() const { return m_startUpBattle; }
    void setStartUpBattle(bool startUp) { m_startUpBattle = startUp; }
    // Hands the battle to resume to the battle manager; the start-up flag is cleared.
    void deserializeForBattle();
    // The factors on the experience and the gold of enemies ("rate_exp", "rate_gold"; 1 when absent).
    float getRateExp() const;
    float getRateGold() const;
    int getNowRoomNo() const { return m_nowRoom; }
    void setNowRoomNo(int room) { m_nowRoom = room; }
    int getPrevRoomNo() const { return m_prevRoom; }
    void setPrevRoomNo(int room) { m_prevRoom = room; }

private:
    int m_questId = 0;
    std::string m_sessionKey;
    picojson::object m_saveJson;
    std::vector<MapEnemyGroup> m_enemyGroups;
    std::vector<int> m_encountered;
    std::vector<MapTreasureBox> m_boxes;
    std::vector<MapTool> m_tools;
    std::vector<MapRoom> m_rooms;
    int m_remainFloorward = 0;
    int m_floorExit = 0;
    int m_virtualRoom = 0;
    bool m_battleFinish = false;
    bool m_virtualStair = false;
    int m_supportPoint = 0;
    std::vector<CONTINUE_CHARACTER_DATA> m_continue;
    int m_nowTurn = 0;
    int m_lastMove = 0;
    bool m_startUpBattle = false;
    int m_nowRoom = 0;
    int m_prevRoom = 0;
};
