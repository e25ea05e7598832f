#include "data/FriendHelpList.h"

#include <algorithm>
#include <utility>

#include "common/KvCommon.h"
#include "engine/base/CCClock.h"

std::vector<GuestUserData> FriendHelpList::guestList;
int FriendHelpList::lastReloadTime = 0;

void FriendHelpList::reload(int reloadTime, const picojson::object& first)
{
    guestList.clear();
    lastReloadTime = reloadTime;
    KvCommon::parseGuestUserData(guestList, first);
    shuffle();
}

void FriendHelpList::reload(int reloadTime, const picojson::object& first, const picojson::object& second)
{
    guestList.clear();
    lastReloadTime = reloadTime;
    KvCommon::parseGuestUserData(guestList, first);
    KvCommon::parseGuestUserData(guestList, second);
    shuffle();
}

void FriendHelpList::shuffle()
{
    for (size_t i = 1; i < guestList.size(); ++i) {
        size_t j = static_cast<size_t>(engine::Random::lrand48()) % (i + 1);
        std::swap(guestList[i], guestList[j]);
    }
}

void FriendHelpList::clear()
{
    guestList.clear();
    lastReloadTime = 0;
}

int FriendHelpList::getJointStruggleCount()
{
    return static_cast<int>(
        std::count_if(guestList.begin(), guestList.end(), [](const GuestUserData& g) { return g.friendType == 0; }));
}

void FriendHelpList::deleteFriend()
{
    guestList.erase(std::remove_if(guestList.begin(), guestList.end(),
                                   [](const GuestUserData& g) { return g.friendType != 0; }),
                    guestList.end());
}

void FriendHelpList::usedFriendDelete(int userId)
{
    for (auto it = guestList.begin(); it != guestList.end(); ++it) {
        if (it->userId == userId) {
            if (it->friendType != 0) {
                guestList.erase(it);
            }
            return;
        }
    }
}
