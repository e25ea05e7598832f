#include "common/ResourceManager.h"

#include "common/CriManager.h"
#include "data/KvSaveDataManager.h"

ResourceManager* ResourceManager::sharedSoundManager()
{
    static ResourceManager* instance = new ResourceManager();
    return instance;
}

void ResourceManager::settingSound()
{
    SaveOptionData& options = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    CriManager::sharedCriManager()->setADXBGMVolume(options.bgmVolume / 100.0f);
    CriManager::sharedCriManager()->setADXSEVolume(options.seVolume / 100.0f);
}
