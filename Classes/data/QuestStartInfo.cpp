#include "data/QuestStartInfo.h"

int QuestStartInfo::m_slot = 0;
