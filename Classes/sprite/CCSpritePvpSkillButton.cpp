#include "sprite/CCSpritePvpSkillButton.h"

using namespace engine;

bool CCSpritePvpSkillButton::initializeNormalButton(int skillId, bool unused, int cost, bool)
{
    if (!initializeSkill(skillId, false, !unused, cost)) {
        return false;
    }
    m_unused = unused;
    setEnabled(true);
    return true;
}

void CCSpritePvpSkillButton::setUnused(bool unused)
{
    m_unused = unused;
    showLook(!unused);
}

void CCSpritePvpSkillButton::reportEnded(CCTouch* touch)
{
    if (!touchLeft()) {
        setUnused(!m_unused);
    }
    CCSpriteButtonSkill::reportEnded(touch);
}
