#include "ccb/scene/tutorial/CCBSceneTutorialQuestMap.h"

#include "map/TutorialMapLayer.h"

MapLayer* CCBSceneTutorialQuestMap::newMapLayer() { return TutorialMapLayer::create(); }
