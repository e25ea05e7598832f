#pragma once
// Rebirth scene.

#include "ccb/scene/CCBSceneLayer.h"

// The rebirth in preparation: the base's inventory id and the five materials' (-1 = empty).
struct TransmigrationCompositeData {
    int baseInventoryId = -1;
    int materialInventoryIds[5] = {-1, -1, -1, -1, -1};
};

class CCBSceneTransmigration : public CCBSceneLayer {
public:
    CCBSceneTransmigration() = default;
    ~CCBSceneTransmigration() override = default;
    CREATE_FUNC(CCBSceneTransmigration);

    static void getCompositeData(TransmigrationCompositeData* data) { *data = m_compositeData; }
    static void setCompositeData(const TransmigrationCompositeData& data) { m_compositeData = data; }
    // The owned monster in the material slot last tapped.
    static int getSelectMatId() { return m_selectMatId; }
    static void setSelectMatId(int inventoryId) { m_selectMatId = inventoryId; }

private:
    inline static TransmigrationCompositeData m_compositeData;
    inline static int m_selectMatId = -1;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationLoader, CCBSceneTransmigration, engine::CCLayerLoader);
