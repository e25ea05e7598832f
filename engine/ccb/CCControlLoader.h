#pragma once
// Loader kind of controls: the node properties, the selector with its event mask ("ccControl"), "enabled" and "selected".

#include "engine/ccb/CCNodeLoader.h"
#include "engine/extensions/CCControl.h"

namespace engine {

class CCControlLoader : public CCNodeLoaderFor<CCControl, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCControlLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
