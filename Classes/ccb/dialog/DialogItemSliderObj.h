#pragma once
// A dialog line with a title and a horizontal slider from 0 to 100. A touch that begins on the
// track moves the value to the touched point and follows the finger until it lifts; each change
// tells the dialog's delegate (changeSlider).

#include <string>

#include "ccb/dialog/DialogItemBaseObj.h"
#include "engine/core/CCTouch.h"

namespace engine {
class CCLabelTTF;
class CCLayerColor;
}

class DialogItemSliderObj : public DialogItemBaseObj, public engine::CCTouchDelegate {
public:
    static constexpr float kTrackWidth = 160.f;
    static constexpr float kTrackHeight = 24.f;

    static DialogItemSliderObj* create(engine::CCNode* dialog, const std::string& title, const std::string& itemId,
                                       int value);
    // Clamped to 0..100; the delegate is not told.
    void setValue(int value);
    int getValue() const { return m_value; }
    engine::CCSize getItemContentSize() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    bool initSlider(engine::CCNode* dialog, const std::string& title, const std::string& itemId, int value);
    // The track's rectangle in the item's space.
    engine::CCRect trackRect() const;
    void moveTo(engine::CCTouch* touch);

    engine::CCLabelTTF* m_label = nullptr;    // child
    engine::CCLayerColor* m_track = nullptr;  // child
    engine::CCLayerColor* m_thumb = nullptr;  // child of the track
    int m_value = 0;
};
