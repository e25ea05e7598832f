#pragma once
// The scroll bar of a list: a track as tall as the scroll view at its right edge and a knob
// sized by the share of the content the view shows. It does nothing until init(view) has
// set it up; the owner forwards the view's scroll notices to scrollViewDidScroll.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLayerColor;
class CCScrollView;
}

class CCBScrollbarObj : public engine::CCNode {
public:
    static constexpr float kBarWidth = 4.f;
    static constexpr float kMaxRight = 320.f;
    static const char* const kFile;

    CCBScrollbarObj() = default;
    ~CCBScrollbarObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScrollbarObj)
    // A bar read from its scene file (a plain one when the file has none), set up for the view.
    static CCBScrollbarObj* createFromFileWithInit(engine::CCScrollView* view);

    using engine::CCNode::init;
    // Sizes and places the bar for the view; may be called again when the list changes.
    void init(engine::CCScrollView* view);
    // Moves the knob to the view's content offset; nothing before init.
    void scrollViewDidScroll(engine::CCScrollView* view);

    bool isInitialized() const { return m_initialized; }
    engine::CCLayerColor* getTrack() const { return m_track; }
    engine::CCLayerColor* getKnob() const { return m_knob; }

private:
    engine::CCLayerColor* m_track = nullptr;  // children
    engine::CCLayerColor* m_knob = nullptr;
    bool m_initialized = false;
};

CCB_DECLARE_LOADER(CCBScrollbarObjLoader, CCBScrollbarObj, engine::CCNodeLoader);
