#include "ccb/scene/tutorial/TutorialMapLeave.h"

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "engine/ccb/CCBAnimationManager.h"

namespace tutorialmapleave {

void playOut(const std::string& file, CCBScenePartsTutorialFooter* footer, engine::CCBAnimationManager* timelines)
{
    if (footer) {
        footer->setMenuItemEnabled(false);
    }
    if (timelines) {
        timelines->runAnimationsForSequenceNamed(CCBSceneLayer::sceneOutTimeline(file));
    }
}

void timelineEnded(const std::string& timeline, const std::string& next, CCBScenePartsTutorialFooter* footer)
{
    if (timeline == "SceneIn" || timeline == "SceneInQuest" || timeline == "SceneInShop") {
        if (footer) {
            footer->setMenuItemEnabled(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(next.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneOutExtraMap") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(next.c_str(), "SceneOutExtraMap", nullptr);
    }
}

} // namespace tutorialmapleave
