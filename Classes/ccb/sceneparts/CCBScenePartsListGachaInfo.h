#pragma once
// The information page of one gacha: its banner, its period (only when both times are set)
// and its header and footer texts, stacked from the top with 3-point gaps. Filled by the
// gacha dialog when it is given a gacha id.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/GachaTextPage.h"
#include "engine/ccb/CCLayerLoader.h"

class GachaLayoutElementData;

class CCBScenePartsListGachaInfo : public GachaTextPage {
public:
    CCBScenePartsListGachaInfo() = default;
    ~CCBScenePartsListGachaInfo() override = default;
    CREATE_FUNC(CCBScenePartsListGachaInfo);

    // An id the layout does not hold leaves the page empty (height 0).
    virtual void createList(const std::string& gachaId);
    const std::string& getGachaId() const { return m_gachaId; }

    // The period line's text: the string-table format filled with the local month, day, hour
    // and minute of the start and then of the end.
    static std::string periodText(int64_t commence, int64_t complete);

private:
    std::string m_gachaId;
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaInfoLoader, CCBScenePartsListGachaInfo, engine::CCLayerLoader);
