#pragma once
// Scene-file widget: sprite button base.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

class CCSpriteButtonBase : public engine::CCSprite {
public:
    CCSpriteButtonBase() = default;
    ~CCSpriteButtonBase() override = default;
    CREATE_FUNC(CCSpriteButtonBase);
};

CCB_DECLARE_LOADER(CCSpriteButtonBaseLoader, CCSpriteButtonBase, engine::CCSpriteLoader);
