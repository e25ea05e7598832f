#include "engine/ccb/CCControlLoader.h"

#include "engine/ccb/CCBReader.h"

namespace engine {

bool CCControlLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p, CCBReader* reader)
{
    if (auto* control = nodeAs<CCControl>(node)) {
        if (p.value.type == kSceneBlockCCControl && p.name == "ccControl") {
            CCBBlockCCControlData block = reader->resolveBlockCCControl(p);
            if (block.selCCControlHandler) {
                control->addTargetWithActionForControlEvents(block.target, block.selCCControlHandler,
                                                             block.controlEvents);
            }
            return true;
        }
        if (p.value.type == kSceneCheck && p.name == "enabled") {
            control->setEnabled(p.value.b[0]);
            return true;
        }
        if (p.value.type == kSceneCheck && p.name == "selected") {
            control->setSelected(p.value.b[0]);
            return true;
        }
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
