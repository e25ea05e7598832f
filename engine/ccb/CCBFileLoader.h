#pragma once
// Loader kind of sub-document references ("CCBFile"): the node properties, and "ccbFile", the
// scene file whose root replaces the node.

#include "engine/ccb/CCBFile.h"
#include "engine/ccb/CCNodeLoader.h"

namespace engine {

class CCBFileLoader : public CCNodeLoaderFor<CCBFile, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCBFileLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
