#pragma once
// A menu: a layer of menu items that takes touches at the menu priority (-128, ahead of every
// layer the game registers) and swallows the touches it claims. A touch that begins on an
// enabled, visible item selects it; moving shifts the selection to the item under the finger;
// releasing on the selected item activates it.

#include "engine/core/CCLayer.h"

namespace engine {

class CCMenuItem;

constexpr int kCCMenuHandlerPriority = -128;

enum tCCMenuState {
    kCCMenuStateWaiting,
    kCCMenuStateTrackingTouch,
};

class CCMenu : public CCLayerRGBA {
public:
    CCMenu() = default;
    ~CCMenu() override;
    static CCMenu* create();
    // Items up to a null.
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithArray(CCArray* items);
    static CCMenu* createWithItem(CCMenuItem* item);
    bool init() override;
    bool initWithArray(CCArray* items);

    void registerWithTouchDispatcher() override;
    void setHandlerPriority(int priority);
    void setTouchPriority(int priority) override { setHandlerPriority(priority); }
    bool isEnabled() const { return m_bEnabled; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    tCCMenuState getState() const { return m_eState; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void onExit() override;
    using CCLayerRGBA::removeChild;
    void removeChild(CCNode* child, bool cleanup) override;

protected:
    // The enabled, visible item under the touch, or null.
    CCMenuItem* itemForTouch(CCTouch* touch);
    void setSelectedItem(CCMenuItem* item);

    tCCMenuState m_eState = kCCMenuStateWaiting;
    CCMenuItem* m_pSelectedItem = nullptr;  // retained while held
    bool m_bEnabled = true;
};

} // namespace engine
