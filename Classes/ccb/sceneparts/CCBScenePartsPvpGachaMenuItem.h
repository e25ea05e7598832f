#pragma once
// The prize box row, laid out in code from its row dictionary: a dialog frame behind the
// banner, the hidden detail button, the remaining-count, time-limit and period notes, the
// draw button with the badge of draws the points pay for, the reset button (disabled while
// the box may not be reset) and a note. Its buttons report to the row, which hands the list
// one dictionary of the press.

#include <string>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

namespace engine {
class CCScale9Sprite;
}
class CCBObjIconBadge;
class CCBScenePartsButtonPvpFukubikiReset;
class CCBScenePartsSimpleButton;
class DialogFrameObj;

class CCBScenePartsPvpGachaMenuItem : public CCBScenePartsListButton, public CCBScenePartsListButtonDelegate {
public:
    // User tags of the row's buttons, as the list dispatches them.
    static constexpr int kBannerTag = 1000;
    static constexpr int kDrawTag = 2000;
    static constexpr int kOddsTag = 3000;
    static constexpr int kDetailTag = 4000;
    static constexpr int kResetTag = 5000;
    static constexpr const char* kDefaultBanner = "images/layout/banner_friend_01.png";

    CCBScenePartsPvpGachaMenuItem() : CCBScenePartsPvpGachaMenuItem("CCBSCENEPARTSPVPGACHAMENUITEM") {}
    ~CCBScenePartsPvpGachaMenuItem() override = default;
    CREATE_FUNC(CCBScenePartsPvpGachaMenuItem);

    // Lays the row out from its dictionary (kept as the user info, not retained); returns the
    // banner's overlap, its height minus 51.
    float make(engine::CCDictionary* dict);
    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;

    CCBScenePartsSimpleButton* getDrawButton() const { return m_drawButton; }
    CCBScenePartsButtonPvpFukubikiReset* getResetButton() const { return m_resetButton; }
    CCBScenePartsSimpleButton* getDetailButton() const { return m_detailButton; }
    CCBObjIconBadge* getBadge() const { return m_badge; }
    engine::CCNode* getContentNode() const { return m_content; }
    engine::CCNode* getBanner() const { return m_banner; }
    const std::string& getBannerPath() const { return m_bannerPath; }

protected:
    // Rows of the same look under other text keys: the class part of the keys.
    explicit CCBScenePartsPvpGachaMenuItem(const char* keyClass) : m_keyClass(keyClass) {}

private:
    std::string text(const char* number) const;
    void readFields(engine::CCDictionary* dict);
    // The event's notes under the banner; returns the running y below them.
    float addNotes(engine::CCDictionary* event, float y);
    float addButtons(float y);

    const char* m_keyClass;
    int m_buttonType = 0;
    int m_cost = 0;
    std::string m_description;
    std::string m_buttonName;
    std::string m_bannerPath;
    std::string m_gachaId;
    std::string m_oddsFile;
    std::string m_percentPageText;
    std::string m_remainCount;

    float m_bannerWidth = 0.f;
    float m_bannerHeight = 0.f;
    float m_detailWidth = 0.f;
    DialogFrameObj* m_frame = nullptr;                // children of the row
    engine::CCScale9Sprite* m_frameSprite = nullptr;
    engine::CCNode* m_content = nullptr;
    engine::CCNode* m_banner = nullptr;               // in the content
    CCBScenePartsSimpleButton* m_drawButton = nullptr;
    CCBScenePartsButtonPvpFukubikiReset* m_resetButton = nullptr;
    CCBScenePartsSimpleButton* m_detailButton = nullptr;
    CCBObjIconBadge* m_badge = nullptr;
};
