#pragma once
// Loader kind of bitmap-font labels: the node properties, the font file, the text, colour, opacity and blend function.

#include "engine/ccb/CCNodeLoader.h"
#include "engine/labels/CCLabelBMFont.h"

namespace engine {

class CCLabelBMFontLoader : public CCNodeLoaderFor<CCLabelBMFont, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLabelBMFontLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
