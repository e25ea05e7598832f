#pragma once
// The encounter of the tutorial: opens the tutorial battle.

#include "map/EncounterLayer.h"

class TutorialEncountLayer : public EncounterLayer {
public:
    static engine::CCScene* scene();
    CREATE_FUNC(TutorialEncountLayer);
    void doEncounter() override;
};
