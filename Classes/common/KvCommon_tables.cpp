#include "common/KvCommon.h"

const char* const KvCommon::m_monstersRarity[8] = {"F", "E", "D", "C", "B", "A", "S", "SS"};

const char* const SKILL_NONE_TEXT = "None";
