#pragma once
// Total record: pvp record.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpRecord : public engine::CCLayer {
public:
    CCBScenePartsPvpRecord() = default;
    ~CCBScenePartsPvpRecord() override = default;
    CREATE_FUNC(CCBScenePartsPvpRecord);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRecordLoader, CCBScenePartsPvpRecord, engine::CCLayerLoader);
