#include "ccb/scene/CCBSceneStatus.h"

#include <algorithm>

#include "ccb/scene/CCBSceneManager.h"
#include "common/KvCommon.h"
#include "data/CCSaveMonsterData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SaveMonsterFields.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"

using namespace engine;

const char* const (&CCBSceneStatus::rank)[8] = KvCommon::m_monstersRarity;

namespace {

// The keys every factory writes.
CCDictionary* newParameter(int initType, const char* backScene, const char* timeline)
{
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCInteger::create(initType), "initType");
    parameter->setObject(CCString::create(backScene ? backScene : ""), "backScene");
    parameter->setObject(CCString::create(timeline ? timeline : ""), "timeline");
    return parameter;
}

MasterMonsterData masterOf(int serialId)
{
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(serialId, &master);
    return master;
}

// A handed-over record rebuilt from its kind at its level, plus its plus values.
void rebuildFromKind(const MasterMonsterData& m, savemonsterdata& r)
{
    savemonster::rebuildStats(m, r);  // the stepped curve is the plain one
    r.atk_kind = m.attack_kind;
    r.size = m.size;
    r.name = m.name;
    r.escape_ratio = m.escape_ratio;
    r.fellow_ratio = m.fellow_ratio;
    r.resistance_id = m.resistance_id;
    savemonster::rebuildProperties(m, r);
}

// A kind at a level as the master data gives it: no experience, step or nickname.
savemonsterdata kindAtLevel(const MasterMonsterData& m, int serialId, int level)
{
    savemonsterdata r;
    r.serialid = serialId;
    r.lv = level;
    r.name = m.name;
    r.max_hp = r.now_hp = m.default_hp;
    r.max_mp = r.now_mp = m.default_mp;
    r.atk = m.default_attack;
    r.def = m.default_defense;
    r.spd = m.default_speed;
    r.intelli = m.default_intelli;
    const int skills[4] = {m.skill_1, m.skill_2, m.skill_3, m.skill_4};
    std::copy(skills, skills + 4, r.skill);
    const int properties[6] = {m.property_1, m.property_2, m.property_3, m.property_4, m.property_5, m.property_6};
    std::copy(properties, properties + 6, r.property);
    r.resistance_id = m.resistance_id;
    r.atk_kind = m.attack_kind;
    r.monsterType = m.monster_type;
    r.type = m.type;
    return r;
}

} // namespace

CCDictionary* CCBSceneStatus::createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                             const char* timeline, bool stopSe)
{
    CCDictionary* parameter = newParameter(0, backScene, timeline);
    parameter->setObject(CCInteger::create(inventoryId), "inventoryId");
    parameter->setObject(CCBool::create(stopSe), "stopSe");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterForSell(int inventoryId, int tagIdForSellSelect, const char* backScene,
                                                     const char* timeline, bool stopSe)
{
    CCDictionary* parameter = createParameterFromInventoryId(inventoryId, backScene, timeline, stopSe);
    parameter->setObject(CCInteger::create(tagIdForSellSelect), "tagIdForSellSelect");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterFromSerialId(int serialId, int level, const char* backScene,
                                                          const char* timeline)
{
    CCDictionary* parameter = newParameter(1, backScene, timeline);
    parameter->setObject(CCInteger::create(serialId), "serialId");
    parameter->setObject(CCInteger::create(level), "level");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterFromSerialId(int serialId, const char* backScene, const char* timeline)
{
    return createParameterFromSerialId(serialId, 1, backScene, timeline);
}

CCDictionary* CCBSceneStatus::createParameterFromFriendId(int friendId, const char* backScene, const char* timeline)
{
    CCDictionary* parameter = newParameter(1, backScene, timeline);
    parameter->setObject(CCInteger::create(friendId), "friendId");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterFromMonsterData(const savemonsterdata& data, const char* backScene,
                                                             const char* timeline)
{
    CCSaveMonsterData* copy = CCSaveMonsterData::create(data);
    KvSaveDataManager::sharedSaveDataManager()->copyMonsterData(&copy->getData(), &data);
    CCDictionary* parameter = newParameter(2, backScene, timeline);
    parameter->setObject(copy, "charData");
    parameter->setObject(CCInteger::create(data.serialid), "serialId");
    return parameter;
}

CCDictionary* CCBSceneStatus::createParameterFromPvpMonsterData(const savemonsterdata& data, const char* backScene,
                                                                const char* timeline)
{
    CCSaveMonsterData* copy = CCSaveMonsterData::create(data);
    KvSaveDataManager::sharedSaveDataManager()->copyPvpMonsterData(&copy->getData(), &data);
    CCDictionary* parameter = newParameter(0, backScene, timeline);
    parameter->setObject(copy, "charData");
    parameter->setObject(CCInteger::create(-1), "friendId");
    return parameter;
}

StatusMonsterChoice CCBSceneStatus::chooseMonster(const CCDictionary* parameter)
{
    StatusMonsterChoice choice;
    if (!parameter) {
        return choice;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    auto* charData = dynamic_cast<CCSaveMonsterData*>(parameter->objectForKey("charData"));
    const bool hasSerial = parameter->objectForKey("serialId") != nullptr;
    const bool hasInventory = parameter->objectForKey("inventoryId") != nullptr;
    const bool recordMode = charData || (parameter->stringForKey("backScene") == "CCBSceneFriendsMailbox.ccbi" &&
                                         !parameter->objectForKey("friendId"));
    int serialId = 0;
    if (recordMode) {
        if (hasSerial) {
            if (!charData) {
                return choice;
            }
            choice.record = charData->getData();
            choice.someoneElses = true;
            serialId = parameter->intForKey("serialId");
        } else if (hasInventory) {
            choice.inventoryId = parameter->intForKey("inventoryId");
            if (!save->getMonsterDataFromInventoryId(choice.inventoryId, &choice.record)) {
                choice.inventoryId = -1;
                return choice;
            }
            serialId = choice.record.serialid;
        } else {
            if (!charData) {
                return choice;
            }
            choice.record = charData->getData();
            serialId = choice.record.serialid;
            rebuildFromKind(masterOf(serialId), choice.record);
        }
        choice.mode = StatusMonsterChoice::kRecord;
    } else if (hasSerial) {
        serialId = parameter->intForKey("serialId");
        choice.record = kindAtLevel(masterOf(serialId), serialId, parameter->intForKey("level", 1));
        choice.mode = StatusMonsterChoice::kSerial;
    } else if (hasInventory) {
        const int inventoryId = parameter->intForKey("inventoryId");
        if (!save->getMonsterDataFromInventoryId(inventoryId, &choice.record)) {
            return choice;
        }
        choice.inventoryId = inventoryId;
        serialId = choice.record.serialid;
        choice.mode = StatusMonsterChoice::kInventory;
    } else {
        if (!MonsterParameter::findFriendLeader(parameter->intForKey("friendId"), &choice.record)) {
            return choice;
        }
        choice.someoneElses = true;
        serialId = choice.record.serialid;
        choice.mode = StatusMonsterChoice::kFriend;
    }
    choice.master = masterOf(serialId);
    return choice;
}

void CCBSceneStatus::goBack(const CCDictionary* parameter)
{
    if (parameter && parameter->intForKey("scenePop") > 0) {
        CCDirector::sharedDirector()->popToRootScene();
        return;
    }
    const std::string backScene = parameter ? parameter->stringForKey("backScene") : std::string();
    const std::string timeline = parameter ? parameter->stringForKey("timeline") : std::string();
    CCBSceneManager::sharedCCBSceneManager()->openScene(backScene.c_str(), timeline.c_str(), nullptr);
}
