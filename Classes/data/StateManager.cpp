#include "data/StateManager.h"

std::vector<std::unique_ptr<StateAreaAndQuest>> StateManager::StateAreaQuestInfos;
bool StateManager::showNewInfo = true;
int StateManager::preselectcQuest = 0;
int StateManager::preselectcArea = 0;
engine::CCPoint StateManager::scroll_stateContentOffset;
bool StateManager::scroll_stateSaveFlag = false;
float StateManager::pre_scroll_stateContentSize = 0.f;
engine::CCPoint StateManager::scroll_a_stateContentOffset;
bool StateManager::scroll_a_stateSaveFlag = false;
float StateManager::pre_scroll_a_stateContentSize = 0.f;

namespace {

float adjust(bool saved, engine::CCPoint& offset, float savedHeight, float newHeight)
{
    if (saved) {
        offset.y += savedHeight - newHeight;
    }
    return newHeight;
}

} // namespace

StateAreaAndQuest* StateManager::findByWorldAreaid(int worldId, int areaId)
{
    for (auto& record : StateAreaQuestInfos) {
        if (record->worldId == worldId && record->areaId == areaId) {
            return record.get();
        }
    }
    return nullptr;
}

StateAreaAndQuest* StateManager::findForDirectAccess()
{
    for (auto& record : StateAreaQuestInfos) {
        if (record->directAccess) {
            return record.get();
        }
    }
    return nullptr;
}

void StateManager::AddStateAreaQuestInfos(StateAreaAndQuest* record)
{
    if (!record) {
        return;
    }
    for (auto it = StateAreaQuestInfos.begin(); it != StateAreaQuestInfos.end(); ++it) {
        if ((*it)->worldId == record->worldId && (*it)->areaId == record->areaId && it->get() != record) {
            StateAreaQuestInfos.erase(it);
            break;
        }
    }
    StateAreaQuestInfos.emplace_back(record);
}

void StateManager::AddStateQuestInfos(StateAreaAndQuest record)
{
    StateAreaAndQuest* existing = findByWorldAreaid(record.worldId, record.areaId);
    if (!existing) {
        StateAreaQuestInfos.emplace_back(new StateAreaAndQuest(record));
        return;
    }
    existing->worldId = record.worldId;
    existing->areaId = record.areaId;
    existing->areaIndex = record.areaIndex;
    existing->directAccess = record.directAccess;
}

engine::CCPoint StateManager::init_StateContenOffset(float contentHeight, float viewHeight)
{
    return engine::CCPoint(0.f, -(contentHeight - viewHeight));
}

float StateManager::adjustScrollPosition(float newContentHeight)
{
    return adjust(scroll_stateSaveFlag, scroll_stateContentOffset, pre_scroll_stateContentSize, newContentHeight);
}

void StateManager::resetScrollState() { scroll_stateSaveFlag = false; }

float StateManager::adjustaScrollPosition(float newContentHeight)
{
    return adjust(scroll_a_stateSaveFlag, scroll_a_stateContentOffset, pre_scroll_a_stateContentSize,
                  newContentHeight);
}

void StateManager::resetaScrollState() { scroll_a_stateSaveFlag = false; }
