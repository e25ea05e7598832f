#pragma once
// The rebirth chain of a monster, step by step, until a kind that has no rebirth.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/TransmigrationData.h"

namespace engine {
class CCArray;
}

namespace transmigration_materials {

// The material list of a recipe, shared by the rebirth and skill-rebirth: one dictionary per
// positive material id, in order: "serialid", "count" (owned monsters for which
// matches(owned kind, material) holds) and "usableCount" (the previous slot's less one when it
// names the same material, else the count).
engine::CCArray* list(const int (&materials)[5], const std::map<std::string, int>& owned,
                      const std::function<bool(int ownedKind, int material)>& matches);

}  // namespace transmigration_materials

class TransmigrationTreeList {
public:
    // The chain from an owned monster, or from a kind when the inventory id is -1.
    static void load(int inventoryId, int serialId);
    static TransmigrationData getTransmigrationDataBySerialId(int serialId);
    static TransmigrationData getTransmigrationDataByInventoryId(int inventoryId);
    static void clear();
    // The material list of the kind's rebirth (owned monsters, inventory id text to kind, counted
    // by the material's catalogue number); empty when the kind has no rebirth.
    static engine::CCArray* getMaterialList(int monsterId, const std::map<std::string, int>& owned);
    // The gold price of the kind's rebirth: 200 x the rarity of the kind it becomes; 0 without one.
    static int getTransmigrationCost(int monsterId);

    static std::vector<TransmigrationData> transmigrationList;
};
