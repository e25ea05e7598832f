#pragma once
// The running dungeon: which quest, area and floor is played, the floor's rooms, tiles,
// enemies and boxes, what the player did on it, the run's totals that go back to the server
// and the snapshot of an interrupted battle. No drawing, no engine objects.
//
// A dungeon floor's events: `PlayingDungeonManager` (`Classes/map`) holds the running dungeon's
// state; `EventManager` runs the floor's scripts one command a frame and acts on the floor through
// the `MapLayer` operations (tests use `tests/support/RecordingMapLayer.h`).

#include <string>
#include <vector>

#include <picojson.h>

#include "battle/CharacterCondition.h"
#include "map/DungeonMapRecords.h"

class KvHttpResponseData;
struct savemonsterdata;

class PlayingDungeonManager {
public:
    static PlayingDungeonManager* sharedPlayingDungeonManager();
    // Back to a new manager's state (tests).
    void reset() { *this = PlayingDungeonManager(); }

    PlayingDungeonManager() = default;
    PlayingDungeonManager(const PlayingDungeonManager&) = default;
    PlayingDungeonManager& operator=(const PlayingDungeonManager&) = default;
    virtual ~PlayingDungeonManager();

    virtual int getNextFloorId() const { return m_nextFloorId; }
    virtual void setNextFloorId(int id) { m_nextFloorId = id; }
    virtual int getQuestId() const { return m_questId; }
    virtual void setQuestId(int id) { m_questId = id; }
    virtual int getVariationId() const { return m_variationId; }
    virtual void setVariationId(int id) { m_variationId = id; }
    virtual int getAreaId() const { return m_areaId; }
    virtual void setAreaId(int id) { m_areaId = id; }
    virtual int getNowRoomNo() const { return m_nowRoom; }
    virtual void setNowRoomNo(int room) { m_nowRoom = room; }
    virtual int getPrevRoomNo() const { return m_prevRoom; }
    virtual void setPrevRoomNo(int room) { m_prevRoom = room; }
    virtual int getLocalSaveDataStatus() const { return m_localSaveStatus; }
    virtual void setLocalSaveDataStatus(int status) { m_localSaveStatus = status; }
    virtual std::string getBgImage() const { return m_bgImage; }
    virtual void setBgImage(const std::string& name) { m_bgImage = name; }
    virtual std::string getBossBgImage() const { return m_bossBgImage; }
    virtual void setBossBgImage(const std::string& name) { m_bossBgImage = name; }
    virtual std::string getBattleBgm() const { return m_battleBgm; }
    virtual void setBattleBgm(const std::string& name) { m_battleBgm = name; }
    virtual std::string getBossBattleBgm() const { return m_bossBattleBgm; }
    virtual void setBossBattleBgm(const std::string& name) { m_bossBattleBgm = name; }
    virtual std::string getQuestBgm() const { return m_questBgm; }
    virtual void setQuestBgm(const std::string& name) { m_questBgm = name; }
    virtual std::vector<CONTINUE_CHARACTER_DATA> getContinueCharaList() const { return m_continue; }
    virtual void setContinueCharaList(const std::vector<CONTINUE_CHARACTER_DATA>& list) { m_continue = list; }
    virtual int getLastMoveCharaIndex() const { return m_lastMove; }
    virtual void setLastMoveCharaIndex(int index) { m_lastMove = index; }
    virtual int getNowTurn() const { return m_nowTurn; }
    virtual void setNowTurn(int turn) { m_nowTurn = turn; }
    virtual bool getNowInDungeon() const { return m_nowInDungeon; }
    virtual void setNowInDungeon(bool in) { m_nowInDungeon = in; }
    virtual bool getGetExpAtEscape() const { return m_expAtEscape; }
    virtual void setGetExpAtEscape(bool keep) { m_expAtEscape = keep; }
    virtual int getRemainFloorwardCount() const { return m_remainFloorward; }
    virtual void setRemainFloorwardCount(int n) { m_remainFloorward = n; }
    virtual int getEscapeCount() const { return m_escapeCount; }
    virtual void setEscapeCount(int n) { m_escapeCount = n; }
    virtual int getFloorExitNumber() const { return m_floorExit; }
    virtual void setFloorExitNumber(int n) { m_floorExit = n; }
    virtual int getTotalGetJem() const { return m_totalJem; }
    virtual void setTotalGetJem(int n) { m_totalJem = n; }
    virtual int getTotalGetSupportPoint() const { return m_supportPoint; }
    virtual void setTotalGetSupportPoint(int n) { m_supportPoint = n; }
    virtual int getFirstQuestId() const { return m_firstQuestId; }
    virtual void setFirstQuestId(int id) { m_firstQuestId = id; }
    virtual int getVirtualNowRoomNo() const { return m_virtualRoom; }
    virtual void setVirtualNowRoomNo(int n) { m_virtualRoom = n; }
    virtual bool getBattleFinish() const { return m_battleFinish; }
    virtual void setBattleFinish(bool finished) { m_battleFinish = finished; }
    virtual bool getVirtualStairUsed() const { return m_virtualStair; }
    virtual void setVirtualStairUsed(bool used) { m_virtualStair = used; }
    virtual int getAddFriendPt() const { return m_addFriendPt; }
    virtual void setAddFriendPt(int n) { m_addFriendPt = n; }

