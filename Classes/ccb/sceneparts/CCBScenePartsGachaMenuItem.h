#pragma once
// One draw of the gacha menu, laid out in code from its row dictionary: a dialog frame behind
// the banner, the detail button, the remaining-count, limit-date and period notes, the draw
// button with its free-draw badge and, for gem draws with an odds file, the hidden rates
// button. Its buttons report to the row, which hands the list one dictionary of the draw.

#include <string>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

namespace engine {
class CCScale9Sprite;
}
class DialogFrameObj;

class CCBScenePartsGachaMenuItem : public CCBScenePartsListButton, public CCBScenePartsListButtonDelegate {
public:
    // User tags of the row's buttons, as the list dispatches them.
    static constexpr int kBannerTag = 1000;
    static constexpr int kDrawTag = 2000;
    static constexpr int kRatesTag = 3000;
    static constexpr int kDetailTag = 4000;

    CCBScenePartsGachaMenuItem() = default;
    ~CCBScenePartsGachaMenuItem() override = default;
    CREATE_FUNC(CCBScenePartsGachaMenuItem);

    // Lays the row out from its dictionary (kept as the user info, not retained); returns the
    // banner's overlap, its height minus 51.
    float make(engine::CCDictionary* dict);
    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;

    // Whether a free draw of this row's kind is waiting now.
    bool isFreeDrawWaiting() const;

    CCBScenePartsListButton* getDrawButton() const { return m_drawButton; }
    CCBScenePartsListButton* getRatesButton() const { return m_ratesButton; }
    CCBScenePartsListButton* getDetailButton() const { return m_detailButton; }
    engine::CCNode* getContentNode() const { return m_content; }
    engine::CCScale9Sprite* getFrameSprite() const { return m_frameSprite; }
    const std::string& getBannerPath() const { return m_bannerPath; }

private:
    void readFields(engine::CCDictionary* dict);
    // The event's notes under the banner; returns the cursor below them.
    float addNotes(engine::CCDictionary* event, float cursor);
    float addDrawButton(float cursor);
    float addRatesButton(float cursor);

    int m_buttonType = 0;
    int m_stepGem[3] = {0, 0, 0};
    int m_cost = 0;
    std::string m_description;
    std::string m_buttonName;
    std::string m_bannerPath;
    std::string m_gachaId;
    std::string m_oddsFile;
    std::string m_percentPageText;
    std::string m_remainCountText;
    std::string m_nextValidTime;
    int m_leftFreeTimes = 0;
    int m_remainCount = 0;
    double m_tenTimeDiscount = 0;
    int m_boxItemCount = 0;
    int m_boxResetCost = 0;
    int m_boxMaxItemCount = 0;

    float m_bannerWidth = 0.f;
    float m_bannerHeight = 0.f;
    float m_detailWidth = 0.f;
    DialogFrameObj* m_frame = nullptr;               // a child
    engine::CCScale9Sprite* m_frameSprite = nullptr;  // in the frame
    engine::CCNode* m_content = nullptr;             // a child
    CCBScenePartsListButton* m_drawButton = nullptr;  // in the content
    CCBScenePartsListButton* m_ratesButton = nullptr;
    CCBScenePartsListButton* m_detailButton = nullptr;
};
