#include "engine/ccb/CCMenuItemLoader.h"

#include "engine/ccb/CCBReader.h"

namespace engine {

bool CCMenuItemLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    if (auto* item = nodeAs<CCMenuItem>(node)) {
        if (p.value.type == kSceneBlock && p.name == "block") {
            CCBBlockData block = reader->resolveBlock(p);
            if (block.selMenuHandler) {
                item->setTarget(block.target, block.selMenuHandler);
            }
            return true;
        }
        if (p.value.type == kSceneCheck && p.name == "isEnabled") {
            item->setEnabled(p.value.b[0]);
            return true;
        }
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
