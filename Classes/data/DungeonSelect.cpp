#include "data/DungeonSelect.h"

#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterSpecialQuestData.h"
#include "engine/base/CCDictionary.h"

std::string DungeonSelect::sessionKey;
std::string DungeonSelect::questId;
std::string DungeonSelect::areaId;
float DungeonSelect::areaMapScale = 1.0f;
engine::CCPoint DungeonSelect::areaMapPos;
engine::CCDictionary* DungeonSelect::geustData = nullptr;
std::vector<int> DungeonSelect::stageRandomSeed;
int DungeonSelect::unitRandomSeed = 0;
int DungeonSelect::tutorialNo = 0;
bool DungeonSelect::bootLocalSave = false;

void DungeonSelect::clear()
{
    sessionKey.clear();
    questId.clear();
    areaId.clear();
    areaMapScale = 1.0f;
    areaMapPos = engine::CCPoint(0.f, 0.f);
    if (geustData) {
        geustData->removeAllObjects();
    }
    stageRandomSeed.clear();
    unitRandomSeed = 0;
}

void DungeonSelect::setAreaMap(float scale, float x, float y)
{
    areaMapScale = scale;
    areaMapPos = engine::CCPoint(x, y);
}

bool DungeonSelect::isTutorial()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.tutorial < 100;
}

int DungeonSelect::getStoryType()
{
    if (!KvCommon::isSpecialQuestId(questId.c_str())) {
        return 0;
    }
    MasterSpecialQuestData quest;
    if (!KvMasterDataManager::sharedMasterDataManager()->getSpecialQuestData(questId.c_str(), &quest)) {
        return 0;
    }
    return quest.story_type;
}

engine::CCDictionary* DungeonSelect::getGeustData()
{
    if (!geustData) {
        geustData = new engine::CCDictionary();
    }
    return geustData;
}
