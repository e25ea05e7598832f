#include "engine/ccb/CCLayerColorLoader.h"

#include "engine/core/CCLayer.h"

namespace engine {

bool CCLayerColorLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    if (nodeAs<CCLayerColor>(node) && handleColorOpacityBlend(node, p)) {
        return true;
    }
    return CCLayerLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
