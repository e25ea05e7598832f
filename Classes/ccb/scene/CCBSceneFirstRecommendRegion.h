#pragma once
// First-launch recommendation: a region drawn once per process, shown on the carousel; Yes
// creates the player with it, No opens the region choice, Back the name entry.

#include "ccb/scene/CCBSceneFirstCarousel.h"

class CCBSceneFirstRecommendRegion : public CCBSceneFirstCarousel {
public:
    CCBSceneFirstRecommendRegion() = default;
    ~CCBSceneFirstRecommendRegion() override = default;
    CREATE_FUNC(CCBSceneFirstRecommendRegion);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedYes(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedNo(engine::CCObject* sender, engine::CCControlEvent event) override;

    // 0 until the scene first runs, then 1 to 3 for the rest of the process.
    static int m_recommendRegion;

protected:
    int& region() override { return m_recommendRegion; }
    const char* regionTextKey() const override { return "CCBSCENEFIRSTRECOMMENDREGION_411_0"; }
};

CCB_DECLARE_LOADER(CCBSceneFirstRecommendRegionLoader, CCBSceneFirstRecommendRegion, engine::CCLayerLoader);
