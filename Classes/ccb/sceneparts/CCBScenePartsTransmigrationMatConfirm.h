#pragma once
// The rebirth material confirmation panel: the candidate's icon and skill.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationPanels.h"

class CCSpriteMonsterIcon;

class CCBScenePartsTransmigrationMatConfirm : public TransmigrationMatConfirmPanel {
public:
    CCBScenePartsTransmigrationMatConfirm() = default;
    ~CCBScenePartsTransmigrationMatConfirm() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationMatConfirm);

    using DialogItemBaseObj::initWithNode;
    bool initWithNode(engine::CCNode* dialog, const std::string& itemId, int skillId, CCSpriteMonsterIcon* icon);
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationMatConfirmLoader, CCBScenePartsTransmigrationMatConfirm,
                   engine::CCNodeLoader);
