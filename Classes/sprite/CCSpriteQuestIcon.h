#pragma once
// Scene-file widget: sprite quest icon.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

class CCSpriteQuestIcon : public engine::CCSprite {
public:
    CCSpriteQuestIcon() = default;
    ~CCSpriteQuestIcon() override = default;
    CREATE_FUNC(CCSpriteQuestIcon);
};

CCB_DECLARE_LOADER(CCSpriteQuestIconLoader, CCSpriteQuestIcon, engine::CCSpriteLoader);
