#pragma once
// The icon grid of the skill-rebirth material choice, and of the skill-rebirth base choice
// while that scene builds it.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsTransmigrationSkillMatSelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsTransmigrationSkillMatSelectList() = default;
    ~CCBScenePartsTransmigrationSkillMatSelectList() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationSkillMatSelectList);

    void setIconParts() override;
    int getTutorialStep() const { return m_tutorialStep; }
    void setTutorialStep(int step) { m_tutorialStep = step; }

private:
    int m_tutorialStep = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationSkillMatSelectListLoader, CCBScenePartsTransmigrationSkillMatSelectList,
                   CCBScenePartsListScrollViewLoader);
