#pragma once
// The step-up base choice: a monster can be chosen only when another copy of the same kind,
// stepped up no further and free to be used up, exists.

#include <map>

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsStepUpBaseSelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsStepUpBaseSelectList() = default;
    ~CCBScenePartsStepUpBaseSelectList() override = default;
    CREATE_FUNC(CCBScenePartsStepUpBaseSelectList);

    void setIconParts() override;
    // The cells left selectable by the last marking, before the free-copy check.
    int getNormalIconCount() const { return m_normalIconCount; }
    void setTutorialStep(int step) { m_tutorialStep = step; }
    int getTutorialStep() const { return m_tutorialStep; }

    // 1 when the map holds another key with the value, else -1.
    static int searchMapByVal(const std::map<int, int>& map, int key, int value);

private:
    int m_normalIconCount = 0;
    int m_tutorialStep = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsStepUpBaseSelectListLoader, CCBScenePartsStepUpBaseSelectList, CCBScenePartsListScrollViewLoader);
