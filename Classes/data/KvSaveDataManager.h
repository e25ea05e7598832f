#pragma once
// The player's save data. The game server is its source: the "savedata" object of each load
// reply replaces the whole tree, and changes made through the accessors last in memory until
// the next load (serialize stores nothing). The same singleton keeps the option and
// top-message records and their side files.
//
// Accessor conventions: a getter resets the caller's record, then fills it from the entry and
// answers whether the entry exists; a setter replaces the entry wholesale with the keys it
// writes; a missing section reads as empty. Inventory and slot ids are keyed "%04d", quest,
// area, extra-map and friend ids "%d". Numbers are read truncated toward zero; flags are true
// when stored as 1. Main thread only.

#include <picojson.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ElapsedTimePts.h"
#include "data/ExtraQuestData.h"
#include "data/MasterQuestData.h"
#include "data/SaveAreaData.h"
#include "data/SaveCharacterData.h"
#include "data/SaveFriendData.h"
#include "data/SaveItemData.h"
#include "data/SaveLibraryData.h"
#include "data/SaveOptionData.h"
#include "data/SavePartyData.h"
#include "data/SavePlayerData.h"
#include "data/SavePvpTeamData.h"
#include "data/SaveQuestData.h"
#include "data/SaveQuestInfoData.h"
#include "data/SaveTeamData.h"
#include "data/SaveTopMessage.h"
#include "data/ResumeSideFiles.h"
#include "data/savemonsterdata.h"

namespace engine {
class CCArray;
} // namespace engine

extern const char* const SAVEDATA_FILENAME;         // "savedata.bin" in the writable folder
extern const char* const SAVEDATA_FORMAT_FILENAME;  // "data/savedata_format.plist" (JSON text)
extern const char* const TUTORIAL_FRIEND;           // the tutorial's built-in friend (JSON text)

// The player-section flag a first-time tutorial value selects.
enum FirstTutorialType {
    FIRST_TUTORIAL_POWERUP = 0,
    FIRST_TUTORIAL_TRANSMIGRATION = 1,
    FIRST_TUTORIAL_TRANSMIGRATION_SKILL = 2,
    FIRST_TUTORIAL_SELL = 3,
    FIRST_TUTORIAL_GACHA_STATE = 4,
    FIRST_TUTORIAL_STEPUP = 5,
    FIRST_TUTORIAL_FRIEND = 6,
    FIRST_TUTORIAL_PAUSE = 7,
    FIRST_TUTORIAL_VENTURE = 8,
    FIRST_TUTORIAL_PVP = 9,
    FIRST_TUTORIAL_EXTRA_MAP_SKIP = 10,
    FIRST_TUTORIAL_GET_MAP_KEY = 11,  // readable only
};

class KvSaveDataManager {
public:
    static KvSaveDataManager* sharedSaveDataManager();
    // Deleted (and cleared) by the language-choice and interruption scenes; the next call
    // starts again with an empty tree.
    static KvSaveDataManager* m_SharedSaveDataManager;

    KvSaveDataManager();
    ~KvSaveDataManager();
    KvSaveDataManager(const KvSaveDataManager&) = delete;
    KvSaveDataManager& operator=(const KvSaveDataManager&) = delete;

    // ---- Tree: load, template and store ----
    bool loadSaveDataFromJsonString(const char* text);
    // Parses the text into the tree; a text that does not parse leaves the tree as it was.
    // A null text loads the template instead and writes it to the save-tree file.
    bool loadSaveData(const char* text, size_t length);
    void createSaveDataObject();
    void saveLocalStorage(const std::string& text);
    std::string serializeDebug();  // the tree as text, also written to the save-tree file
    std::string serialize();       // stores nothing: ""
    bool loadSaveDataFromFile();   // reads nothing: true
    bool isLoaded() const { return m_loaded; }
    const picojson::value& tree() const { return m_tree; }

