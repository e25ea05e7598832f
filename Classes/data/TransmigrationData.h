#pragma once
// One step of a rebirth chain: the kind, what rebirth gives and the recipe's materials.

#include <vector>

struct TransmigrationMaterialData {
    int serialId = 0;
    int count = 0;         // owned monsters of the material's kind
    int libraryState = 0;  // the material's monster-library state
};

struct TransmigrationData {
    int inventoryId = -1;  // -1 when built from a serial id
    int serialId = 0;
    bool hasTransmigration = false;
    bool fromSerialId = false;
    int materialCount = 0;  // non-zero recipe slots
    int ownedCount = 0;
    int libraryState = 0;
    int transmigrationId = 0;  // the kind rebirth gives, 0 when none
    std::vector<TransmigrationMaterialData> materials = std::vector<TransmigrationMaterialData>(5);
};
