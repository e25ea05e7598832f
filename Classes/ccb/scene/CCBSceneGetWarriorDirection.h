#pragma once
// Obtained-monster presentation.

#include "ccb/scene/CCBSceneLayer.h"

namespace engine {
class CCDictionary;
}

class CCBSceneGetWarriorDirection : public CCBSceneLayer {
public:
    CCBSceneGetWarriorDirection() = default;
    ~CCBSceneGetWarriorDirection() override = default;
    CREATE_FUNC(CCBSceneGetWarriorDirection);

    // A new autoreleased scene parameter: "timeline", "backScene", "inventoryId" and
    // "sceneStatusPush" (open the status page next).
    static engine::CCDictionary* createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                                const char* timeline, bool statusPush);
};

CCB_DECLARE_LOADER(CCBSceneGetWarriorDirectionLoader, CCBSceneGetWarriorDirection, engine::CCLayerLoader);
