#include "map/EncounterLayer.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"

engine::CCScene* EncounterLayer::sceneWith(EncounterLayer* layer)
{
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChild(layer);
    return scene;
}

engine::CCScene* EncounterLayer::scene() { return sceneWith(create()); }

bool EncounterLayer::init()
{
    if (!CCLayer::init()) {
        return false;
    }
    m_frames = 0;
    scheduleUpdate();
    return true;
}

void EncounterLayer::update(float)
{
    ++m_frames;
    // The scene change ends the layer; until it has, open the battle only once.
    if (m_frames < kWaitFrames || m_opened || CriManager::sharedCriManager()->playingME()) {
        return;
    }
    m_opened = true;
    doEncounter();
}

void EncounterLayer::doEncounter()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneBattle.ccbi", nullptr, nullptr);
}
