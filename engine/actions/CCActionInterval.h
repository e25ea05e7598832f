#pragma once
// Actions that take time: the interval base, composition (sequence, spawn, repeat, repeat for
// ever) and the property actions (move, scale, rotate, Bézier, fade, tint, blink, delay).
//
// Time is the scaled clock the action manager steps with. An action started between ticks
// counts the whole dt of the next tick; an action of duration 0 ends at its first step, so on
// the next tick and never inside runAction. The last update of every action is update(1),
// which sets the exact end value.

#include <vector>

#include "engine/base/CCArray.h"
#include "engine/base/CCGeometry.h"
#include "engine/core/CCAction.h"

namespace engine {

typedef short GLshort;

class CCActionInterval : public CCFiniteTimeAction {
public:
    bool initWithDuration(float duration);
    bool isDone() override;
    void startWithTarget(CCNode* target) override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }

    // The composite action running this one in its current run; none when run on its own.
    CCAction* getParentAction() const { return m_pParentAction; }

    // For composites: start a child as part of the parent's run, and let go of a child.
    static void startChild(CCAction* parent, CCFiniteTimeAction* child, CCNode* target);
    static void releaseChild(const CCAction* parent, CCFiniteTimeAction* child);

protected:
    // After a child ran (its callbacks included): true when that stopped this run or started a
    // new one, so the composite must not go on with the rest of the current step.
    bool runInterrupted(unsigned int serial) const;

    double m_elapsed = 0.0;
    unsigned int m_uRunSerial = 0;  // counts starts

private:
    CCAction* m_pParentAction = nullptr;
};

// The shared shape of sequence and spawn: an ordered list of retained children.
template <class Derived>
class CCActionList : public CCActionInterval {
public:
    ~CCActionList() override;
    // A null-terminated list of actions.
    static Derived* create(CCFiniteTimeAction* first, ...);
    static Derived* create(CCArray* actions);
    static Derived* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    // False for an empty list.
    bool initWithActions(const std::vector<CCFiniteTimeAction*>& actions);

protected:
    // Prepares the derived action's tables for m_actions; returns the duration.
    virtual float layOut() = 0;
    std::vector<CCFiniteTimeAction*> m_actions;
};

// Children one after the other; the duration is the sum of theirs.
class CCSequence : public CCActionList<CCSequence> {
public:
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    float layOut() override;
    std::vector<double> m_ends;  // end time of each child, from the start of the sequence
    size_t m_next = 0;           // first child not finished in this run
    bool m_bNextStarted = false;
};

// Children at the same time; the duration is the longest of theirs.
class CCSpawn : public CCActionList<CCSpawn> {
public:
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    float layOut() override;
    std::vector<bool> m_finished;
};

// The inner action n times, each run started afresh from where the last one left the node.
class CCRepeat : public CCActionInterval {
public:
    ~CCRepeat() override;
    static CCRepeat* create(CCFiniteTimeAction* action, unsigned int times);
    bool initWithAction(CCFiniteTimeAction* action, unsigned int times);
    CCFiniteTimeAction* getInnerAction() const { return m_pInner; }

    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    CCFiniteTimeAction* m_pInner = nullptr;
    unsigned int m_uTimes = 0;
    unsigned int m_uDone = 0;
};

// The inner action again and again until stopped; the time a run overshoots carries over.
class CCRepeatForever : public CCAction {
public:
    ~CCRepeatForever() override;
    static CCRepeatForever* create(CCActionInterval* action);
    bool initWithAction(CCActionInterval* action);
    CCActionInterval* getInnerAction() const { return m_pInner; }

    bool isDone() override { return false; }
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void step(float dt) override;

private:
    CCActionInterval* m_pInner = nullptr;
    unsigned int m_uRunSerial = 0;
};

class CCDelayTime : public CCActionInterval {
public:
    static CCDelayTime* create(float duration);
    void update(float) override {}
};

