#include "ccb/scene/friend/CCBSceneFriendsSendMail.h"

std::vector<GuestUserData> CCBSceneFriendsSendMail::m_GuestList;
