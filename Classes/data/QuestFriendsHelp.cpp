#include "data/QuestFriendsHelp.h"

#include "common/KvCommon.h"

std::vector<GuestUserData> QuestFriendsHelp::p_friendlist;
int QuestFriendsHelp::last_updatetime = 0;
bool QuestFriendsHelp::is_forceUpdate = false;

void QuestFriendsHelp::setFriendlist(const std::vector<GuestUserData>& list)
{
    p_friendlist = list;
    last_updatetime = KvCommon::getUnixTime();
    is_forceUpdate = false;
}

std::vector<GuestUserData> QuestFriendsHelp::getFriendlist() { return p_friendlist; }
