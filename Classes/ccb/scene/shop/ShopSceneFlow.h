#pragma once
// The scene changes the shop's pages share: the out timeline by the next file, and the next
// file opened when that timeline ends.

#include <string>

namespace shopflow {

// "SceneOutQuest" for the quest scene, "SceneOutShop" for the page's own way back, else "SceneOut".
const char* outTimeline(const std::string& next, const char* wayBack);
// At the end of an out timeline opens the next file ("SceneInShop" after "SceneOutShop", else
// no timeline), with no parameter; false for other timelines.
bool openAfterOut(const std::string& timeline, const std::string& next);

} // namespace shopflow
