#pragma once
// The power-up base choice, also the icon grid of the rebirth and skill-rebirth base choices:
// party members stay choosable, a monster at its maximum level only while one of its skills
// can still rank up, and in the rebirth grids only kinds that have a rebirth.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsPowerUpBaseSelectList : public CCBScenePartsIconListView {
public:
    CCBScenePartsPowerUpBaseSelectList() = default;
    ~CCBScenePartsPowerUpBaseSelectList() override = default;
    CREATE_FUNC(CCBScenePartsPowerUpBaseSelectList);

    void setIconParts() override;
    void setIconParts_forTransmigration() override;
    void setIconParts_forTransmigrationSkill() override;
    // The cells left selectable by the last marking.
    int getNormalIconCount() const { return m_normalIconCount; }
    void setTutorialStep(int step) { m_tutorialStep = step; }
    int getTutorialStep() const { return m_tutorialStep; }

private:
    enum class Rebirth { Normal, Skill };
    void markRebirthBases(Rebirth rebirth);

    int m_normalIconCount = 0;
    int m_tutorialStep = 0;
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpBaseSelectListLoader, CCBScenePartsPowerUpBaseSelectList, CCBScenePartsListScrollViewLoader);
