#include "common/GuestUserData.h"

GuestUserData::GuestUserData()
{
    leader = savemonsterdata();
    leader.inventoryId = 0;
    leader.lv = 0;
    for (int& skill : leader.skill) {
        skill = -1;
    }
}
