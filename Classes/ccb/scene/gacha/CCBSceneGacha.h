#pragma once
// Gacha menu.

#include "ccb/scene/CCBSceneLayer.h"

namespace engine {
class CCDictionary;
}

class CCBSceneGacha : public CCBSceneLayer {
public:
    CCBSceneGacha() = default;
    ~CCBSceneGacha() override = default;
    CREATE_FUNC(CCBSceneGacha);

    // The gacha whose odds the player asked for ("oddsfile", "gachaid", "percent_page_text"),
    // retained; read by the odds page.
    static engine::CCDictionary* selectedGachaLayout;
};

CCB_DECLARE_LOADER(CCBSceneGachaLoader, CCBSceneGacha, engine::CCLayerLoader);
