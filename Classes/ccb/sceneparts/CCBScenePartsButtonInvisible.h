#pragma once
// Simple list buttons: button invisible.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonInvisible : public engine::CCNode {
public:
    CCBScenePartsButtonInvisible() = default;
    ~CCBScenePartsButtonInvisible() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonInvisible)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonInvisibleLoader, CCBScenePartsButtonInvisible, engine::CCNodeLoader);
