#include "engine/ccb/CCSpriteLoader.h"

#include "engine/ccb/CCBReader.h"

namespace engine {

bool CCSpriteLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    if (auto* sprite = nodeAs<CCSprite>(node)) {
        if (p.value.type == kSceneSpriteFrame && p.name == "displayFrame") {
            if (CCSpriteFrame* frame = reader->loadSpriteFrame(node, p)) {
                sprite->setDisplayFrame(frame);
            }
            return true;
        }
        if (p.value.type == kSceneFlip && p.name == "flip") {
            sprite->setFlipX(p.value.b[0]);
            sprite->setFlipY(p.value.b[1]);
            return true;
        }
        if (handleColorOpacityBlend(node, p)) {
            return true;
        }
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
