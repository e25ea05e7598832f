#pragma once
// Picture names and small helpers shared by the monster icons and the thumbnails.

#include <string>

namespace engine {
class CCSprite;
}

namespace iconpictures {

extern const char* const kEmpty;     // an empty slot
extern const char* const kRemove;    // the remove icon
extern const char* const kOfficial;  // the official sender
extern const char* const kQuestion;  // an unknown monster; the fallback of a missing picture
extern const char* const kFavoriteMark;

// "images/icon/monster/MS_%09d_M.png" of the monster id.
std::string monsterIcon(int monsterId);
// The pattern filled with one number.
std::string format(const char* pattern, int value);
// A sprite of the file, or of the fallback when the file cannot be loaded (no fallback when
// null); anchored at its centre. Null when neither loads.
engine::CCSprite* centredSprite(const std::string& file, const char* fallback);

// Shows the whole picture of the file on the sprite; false (nothing changed) without a
// sprite or when the file cannot be loaded.
bool setWholePicture(engine::CCSprite* sprite, const std::string& file);

} // namespace iconpictures
