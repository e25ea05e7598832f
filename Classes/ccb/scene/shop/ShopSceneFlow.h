#pragma once
// The scene changes the shop's pages share: the out timeline by the next file, and the next
// file opened when that timeline ends.

#include <string>

#include "engine/base/CCObject.h"

namespace engine {
class CCLayer;
}
class CCBScenePartsCaption;
class CCBScenePartsFooter;

namespace shopflow {

// "SceneOutQuest" for the quest scene, "SceneOutShop" for the page's own way back, else "SceneOut".
const char* outTimeline(const std::string& next, const char* wayBack);
// At the end of an out timeline opens the next file ("SceneInShop" after "SceneOutShop", else
// no timeline), with no parameter; false for other timelines.
bool openAfterOut(const std::string& timeline, const std::string& next);

// The medal pages' out timeline: "SceneOutQuest" for the quest scene, "SceneOutShop" for the
// shop and the gem purchase, else "SceneOut".
const char* medalOutTimeline(const std::string& next);
// The medal pages' timeline ends: after an out timeline the next file opens with no timeline
// and no parameter; after an in timeline the footer's buttons are enabled.
void medalTimelineEnded(const std::string& timeline, const std::string& next, CCBScenePartsFooter* footer);
// The medal pages' common entry: the music, the footer's observer, marquee and tab, and the
// caption's text, icon and back callback.
void medalEntry(engine::CCLayer* scene, CCBScenePartsFooter* footer, engine::SEL_CallFuncO footerPressed,
                CCBScenePartsCaption* caption, engine::SEL_MenuHandler back, int captionIcon);

} // namespace shopflow
