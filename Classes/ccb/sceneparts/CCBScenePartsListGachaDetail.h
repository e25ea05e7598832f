#pragma once
// A gacha detail page: a box gacha's text, or two sample monster rows. No screen builds it
// yet; its scene-file loader does.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/GachaTextPage.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListGachaDetail : public GachaTextPage {
public:
    CCBScenePartsListGachaDetail() = default;
    ~CCBScenePartsListGachaDetail() override = default;
    CREATE_FUNC(CCBScenePartsListGachaDetail);

    // Two rows of the sample monster at level 1, the second one row height below the first.
    virtual void createList();
    // The text as a label in the language's font, anchored on its left.
    virtual void createBoxGachaContent(const std::string& text);
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaDetailLoader, CCBScenePartsListGachaDetail, engine::CCLayerLoader);
