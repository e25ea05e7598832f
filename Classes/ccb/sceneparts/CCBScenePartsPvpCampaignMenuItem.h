#pragma once
// The campaign banner row of the PvP top menu: the banner of the running ranking (else of the
// running campaign) with a detail button under it. A press on the detail button reaches the
// row's delegate as one dictionary; without a delegate it is dropped. Without a banner file
// no sprite is made and the row is laid out with a banner height of 0.

#include <string>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

class CCBScenePartsButtonDetail;

class CCBScenePartsPvpCampaignMenuItem : public CCBScenePartsListButton, public CCBScenePartsListButtonDelegate {
public:
    static constexpr int kDetailTag = 4000;
    static constexpr int kButtonType = 2;

    CCBScenePartsPvpCampaignMenuItem() = default;
    ~CCBScenePartsPvpCampaignMenuItem() override = default;
    CREATE_FUNC(CCBScenePartsPvpCampaignMenuItem);

    // Lays the row out; the dictionary (or none) is only kept. Returns the banner height less 51.
    float make(engine::CCDictionary* dict);
    // From the row's inner buttons: "buttonTag", "buttonType", "buttonName", "bannerFileName"
    // and, when the pressed button carries a dictionary, its "layoutId", to the delegate.
    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;

    const std::string& getBannerFile() const { return m_bannerFile; }
    const std::string& getButtonName() const { return m_buttonName; }
    float getBannerHeight() const { return m_bannerHeight; }
    engine::CCNode* getContentNode() const { return m_content; }
    engine::CCNode* getBanner() const { return m_banner; }
    CCBScenePartsButtonDetail* getDetailButton() const { return m_detail; }

private:
    std::string m_buttonName;
    std::string m_bannerFile;
    float m_bannerHeight = 0.f;
    engine::CCNode* m_content = nullptr;           // a child
    engine::CCNode* m_banner = nullptr;            // in the content
    CCBScenePartsButtonDetail* m_detail = nullptr;  // in the content
};