    // ---- Player ----
    void initPlayerData(SavePlayerData* data);
    bool getPlayerData(SavePlayerData* data);
    bool setPlayerData(const SavePlayerData* data);
    // The player's tutorial step as getPlayerData reads it, without reading the rest.
    int getTutorialStep();

    // ---- Monster box ----
    void initMonsterData(savemonsterdata* data);
    // With recompute (or without stored stats) the stats are rebuilt from master data and the
    // rebuilt monster replaces the stored entry.
    bool getMonsterData(const std::string& key, savemonsterdata* data, bool recompute = true);
    bool getMonsterDataFromInventoryId(int id, savemonsterdata* data, bool recompute = true);
    bool setMonsterData(const std::string& key, const savemonsterdata* data);
    bool setMonsterDataFromInventoryId(int id, const savemonsterdata* data);
    bool addMonsterData(const savemonsterdata* data, int* id);
    bool removeMonsterData(const std::string& key);
    bool removeMonsterDataFromInventoryId(int id);
    int getEmptyMonsterInventoryId();
    int getMonsterDataNum();
    bool getMonsterDataList(picojson::object& out);
    int getSerialIdFromInventoryId(int id);  // 0 when absent
    void copyMonsterData(savemonsterdata* dst, const savemonsterdata* src);
    void copyPvpMonsterData(savemonsterdata* dst, const savemonsterdata* src);
    void CalcMonsterSkillForMail(savemonsterdata* data);

    // ---- Characters ----
    void initCharacterData(SaveCharacterData* data);
    bool getCharacterData(const std::string& key, SaveCharacterData* data);
    bool setCharacterData(const std::string& key, const SaveCharacterData* data);
    bool getCharacterDataFromInventoryId(int id, SaveCharacterData* data);
    bool setCharacterDataFromInventoryId(int id, const SaveCharacterData* data);
    bool removeCharacterData(const std::string& key);
    bool removeCharacterDataFromInventoryId(int id);
    bool isContainsKeyFromCharacter(const std::string& key);
    int getCharacterDataNum();
    bool getCharacterDatas(picojson::object& out);
    int getEmptyCharacterInventoryId();
    void getEmptyCharacterInventoryIds(int* ids, int count);
    void clearNewFlagCharacterData();
    void copyCharacterData(SaveCharacterData* dst, const SaveCharacterData* src);

    // ---- Items ----
    void initItemData(SaveItemData* data);
    bool getItemData(const std::string& key, SaveItemData* data);
    bool setItemData(const std::string& key, const SaveItemData* data);
    bool getItemDataFromInventoryId(int id, SaveItemData* data);
    bool setItemDataFromInventoryId(int id, const SaveItemData* data);
    bool removeItemData(const std::string& key);
    bool removeItemDataFromInventoryId(int id);
    bool isContainsKeyFromItem(const std::string& key);
    int getItemDataNum();
    bool getItemDatas(picojson::object& out);
    int getEmptyItemInventoryId();
    void getEmptyItemInventoryIds(int* ids, int count);
    void clearNewFlagItemData();
    void copyItemData(SaveItemData* dst, const SaveItemData* src);
    int getInventoryTotalNum();  // characters plus items

    // ---- Libraries ----
    bool getItemLibraryData(const std::string& id, SaveItemLibraryData* data);
    bool getCharacterLibraryData(const std::string& id, SaveCharacterLibraryData* data);
    bool getMonsterLibraryData(const std::string& id, SaveMonsterLibraryData* data);
    bool setItemLibraryData(const std::string& id, const SaveItemLibraryData* data);
    bool setCharacterLibraryData(const std::string& id, const SaveCharacterLibraryData* data);
    bool setMonsterLibraryData(const std::string& id, const SaveMonsterLibraryData* data);
    bool removeItemLibraryData(const std::string& id);
    bool removeCharacterLibraryData(const std::string& id);
    bool removeMonsterLibraryData(const std::string& id);
    int getItemLibraryDataNum();
    int getCharacterLibraryDataNum();
    int getMonsterLibraryDataNum();
    bool isContainsKeyFromItemLibrary(const std::string& id);
    // Some registered monster of the catalogue number (master "no").
    bool hasMonsterLibByNo(int no);

