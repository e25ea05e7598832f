#include "ccb/scene/CCBSceneStatus.h"

#include "common/KvCommon.h"

const char* const (&CCBSceneStatus::rank)[8] = KvCommon::m_monstersRarity;
