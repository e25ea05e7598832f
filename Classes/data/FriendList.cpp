#include "data/FriendList.h"

#include "common/KvCommon.h"
#include "data/BadgeData.h"

std::vector<GuestUserData> FriendList::p_friendlist;
std::vector<GuestUserData> FriendList::shownList;
std::vector<GuestUserData> FriendList::mailList;
std::vector<GuestUserData> FriendList::tutorialHelpers;
int FriendList::last_updatetime = 0;
bool FriendList::is_forceUpdate = false;

void FriendList::setFriendlist(const std::vector<GuestUserData>& list)
{
    int fresh = 0;
    for (const GuestUserData& g : list) {
        fresh += g.newfriend == 1 ? 1 : 0;
    }
    BadgeData::setNewFriendsCount(fresh);
    p_friendlist = list;
    last_updatetime = KvCommon::getUnixTime();
}

std::vector<GuestUserData> FriendList::getFriendlist() { return p_friendlist; }

bool FriendList::is_update()
{
    return is_forceUpdate || last_updatetime == 0 ||
           static_cast<int64_t>(last_updatetime) < static_cast<int64_t>(KvCommon::getUnixTime()) - 3599;
}
