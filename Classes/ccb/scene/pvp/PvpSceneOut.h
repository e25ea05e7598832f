#pragma once
// How the real-time matching scenes leave: the out timeline with the caption's out animation,
// then, when it ends, the next scene (the versus intro with "SceneIn" and 1234, any other
// scene with no timeline and no parameter).

#include <string>

class CCBSceneLayer;
class CCBScenePartsCaption;

namespace pvpscene {

// Keypad off, "SceneOut" ("SceneOutQuest" for the quest scene), caption out, touches off.
void playSceneOut(CCBSceneLayer& scene, CCBScenePartsCaption* caption, const std::string& next);
// Nothing for an empty name.
void openNextScene(const std::string& next);

} // namespace pvpscene
