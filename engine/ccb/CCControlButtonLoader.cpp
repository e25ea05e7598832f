#include "engine/ccb/CCControlButtonLoader.h"

#include <string_view>

#include "engine/base/CCValue.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCBUnits.h"

namespace engine {

namespace {

// "title|2" -> ("title", highlighted); 0 for a name without a known state.
CCControlState stateOf(std::string_view name, std::string_view& base)
{
    const size_t n = name.size();
    if (n < 2 || name[n - 2] != '|' || name.find('|') != n - 2) {
        return 0;
    }
    base = std::string_view(name.data(), n - 2);
    switch (name[n - 1]) {
    case '1': return CCControlStateNormal;
    case '2': return CCControlStateHighlighted;
    case '3': return CCControlStateDisabled;
    default: return 0;
    }
}

// The node properties whose setters neither read nor change what the button's layout does.
bool leavesButtonLayout(const ScenePropertyView& p)
{
    switch (p.value.type) {
    case kScenePosition: return p.name == "position";
    case kScenePoint: return p.name == "anchorPoint";
    case kSceneScaleLock: return p.name == "scale";
    case kSceneDegrees: return p.name == "rotation" || p.name == "rotationX" || p.name == "rotationY";
    case kSceneFloatXY: return p.name == "skew";
    case kSceneInteger: return p.name == "tag";
    case kSceneCheck: return p.name == "visible" || p.name == "ignoreAnchorPointForPosition";
    default: return false;
    }
}

} // namespace

CCNode* CCControlButtonLoader::createCCNode(CCNode* parent, CCBReader* reader)
{
    (void)parent;
    (void)reader;
    return CCControlButton::createUpdating();
}

bool CCControlButtonLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    auto* button = nodeAs<CCControlButton>(node);
    if (!button) {
        return CCControlLoader::onHandleProperty(node, parent, p, reader);
    }
    // The button is made with updates begun: the titles, fonts, colours, backgrounds and
    // preferred size lay it out once, before a property that may read or set its size or at
    // the end of the node's properties.
    const SceneFields& v = p.value;
    std::string_view base;
    if (CCControlState state = stateOf(p.name, base)) {
        button->beginUpdates();
        if (v.type == kSceneString && base == "title") {
            button->setTitleForState(CCString::create(p.text(0).str()), state);
            return true;
        }
        if (v.type == kSceneFontTTF && base == "titleTTF") {
            button->setTitleTTFForState(p.text(0).c_str(), state);
            return true;
        }
        if (v.type == kSceneFloatScale && base == "titleTTFSize") {
            button->setTitleTTFSizeForState(ccbAbsoluteScale(v.f[0], v.i[0]), state);
            return true;
        }
        if (v.type == kSceneColor3 && base == "titleColor") {
            button->setTitleColorForState(ccc3(v.bytes[0], v.bytes[1], v.bytes[2]), state);
            return true;
        }
        if (v.type == kSceneSpriteFrame && base == "backgroundSpriteFrame") {
            if (CCSpriteFrame* frame = reader->loadSpriteFrame(node, p)) {
                button->setBackgroundSpriteFrameForState(frame, state);
            }
            return true;
        }
        button->endUpdates();
    }
    if (v.type == kSceneSize && p.name == "preferedSize") {
        button->beginUpdates();
        button->setPreferredSize(reader->absoluteSize(v, parent));
        return true;
    }
    if (v.type == kScenePoint && p.name == "labelAnchorPoint") {
        button->setLabelAnchorPoint(CCPoint(v.f[0], v.f[1]));
        return true;
    }
    if (v.type == kSceneCheck && p.name == "zoomOnTouchDown") {
        button->setZoomOnTouchDown(v.b[0]);
        return true;
    }
    if (v.type == kSceneCheck && (p.name == "enabled" || p.name == "selected")) {
        button->beginUpdates();  // a state change asks for a layout too
    } else if (!leavesButtonLayout(p)) {
        button->endUpdates();
    }
    return CCControlLoader::onHandleProperty(node, parent, p, reader);
}

void CCControlButtonLoader::onPropertiesApplied(CCNode* node)
{
    if (auto* button = nodeAs<CCControlButton>(node)) {
        button->endUpdates();
    }
    CCControlLoader::onPropertiesApplied(node);
}

} // namespace engine
