#pragma once
// A monster's animated figure: its motion scene file and the motions it plays ("wait",
// "attack1", "skill1", "escape", "fellow", ...). A motion runs the file's timeline of that name
// and ends with it; without the file or the timeline it ends after a fixed time. Either way the
// end delegate hears motionEnded(motion). A touchable figure reports touches that begin and end
// on it to its touch delegate.
//
// Battle figures: A figure (`BattleCharacterAnim`) plays the timelines of its scene file when the
// file exists, else timed motions.

#include <string>

#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCTouch.h"

class BattleCharacterDelegate;
class CharacterTouchDelegate;

class BattleCharacterAnim : public engine::CCNode,
                            public engine::CCBAnimationManagerDelegate,
                            public engine::CCTargetedTouchDelegate {
public:
    static BattleCharacterAnim* create();
    ~BattleCharacterAnim() override;

    // The figure of the monster kind, read from its scene file when there is one; touchable
    // registers it for touches while it is on the running scene.
    bool initialize(int monsterKind, bool touchable);
    const std::string& getFileName() const { return m_fileName; }
    // The figure's document, or null when its file could not be read.
    engine::CCNode* getBody() const { return m_body; }
    // The receiver of touches; it is told of `reported` (this figure when null).
    void setTouchDelegate(CharacterTouchDelegate* delegate, engine::CCNode* reported = nullptr);
    CharacterTouchDelegate* getTouchDelegate() const { return m_touchDelegate; }
    // Unregisters and removes itself.
    void releaseDelegate();
    // Stops the motion without reporting its end.
    void stopMotion();

    // Plays the motion; the delegate (may be null) hears motionEnded(motion) when it ends.
    void execMotion(int motion, BattleCharacterDelegate* delegate);
    int getMotion() const { return m_motion; }
    static float motionDuration(int motion);
    // The timeline of a motion ("" for a motion without one).
    static const char* motionName(int motion);
    // Where an effect of that kind is shown, relative to the figure.
    engine::CCPoint getEffectPosition(int kind = 0) const;

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    engine::CCBAnimationManager* animationManager() const;
    bool isTouchOn(engine::CCTouch* touch) const;
    void endMotion(int motion);

    std::string m_fileName;
    engine::CCNode* m_body = nullptr;  // a child
    bool m_touchable = false;
    bool m_registered = false;
    int m_motion = 0;
    BattleCharacterDelegate* m_motionDelegate = nullptr;
    CharacterTouchDelegate* m_touchDelegate = nullptr;
    engine::CCNode* m_touchReported = nullptr;
};
