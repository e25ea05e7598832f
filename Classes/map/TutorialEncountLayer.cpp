#include "map/TutorialEncountLayer.h"

#include "ccb/scenebase/CCBSceneManager.h"

engine::CCScene* TutorialEncountLayer::scene() { return sceneWith(create()); }

void TutorialEncountLayer::doEncounter()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTutorialBattle.ccbi", nullptr, nullptr);
}
