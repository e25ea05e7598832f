#pragma once
// Scene-file widget: sprite battle icon.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

class CCBSpriteBattleIcon : public engine::CCSprite {
public:
    CCBSpriteBattleIcon() = default;
    ~CCBSpriteBattleIcon() override = default;
    CREATE_FUNC(CCBSpriteBattleIcon);
};

CCB_DECLARE_LOADER(CCBSpriteBattleIconLoader, CCBSpriteBattleIcon, engine::CCSpriteLoader);
