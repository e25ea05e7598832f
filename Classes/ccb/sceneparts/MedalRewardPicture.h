#pragma once
// What the medal exchange's rows and panels share: the reward's picture by item type and the
// limit on their formatted texts.

#include <string>

struct MedalRewardData;
namespace engine {
class CCNode;
}

namespace medalreward {

// Formatted texts are cut to this many bytes, at a character boundary.
constexpr size_t kTextLimit = 63;
std::string limitText(const std::string& text);

// The reward's picture (a layout icon or a monster icon) by item type, or null; type 7, a
// monster reward, has one only where withMonster is set.
engine::CCNode* createPicture(const MedalRewardData& reward, bool withMonster);
// Puts the picture at the holder's origin, anchored at its bottom left; false for null.
bool addPicture(engine::CCNode* holder, engine::CCNode* picture);

} // namespace medalreward