    bool isStartUpDungeon() const { return m_startUpDungeon; }
    bool isStartUpBattle() const { return m_startUpBattle; }
    void setStartUpBattle(bool startUp) { m_startUpBattle = startUp; }
    void setStartUpDungeon(bool startUp) { m_startUpDungeon = startUp; }
    int getMapKeyId() const { return m_mapKeyId; }
    double getRateExp() const { return m_rateExp; }
    double getRateGold() const { return m_rateGold; }
    std::string getSessionKey() const { return m_sessionKey; }
    void setSessionKey(const std::string& key) { m_sessionKey = key; }
    picojson::object getDungeonSaveJson() const { return m_saveJson; }
    void setDungeonSaveJson(const picojson::object& json) { m_saveJson = json; }
    void saveFloorExitNumber(int n) { setFloorExitNumber(n); }
    int loadFloorExitNumber() const { return getFloorExitNumber(); }

    std::vector<MAP_STAGE> getMapStageList() const { return m_stages; }
    std::vector<MAP_ROOM> getMapRoomList() const { return m_rooms; }
    std::vector<MAP_ROOM_TILE> getMapRoomTileList() const { return m_roomTiles; }
    std::vector<MAP_ENEMY_GROUP> getMapEnemyGroupList() const { return m_enemyGroups; }
    std::vector<MAP_MONSTER_EVENT> getMapMonsterEventList() const { return m_monsterEvents; }
    std::vector<MAP_TREASURE_BOX> getMapTreasureBoxList() const { return m_boxes; }
    std::vector<MAP_TREASURE> getMapTreasureList() const { return m_treasures; }
    std::vector<MAP_TOOL> getMapToolList() const { return m_tools; }
    std::vector<int> getEncounteredEnemyList() const { return m_encountered; }
    // Callers copy the list, append an id met for the first time and set it back.
    void setEncounteredEnemyList(const std::vector<int>& list) { m_encountered = list; }
    void resetMapToolList() { m_tools.clear(); }
    // Filled from the floor file and the save object until the floor loader does it.
    void setMapStageList(const std::vector<MAP_STAGE>& list) { m_stages = list; }
    void setMapRoomList(const std::vector<MAP_ROOM>& list) { m_rooms = list; }
    void setMapRoomTileList(const std::vector<MAP_ROOM_TILE>& list) { m_roomTiles = list; }
    void setMapEnemyGroupList(const std::vector<MAP_ENEMY_GROUP>& list) { m_enemyGroups = list; }
    void setMapMonsterEventList(const std::vector<MAP_MONSTER_EVENT>& list) { m_monsterEvents = list; }
    void setMapTreasureBoxList(const std::vector<MAP_TREASURE_BOX>& list) { m_boxes = list; }
    void setMapToolList(const std::vector<MAP_TOOL>& list) { m_tools = list; }

    // Marks the room visited and makes it the current room; the previous room changes only
    // when the room changes.
    void setRoomStatus(int room);
    // In every group, the first slot with that serial takes the status.
    void setEnemyStatus(int serial, int status);
    void setTreasureBoxStatus(int room, int tileIndex);
    // Counts a gain (1) or a use (2) of a tool; a tool without a record gets {held 1, used 0}.
    void setToolStatus(int toolId, int status);
    void setToolStatus(int toolId, int status, int subKey);

    // The "stair" value of the progress requests: a random r of 100-999 carries the exit's
    // last four digits scrambled with the shared constant.
    int encodeExitNumber(int exitNumber);
    int decodeExitNumber(int value) const;

