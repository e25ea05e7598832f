#include "sprite/CCSpriteLibraryIcon.h"

#include "common/KvCommon.h"

const char* const (&CCSpriteLibraryIcon::rank)[8] = KvCommon::m_monstersRarity;
