#pragma once
// The HP or MP gauge of a combatant or panel: a bar showing current over maximum and the
// current value in digits (an HP gauge may leave them out). HP recovery and damage redraw the bar
// over 0.5 s; the value itself changes at once. Values stay within 0 and the maximum.

#include "engine/sprites/CCSprite.h"

namespace engine {
class CCLabelTTF;
class CCLayerColor;
}

class CCSpriteGage : public engine::CCSprite {
public:
    // Narrower than the columns the battle's status strip and the party panels stand their
    // members in (51 and 52 points apart), so each member's bars and digits stay under its icon.
    static constexpr float kBarWidth = 40.f;
    static constexpr float kBarHeight = 4.f;
    static constexpr float kRedrawSeconds = 0.5f;

    CCSpriteGage() = default;
    ~CCSpriteGage() override = default;
    CREATE_FUNC(CCSpriteGage);

    // A full HP gauge; the digits are left out when noDigits is set. The first flag changes
    // nothing.
    void initHP(int maximum, bool flag, bool noDigits);
    void initMP(int maximum);
    void fixHP(int maximum, int current);
    void fixHP(int current);
    void fixMP(int current);
    void recoveryHP(int amount);
    void damageHP(int amount);
    void recoveryMP(int amount);
    void consumeMP(int amount);

    int getCurrentPoint() const { return m_current; }
    int getMaxPoint() const { return m_maximum; }
    // The share of the bar drawn now (0 to 1).
    float getShownRate() const { return m_shownRate; }
    engine::CCLabelTTF* getDigits() const { return m_digits; }

private:
    void build(int maximum, const engine::ccColor4B& colour, bool digits);
    void setCurrent(int current, bool redrawOverTime);
    void drawRate(float rate);

    int m_maximum = 0;
    int m_current = 0;
    float m_shownRate = 0.f;
    float m_fromRate = 0.f;
    float m_elapsed = 0.f;
    engine::CCLayerColor* m_bar = nullptr;  // children
    engine::CCLabelTTF* m_digits = nullptr;
};
