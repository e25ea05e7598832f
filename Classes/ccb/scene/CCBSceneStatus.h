#pragma once
// Status-scene parameters: the dictionary every opener of the status and library scenes
// builds, the monster it names and the way back it names.

#include "battle/savemonsterdata.h"
#include "ccb/scene/CCBSceneLayer.h"
#include "data/MasterMonsterData.h"

namespace engine {
class CCDictionary;
}

// The monster a status or library page shows.
struct StatusMonsterChoice {
    enum Mode {
        kNone,       // nothing to show: an unknown friend, a record dictionary without a record, a sold monster
        kRecord,     // a record handed over whole ("charData")
        kSerial,     // a kind from the master data at a level
        kInventory,  // a box monster
        kFriend,     // a friend's or helper's leader
    };
    Mode mode = kNone;
    int inventoryId = -1;
    bool someoneElses = false;
    savemonsterdata record;    // level, experience, stats, skills, properties, names
    MasterMonsterData master;  // the kind: number, name, rarity, price, types, text, image, leader skill
};

class CCBSceneStatus : public CCBSceneLayer {
public:
    CCBSceneStatus() = default;
    ~CCBSceneStatus() override = default;
    CREATE_FUNC(CCBSceneStatus);

    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity

    // New autoreleased parameter dictionaries. A null back scene or timeline is written as "".
    static engine::CCDictionary* createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                                const char* timeline, bool stopSe);
    static engine::CCDictionary* createParameterForSell(int inventoryId, int tagIdForSellSelect,
                                                        const char* backScene, const char* timeline, bool stopSe);
    static engine::CCDictionary* createParameterFromSerialId(int serialId, int level, const char* backScene,
                                                             const char* timeline);
    static engine::CCDictionary* createParameterFromSerialId(int serialId, const char* backScene,
                                                             const char* timeline);  // level 1
    static engine::CCDictionary* createParameterFromFriendId(int friendId, const char* backScene,
                                                             const char* timeline);
    // A copy of the record under "charData" and its kind under "serialId".
    static engine::CCDictionary* createParameterFromMonsterData(const savemonsterdata& data, const char* backScene,
                                                                const char* timeline);
    // A copy named by its nickname when it has one, and "friendId" -1; its stats are rebuilt
    // from the kind when shown.
    static engine::CCDictionary* createParameterFromPvpMonsterData(const savemonsterdata& data,
                                                                   const char* backScene, const char* timeline);

    // The monster a parameter dictionary names, read again on every refresh.
    static StatusMonsterChoice chooseMonster(const engine::CCDictionary* parameter);
    // Leaves a status or library page once its out timeline has ended: pops to the root scene
    // when "scenePop" is above 0, else opens "backScene" fresh with "timeline".
    static void goBack(const engine::CCDictionary* parameter);
};

CCB_DECLARE_LOADER(CCBSceneStatusLoader, CCBSceneStatus, engine::CCLayerLoader);