    // ---- Floor load and progress bodies ----
    // The answer of "dungeon/start" or "dungeon/returnfloor": its "dungeon_save" and session key.
    bool deserialize(const KvHttpResponseData& response);
    // A run resumed at start-up ("temporarysavedata" of the load reply); with the floor built,
    // the local dungeon side file is applied. The result is the start-up dungeon flag.
    bool deserialize(const picojson::object& saved);
    // Rebuilds the floor from the kept save object and the floor file; false when the floor
    // file is missing (its path goes to "SHORTAGE_FILE") or is not a compressed JSON object.
    bool deserializeDungeonSaveData();
    savemonsterdata setMyMonsterData(int inventoryId, const picojson::object& member);
    MAP_ENEMY createMapEnemy(const picojson::object& enemy);
    MAP_ENEMY createInitMapEnemy() { return MAP_ENEMY(); }
    // The floor file's path under a base folder.
    std::string floorFilePath(const std::string& base) const;

    // Writes the progress copy and the session key into the body; returns a copy of it.
    picojson::object serialize(picojson::object& body, bool floorReturn, bool ignored, int rebirthCount);
    void seriarizePartyStatus(const std::string& memberKey, int inventoryId, picojson::object& copy);
    picojson::object createDungeonRetirePostData(picojson::object& body);

    static void saveMissionData();
    std::string getMissionStateString(int missionId) const;
    // The resume id of the first enemy of the battle to resume; -1 when there is none.
    int getLastBattleMonsterIndex() const;
    void deserializeForBattle();
    void deserializeForRaidBattle();
    // Ends the run on the client.
    void unset();

private:
    // Rooms, tiles, enemy groups, monster events, boxes, treasures, tools and enemies met.
    void clearFloorLists();
    // The steps of deserializeDungeonSaveData, in the order it takes them.
    void readRunTotals(const picojson::object& save);
    bool loadFloorFile(picojson::value& parsed);
    void readFloorLook(const picojson::object& file);
    void resetFloorState();
    void readFloorRooms(const picojson::object& file);
    void readEventCommands(const picojson::object& file);
    void restoreTools(const picojson::object& save);
    void readLiveRooms(const picojson::object& floor);
    void addEnemyGroup(const picojson::object& source, int room, int tile, int boxFlag, int& serial);
    // The party's members and helper; returns the helper's user id (0 without one).
    int readParty(const picojson::object& save, bool firstLoad);
    int readHelper(const picojson::object& helper, const std::vector<savemonsterdata>& members,
                   std::vector<int>& leaderSkills, bool firstLoad);
    void storeQuestInfo(int friendId);
    void readBattleSave(const picojson::object& save);
    void readProgress(const picojson::object& save);

    int m_nextFloorId = 0;
    int m_questId = 0;
    int m_variationId = 0;
    int m_areaId = 0;
    int m_nowRoom = 0;
    int m_prevRoom = 0;
    int m_localSaveStatus = 1;
    int m_lastMove = 0;
    int m_nowTurn = 0;
    bool m_nowInDungeon = false;
    bool m_expAtEscape = false;
    int m_remainFloorward = 0;
    int m_escapeCount = 0;
    int m_floorExit = 0;
    int m_totalJem = 0;
    int m_supportPoint = 0;
    int m_firstQuestId = 0;
    int m_virtualRoom = 0;
    bool m_battleFinish = false;
    bool m_virtualStair = false;
    int m_addFriendPt = 0;
    int m_mapKeyId = 0;
    double m_rateExp = 1.0;
    double m_rateGold = 1.0;
    std::string m_sessionKey;
    bool m_startUpDungeon = false;
    bool m_startUpBattle = false;
    std::string m_bgImage;
    std::string m_bossBgImage;
    std::string m_battleBgm;
    std::string m_bossBattleBgm;
    std::string m_questBgm;
    picojson::object m_saveJson;
    std::vector<MAP_STAGE> m_stages;
    std::vector<MAP_ROOM> m_rooms;
    std::vector<MAP_ROOM_TILE> m_roomTiles;
    std::vector<MAP_ENEMY_GROUP> m_enemyGroups;
    std::vector<MAP_MONSTER_EVENT> m_monsterEvents;
    std::vector<MAP_TREASURE_BOX> m_boxes;
    std::vector<MAP_TREASURE> m_treasures;
    std::vector<MAP_TOOL> m_tools;
    std::vector<CONTINUE_CHARACTER_DATA> m_continue;
    std::vector<int> m_encountered;
};
