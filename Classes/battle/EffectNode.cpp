#include "battle/EffectNode.h"

#include "common/CriManager.h"

void EffectNode::play(int effectId, const std::string& sound, std::function<void()> onEnd)
{
    m_effectId = effectId;
    m_playing = true;
    if (!sound.empty()) {
        CriManager::sharedCriManager()->playADXSE(sound.c_str(), false);
    }
    schedule([this, onEnd](float) {
        m_playing = false;
        if (onEnd) {
            onEnd();
        }
    }, "effect", 0.f, 0, kEffectTime);
}
