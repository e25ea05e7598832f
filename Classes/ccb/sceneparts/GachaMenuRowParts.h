#pragma once
// What the gacha menu rows share: the sharp frame and the content node a row is laid out in,
// the event's banner with the detail button at its foot, the frame fitted to what was laid out
// below it, and the fields of the dictionary a press hands the list. Each row keeps its own
// notes, buttons and texts.

#include <string>

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/base/CCGeometry.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
class CCNode;
class CCScale9Sprite;
}
class CCBScenePartsButtonDetail;
class CCBScenePartsListButtonDelegate;
class CCBScenePartsSimpleButton;
class DialogFrameObj;

namespace gacha_row {

template <class T>
T* readPart(const char* file)
{
    return dynamic_cast<T*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
}

// The size of the button's control; none without one.
engine::CCSize buttonSize(CCBScenePartsSimpleButton* button);
engine::CCLabelBMFont* addLabel(engine::CCNode* parent, const std::string& text, const char* fontKey,
                                const engine::ccColor3B& colour);

// The row's own members of its layout: the frame behind, the content in front.
struct Layout {
    DialogFrameObj*& frame;               // a child of the row
    engine::CCScale9Sprite*& frameSprite;  // in the frame
    engine::CCNode*& content;             // a child of the row
    float& bannerWidth;
    float& bannerHeight;
    float& detailWidth;
};

// Adds the sharp frame and the content node to the row.
void addFrame(engine::CCNode* row, const Layout& layout);
// The event's banner (its layout image, else the row's banner file, else the fallback) at the
// top of the content; null when none loads.
engine::CCNode* placeBanner(const Layout& layout, engine::CCDictionary* event, const std::string& bannerPath,
                            const char* fallback);
// The detail button at the banner's right foot, tagged and reporting to the delegate.
CCBScenePartsButtonDetail* placeDetail(const Layout& layout, CCBScenePartsListButtonDelegate* delegate, int tag);
// Fits the frame to the content laid out down to y and centres the row; returns the banner's
// overlap, its height minus 51.
float fitFrame(engine::CCNode* row, const Layout& layout, float y);

// The press's fields every gacha row hands the list.
struct PressFields {
    int buttonType;
    int cost;
    const std::string& buttonName;
    const std::string& bannerPath;
    const std::string& description;
    const std::string& gachaId;
    const std::string& oddsFile;
    const std::string& percentPageText;
    const int* stepGem = nullptr;  // the three step prices, given for step-up draws only
};
// A dictionary with the button's tag and the fields.
engine::CCDictionary* pressDictionary(int buttonTag, const PressFields& fields);

} // namespace gacha_row
