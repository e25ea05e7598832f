#pragma once
// The large list button, with an optional campaign badge that shows the time left and is
// refreshed every 5 seconds.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

struct CampaignData;

class CCBScenePartsButtonBig : public CCBScenePartsSimpleButton {
public:
    static constexpr int kBadgeTag = 99;
    static constexpr float kRefreshSeconds = 5.f;

    CCBScenePartsButtonBig() = default;
    ~CCBScenePartsButtonBig() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonBig)

    // Enables or disables the control and gives it its background pictures.
    void setButtonEnable(bool enabled);
    // The first node tagged so below the direct children of the node, depth first.
    static engine::CCNode* getChildByTagWithLoop(engine::CCNode* node, int tag);
    // A running campaign gets the badge of its pop-up file (which needs a node tagged 99).
    void setCampaignPopup(const CampaignData& campaign);
    void timeUpdate(float dt);
    engine::CCNode* getCampaignPopup() const { return m_popup; }

private:
    // The time left in the badge's tagged node; first is the first showing.
    void showTimeLeft(const CampaignData& campaign, bool first);

    engine::CCNode* m_popup = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBScenePartsButtonBigLoader, CCBScenePartsButtonBig, engine::CCNodeLoader);
