#include "ccb/sceneparts/CCBScenePartsHeader.h"

#include "data/KvSaveDataManager.h"

void CCBScenePartsHeader::updateStatusHeader()
{
    SavePlayerData player;
    if (KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player)) {
        m_shown = player;
    }
}
