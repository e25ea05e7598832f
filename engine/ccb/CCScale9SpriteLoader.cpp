#include "engine/ccb/CCScale9SpriteLoader.h"

#include "engine/ccb/CCBReader.h"

namespace engine {

bool CCScale9SpriteLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    auto* sprite = nodeAs<CCScale9Sprite>(node);
    if (!sprite) {
        return CCNodeLoader::onHandleProperty(node, parent, p, reader);
    }
    const SceneFields& v = p.value;
    if (v.type == kSceneSpriteFrame && p.name == "spriteFrame") {
        if (CCSpriteFrame* frame = reader->loadSpriteFrame(node, p)) {
            sprite->setSpriteFrame(frame);
        }
        return true;
    }
    if (v.type == kSceneSize && p.name == "preferedSize") {
        sprite->setPreferredSize(reader->absoluteSize(v, parent));
        return true;
    }
    if (v.type == kSceneSize && p.name == "contentSize") {
        return true;  // the preferred size sets the size
    }
    if (v.type == kSceneFloat) {
        void (CCScale9Sprite::*set)(float) = p.name == "insetLeft"     ? &CCScale9Sprite::setInsetLeft
                                              : p.name == "insetTop"    ? &CCScale9Sprite::setInsetTop
                                              : p.name == "insetRight"  ? &CCScale9Sprite::setInsetRight
                                              : p.name == "insetBottom" ? &CCScale9Sprite::setInsetBottom
                                                                        : nullptr;
        if (set) {
            (sprite->*set)(v.f[0]);
            return true;
        }
    }
    if (handleColorOpacityBlend(node, p)) {
        return true;
    }
    if (v.type == kSceneBlendFunc && p.name == "blendFunc") {
        return true;  // the stand-in's nine-slice sprite keeps no blend function
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
