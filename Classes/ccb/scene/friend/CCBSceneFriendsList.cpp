#include "ccb/scene/friend/CCBSceneFriendsList.h"

std::vector<GuestUserData> CCBSceneFriendsList::m_GuestList;
