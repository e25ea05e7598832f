#include "ccb/scene/CCBSceneFirstConfirm.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/base/CCValue.h"

using namespace engine;

// {serial id, level, exp, skill level}; everything else 0 and the flags false.
const SaveCharacterData g_firstCharaData[9] = {
    {"CH11200001", 1, 0, 1}, {"CH40200040", 1, 0, 1}, {"CH50100044", 1, 0, 1},
    {"CH21200001", 1, 0, 1}, {"CH40200040", 1, 0, 1}, {"CH50100044", 1, 0, 1},
    {"CH31200001", 1, 0, 1}, {"CH40200040", 1, 0, 1}, {"CH50100044", 1, 0, 1},
};
const char* const g_CharaName[3] = {"Ardent", "Tidewell", "Verdance"};
const char* const g_firstCharaName[3] = {"Ardent", "Tidewell", "Verdance"};

int CCBSceneFirstConfirm::m_selectRegion = -1;

void CCBSceneFirstConfirm::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    auto* parameter = dynamic_cast<CCString*>(getSceneParameter());
    m_previousScene = parameter ? parameter->getCString() : "";
    buildCarousel();
}

void CCBSceneFirstConfirm::pressedYes(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_settled) {
        sendNewPlayer();
    }
}

void CCBSceneFirstConfirm::pressedNo(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_settled) {
        leave(m_previousScene.c_str());
    }
}

void CCBSceneFirstConfirm::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    leave(m_previousScene.c_str());
}

void CCBSceneFirstConfirm::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
