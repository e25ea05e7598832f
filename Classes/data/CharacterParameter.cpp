#include "data/CharacterParameter.h"

#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCharacterData.h"

bool CharacterParameter::getCharacterParameterFromInventoryId(int inventoryId)
{
    SaveCharacterData record;
    if (!KvSaveDataManager::sharedSaveDataManager()->getCharacterDataFromInventoryId(inventoryId, &record)) {
        return false;
    }
    getCharacterParameterFromSaveData(record);
    setInventoryId(inventoryId);
    return true;
}

bool CharacterParameter::getCharacterParameterFromSaveData(const SaveCharacterData& record)
{
    setSerialId(record.serialid);
    setLv(record.lv);
    MasterCharacterData kind;
    if (KvMasterDataManager::sharedMasterDataManager()->getCharacterData(record.serialid.c_str(), &kind)) {
        setCost(kind.cost);
        setName(kind.name);
        setCrownWord(kind.crown_word);
        setRarity(kind.rarity);
        setLvMax(kind.max_level);
    }
    return true;
}

bool CharacterParameter::getCharacterParameterFromSerialId(const char*)
{
    return true;
}
