#pragma once
// One row of the tutorial draw menu, laid out in code from its entry dictionary: a frame behind
// the banner, the period text and the draw button. Only the friend draw (type 0, its button off
// and a badge of "1") and the tutorial rare draw (type 9) are built; any other type leaves the
// row empty.

#include <string>

#include "ccb/sceneparts/CCBScenePartsListButton.h"

class CCBScenePartsButtonFukubiki;
class DialogFrameObj;

class CCBScenePartsTutorialGachaMenuItem : public CCBScenePartsListButton, public CCBScenePartsListButtonDelegate {
public:
    static constexpr int kDrawTag = 2000;  // the draw button's user tag, the one the list accepts

    CCBScenePartsTutorialGachaMenuItem() = default;
    ~CCBScenePartsTutorialGachaMenuItem() override = default;
    CREATE_FUNC(CCBScenePartsTutorialGachaMenuItem);

    // Lays the row out from its entry (kept as the user info, not retained); returns the
    // banner's height minus 51.
    float make(engine::CCDictionary* dict);
    // From the draw button: the row's values, with the button's user tag, to the delegate.
    void pressedListButton(CCBScenePartsListButton* button) override;
    using CCBScenePartsListButtonDelegate::pressedListButton;
    // A guide cursor of that frame size on the node, at z-order INT_MAX under the cursor tag.
    static engine::CCNode* addNavigationCursol(engine::CCNode* node, const engine::CCSize& frame);

    int getButtonType() const { return m_buttonType; }
    CCBScenePartsButtonFukubiki* getButtonParts() const { return m_button; }
    // The draw button's place in the row's space.
    engine::CCPoint getButtonPosition() const;
    const std::string& getBannerPath() const { return m_bannerPath; }

private:
    int m_buttonType = 0;
    std::string m_description;
    std::string m_buttonName;
    std::string m_bannerPath;
    std::string m_layoutId;
    DialogFrameObj* m_frame = nullptr;            // a child
    engine::CCNode* m_content = nullptr;          // a child
    CCBScenePartsButtonFukubiki* m_button = nullptr;  // in the content
};
