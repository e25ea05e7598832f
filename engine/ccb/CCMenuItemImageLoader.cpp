#include "engine/ccb/CCMenuItemImageLoader.h"

#include "engine/ccb/CCBReader.h"

namespace engine {

bool CCMenuItemImageLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    auto* item = nodeAs<CCMenuItemImage>(node);
    if (item && p.value.type == kSceneSpriteFrame) {
        void (CCMenuItemImage::*set)(CCSpriteFrame*) =
            p.name == "normalSpriteFrame"     ? &CCMenuItemImage::setNormalSpriteFrame
            : p.name == "selectedSpriteFrame" ? &CCMenuItemImage::setSelectedSpriteFrame
            : p.name == "disabledSpriteFrame" ? &CCMenuItemImage::setDisabledSpriteFrame
                                              : nullptr;
        if (set) {
            if (CCSpriteFrame* frame = reader->loadSpriteFrame(node, p)) {
                (item->*set)(frame);
            }
            return true;
        }
    }
    return CCMenuItemLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
