#include "map/EventManager.h"

EventManager* EventManager::sharedEventManager()
{
    static EventManager* instance = new EventManager();
    return instance;
}

void EventManager::updateEventValue(int variable, int value, int scope)
{
    Values& values = m_values[scope >= kRoom && scope <= kSystem ? scope : kSystem];
    for (auto& pair : values) {
        if (pair.first == variable) {
            pair.second = value;
            return;
        }
    }
    values.emplace_back(variable, value);
}
