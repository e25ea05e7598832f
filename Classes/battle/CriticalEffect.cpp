#include "battle/CriticalEffect.h"

bool CriticalEffect::init()
{
    if (!engine::CCNode::init()) {
        return false;
    }
    setVisible(false);  // shown by each run
    return true;
}

void CriticalEffect::doEffect(bool ownSide)
{
    m_ownSide = ownSide;
    setVisible(true);
    play(0, "", [this] { setVisible(false); });
}
