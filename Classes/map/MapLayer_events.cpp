// Operations the event scripts call on the map layer whose effects come with the floor's
// rooms, stairs and battles; until then they leave the floor as it is.

#include "map/MapLayer.h"

void MapLayer::doEncounter(bool) {}
void MapLayer::doFadeIn() {}
void MapLayer::doFadeOut() {}
void MapLayer::setFadeLayerPosition(const engine::CCPoint&) {}
void MapLayer::setRoomMovable(int, int, bool) {}
void MapLayer::playMotion(int, int, int, const engine::CCPoint&) {}
void MapLayer::setVisibleObj(int, int, bool) {}
void MapLayer::setEnableObj(int, int, bool) {}
void MapLayer::lockOffTreasure() {}
void MapLayer::changeInertia(int, int) {}
void MapLayer::deleteItem(int) {}
void MapLayer::setJumpRoom(int) {}
void MapLayer::setVisibleEnemy(int, bool) {}
void MapLayer::setSlideFloor(int) {}
void MapLayer::setSlideFloor(int, int) {}
void MapLayer::reviseCenterForMyMonster() {}
void MapLayer::setVirtualRoomId(int) {}
void MapLayer::doPitfallEvent() {}
void MapLayer::doCommandLandingEvent() {}
void MapLayer::changeFloorName(int, bool) {}
void MapLayer::drawMiniMapMark(int, int) {}
void MapLayer::showStairDialog(bool) {}
void MapLayer::touchObjectCheck() {}