class CCMoveBy : public CCActionInterval {
public:
    static CCMoveBy* create(float duration, const CCPoint& delta);
    bool initWithDuration(float duration, const CCPoint& delta);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    CCPoint m_delta;
    CCPoint m_start;
    CCPoint m_end;
};

class CCMoveTo : public CCMoveBy {
public:
    static CCMoveTo* create(float duration, const CCPoint& position);
    bool initWithDuration(float duration, const CCPoint& position);
    void startWithTarget(CCNode* target) override;

private:
    CCPoint m_position;
};

class CCScaleTo : public CCActionInterval {
public:
    static CCScaleTo* create(float duration, float scale);
    static CCScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_fArgX = 1.f, m_fArgY = 1.f;  // the end scale, or the factor for scale-by
    float m_fStartX = 1.f, m_fStartY = 1.f;
    float m_fEndX = 1.f, m_fEndY = 1.f;
};

class CCScaleBy : public CCScaleTo {
public:
    static CCScaleBy* create(float duration, float factor);
    static CCScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(CCNode* target) override;
};

// Turns the short way round to the angle (so -360 from -20 ends at 0).
class CCRotateTo : public CCActionInterval {
public:
    static CCRotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    float m_fArg = 0.f;  // the end angle, or the turn for rotate-by
    float m_fStart = 0.f;
    float m_fEnd = 0.f;
};

class CCRotateBy : public CCRotateTo {
public:
    static CCRotateBy* create(float duration, float deltaAngle);
    void startWithTarget(CCNode* target) override;
};

struct ccBezierConfig {
    CCPoint endPosition;
    CCPoint controlPoint_1;
    CCPoint controlPoint_2;
};

// A cubic Bézier path; the points of bezier-by are relative to the start position.
class CCBezierBy : public CCActionInterval {
public:
    static CCBezierBy* create(float duration, const ccBezierConfig& config);
    bool initWithDuration(float duration, const ccBezierConfig& config);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    ccBezierConfig m_config;    // as given
    ccBezierConfig m_relative;  // relative to the start of this run
    CCPoint m_start;
    CCPoint m_end;
};

class CCBezierTo : public CCBezierBy {
public:
    static CCBezierTo* create(float duration, const ccBezierConfig& config);
    void startWithTarget(CCNode* target) override;
};

// Opacity of a target that has colour and opacity (other targets are left alone).
class CCFadeTo : public CCActionInterval {
public:
    static CCFadeTo* create(float duration, GLubyte opacity);
    bool initWithDuration(float duration, GLubyte opacity);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    // Where the fade starts: the target's opacity, or a fixed value for fade-in and fade-out.
    virtual GLubyte startOpacity(GLubyte current) const { return current; }
    GLubyte m_toOpacity = 255;
    GLubyte m_fromOpacity = 255;
};

// From 0 to 255 whatever the opacity was.
class CCFadeIn : public CCFadeTo {
public:
    static CCFadeIn* create(float duration);

protected:
    GLubyte startOpacity(GLubyte) const override { return 0; }
};

// From 255 to 0 whatever the opacity was.
class CCFadeOut : public CCFadeTo {
public:
    static CCFadeOut* create(float duration);

protected:
    GLubyte startOpacity(GLubyte) const override { return 255; }
};

class CCTintTo : public CCActionInterval {
public:
    static CCTintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
    bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

protected:
    ccColor3B m_to;
    ccColor3B m_from;
};

// Adds to each channel; the end colour is kept within 0..255.
class CCTintBy : public CCTintTo {
public:
    static CCTintBy* create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
    bool initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
    void startWithTarget(CCNode* target) override;

private:
    GLshort m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
};

// n blinks in the duration, each hidden for its first half and shown for its second; the
// target ends with the visibility it had at the start.
class CCBlink : public CCActionInterval {
public:
    static CCBlink* create(float duration, unsigned int blinks);
    bool initWithDuration(float duration, unsigned int blinks);
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    unsigned int m_nTimes = 0;
    bool m_bOriginalState = true;
};

} // namespace engine
