#pragma once
// Scene-file widget: sprite quest dial.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

class CCSpriteQuestDial : public engine::CCSprite {
public:
    CCSpriteQuestDial() = default;
    ~CCSpriteQuestDial() override = default;
    CREATE_FUNC(CCSpriteQuestDial);
};

CCB_DECLARE_LOADER(CCSpriteQuestDialLoader, CCSpriteQuestDial, engine::CCSpriteLoader);
