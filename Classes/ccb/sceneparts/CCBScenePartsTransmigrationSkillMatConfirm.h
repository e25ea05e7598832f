#pragma once
// The skill-rebirth material confirmation panel: the candidate's icon and
// skill.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationPanels.h"

class CCSpriteMonsterIcon;

class CCBScenePartsTransmigrationSkillMatConfirm : public TransmigrationMatConfirmPanel {
public:
    CCBScenePartsTransmigrationSkillMatConfirm() = default;
    ~CCBScenePartsTransmigrationSkillMatConfirm() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationSkillMatConfirm);

    using DialogItemBaseObj::initWithNode;
    bool initWithNode(engine::CCNode* dialog, const std::string& itemId, int skillId, CCSpriteMonsterIcon* icon);
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationSkillMatConfirmLoader, CCBScenePartsTransmigrationSkillMatConfirm,
                   engine::CCNodeLoader);
