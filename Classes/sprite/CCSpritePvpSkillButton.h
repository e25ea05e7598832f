#pragma once
// The unused-skill toggle of the PvP party editor: a skill button whose every press (a touch
// that ends on it) toggles the skill between used and unused; unused shows the blank picture.

#include "sprite/CCSpriteButtonSkill.h"

class CCSpritePvpSkillButton : public CCSpriteButtonSkill {
public:
    CCSpritePvpSkillButton() = default;
    ~CCSpritePvpSkillButton() override = default;
    CREATE_FUNC(CCSpritePvpSkillButton);

    // The skill in the given state; the flag is unused. False when its picture cannot be loaded.
    bool initializeNormalButton(int skillId, bool unused, int cost, bool flag);

    bool isUnused() const { return m_unused; }
    void setUnused(bool unused);

protected:
    void reportEnded(engine::CCTouch* touch) override;

private:
    bool m_unused = false;
};
