#pragma once
// What a combatant reports to the battle: the end of its motion, of its hit effect and of its
// miss effect. The battle manager implements it.

class BattleCharacterDelegate {
public:
    virtual ~BattleCharacterDelegate() = default;
    virtual void motionEnded(int motion) = 0;
    virtual void hitEffectEnded() = 0;
    virtual void missEffectEnded() = 0;
};
