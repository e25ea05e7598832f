#pragma once
// The save and master data managers, as the sources that read them name them.

#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"

inline KvSaveDataManager* save() { return KvSaveDataManager::sharedSaveDataManager(); }
inline KvMasterDataManager* master() { return KvMasterDataManager::sharedMasterDataManager(); }
