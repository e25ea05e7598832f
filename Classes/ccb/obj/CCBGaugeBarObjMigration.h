#pragma once
// Scene-file widget: gauge bar obj migration.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

class CCBGaugeBarObjMigration : public engine::CCSprite {
public:
    CCBGaugeBarObjMigration() = default;
    ~CCBGaugeBarObjMigration() override = default;
    CREATE_FUNC(CCBGaugeBarObjMigration);
};

CCB_DECLARE_LOADER(CCBGaugeBarObjMigrationLoader, CCBGaugeBarObjMigration, engine::CCSpriteLoader);
