#include "ccb/scene/CCBSceneGetWarriorDirection.h"

#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

using namespace engine;

CCDictionary* CCBSceneGetWarriorDirection::createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                                          const char* timeline, bool statusPush)
{
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCString::create(timeline ? timeline : ""), "timeline");
    parameter->setObject(CCString::create(backScene ? backScene : ""), "backScene");
    parameter->setObject(CCInteger::create(inventoryId), "inventoryId");
    parameter->setObject(CCBool::create(statusPush), "sceneStatusPush");
    return parameter;
}
