#include "data/AreaStepAnime.h"

#include <algorithm>

#include "data/KvSaveDataManager.h"

std::vector<std::string> AreaStepAnime::areaStepAnimeList;

void AreaStepAnime::clear() { areaStepAnimeList.clear(); }

bool AreaStepAnime::isStepAnimeAreaId(const std::string& areaId)
{
    return std::find(areaStepAnimeList.begin(), areaStepAnimeList.end(), areaId) != areaStepAnimeList.end();
}

void AreaStepAnime::addFinishedStepAnime(const std::string& areaId)
{
    if (areaId.empty() || isStepAnimeAreaId(areaId)) {
        return;
    }
    areaStepAnimeList.push_back(areaId);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveAreaData area;
    if (!save->getAreaData(areaId, &area)) {
        area.state = 9;
        area.cnt = 0;
    }
    area.stepAnime = 1;
    save->setAreaData(areaId, &area);
}
