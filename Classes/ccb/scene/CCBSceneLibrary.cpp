#include "ccb/scene/CCBSceneLibrary.h"

#include "common/KvCommon.h"

const char* const (&CCBSceneLibrary::rank)[8] = KvCommon::m_monstersRarity;
