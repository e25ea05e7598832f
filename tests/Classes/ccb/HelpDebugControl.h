#pragma once
// The sample pack's help scene and its debug control (titled "Debug", bound to "pressedDebug:").

#include <string>

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/core/CCDirector.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

namespace ccb_test {

// The control button of that title below the node, or null.
inline engine::CCControlButton* findTitledButton(engine::CCNode* node, const std::string& title)
{
    if (!node) {
        return nullptr;
    }
    if (auto* button = dynamic_cast<engine::CCControlButton*>(node)) {
        engine::CCString* shown = button->getTitleForState(engine::CCControlStateNormal);
        if (shown && shown->getCString() == title) {
            return button;
        }
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* found = findTitledButton(static_cast<engine::CCNode*>(children->objectAtIndex(i)), title)) {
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
    engine::CCControlButton* control = findTitledButton(host.director()->getRunningScene(), "Debug");
    if (!control) {
        return false;
    }
    control->sendActionsForControlEvents(engine::CCControlEventTouchUpInside);
    host.tick();
    host.advance(0.3f);
    return true;
}

} // namespace ccb_test
