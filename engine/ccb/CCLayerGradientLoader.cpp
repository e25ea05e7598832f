#include "engine/ccb/CCLayerGradientLoader.h"

#include "engine/core/CCLayer.h"

namespace engine {

bool CCLayerGradientLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    if (auto* layer = nodeAs<CCLayerGradient>(node)) {
        const SceneFields& v = p.value;
        const ccColor3B color = ccc3(v.bytes[0], v.bytes[1], v.bytes[2]);
        if (v.type == kSceneColor3 && p.name == "startColor") {
            layer->setStartColor(color);
            return true;
        }
        if (v.type == kSceneColor3 && p.name == "endColor") {
            layer->setEndColor(color);
            return true;
        }
        if (v.type == kSceneByte && p.name == "startOpacity") {
            layer->setStartOpacity(v.bytes[0]);
            return true;
        }
        if (v.type == kSceneByte && p.name == "endOpacity") {
            layer->setEndOpacity(v.bytes[0]);
            return true;
        }
        if (v.type == kScenePoint && p.name == "vector") {
            layer->setVector(CCPoint(v.f[0], v.f[1]));
            return true;
        }
        if (p.name == "blendFunc" && handleColorOpacityBlend(node, p)) {
            return true;
        }
    }
    return CCLayerLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
