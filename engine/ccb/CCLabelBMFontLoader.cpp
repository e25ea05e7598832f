#include "engine/ccb/CCLabelBMFontLoader.h"

namespace engine {

bool CCLabelBMFontLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    if (auto* label = nodeAs<CCLabelBMFont>(node)) {
        if (p.value.type == kSceneFntFile && p.name == "fntFile") {
            label->setFntFile(p.text(0).c_str());
            return true;
        }
        if (p.value.type == kSceneText && p.name == "string") {
            label->setString(p.text(0).c_str());
            return true;
        }
        if (handleColorOpacityBlend(node, p)) {
            return true;
        }
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
