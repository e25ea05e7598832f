#pragma once
// Rebirth scene.

#include <map>
#include <string>

#include "ccb/scene/CCBSceneLayer.h"

namespace engine {
class CCArray;
}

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

    // The gold price of the kind's rebirth: 200 x the rarity of the kind it becomes; 0 without one.
    static int helperCheckTransmigrationCost(int monsterId);
    // One dictionary per material of the kind's rebirth, in recipe order: "serialid", "count"
    // (owned monsters, inventory id text to kind, of the material's catalogue number) and
    // "usableCount" (one less for each directly preceding slot naming the same material).
    // Empty when the kind has no rebirth.
    static engine::CCArray* helperGetMaterialList(int monsterId, std::map<std::string, int> owned);

private:
    inline static TransmigrationCompositeData m_compositeData;
    inline static int m_selectMatId = -1;
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationLoader, CCBSceneTransmigration, engine::CCLayerLoader);
