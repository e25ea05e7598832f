#pragma once
// Tutorial header and footer: tutorial header.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTutorialHeader : public engine::CCNode {
public:
    CCBScenePartsTutorialHeader() = default;
    ~CCBScenePartsTutorialHeader() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialHeader)

    // Whether the header shows the player's gems.
    void setdispCoinFlag(bool show) { m_dispCoin = show; }
    bool getdispCoinFlag() const { return m_dispCoin; }

private:
    bool m_dispCoin = false;
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialHeaderLoader, CCBScenePartsTutorialHeader, engine::CCNodeLoader);
