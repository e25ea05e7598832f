#include "ccb/scene/CCBSceneFirstRecommendRegion.h"

#include "ccb/scene/CCBSceneFirstConfirm.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/KvRandom.h"
#include "engine/base/CCValue.h"

using namespace engine;

namespace {
const char* const kOwnFile = "CCBSceneFirstRecommendRegion.ccbi";
} // namespace

int CCBSceneFirstRecommendRegion::m_recommendRegion = 0;

void CCBSceneFirstRecommendRegion::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (m_recommendRegion == 0) {
        m_recommendRegion = KvRandom::next() % 3 + 1;
    }
    buildCarousel();
}

void CCBSceneFirstRecommendRegion::pressedYes(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!m_settled) {
        return;
    }
    CCBSceneFirstConfirm::m_selectRegion = m_recommendRegion;
    sendNewPlayer();
}

void CCBSceneFirstRecommendRegion::pressedNo(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!m_settled) {
        return;
    }
    CCBSceneFirstConfirm::m_selectRegion = 0;
    leave("CCBSceneFirstRegion.ccbi");
}

void CCBSceneFirstRecommendRegion::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    leave("CCBSceneFirstUserName.ccbi");
}

void CCBSceneFirstRecommendRegion::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr,
                                                            CCString::create(kOwnFile));
    }
}
