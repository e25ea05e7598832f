#include "ccb/scene/tutorial/TutorialBars.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"

namespace tutorialbars {

bool bind(engine::CCObject* scene, engine::CCObject* target, const char* name, engine::CCNode* node,
          CCBScenePartsTutorialHeader*& header, CCBScenePartsTutorialFooter*& footer)
{
    if (target != scene || !name) {
        return false;
    }
    if (std::strcmp(name, "_ccbHeader") == 0 && dynamic_cast<CCBScenePartsTutorialHeader*>(node)) {
        return bindRetainedMember<CCBScenePartsTutorialHeader>(header, node) != nullptr;
    }
    if (std::strcmp(name, "_ccbFooter") == 0 && dynamic_cast<CCBScenePartsTutorialFooter*>(node)) {
        return bindRetainedMember<CCBScenePartsTutorialFooter>(footer, node) != nullptr;
    }
    return false;
}

} // namespace tutorialbars
