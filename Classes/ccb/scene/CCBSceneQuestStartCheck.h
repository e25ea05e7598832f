#pragma once
// Area quest check. Its team panels' thumbnails report their taps to it.

#include "ccb/scene/CCBSceneLayer.h"
#include "sprite/ThumbnailSpriteDelegate.h"

class CCBSceneQuestStartCheck : public CCBSceneLayer, public ThumbnailSpriteDelegate {
public:
    CCBSceneQuestStartCheck() = default;
    ~CCBSceneQuestStartCheck() override = default;
    CREATE_FUNC(CCBSceneQuestStartCheck);

    void thumbnailTapEvent(ThumbnailSprite*, engine::CCTouch*) override {}
    void thumbnailLongTapEvent(ThumbnailSprite*, engine::CCTouch*) override {}
};

CCB_DECLARE_LOADER(CCBSceneQuestStartCheckLoader, CCBSceneQuestStartCheck, engine::CCLayerLoader);
