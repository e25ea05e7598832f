#include "battle/NewToolManager.h"

#include "engine/base/CCValue.h"
#include "map/DungeonMapRecords.h"
#include "map/PlayingDungeonManager.h"

NewToolManager* NewToolManager::sharedNewToolManager()
{
    static NewToolManager manager;
    return &manager;
}

engine::CCArray* NewToolManager::getTools()
{
    engine::CCArray* array = engine::CCArray::create();
    for (const Item& item : m_tools) {
        array->addObject(engine::CCInteger::create(item.id));
    }
    return array;
}

void NewToolManager::addTool(int toolId, int secondKey)
{
    m_tools.push_back(Item{toolId, secondKey});
    PlayingDungeonManager::sharedPlayingDungeonManager()->setToolStatus(toolId, TOOL_STATUS_GAINED, secondKey);
}

void NewToolManager::useTool(int toolId, int secondKey)
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        if (m_tools[i].id == toolId && m_tools[i].secondKey == secondKey) {
            m_tools.erase(m_tools.begin() + static_cast<long>(i));
            PlayingDungeonManager::sharedPlayingDungeonManager()->setToolStatus(toolId, TOOL_STATUS_USED, secondKey);
            return;
        }
    }
}
