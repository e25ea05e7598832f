#pragma once
// The party's bag of quest items: the carried item ids in order, their parameters from the
// game's item table, and the gains and uses the running dungeon counts. One shared instance.

#include <string>
#include <vector>

#include "engine/base/CCArray.h"

// One item's parameters.
struct TOOL_PARAM {
    int targetKind = 0;  // 0 one living member, 1 whole party, 2 one fallen member
    int usageClass = 0;  // 3: not usable in battle
    int kind = 0;        // 0 fixed recovery, 1 whole-party full recovery, 2 revival
    int targetMode = 0;  // 1 one member, 2 not usable on the map, 3 description only
    int amount = 0;
    int stat = 0;        // 0 HP, 1 MP
    int effectId = 0;    // none below 1
    std::string name;
    std::string sound;
    std::string message1;
    std::string message2;
    std::string description;
};

class ToolManager {
public:
    static ToolManager* sharedToolManager();

    // The carried item ids, in order (an autoreleased array of numbers, empty when none).
    engine::CCArray* getTools();
    const std::vector<int>& getToolIds() const { return m_tools; }
    // Carries one more and counts a gain in the running dungeon.
    void addTool(int toolId);
    // Uses the first carried item of that id and counts a use; nothing when none is carried.
    void useToolByToolType(int toolId);
    // Uses the item at the list index and counts a use; nothing for an index out of range.
    void useTool(int index);
    // Drops the first carried item of that id (no use is counted).
    void deleteTool(int toolId);
    bool existToolByToolType(int toolId) const;
    // Empties the carried list and the dungeon's item list.
    void resetTools();
    // Puts a saved tool record back: added held + used times, then used "used" times, so that
    // the bag carries "held" of it and the record reads {held, used}. Counts are kept
    // between 0 and 999.
    void restoreTool(int toolId, int held, int used);
    // The gold value of the carried gold items.
    int getTotalGold() const;
    // Carried items usable in battle.
    int getBattleUsableCount() const;

    // From the item table; an id outside it gives usage class 3 and target mode 3. The mode
    // changes nothing.
    TOOL_PARAM getToolParam(int itemId, int mode = 0);

private:
    std::vector<int> m_tools;
};
