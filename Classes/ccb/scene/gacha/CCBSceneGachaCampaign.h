#pragma once
// Campaign draw: the gem draw with three step prices and a remaining count in place of free
// draws, single draws only. Too few gems start the publisher payment under tag 14.

#include "ccb/scene/gacha/CCBSceneGachaRareWarrior.h"

class CCBSceneGachaCampaign : public CCBSceneGachaRareWarrior {
public:
    CCBSceneGachaCampaign() : CCBSceneGachaRareWarrior(AndroidPay::kTagGachaCampaign) {}
    CREATE_FUNC(CCBSceneGachaCampaign);

    // The remaining-count line, every second while it is scheduled.
    void setLeftTime(float dt) override;

    int getRemainCount() const { return m_remainCount; }
    engine::CCLabelBMFont* getRemainLine() const { return m_freeLine; }

protected:
    void readLayout(engine::CCDictionary* layout) override;
    void readFreeDraws() override;
    void openRareGachaDialog() override;
    void storeFreeDraws(const picojson::value& reply) override;

private:
    int m_remainCount = 0;
    int m_stepGem[3] = {0, 0, 0};
};

CCB_DECLARE_LOADER(CCBSceneGachaCampaignLoader, CCBSceneGachaCampaign, engine::CCLayerLoader);
