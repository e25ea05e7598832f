#include "engine/ccb/CCLayerLoader.h"

#include "engine/core/CCLayer.h"

namespace engine {

bool CCLayerLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    auto* layer = nodeAs<CCLayer>(node);
    if (layer && p.value.type == kSceneCheck) {
        const bool on = p.value.b[0];
        if (p.name == "touchEnabled" || p.name == "isTouchEnabled") {
            layer->setTouchEnabled(on);
            return true;
        }
        if (p.name == "accelerometerEnabled" || p.name == "isAccelerometerEnabled") {
            layer->setAccelerometerEnabled(on);
            return true;
        }
        if (p.name == "mouseEnabled" || p.name == "isMouseEnabled") {
            layer->setMouseEnabled(on);
            return true;
        }
        if (p.name == "keyboardEnabled" || p.name == "isKeyboardEnabled") {
            layer->setKeyboardEnabled(on);
            return true;
        }
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
