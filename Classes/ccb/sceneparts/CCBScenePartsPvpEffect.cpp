#include "ccb/sceneparts/CCBScenePartsPvpEffect.h"

#include <cstring>

using namespace engine;

namespace {
const char* const kTimeline = "SceneIn";
}

CCBScenePartsPvpEffect::~CCBScenePartsPvpEffect()
{
    if (m_manager) {
        m_manager->setDelegate(nullptr);
        CC_SAFE_RELEASE_NULL(m_manager);
    }
}

void CCBScenePartsPvpEffect::sceneIn()
{
    m_finished = false;
    auto* manager = dynamic_cast<CCBAnimationManager*>(getUserObject());
    if (!manager || !manager->hasSequenceNamed(kTimeline)) {
        m_finished = true;
        return;
    }
    if (manager != m_manager) {
        CC_SAFE_RELEASE(m_manager);
        m_manager = manager;
        m_manager->retain();
    }
    m_manager->setDelegate(this);
    m_manager->runAnimationsForSequenceNamed(kTimeline);
}

void CCBScenePartsPvpEffect::completedAnimationSequenceNamed(const char* name)
{
    if (name && std::strcmp(name, kTimeline) == 0) {
        m_finished = true;
    }
}
