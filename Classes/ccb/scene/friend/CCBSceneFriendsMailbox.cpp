#include "ccb/scene/friend/CCBSceneFriendsMailbox.h"

std::vector<MailData> CCBSceneFriendsMailbox::m_MailList;
