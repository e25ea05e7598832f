#include "battle/ToolManager.h"

ToolManager* ToolManager::sharedToolManager()
{
    static ToolManager manager;
    return &manager;
}

TOOL_PARAM ToolManager::getToolParam(int, int)
{
    return TOOL_PARAM();
}
