#pragma once
// The common part of the battle's effect nodes: one run of an effect with its sound cue that
// ends on ticked time and calls back. The effects' scene files are not loaded; the node keeps
// the effect id it plays.

#include <functional>
#include <string>

#include "engine/core/CCNode.h"

class EffectNode : public engine::CCNode {
public:
    static constexpr float kEffectTime = 0.8f;

    int getEffectId() const { return m_effectId; }
    bool isPlaying() const { return m_playing; }

protected:
    // Plays the cue (none when empty) and calls onEnd (may be empty) after kEffectTime.
    void play(int effectId, const std::string& sound, std::function<void()> onEnd);

private:
    int m_effectId = 0;
    bool m_playing = false;
};
