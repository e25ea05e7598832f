#pragma once
// A nine-slice bar whose width shows a percentage of its full width, set at once or moved
// there over time; the delegate hears the end of every timed change. A bar narrower than
// 7 points is hidden. Until a full width is set, the width its file laid it out with is full.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCScale9SpriteLoader.h"
#include "engine/extensions/CCScale9Sprite.h"

class CCBGaugeBarObj;

class CCBGaugeBarObjDelegate {
public:
    virtual ~CCBGaugeBarObjDelegate() = default;
    virtual void CCBGaugeBarObjCountUpEnd(CCBGaugeBarObj* gauge) { (void)gauge; }
};

class CCBGaugeBarObj : public engine::CCScale9Sprite {
public:
    static constexpr float kMinVisibleWidth = 7.f;

    CCBGaugeBarObj() = default;
    ~CCBGaugeBarObj() override = default;
    CREATE_FUNC(CCBGaugeBarObj);

    // The width that 100 % fills (unset: the bar's width when it first shows a percent).
    void setMaxX(float width);
    float getMaxX() const { return m_maxX; }
    // The bar height; until set, the height it has.
    void setHeight(float height);
    // Sets the percent at once (a running change stops without a notice). The flag changes
    // nothing.
    void setActionPercent(float percent, bool flag = false);
    // Moves from the current percent to the given one over the time; unchanged (or no time)
    // ends at once.
    void setActionToPercent(float percent, float seconds);
    float getNPercent() const { return m_percent; }
    bool isMoving() const { return m_moving; }

    void setDelegate(CCBGaugeBarObjDelegate* delegate) { m_delegate = delegate; }
    CCBGaugeBarObjDelegate* getDelegate() const { return m_delegate; }

private:
    void show(float percent);
    void step(float dt);
    void finish();

    CCBGaugeBarObjDelegate* m_delegate = nullptr;
    float m_maxX = -1.f;  // unset
    float m_height = -1.f;
    float m_percent = 0.f;
    float m_from = 0.f;
    float m_to = 0.f;
    float m_duration = 0.f;
    float m_elapsed = 0.f;
    bool m_moving = false;
};

CCB_DECLARE_LOADER(CCBGaugeBarObjLoader, CCBGaugeBarObj, engine::CCScale9SpriteLoader);
