#pragma once
// The critical-hit effect, created once and added to the battle manager; each run shows it
// for the side that struck.

#include "battle/EffectNode.h"

class CriticalEffect : public EffectNode {
public:
    CREATE_FUNC(CriticalEffect);
    bool init() override;
    void doEffect(bool ownSide);
    bool getOwnSide() const { return m_ownSide; }

private:
    bool m_ownSide = false;
};
