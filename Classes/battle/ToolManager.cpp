#include "battle/ToolManager.h"

#include <algorithm>

#include <cstdio>
#include <cstring>

#include "common/CCLocalizedString.h"
#include "engine/base/CCValue.h"
#include "map/PlayingDungeonManager.h"

namespace {

constexpr int kStatusGained = 1;
constexpr int kStatusUsed = 2;
constexpr int kNotInBattle = 3;
constexpr int kGoldItem = 900504;
constexpr int kGoldValue = 100;

struct ToolRow {
    int id;
    int targetKind, usageClass, kind, targetMode, amount, stat, effectId;
    const char* sound;
};

// The quest items: recoveries (fixed amounts of HP or MP), revivals, whole-party recoveries,
// and the keys and triggers of the map, which are not used from the bag.
const ToolRow kTools[] = {
    {104135, 0, 0, 0, 1, 50, 0, 1, "se_item_heal"},
    {104136, 0, 0, 0, 1, 30, 1, 2, "se_item_heal"},
    {104142, 2, 0, 2, 1, 0, 0, 3, "se_item_revive"},
    {104208, 0, 0, 0, 1, 200, 0, 1, "se_item_heal"},
    {105138, 1, 0, 1, 1, 0, 0, 4, "se_item_heal"},
    {900500, 0, kNotInBattle, 0, 3, 0, 0, 0, ""},
    {900501, 0, kNotInBattle, 0, 3, 0, 0, 0, ""},
    {900502, 0, kNotInBattle, 0, 3, 0, 0, 0, ""},
    {900503, 0, kNotInBattle, 0, 3, 0, 0, 0, ""},
    {kGoldItem, 0, kNotInBattle, 0, 3, 0, 0, 0, ""},
    {901001, 0, 0, 0, 1, 100, 0, 1, "se_item_heal"},
    {901003, 0, 0, 0, 1, 50, 1, 2, "se_item_heal"},
    {901008, 0, 0, 0, 1, 500, 0, 1, "se_item_heal"},
    {901011, 0, 0, 0, 1, 100, 1, 2, "se_item_heal"},
    {901022, 2, 0, 2, 1, 0, 0, 3, "se_item_revive"},
    {902023, 1, 0, 1, 1, 0, 0, 4, "se_item_heal"},
};

const ToolRow* rowOf(int id)
{
    for (const ToolRow& row : kTools) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// The text of the string table for "<prefix><id>", "" when the table has none.
std::string toolManagerText(const char* prefix, int id)
{
    char key[48];
    std::snprintf(key, sizeof key, "%s%d", prefix, id);
    const char* value = CCLocalizedString(key, "");
    return std::strcmp(value, key) == 0 ? std::string() : std::string(value);
}

PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

} // namespace

ToolManager* ToolManager::sharedToolManager()
{
    static ToolManager manager;
    return &manager;
}

engine::CCArray* ToolManager::getTools()
{
    engine::CCArray* array = engine::CCArray::create();
    for (int id : m_tools) {
        array->addObject(engine::CCInteger::create(id));
    }
    return array;
}

void ToolManager::addTool(int toolId)
{
    m_tools.push_back(toolId);
    dungeon()->setToolStatus(toolId, kStatusGained);
}

void ToolManager::useToolByToolType(int toolId)
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        if (m_tools[i] == toolId) {
            useTool(static_cast<int>(i));
            return;
        }
    }
}

void ToolManager::useTool(int index)
{
    if (index < 0 || index >= static_cast<int>(m_tools.size())) {
        return;
    }
    int id = m_tools[index];
    m_tools.erase(m_tools.begin() + index);
    dungeon()->setToolStatus(id, kStatusUsed);
}

void ToolManager::deleteTool(int toolId)
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        if (m_tools[i] == toolId) {
            m_tools.erase(m_tools.begin() + static_cast<long>(i));
            return;
        }
    }
}

bool ToolManager::existToolByToolType(int toolId) const
{
    for (int id : m_tools) {
        if (id == toolId) {
            return true;
        }
    }
    return false;
}

void ToolManager::resetTools()
{
    m_tools.clear();
    dungeon()->setMapToolList({});
}

void ToolManager::restoreTool(int toolId, int held, int used)
{
    constexpr int kMaxToolCount = 999;  // items of one kind in the bag
    held = std::min(std::max(held, 0), kMaxToolCount);
    used = std::min(std::max(used, 0), kMaxToolCount);
    for (int i = 0; i < held + used; ++i) {
        addTool(toolId);
    }
    for (int i = 0; i < used; ++i) {
        useToolByToolType(toolId);
    }
}

int ToolManager::getTotalGold() const
{
    int gold = 0;
    for (int id : m_tools) {
        gold += id == kGoldItem ? kGoldValue : 0;
    }
    return gold;
}

int ToolManager::getBattleUsableCount() const
{
    int count = 0;
    for (int id : m_tools) {
        const ToolRow* row = rowOf(id);
        count += row && row->usageClass != kNotInBattle ? 1 : 0;
    }
    return count;
}

TOOL_PARAM ToolManager::getToolParam(int itemId, int)
{
    TOOL_PARAM p;
    const ToolRow* row = rowOf(itemId);
    if (!row) {
        p.usageClass = kNotInBattle;
        p.targetMode = 3;
        return p;
    }
    p.targetKind = row->targetKind;
    p.usageClass = row->usageClass;
    p.kind = row->kind;
    p.targetMode = row->targetMode;
    p.amount = row->amount;
    p.stat = row->stat;
    p.effectId = row->effectId;
    p.sound = row->sound;
    p.name = toolManagerText("item_name_", itemId);
    p.message1 = toolManagerText("item_use_", itemId);
    p.message2 = toolManagerText("item_result_", itemId);
    p.description = toolManagerText("item_description_", itemId);
    return p;
}
