#pragma once
// The odds page of the gacha the menu selected: the total chance per rarity (SS first), the
// text block of the "GA5" gachas, and the obtainable monsters' names under the line image of
// their rarity. Built when it enters the scene.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/GachaTextPage.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListGachaPercent : public GachaTextPage {
public:
    CCBScenePartsListGachaPercent() = default;
    ~CCBScenePartsListGachaPercent() override = default;
    CREATE_FUNC(CCBScenePartsListGachaPercent);

    void onEnter() override;
    // Builds the page of CCBSceneGacha::selectedGachaLayout (an empty page without one).
    virtual void createList();
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaPercentLoader, CCBScenePartsListGachaPercent, engine::CCLayerLoader);
