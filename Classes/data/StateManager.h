#pragma once
// What the quest map and two lists remember across scene changes: the area and quest last
// chosen per world and area, and the lists' scroll positions.

#include <memory>
#include <vector>

#include "data/StateAreaAndQuest.h"
#include "engine/base/CCGeometry.h"

class StateManager {
public:
    static StateAreaAndQuest* findByWorldAreaid(int worldId, int areaId);
    static StateAreaAndQuest* findForDirectAccess();
    // Takes ownership; a record of the same world and area is replaced (the new one goes last).
    static void AddStateAreaQuestInfos(StateAreaAndQuest* record);
    // Updates world, area, area index and direct access of an existing record (its quest and
    // quest index stay); otherwise appends a copy.
    static void AddStateQuestInfos(StateAreaAndQuest record);

    // The offset that shows the top of a list.
    static engine::CCPoint init_StateContenOffset(float contentHeight, float viewHeight);
    static float adjustScrollPosition(float newContentHeight);
    static void resetScrollState();
    static float adjustaScrollPosition(float newContentHeight);
    static void resetaScrollState();

    static std::vector<std::unique_ptr<StateAreaAndQuest>> StateAreaQuestInfos;
    static bool showNewInfo;
    static int preselectcQuest;
    static int preselectcArea;
    static engine::CCPoint scroll_stateContentOffset;
    static bool scroll_stateSaveFlag;
    static float pre_scroll_stateContentSize;
    static engine::CCPoint scroll_a_stateContentOffset;
    static bool scroll_a_stateSaveFlag;
    static float pre_scroll_a_stateContentSize;
};
