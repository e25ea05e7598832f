#pragma once
// Step-up records and formulas.

#include "ccb/scene/CCBSceneLayer.h"

// The step-up in preparation: the base's inventory id and the material's (-1 = none).
struct StepUpCompositeData {
    int baseInventoryId = -1;
    int materialInventoryId = -1;
};

class CCBSceneStepUp : public CCBSceneLayer {
public:
    CCBSceneStepUp() = default;
    ~CCBSceneStepUp() override = default;
    CREATE_FUNC(CCBSceneStepUp);

    static void getCompositeData(StepUpCompositeData* data) { *data = m_compositeData; }
    static void setCompositeData(const StepUpCompositeData& data) { m_compositeData = data; }

private:
    inline static StepUpCompositeData m_compositeData;
};

CCB_DECLARE_LOADER(CCBSceneStepUpLoader, CCBSceneStepUp, engine::CCLayerLoader);
