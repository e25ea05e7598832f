#pragma once
// A sprite that swallows the touches that land on it, so nothing below it gets them.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/CCSprite.h"

class CCBScenePartsTouchThroughSprite : public engine::CCSprite, public engine::CCTouchDelegate {
public:
    CCBScenePartsTouchThroughSprite() = default;
    ~CCBScenePartsTouchThroughSprite() override = default;
    CREATE_FUNC(CCBScenePartsTouchThroughSprite);

    // The touch in the parent's space lies in the sprite's bounding box.
    bool containsTouchLocation(engine::CCTouch* touch) const;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
};

CCB_DECLARE_LOADER(CCBScenePartsTouchThroughSpriteLoader, CCBScenePartsTouchThroughSprite, engine::CCSpriteLoader);
