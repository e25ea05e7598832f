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
    const SaveOptionData& option = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    CriManager::sharedCriManager()->setADXBGMVolume(option.bgmVolume / 100.0f);
    CriManager::sharedCriManager()->setADXSEVolume(option.seVolume / 100.0f);
}
