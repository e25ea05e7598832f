#include "sprite/RollCounter.h"

#include <algorithm>
#include <cstdio>

#include "common/CCLocalizedString.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

RollCounter::~RollCounter() { clear(); }

void RollCounter::clear()
{
    if (m_layer) {
        m_layer->unschedule(m_key);
    }
    for (CCLabelBMFont* label : m_labels) {
        label->removeFromParentAndCleanup(true);
        label->release();
    }
    m_labels.clear();
    CC_SAFE_RELEASE_NULL(m_layer);
}

void RollCounter::initRollCounter(CCNode* layer, int value, float x, float y)
{
    clear();
    if (!layer) {
        return;
    }
    m_layer = layer;
    m_layer->retain();
    char key[48];
    std::snprintf(key, sizeof key, "rollCounter%p", static_cast<void*>(this));
    m_key = key;
    const char* font = CCLocalizedString("LANGUAGEFONT_S", "");
    for (int i = 0; i < kDigits; ++i) {
        CCLabelBMFont* label = CCLabelBMFont::create("", font);
        label->setPosition(CCPoint(x - kDigitStep * static_cast<float>(kDigits - 1 - i), y));
        label->retain();
        layer->addChild(label, kZOrder);
        m_labels.push_back(label);
    }
    m_target = std::clamp(value, 0, kMaxValue);
    show(m_target);
}

void RollCounter::show(int value)
{
    m_value = value;
    const std::string digits = std::to_string(value);
    const int blanks = kDigits - static_cast<int>(digits.size());
    for (int i = 0; i < static_cast<int>(m_labels.size()); ++i) {
        const std::string text = i < blanks ? "" : std::string(1, digits[static_cast<size_t>(i - blanks)]);
        m_labels[static_cast<size_t>(i)]->setString(text.c_str());
    }
}

std::string RollCounter::shownText() const
{
    std::string out;
    for (CCLabelBMFont* label : m_labels) {
        out += label->getString();
    }
    return out;
}

void RollCounter::updateLabel(int value)
{
    m_target = std::clamp(value, 0, kMaxValue);
    if (!m_layer || m_target == m_value) {
        return;
    }
    m_layer->schedule([this](float) { step(); }, m_key, kRollInterval);
}

void RollCounter::step()
{
    const int distance = m_target - m_value;
    const int move = std::max(1, std::abs(distance) / 10);
    show(distance > 0 ? std::min(m_target, m_value + move) : std::max(m_target, m_value - move));
    if (m_value == m_target) {
        m_layer->unschedule(m_key);
    }
}
