#pragma once
// Scene-file widget: sprite battle message window.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

class CCSpriteBattleMessageWindow : public engine::CCSprite {
public:
    CCSpriteBattleMessageWindow() = default;
    ~CCSpriteBattleMessageWindow() override = default;
    CREATE_FUNC(CCSpriteBattleMessageWindow);
};

CCB_DECLARE_LOADER(CCSpriteBattleMessageWindowLoader, CCSpriteBattleMessageWindow, engine::CCSpriteLoader);
