#pragma once
// The icon grid of the rebirth material choice.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsTransmigrationMatSelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsTransmigrationMatSelectList() = default;
    ~CCBScenePartsTransmigrationMatSelectList() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationMatSelectList);

    void setIconParts() override;
    int getTutorialStep() const { return m_tutorialStep; }
    void setTutorialStep(int step) { m_tutorialStep = step; }

private:
    int m_tutorialStep = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationMatSelectListLoader, CCBScenePartsTransmigrationMatSelectList,
                   CCBScenePartsListScrollViewLoader);
