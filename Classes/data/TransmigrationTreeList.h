#pragma once
// The rebirth chain of a monster, step by step, until a kind that has no rebirth.

#include <vector>

#include "data/TransmigrationData.h"

class TransmigrationTreeList {
public:
    // The chain from an owned monster, or from a kind when the inventory id is -1.
    static void load(int inventoryId, int serialId);
    static TransmigrationData getTransmigrationDataBySerialId(int serialId);
    static TransmigrationData getTransmigrationDataByInventoryId(int inventoryId);
    static void clear();

    static std::vector<TransmigrationData> transmigrationList;
};
