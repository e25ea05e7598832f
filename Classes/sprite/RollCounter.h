#pragma once
// A rolling number of up to seven digits, each a bitmap-font label on a layer (drawing order
// 10000, the font named by "LANGUAGEFONT_S"), right-aligned at the given point, 8 points apart.
// A new value rolls the shown one towards it, a tenth of the distance (at least 1) every
// 0.02 s. Values are kept within 0 and 9,999,999.

#include <string>
#include <vector>

namespace engine {
class CCLabelBMFont;
class CCNode;
}

class RollCounter {
public:
    static constexpr int kDigits = 7;
    static constexpr int kMaxValue = 9999999;
    static constexpr int kZOrder = 10000;
    static constexpr float kDigitStep = 8.f;
    static constexpr float kRollInterval = 0.02f;

    RollCounter() = default;
    ~RollCounter();
    RollCounter(const RollCounter&) = delete;
    RollCounter& operator=(const RollCounter&) = delete;

    // Creates the labels on the layer (those of an earlier call are removed) showing the value.
    void initRollCounter(engine::CCNode* layer, int value, float x, float y);
    // Rolls towards the value.
    void updateLabel(int value);

    int getValue() const { return m_value; }
    int getTargetValue() const { return m_target; }
    // The digits shown, as text (leading zeros blank).
    std::string shownText() const;
    const std::vector<engine::CCLabelBMFont*>& getLabels() const { return m_labels; }

private:
    void show(int value);
    void clear();
    void step();

    engine::CCNode* m_layer = nullptr;           // retained
    std::vector<engine::CCLabelBMFont*> m_labels;   // retained; the units digit last
    std::string m_key;
    int m_value = 0;
    int m_target = 0;
};
