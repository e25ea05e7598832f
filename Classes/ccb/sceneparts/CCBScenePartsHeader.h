#pragma once
// Header: the status strip at the top of the main screens, showing the player's record.

#include "ccb/CCBNodeFactory.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCNode.h"

class CCBScenePartsHeader : public engine::CCNode {
public:
    CCBScenePartsHeader() = default;
    ~CCBScenePartsHeader() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsHeader)

    // Refreshes the shown record from the saved player data and redraws the strip.
    void updateStatusHeader();
    const SavePlayerData& getShownPlayerData() const { return m_shown; }

private:
    SavePlayerData m_shown;
};

CCB_DECLARE_LOADER(CCBScenePartsHeaderLoader, CCBScenePartsHeader, engine::CCNodeLoader);
