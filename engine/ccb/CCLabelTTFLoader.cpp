#include "engine/ccb/CCLabelTTFLoader.h"

#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCBUnits.h"

namespace engine {

bool CCLabelTTFLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    auto* label = nodeAs<CCLabelTTF>(node);
    if (!label) {
        return CCNodeLoader::onHandleProperty(node, parent, p, reader);
    }
    // The font, size, dimensions and text lay the label out once, before a property that may
    // read its size or at the end of the node's properties.
    const SceneFields& v = p.value;
    if (v.type == kSceneFontTTF && p.name == "fontName") {
        label->beginUpdates();
        label->setFontName(p.text(0).c_str());
        return true;
    }
    if (v.type == kSceneFloatScale && p.name == "fontSize") {
        label->beginUpdates();
        label->setFontSize(ccbAbsoluteScale(v.f[0], v.i[0]));
        return true;
    }
    if (v.type == kSceneSize && p.name == "dimensions") {
        label->beginUpdates();
        label->setDimensions(reader->absoluteSize(v, parent));
        return true;
    }
    if (v.type == kSceneText && p.name == "string") {
        label->beginUpdates();
        label->setString(p.text(0).c_str());
        return true;
    }
    const bool alignment = v.i[0] >= 0 && v.i[0] <= 2;
    if (v.type == kSceneIntegerLabeled && alignment && p.name == "horizontalAlignment") {
        label->setHorizontalAlignment(static_cast<CCTextAlignment>(v.i[0]));
        return true;
    }
    if (v.type == kSceneIntegerLabeled && alignment && p.name == "verticalAlignment") {
        label->setVerticalAlignment(static_cast<CCVerticalTextAlignment>(v.i[0]));
        return true;
    }
    label->endUpdates();
    if (handleColorOpacityBlend(node, p)) {
        return true;
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

void CCLabelTTFLoader::onPropertiesApplied(CCNode* node)
{
    if (auto* label = nodeAs<CCLabelTTF>(node)) {
        label->endUpdates();
    }
    CCNodeLoader::onPropertiesApplied(node);
}

} // namespace engine
