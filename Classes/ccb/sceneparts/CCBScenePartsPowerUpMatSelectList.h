#pragma once
// The power-up material choice: favourites, the chosen base and party members cannot be used
// up, and a base at its maximum level takes only materials that share a skill with it.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsPowerUpMatSelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsPowerUpMatSelectList() = default;
    ~CCBScenePartsPowerUpMatSelectList() override = default;
    CREATE_FUNC(CCBScenePartsPowerUpMatSelectList);

    void setIconParts() override;
    void setTutorialStep(int step) { m_tutorialStep = step; }
    int getTutorialStep() const { return m_tutorialStep; }

private:
    int m_tutorialStep = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpMatSelectListLoader, CCBScenePartsPowerUpMatSelectList, CCBScenePartsListScrollViewLoader);
