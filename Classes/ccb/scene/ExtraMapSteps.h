#pragma once
// Steps the magic-map sale and skip screens share.

class CCSpriteMonsterIcon;

namespace extra_map {

// The icon of an owned map: the picture of its kind's "monster_id" (the missing picture when
// that one does not load), the rarity mark above rarity 0 and the map's inventory id; null
// when the map or its kind is unknown.
CCSpriteMonsterIcon* createMapIcon(int inventoryId, const char* missingPicture);

} // namespace extra_map
