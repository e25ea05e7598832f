#include "engine/ccb/CCScrollViewLoader.h"

#include "engine/ccb/CCBReader.h"

namespace engine {

bool CCScrollViewLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    auto* view = nodeAs<CCScrollView>(node);
    if (!view) {
        return CCNodeLoader::onHandleProperty(node, parent, p, reader);
    }
    const SceneFields& v = p.value;
    if (v.type == kSceneCCBFile && p.name == "container") {
        if (CCNode* container = reader->readSubDocument(p.text(0).str(), parent)) {
            view->setContainer(container);
        }
        return true;
    }
    if (v.type == kSceneSize && p.name == "contentSize") {
        view->setViewSize(reader->absoluteSize(v, parent));
        return true;
    }
    if (v.type == kSceneFloat && p.name == "scale") {
        view->setScale(v.f[0]);
        return true;
    }
    if (v.type == kSceneIntegerLabeled && p.name == "direction" && v.i[0] >= kCCScrollViewDirectionNone &&
        v.i[0] <= kCCScrollViewDirectionBoth) {
        view->setDirection(static_cast<CCScrollViewDirection>(v.i[0]));
        return true;
    }
    if (v.type == kSceneCheck && p.name == "clipsToBounds") {
        view->setClippingToBounds(v.b[0]);
        return true;
    }
    if (v.type == kSceneCheck && p.name == "bounces") {
        view->setBounceable(v.b[0]);
        return true;
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
