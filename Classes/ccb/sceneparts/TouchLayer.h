#pragma once
// A touch area that reports the touches it claims to its delegate: those that begin inside
// it, their moves inside and out, and their end.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCTouch;
}

// Each call gets the touch location in scene coordinates.
class TouchLayerDelegate {
public:
    virtual ~TouchLayerDelegate() = default;
    virtual void touchLayerBegin(engine::CCPoint) {}
    virtual void touchLayerMove(engine::CCPoint) {}
    virtual void touchLayerMoveOut(engine::CCPoint) {}
    virtual void touchLayerEnd(engine::CCPoint) {}
};

class TouchLayer : public engine::CCLayer {
public:
    TouchLayer() = default;
    ~TouchLayer() override { m_delegate = nullptr; }
    CREATE_FUNC(TouchLayer);

    void setDelegate(TouchLayerDelegate* delegate) { m_delegate = delegate; }  // not retained
    TouchLayerDelegate* getDelegate() const { return m_delegate; }
    // The content size centred on the anchor point.
    engine::CCRect rectInPixels() const;
    bool containsTouchLocation(engine::CCTouch* touch) const;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    TouchLayerDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(TouchLayerLoader, TouchLayer, engine::CCLayerLoader);
