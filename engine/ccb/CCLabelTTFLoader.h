#pragma once
// Loader kind of system-font labels: the node properties, font name and size, dimensions, alignments, the text, colour, opacity and blend function.

#include "engine/ccb/CCNodeLoader.h"
#include "engine/labels/CCLabelTTF.h"

namespace engine {

class CCLabelTTFLoader : public CCNodeLoaderFor<CCLabelTTF, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLabelTTFLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
    void onPropertiesApplied(CCNode* node) override;
};

} // namespace engine
