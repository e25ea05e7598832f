#include "ccb/scene/tutorial/CCBSceneTutorialStatus.h"

#include "common/KvCommon.h"

const char* const (&CCBSceneTutorialStatus::rank)[8] = KvCommon::m_monstersRarity;
