#pragma once
// Total record: pvp record.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpRecord : public CCBSceneLayer {
public:
    CCBScenePvpRecord() = default;
    ~CCBScenePvpRecord() override = default;
    CREATE_FUNC(CCBScenePvpRecord);
};

CCB_DECLARE_LOADER(CCBScenePvpRecordLoader, CCBScenePvpRecord, engine::CCLayerLoader);
