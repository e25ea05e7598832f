// The map layer's reading of room event ids: the start room, the entries and landing sites
// that match the stair taken on the floor before, stairs, pitfalls and return stairs.

#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"

namespace {

const int kStartRoom = 90921001;
const int kMainStair = 90921002;
const int kEntryBase = 90922000;
const int kStairBase = 90923000;
const int kStairKind1Base = 90924000;
const int kPitfallBase = 90925000;
const int kLandingBase = 90926000;
const int kReturnStairBase = 90927000;
const int kReturnStairKind1Base = 90928000;

// Ids base + 1 to base + 8 (one per stair of a floor).
bool inRange(int eventId, int base) { return eventId > base && eventId <= base + 8; }

} // namespace

bool MapLayer::isStartEvent(int eventId) const { return eventId == kStartRoom; }

bool MapLayer::isStartEntry(int eventId) const
{
    int last = GetLastUseStair();
    if (inRange(eventId, kEntryBase)) {
        return !isPitfallEvent(last) && eventId == kEntryBase + getStairIndex(last);
    }
    if (inRange(eventId, kLandingBase)) {
        return isPitfallEvent(last) && eventId == kLandingBase + getStairIndex(last);
    }
    return false;
}

bool MapLayer::isStairEvent(int eventId) const
{
    return eventId == kMainStair || inRange(eventId, kStairBase) || inRange(eventId, kStairKind1Base) ||
           isReturnStairEvent(eventId);
}

bool MapLayer::isReturnStairEvent(int eventId)
{
    return inRange(eventId, kPitfallBase) || inRange(eventId, kReturnStairBase) ||
           inRange(eventId, kReturnStairKind1Base);
}

bool MapLayer::isPitfallEvent(int eventId) const { return inRange(eventId, kPitfallBase); }

bool MapLayer::isLandingSiteEvent(int eventId) const { return inRange(eventId, kLandingBase); }

bool MapLayer::isEndStairEvent() const
{
    return PlayingDungeonManager::sharedPlayingDungeonManager()->getNextFloorId() == -1;
}

int MapLayer::getStairIndex(int eventId) const
{
    if (eventId == kMainStair) {
        return 0;
    }
    return isStairEvent(eventId) ? eventId % 10 : -1;
}

int MapLayer::getStairTypeId(int eventId) const
{
    if (eventId == kMainStair || inRange(eventId, kStairBase) || inRange(eventId, kReturnStairBase)) {
        return 0;
    }
    if (inRange(eventId, kStairKind1Base) || inRange(eventId, kReturnStairKind1Base)) {
        return 1;
    }
    return inRange(eventId, kPitfallBase) ? 2 : -1;
}

int MapLayer::getStairRoomIndex(int eventId) const
{
    int index = 0;
    for (const MAP_ROOM& room : m_roomList) {
        if (room.stageId != m_stageId) {
            continue;
        }
        if (room.eventId == eventId) {
            return index;
        }
        ++index;
    }
    return -1;
}

int MapLayer::GetLastUseStair() const
{
    return PlayingDungeonManager::sharedPlayingDungeonManager()->getFloorExitNumber();
}
