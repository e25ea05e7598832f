#pragma once
// A sprite that takes touches for its owner. A touch that begins inside its hit area while
// taps are enabled is claimed (without swallowing, so a list under it still drags) and
// reported to the delegate: began, each move, and the end of every claimed touch; a hold of
// 0.5 s inside the area also reports a long touch. Hidden buttons (or buttons under a hidden
// node) take nothing.
//
// The delegate is retained, and released when the button is cleaned up (its scene replaced,
// or the button removed with cleanup), so a scene may be the delegate of its own buttons.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/SpriteButtonDelegate.h"

class CCSpriteButtonBase : public engine::CCSprite, public engine::CCTouchDelegate {
public:
    static constexpr float kLongTouchSeconds = 0.5f;

    CCSpriteButtonBase() = default;
    ~CCSpriteButtonBase() override;
    CREATE_FUNC(CCSpriteButtonBase);

    // Releases the previous delegate and retains the new one (when it is an engine object);
    // null stops the reports.
    void setDelegate(SpriteButtonDelegate* delegate);
    SpriteButtonDelegate* getDelegate() const { return m_delegate; }

    virtual void setTapEnable(bool enable) { m_tapEnable = enable; }
    bool getTapEnable() const { return m_tapEnable; }
    void setLongTouchEnable(bool enable) { m_longTouchEnable = enable; }
    bool getLongTouchEnable() const { return m_longTouchEnable; }

    // The hit-test size, centred on the sprite; zero (the default) uses the content size.
    void setTouchSize(const engine::CCSize& size) { m_touchSize = size; }
    const engine::CCSize& getTouchSize() const { return m_touchSize; }
    // The hit area in the button's own space.
    engine::CCRect touchRect() const;

    using engine::CCSprite::setTexture;
    // Shows the whole picture of the file, keeping position and anchor point; false (nothing
    // changed) when it cannot be loaded.
    virtual bool setTexture(const char* fileName);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;

protected:
    // What a claimed touch reports; subclasses that report elsewhere override these.
    virtual void reportBegan(engine::CCTouch* touch);
    virtual void reportMoved(engine::CCTouch* touch);
    virtual void reportEnded(engine::CCTouch* touch);
    virtual void reportLongTouch();

    bool containsTouch(engine::CCTouch* touch) const;
    bool isShownOnScreen() const;
    // Whether the claimed touch has left the hit area or reported its long touch.
    bool touchLeft() const { return m_touchLeft; }
    bool longTouched() const { return m_longTouched; }
    // The touch being followed; null between touches.
    engine::CCTouch* claimedTouch() const { return m_touch; }

private:
    void releaseDelegate();
    void cancelLongTouch();

    SpriteButtonDelegate* m_delegate = nullptr;
    engine::CCObject* m_delegateObject = nullptr;  // the retained form of m_delegate, if any
    bool m_tapEnable = true;
    bool m_longTouchEnable = true;
    engine::CCSize m_touchSize;
    engine::CCTouch* m_touch = nullptr;  // the claimed touch (not retained; the dispatcher holds it)
    bool m_touchLeft = false;
    bool m_longTouched = false;
};

CCB_DECLARE_LOADER(CCSpriteButtonBaseLoader, CCSpriteButtonBase, engine::CCSpriteLoader);
