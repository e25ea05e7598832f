#pragma once
// Rebirth tree.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationTree : public CCBSceneLayer {
public:
    CCBSceneTransmigrationTree() = default;
    ~CCBSceneTransmigrationTree() override = default;
    CREATE_FUNC(CCBSceneTransmigrationTree);

    // The monster whose tree is shown; an inventory id of -1 is a monster not in the box.
    static inline int m_baseInventoryId = -1;
    static inline int m_baseSerialId = 0;
    static void setTreeBaseId(int inventoryId, int serialId)
    {
        m_baseInventoryId = inventoryId;
        m_baseSerialId = serialId;
    }
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationTreeLoader, CCBSceneTransmigrationTree, engine::CCLayerLoader);
