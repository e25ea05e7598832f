#include "data/CharacterParameter.h"

#include "data/KvSaveDataManager.h"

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

bool CharacterParameter::getCharacterParameterFromSaveData(const SaveCharacterData&)
{
    return true;
}

bool CharacterParameter::getCharacterParameterFromSerialId(const char*)
{
    return true;
}
