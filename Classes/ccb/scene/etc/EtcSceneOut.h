#pragma once
// The one-shot leaving of the other menu's pages.

#include <string>

namespace engine {
class CCBAnimationManager;
}
class CCBScenePartsCaption;
class CCBScenePartsFooter;

namespace etc_pages {

// Nothing when already leaving; else marks leaving, switches the footer menu off, stores the
// file and plays "SceneOutQuest" (for the quest scene) or "SceneOut" with the caption's out.
void leaveOnce(bool& leaving, std::string& next, const char* file, CCBScenePartsFooter* footer,
               engine::CCBAnimationManager* timelines, CCBScenePartsCaption* caption);

} // namespace etc_pages
