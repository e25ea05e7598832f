#pragma once
// Gacha information, odds and detail lists: list gacha info.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListGachaInfo : public engine::CCLayer {
public:
    CCBScenePartsListGachaInfo() = default;
    ~CCBScenePartsListGachaInfo() override = default;
    CREATE_FUNC(CCBScenePartsListGachaInfo);

    // The information page of the gacha; this form only keeps the id it was built for.
    virtual void createList(const std::string& gachaId) { m_gachaId = gachaId; }
    const std::string& getGachaId() const { return m_gachaId; }

private:
    std::string m_gachaId;
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaInfoLoader, CCBScenePartsListGachaInfo, engine::CCLayerLoader);