    // ---- Quests and areas (getters leave the record untouched when absent) ----
    bool getQuestData(const std::string& key, SaveQuestData* data);
    bool getQuestData(int questId, SaveQuestData* data);
    void setQuestData(const std::string& key, const SaveQuestData* data);
    void setQuestData(int questId, const SaveQuestData* data);
    bool getAllQuestList(picojson::object& out);
    void initAreaData(SaveAreaData* data);
    bool getAreaData(const std::string& key, SaveAreaData* data);  // the state only
    bool getAreaData(int areaId, SaveAreaData* data);
    bool setAreaData(const std::string& key, const SaveAreaData* data);
    bool setAreaData(int areaId, const SaveAreaData* data);
    bool removeAreaData(const std::string& key);
    bool isContainsKeyFromAreas(const std::string& key);
    int getAreaDataNum();
    bool getAllAreaList(picojson::object& out);
    void initQuestInfoData(SaveQuestInfoData* data);
    bool getQuestInfoData(SaveQuestInfoData* data);
    bool setQuestInfoData(const SaveQuestInfoData* data);

    // ---- Extra maps ----
    bool getExtraQuestData(int id, ExtraQuestData* data);
    bool setExtraQuestData(int id, const ExtraQuestData* data);
    bool addExtraQuestData(const ExtraQuestData* data);
    int getEmptyExtraQuestInventoryId();
    bool removeExtraQuestData(const std::string& key);
    int getExtraQuestDataNum();
    int getExtraQuestDataNumBySerialId(int serialId);
    picojson::object getExtraQuestDatas();

    // ---- Party and team slots ("0000" is the default slot) ----
    bool getTeamData(const std::string& key, SaveTeamData* data);
    bool getTeamData(SaveTeamData* data);
    bool setTeamData(const std::string& key, const SaveTeamData* data);
    bool setTeamData(const SaveTeamData* data);
    bool getTeamDataFromSlotId(int slot, SaveTeamData* data);
    bool setTeamDataFromSlotId(int slot, const SaveTeamData* data);
    // The five ids and the totals of the members' current HP, MP, attack, defence and speed,
    // read with their stats rebuilt.
    bool getPartyData(const std::string& key, SavePartyData* data);
    bool getPartyData(SavePartyData* data);
    bool getPartyDataFromSlotId(int slot, SavePartyData* data);
    bool getPartyDataMemberFromSlotId(int slot, SavePartyData* data);  // ids only
    bool setPartyData(const std::string& key, const SavePartyData* data);
    bool setPartyData(const SavePartyData* data);
    bool setPartyDataFromSlotId(int slot, const SavePartyData* data);
    // The members' average level rounded up; 0 for an empty party.
    int computeSupporterLevelMax(const SavePartyData* party);
    void initPvpTeamData(SavePvpTeamData* data);
    bool getPvpTeamData(const std::string& key, SavePvpTeamData* data);  // the five AI values
    bool getPvpTeamData(SavePvpTeamData* data);                          // no effect
    bool getPvpTeamDataFromSlotId(int slot, SavePvpTeamData* data);      // no effect
    bool setPvpTeamData(const std::string& key, const SavePvpTeamData* data);  // no effect
    bool setPvpTeamData(const SavePvpTeamData* data);                         // no effect
    bool setPvpTeamDataFromSlotId(int slot, const SavePvpTeamData* data);     // no effect

