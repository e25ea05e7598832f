#pragma once
// The sample pack's help scene and the control it binds to "pressedDebug:".

#include <string>

#include "ccb/scene/CCBSceneManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

namespace ccb_test {

// The node of that lookup name below the node, or null.
inline engine::CCNode* findLookupName(engine::CCNode* node, const std::string& name)
{
    if (!node) {
        return nullptr;
    }
    if (node->getLookupName() == name) {
        return node;
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (engine::CCNode* found = findLookupName(static_cast<engine::CCNode*>(children->objectAtIndex(i)), name)) {
            return found;
        }
    }
    return nullptr;
}

// Opens the sample help scene (the test's own files after the pack) and presses its debug
// control; answers whether the control was there.
template <class Host>
bool pressHelpDebugControl(Host& host, const std::string& ownFiles)
{
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", ownFiles});
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEtcAdvice.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(1.2f);
    auto* control = dynamic_cast<engine::CCControlButton*>(
        findLookupName(host.director()->getRunningScene(), "_ccbButtonDebug"));
    if (!control) {
        return false;
    }
    control->sendActionsForControlEvents(engine::CCControlEventTouchUpInside);
    host.tick();
    host.advance(0.3f);
    return true;
}

} // namespace ccb_test
