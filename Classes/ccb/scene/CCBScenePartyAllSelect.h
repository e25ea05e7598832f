#pragma once
// Party member selection: party all select.

#include "ccb/scene/CCBSceneLayer.h"
#include "data/SavePartyData.h"

class CCBScenePartyAllSelect : public CCBSceneLayer {
public:
    CCBScenePartyAllSelect() = default;
    ~CCBScenePartyAllSelect() override = default;
    CREATE_FUNC(CCBScenePartyAllSelect);

    // The party the picker starts from.
    static SavePartyData m_partyData;
    static void setPartyData(const SavePartyData& party) { m_partyData = party; }
};

CCB_DECLARE_LOADER(CCBScenePartyAllSelectLoader, CCBScenePartyAllSelect, engine::CCLayerLoader);
