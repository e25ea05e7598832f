#pragma once
// Announcement text and local web pages: etc announce.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcAnnounce : public CCBSceneLayer {
public:
    CCBSceneEtcAnnounce() = default;
    ~CCBSceneEtcAnnounce() override = default;
    CREATE_FUNC(CCBSceneEtcAnnounce);
};

CCB_DECLARE_LOADER(CCBSceneEtcAnnounceLoader, CCBSceneEtcAnnounce, engine::CCLayerLoader);