    // ---- Friends ----
    void initFriendData(SaveFriendData* data);
    bool getFriendData(const std::string& key, SaveFriendData* data, bool recompute = true);
    bool getFriendData(const std::string& key, const std::string& section, SaveFriendData* data, bool recompute);
    bool getRaidFriendData(const std::string& key, int raid, SaveFriendData* data);
    // The raid friend with its leader's level held to the party's average level.
    bool getRaidFriendDataAvg(int friendId, const std::string& key, int raid, SaveFriendData* data);
    bool setFriendData(int friendId, const SaveFriendData* data);
    bool setRaidFriendData(int friendId, int raid, const SaveFriendData* data);
    bool setFriendMonsterData(const std::string& key, const savemonsterdata* leader);
    bool setFriendMonsterData(const std::string& key, const std::string& section, const savemonsterdata* leader);
    bool getFriendList(picojson::object& out);

    // ---- Player flags, interruption message and stamina ----
    int getFirstTutorialState(int type);  // 1 when the key or the type is unknown
    void setFirstTutorialState(int type, int value);  // only keys that already exist
    void setPauseMessage(const std::string& text);
    std::string getPuseMessage();
    int getStamina();
    int getStaminaForFixing(int base);
    int getStaminaUpRemainTime();
    void setStamina(int points);

    // ---- Option and top-message records and their side files "000.bin" and "003.bin" ----
    SaveOptionData& getSaveOptionData() { return m_optionData; }
    SaveTopMessage& getSaveTopMessage() { return m_topMessage; }
    void setDefaultOptionData(SaveOptionData* data);
    void setDefaultTopMessage(SaveTopMessage* data);
    // Defaults, then the file; a bad file (2 or 3) is deleted. The read result code.
    int loadOptionData();
    int loadTopMessage();
    bool saveOptionData();
    bool saveTopMessage();
    bool setOptionDataFromLocalStrage(SaveOptionData* data);
    int getOptionDataFromLocalStrage(SaveOptionData* data);
    bool setTopMessageFromLocalStrage(SaveTopMessage* data);
    int getTopMessageFromLocalStrage(SaveTopMessage* data);
    // The save tree's "option" section: the six sort targets, retireHintIndex and friendcount.
    void initOptionData(SaveOptionData* data);  // resets the volumes, switches and sort targets only
    bool getOptionData(SaveOptionData* data);   // initOptionData, then the section's eight keys
    bool setOptionData(const SaveOptionData* data);  // the section becomes exactly those keys

    // ---- Resume side files "C001.bin", "M001.bin" and "D101.bin" (kept in ResumeSideFiles) ----
    bool setMiniMapnDataFromLocalStrage(const std::vector<SAVE_MINIMAP_DATA>& list)
    {
        return ResumeSideFiles::setMiniMapnDataFromLocalStrage(list);
    }
    std::vector<SAVE_MINIMAP_DATA> getMiniMapDataFromLocalStrage() { return ResumeSideFiles::getMiniMapDataFromLocalStrage(); }
    bool setMissionDataFromLocalStrage(const MissionParam& param) { return ResumeSideFiles::setMissionDataFromLocalStrage(param); }
    int getMissionDataFromLocalStrage() { return ResumeSideFiles::getMissionDataFromLocalStrage(); }
    bool setDungeonDataFromLocalStrage(int room, engine::CCArray* party, engine::CCArray* enemies, engine::CCArray* order,
                                       int turn, int actingIndex)
    {
        return ResumeSideFiles::setDungeonDataFromLocalStrage(room, party, enemies, order, turn, actingIndex);
    }
    int getDungeonDataFromLocalStrage() { return ResumeSideFiles::getDungeonDataFromLocalStrage(); }
    bool setDungeonStartDataFromLocalStrage(int value) { return ResumeSideFiles::setDungeonStartDataFromLocalStrage(value); }
    int getDungeonStartDataFromLocalStrage() { return ResumeSideFiles::getDungeonStartDataFromLocalStrage(); }
    bool deleteDungeonStartDataFromLocalStrage() { return ResumeSideFiles::deleteDungeonStartDataFromLocalStrage(); }
    bool deleteOptionDataFromLocalStrage() { return ResumeSideFiles::deleteOptionDataFromLocalStrage(); }
    bool deleteTopMessageFromLocalStrage() { return ResumeSideFiles::deleteTopMessageFromLocalStrage(); }
    bool deleteMiniMapDataFromLocalStrage() { return ResumeSideFiles::deleteMiniMapDataFromLocalStrage(); }
    bool deleteMissionDataFromLocalStrage() { return ResumeSideFiles::deleteMissionDataFromLocalStrage(); }
    bool deleteDungeonDataFromLocalStrage() { return ResumeSideFiles::deleteDungeonDataFromLocalStrage(); }
    bool deleteRaidDataFromLocalStrage() { return ResumeSideFiles::deleteRaidDataFromLocalStrage(); }
    // The battle engine's combo state, appended to or read from a resume payload.
    void saveCombinationData(std::string& out) { ResumeSideFiles::saveCombinationData(out); }
    void loadCombinationData(ReadCursor* cursor) { ResumeSideFiles::loadCombinationData(cursor); }

