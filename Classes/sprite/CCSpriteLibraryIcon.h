#pragma once
// A monster icon of the monster library. For now its rank-letter table.

#include "engine/sprites/CCSprite.h"

class CCSpriteLibraryIcon : public engine::CCSprite {
public:
    static const char* const (&rank)[8];  // rank letters, those of KvCommon::m_monstersRarity
};
