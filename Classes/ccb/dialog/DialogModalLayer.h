#pragma once
// The game's modal layer: while it is shown it takes every touch that no dialog control
// takes, so nothing below it can be pressed.

#include "engine/core/CCLayer.h"

class DialogModalLayer : public engine::CCLayer {
public:
    DialogModalLayer() = default;
    ~DialogModalLayer() override = default;
    CREATE_FUNC(DialogModalLayer);

    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
};
