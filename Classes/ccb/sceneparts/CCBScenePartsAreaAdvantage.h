#pragma once
// Small panels: area advantage.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsAreaAdvantage : public engine::CCNode {
public:
    CCBScenePartsAreaAdvantage() = default;
    ~CCBScenePartsAreaAdvantage() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsAreaAdvantage)
};

CCB_DECLARE_LOADER(CCBScenePartsAreaAdvantageLoader, CCBScenePartsAreaAdvantage, engine::CCNodeLoader);