    // ---- Raid resume file "R101.bin", the tutorial friend and save-data queries ----
    // Writes the snapshot of a raid battle at a checkpoint: the party (friend list, then back
    // list), and the turn state when the friend, enemy and all-character lists (arrays of
    // BattleCharacter, each may be null) are all given. Only once the tutorial is finished;
    // true when the file was written.
    bool setRaidDataFromLocalStrage(engine::CCArray* friends, engine::CCArray* enemies, engine::CCArray* all,
                                    int turn, int actingIndex, engine::CCArray* back);
    // The built-in friend of the first-run tutorial under the key; false for another key.
    bool getTutorialFriendData(const std::string& key, SaveFriendData* data);
    bool getTutorialFriendList(picojson::object& out);
    // The master quests whose member key equals value (id order, 99999999 left out): the
    // save record when the predicate accepts it, a not-yet-open record (state -1) when the
    // save has none.
    std::vector<SaveQuestData> filterQuest(const std::string& key, int value,
                                           const std::function<bool(SaveQuestData)>& predicate);
    // The master records of the area's quests the save knows as opened (state not -1).
    std::vector<MasterQuestData> getClearedQuestDataByAreaid(int areaId);
    // The current party's leader and four members, then the support friend's leader: the
    // battle's support friend (defined beside the battle manager it reads, in
    // battle/BattleManager.cpp) or the given one.
    std::vector<savemonsterdata> getPartyFriendStatus(bool skipEmpty);
    std::vector<savemonsterdata> getPartyFriendStatus(bool skipEmpty, int supportFriendId);
    // Whether the monster is in one of the five places of any of the five saved parties, and
    // whether it is one of the five members of any of the five saved teams.
    bool isInSavedParty(int inventoryId);
    bool isInSavedTeam(int inventoryId);

private:
    // The section object, or null when the tree or the section is missing.
    picojson::object* section(const std::string& name);
    // The section object, created (with the tree) when missing.
    picojson::object& sectionForWrite(const std::string& name);
    // The entry object of a section, or null.
    const picojson::object* entry(const std::string& sectionName, const std::string& key);
    bool hasEntry(const std::string& sectionName, const std::string& key);
    bool eraseEntry(const std::string& sectionName, const std::string& key);
    int entryCount(const std::string& sectionName);
    bool copySection(const std::string& sectionName, picojson::object& out);
    // Smallest n >= 0 whose key (four digits or plain) is free.
    int emptyId(const std::string& sectionName, bool fourDigits, int from = 0);
    bool readFriend(const std::string& sectionName, const std::string& key, SaveFriendData* data, bool recompute,
                    bool withSection);
    bool writeFriend(const std::string& sectionName, int friendId, const SaveFriendData* data, bool withSpeed);

    picojson::value m_tree;
    bool m_loaded = false;
    std::unique_ptr<ElapsedTimePts> m_stamina;
    SaveOptionData m_optionData;
    SaveTopMessage m_topMessage;
};
