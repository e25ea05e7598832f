#pragma once
// Extra-map expedition monster selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneExtraMapMonsterSelect : public CCBSceneLayer {
public:
    CCBSceneExtraMapMonsterSelect() = default;
    ~CCBSceneExtraMapMonsterSelect() override = default;
    CREATE_FUNC(CCBSceneExtraMapMonsterSelect);

    // The serial id of the map last tapped in the map list.
    inline static int g_mapId = 0;
};

CCB_DECLARE_LOADER(CCBSceneExtraMapMonsterSelectLoader, CCBSceneExtraMapMonsterSelect, engine::CCLayerLoader);
