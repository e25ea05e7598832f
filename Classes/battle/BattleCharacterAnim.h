#pragma once
// A monster's animated figure: its motion scene file and the motions it plays ("wait",
// "attack1", "skill1", "escape", "fellow", ...). A motion ends on ticked time and reports its
// number to the end delegate.

#include <string>

#include "engine/core/CCNode.h"

class BattleCharacterDelegate;
class CharacterTouchDelegate;

class BattleCharacterAnim : public engine::CCNode {
public:
    static BattleCharacterAnim* create();

    // The figure of the monster kind; touchable marks it to report touches on itself.
    bool initialize(int monsterKind, bool touchable);
    const std::string& getFileName() const { return m_fileName; }
    void setTouchDelegate(CharacterTouchDelegate* delegate) { m_touchDelegate = delegate; }
    CharacterTouchDelegate* getTouchDelegate() const { return m_touchDelegate; }
    // Unregisters and removes itself.
    void releaseDelegate();

    // Plays the motion; the delegate (may be null) hears motionEnded(motion) when it ends.
    void execMotion(int motion, BattleCharacterDelegate* delegate);
    int getMotion() const { return m_motion; }
    static float motionDuration(int motion);
    // Where an effect of that kind is shown, relative to the figure.
    engine::CCPoint getEffectPosition(int kind = 0) const;

private:
    std::string m_fileName;
    bool m_touchable = false;
    int m_motion = 0;
    CharacterTouchDelegate* m_touchDelegate = nullptr;
};
