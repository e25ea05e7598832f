#include "engine/ccb/CCNodeLoader.h"

#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCBUnits.h"
#include "engine/core/CCProtocols.h"

namespace engine {

CCNodeLoader* CCNodeLoader::loader()
{
    auto* l = new CCNodeLoader();
    l->autorelease();
    return l;
}

CCNode* CCNodeLoader::loadCCNode(CCNode* parent, CCBReader* reader) { return createCCNode(parent, reader); }

CCNode* CCNodeLoader::createCCNode(CCNode* parent, CCBReader* reader)
{
    (void)parent;
    (void)reader;
    return CCNode::create();
}

bool CCNodeLoader::handleColorOpacityBlend(CCNode* node, const ScenePropertyView& p)
{
    // The type and name first: most properties are neither, and the casts cost more.
    const SceneFields& v = p.value;
    switch (v.type) {
    case kSceneColor3:
        if (p.name == "color") {
            if (auto* rgba = nodeAs<CCRGBAProtocol>(node)) {
                rgba->setColor(ccc3(v.bytes[0], v.bytes[1], v.bytes[2]));
                return true;
            }
        }
        return false;
    case kSceneByte:
        if (p.name == "opacity") {
            if (auto* rgba = nodeAs<CCRGBAProtocol>(node)) {
                rgba->setOpacity(v.bytes[0]);
                return true;
            }
        }
        return false;
    case kSceneBlendFunc:
        if (p.name == "blendFunc") {
            if (auto* blend = nodeAs<CCBlendProtocol>(node)) {
                blend->setBlendFunc(ccBlendFunc{GLenum(v.i[0]), GLenum(v.i[1])});
                return true;
            }
        }
        return false;
    default: return false;
    }
}

bool CCNodeLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    const SceneFields& v = p.value;
    switch (v.type) {
    case kScenePosition:
        if (p.name == "position") {
            node->setPosition(reader->absolutePosition(v, parent));
            return true;
        }
        break;
    case kSceneSize:
        if (p.name == "contentSize") {
            node->setContentSize(reader->absoluteSize(v, parent));
            return true;
        }
        break;
    case kScenePoint:
        if (p.name == "anchorPoint") {
            node->setAnchorPoint(CCPoint(v.f[0], v.f[1]));
            return true;
        }
        break;
    case kSceneScaleLock:
        if (p.name == "scale") {
            node->setScaleX(ccbAbsoluteScale(v.f[0], v.i[0]));
            node->setScaleY(ccbAbsoluteScale(v.f[1], v.i[0]));
            return true;
        }
        break;
    case kSceneDegrees:
        if (p.name == "rotation") {
            node->setRotation(v.f[0]);
            return true;
        }
        if (p.name == "rotationX") {
            node->setRotationX(v.f[0]);
            return true;
        }
        if (p.name == "rotationY") {
            node->setRotationY(v.f[0]);
            return true;
        }
        break;
    case kSceneFloatXY:
        if (p.name == "skew") {
            node->setSkewX(v.f[0]);
            node->setSkewY(v.f[1]);
            return true;
        }
        break;
    case kSceneInteger:
        if (p.name == "tag") {
            node->setTag(v.i[0]);
            return true;
        }
        break;
    case kSceneCheck:
        if (p.name == "visible") {
            node->setVisible(v.b[0]);
            return true;
        }
        if (p.name == "ignoreAnchorPointForPosition") {
            node->ignoreAnchorPointForPosition(v.b[0]);
            return true;
        }
        break;
    default: break;
    }
    return false;
}

} // namespace engine
