#pragma once
// The party's bag of quest items. For now only the item parameters that the mission texts
// read: the name, which stays empty until the item table is filled.

#include <string>

struct TOOL_PARAM {
    std::string name;
};

class ToolManager {
public:
    static ToolManager* sharedToolManager();
    TOOL_PARAM getToolParam(int itemId, int mode);
};
