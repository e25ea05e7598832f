#pragma once
// Loader kind of control buttons: the control properties, and per control state ("|1" normal, "|2" highlighted, "|3" disabled) the title, its font, size and colour and the background frame; the preferred size, the label's anchor point and zooming on touch.

#include "engine/ccb/CCControlLoader.h"
#include "engine/extensions/CCControlButton.h"

namespace engine {

class CCControlButtonLoader : public CCNodeLoaderFor<CCControlButton, CCControlLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCControlButtonLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
    void onPropertiesApplied(CCNode* node) override;

protected:
    // Laid out first at the end of the node's properties.
    CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
};

} // namespace engine
