#include "sprite/CCSpriteGage.h"

#include <algorithm>
#include <string>

#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {
const char* const kRedrawKey = "gageRedraw";
const ccColor4B kHpColour{64, 224, 64, 255};
const ccColor4B kMpColour{64, 128, 255, 255};
}

void CCSpriteGage::build(int maximum, const ccColor4B& colour, bool digits)
{
    unschedule(kRedrawKey);
    removeAllChildrenWithCleanup(true);
    m_digits = nullptr;
    setContentSize(CCSize(kBarWidth, kBarHeight));
    m_bar = CCLayerColor::create(colour, kBarWidth, kBarHeight);
    addChild(m_bar);
    if (digits) {
        m_digits = CCLabelTTF::create("", "Helvetica", 10.f);
        m_digits->setAnchorPoint(CCPoint(1.f, 0.f));
        m_digits->setPosition(CCPoint(kBarWidth, kBarHeight));
        addChild(m_digits, 1);
    }
    m_maximum = std::max(0, maximum);
    setCurrent(m_maximum, false);
}

void CCSpriteGage::initHP(int maximum, bool, bool noDigits) { build(maximum, kHpColour, !noDigits); }

void CCSpriteGage::initMP(int maximum) { build(maximum, kMpColour, true); }

void CCSpriteGage::fixHP(int maximum, int current)
{
    m_maximum = std::max(0, maximum);
    setCurrent(current, false);
}

void CCSpriteGage::fixHP(int current) { setCurrent(current, false); }
void CCSpriteGage::fixMP(int current) { setCurrent(current, false); }
void CCSpriteGage::recoveryHP(int amount) { setCurrent(m_current + amount, true); }
void CCSpriteGage::damageHP(int amount) { setCurrent(m_current - amount, true); }
void CCSpriteGage::recoveryMP(int amount) { setCurrent(m_current + amount, false); }
void CCSpriteGage::consumeMP(int amount) { setCurrent(m_current - amount, false); }

void CCSpriteGage::setCurrent(int current, bool redrawOverTime)
{
    m_current = std::clamp(current, 0, m_maximum);
    if (m_digits) {
        m_digits->setString(std::to_string(m_current).c_str());
    }
    const float target = m_maximum > 0 ? static_cast<float>(m_current) / static_cast<float>(m_maximum) : 0.f;
    unschedule(kRedrawKey);
    if (!redrawOverTime) {
        drawRate(target);
        return;
    }
    m_fromRate = m_shownRate;
    m_elapsed = 0.f;
    schedule(
        [this, target](float dt) {
            m_elapsed += dt;
            if (m_elapsed >= kRedrawSeconds) {
                unschedule(kRedrawKey);
                drawRate(target);
                return;
            }
            drawRate(m_fromRate + (target - m_fromRate) * m_elapsed / kRedrawSeconds);
        },
        kRedrawKey, 0.f);
}

void CCSpriteGage::drawRate(float rate)
{
    m_shownRate = rate;
    if (m_bar) {
        m_bar->changeWidth(kBarWidth * rate);
    }
}
