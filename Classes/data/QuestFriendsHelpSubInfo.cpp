#include "data/QuestFriendsHelpSubInfo.h"

std::string QuestFriendsHelpSubInfo::m_backScene;
