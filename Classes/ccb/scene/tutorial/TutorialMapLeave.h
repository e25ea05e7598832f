#pragma once
// The way the tutorial magic-map menu and list leave: the out timeline of the target file, and
// what the end of each of their timelines does.

#include <string>

class CCBScenePartsTutorialFooter;
namespace engine {
class CCBAnimationManager;
}

namespace tutorialmapleave {

// The footer menu off and the out timeline towards the file: "SceneOutQuest" towards the
// quest menu, "SceneOut" otherwise.
void playOut(const std::string& file, CCBScenePartsTutorialFooter* footer, engine::CCBAnimationManager* timelines);
// An entry timeline's end turns the footer menu on; an exit's opens the remembered file
// ("SceneOutExtraMap" with that timeline).
void timelineEnded(const std::string& timeline, const std::string& next, CCBScenePartsTutorialFooter* footer);

} // namespace tutorialmapleave
