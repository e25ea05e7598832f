#include "ccb/scene/tutorial/TutorialAreaMap.h"

#include <cstdio>

#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBQuestPointDataObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterQuestData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace tutorialmap {

namespace {

constexpr int kSecondQuest = 99990201;

} // namespace

CCNode* addAreaMap(CCNode* view, int tutorialStep)
{
    if (!view) {
        return nullptr;
    }
    SaveQuestInfoData quest;
    KvSaveDataManager::sharedSaveDataManager()->getQuestInfoData(&quest);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    if (quest.area >= 900 && quest.area <= 998) {
        CCSprite* picture = CCSprite::create("images/layout/GachaSteag_bg_back.png");
        if (picture) {
            picture->setPosition(CCPoint(win.width * 0.5f, win.height * 0.5f));
            view->addChild(picture);
        }
        return picture;
    }
    char path[64];
    std::snprintf(path, sizeof path, "interface/worldmap/CCBMapArea%03d.ccbi", quest.area);
    auto* map = dynamic_cast<CCBQuestArea*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path));
    if (!map) {
        return nullptr;
    }
    map->setAnchorPoint(CCPointZero);
    MasterQuestData master;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(quest.quest, &master);
    CCBQuestPointDataObj* point = map->findLocationPoint(master.location_id);
    const CCPoint at = point ? point->getPosition() : CCPointZero;
    map->setScale(1.f);
    map->setPosition(CCPoint(win.width * 0.5f - at.x, win.height * 0.5f - at.y - 20.f));
    view->addChild(map);
    if (tutorialStep == 40) {
        map->runActionSceneIdle(kSecondQuest);
    }
    return map;
}

} // namespace tutorialmap
