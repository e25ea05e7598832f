#pragma once
// A push button: a title label and a nine-slice background, each chosen per control state
// (a state without its own value uses the normal state's). It is highlighted while a touch
// that began on it is held inside, optionally zooming to 1.1 meanwhile, and reports touch
// down, drags, and touch up inside or outside to its targets.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/extensions/CCControl.h"

namespace engine {

class CCScale9Sprite;
class CCSpriteFrame;
class CCString;

// A value per control state. A button sets a few states: the first four are kept in place,
// any more on the heap.
template <class T>
class CCControlStateTable {
public:
    const T* find(CCControlState state) const
    {
        for (size_t n = 0; n < m_inPlace; ++n) {
            if (m_slots[n].first == state) {
                return &m_slots[n].second;
            }
        }
        for (const auto& entry : m_more) {
            if (entry.first == state) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    T* find(CCControlState state) { return const_cast<T*>(std::as_const(*this).find(state)); }
    // The state's value, made (value-initialised) when the state has none.
    T& operator[](CCControlState state)
    {
        if (T* value = find(state)) {
            return *value;
        }
        if (m_inPlace < m_slots.size()) {
            m_slots[m_inPlace] = {state, T()};
            return m_slots[m_inPlace++].second;
        }
        return m_more.emplace_back(state, T()).second;
    }
    template <class F>
    void forEachValue(F f) const
    {
        for (size_t n = 0; n < m_inPlace; ++n) {
            f(m_slots[n].second);
        }
        for (const auto& entry : m_more) {
            f(entry.second);
        }
    }

private:
    std::array<std::pair<CCControlState, T>, 4> m_slots{};
    size_t m_inPlace = 0;
    std::vector<std::pair<CCControlState, T>> m_more;
};

class CCControlButton : public CCControl {
public:
    CCControlButton() = default;
    ~CCControlButton() override;
    static CCControlButton* create();
    static CCControlButton* create(CCNode* label, CCScale9Sprite* backgroundSprite);
    static CCControlButton* create(const char* title, const char* fontName, float fontSize);
    static CCControlButton* create(CCScale9Sprite* sprite);
    // As create(), with updates begun: the first layout waits for endUpdates (a loader sets
    // the titles, fonts and backgrounds first).
    static CCControlButton* createUpdating();
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(CCNode* label, CCScale9Sprite* backgroundSprite);
    virtual bool initWithTitleAndFontNameAndFontSize(const char* title, const char* fontName, float fontSize);
    virtual bool initWithBackgroundSprite(CCScale9Sprite* sprite);

    // Shows the title and background of the current state and sizes the button to them.
    void needsLayout() override;
    // Between these, layout requests are recorded and served once, at endUpdates.
    void beginUpdates() { m_updating = true; }
    void endUpdates();
    void setHighlighted(bool highlighted) override;
    bool isPushed() const { return m_isPushed; }

    virtual CCString* getTitleForState(CCControlState state);
    virtual void setTitleForState(CCString* title, CCControlState state);
    virtual ccColor3B getTitleColorForState(CCControlState state);
    virtual void setTitleColorForState(ccColor3B color, CCControlState state);
    virtual const char* getTitleTTFForState(CCControlState state);
    virtual void setTitleTTFForState(const char* fontName, CCControlState state);
    virtual float getTitleTTFSizeForState(CCControlState state);
    virtual void setTitleTTFSizeForState(float size, CCControlState state);
    virtual CCScale9Sprite* getBackgroundSpriteForState(CCControlState state);
    virtual void setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state);
    virtual void setBackgroundSpriteFrameForState(CCSpriteFrame* frame, CCControlState state);

    // The label and background shown now.
    CCNode* getTitleLabel() const { return m_titleLabel; }
    CCScale9Sprite* getBackgroundSprite() const { return m_backgroundSprite; }

    // A non-zero preferred size fixes every background's size; zero fits them to the title.
    virtual void setPreferredSize(const CCSize& size);
    const CCSize& getPreferredSize() const { return m_preferredSize; }
    virtual void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_doesAdjustBackgroundImage; }
    virtual void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    virtual void setLabelAnchorPoint(const CCPoint& anchor);
    const CCPoint& getLabelAnchorPoint() const { return m_labelAnchorPoint; }
    // Space around the title when the background fits it.
    void setMargins(int marginH, int marginV);
    int getHorizontalOrigin() const { return m_marginH; }
    int getVerticalMargin() const { return m_marginV; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    // The state's value, else the normal state's; null when neither has one.
    template <class T>
    static const T* lookup(const CCControlStateTable<T>& table, CCControlState state);

    bool m_bParentInited = false;
    bool m_updating = false;
    bool m_layoutPending = false;
    bool m_isPushed = false;
    bool m_zoomOnTouchDown = true;
    bool m_doesAdjustBackgroundImage = true;
    CCNode* m_titleLabel = nullptr;               // a child
    CCScale9Sprite* m_backgroundSprite = nullptr; // the current one, a child
    CCSize m_preferredSize;
    CCPoint m_labelAnchorPoint{0.5f, 0.5f};
    int m_marginH = 8;
    int m_marginV = 2;
    CCControlStateTable<CCString*> m_titles;  // retained
    CCControlStateTable<ccColor3B> m_titleColors;
    CCControlStateTable<std::string> m_titleFonts;
    CCControlStateTable<float> m_titleFontSizes;
    CCControlStateTable<CCScale9Sprite*> m_backgrounds;  // retained children
};

} // namespace engine
