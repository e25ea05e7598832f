#pragma once
// The items kept by their id and second key (the item's variant): the PvP item list, and the
// gains and uses the running dungeon counts under both keys. One shared instance.

#include <vector>

#include "engine/base/CCArray.h"

class NewToolManager {
public:
    static NewToolManager* sharedNewToolManager();

    // The item ids, in order (an autoreleased array of numbers, empty when none).
    engine::CCArray* getTools();
    // Keeps one more and counts a gain in the running dungeon.
    void addTool(int toolId, int secondKey);
    // Uses the first item of that id and key and counts a use; nothing when none is kept.
    void useTool(int toolId, int secondKey);

private:
    struct Item {
        int id;
        int secondKey;
    };
    std::vector<Item> m_tools;
};
