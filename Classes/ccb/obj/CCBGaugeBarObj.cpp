#include "ccb/obj/CCBGaugeBarObj.h"

using namespace engine;

namespace {
const char* const kMoveKey = "gaugeMove";
}

void CCBGaugeBarObj::setMaxX(float width)
{
    m_maxX = width;
    show(m_percent);
}

void CCBGaugeBarObj::setHeight(float height)
{
    m_height = height;
    show(m_percent);
}

void CCBGaugeBarObj::show(float percent)
{
    m_percent = percent;
    if (m_maxX < 0.f) {
        m_maxX = getContentSize().width;
    }
    const float width = m_maxX * percent / 100.f;
    const float height = m_height >= 0.f ? m_height : getContentSize().height;
    setPreferredSize(CCSize(width, height));
    setVisible(width >= kMinVisibleWidth);
}

void CCBGaugeBarObj::setActionPercent(float percent, bool)
{
    unschedule(kMoveKey);
    m_moving = false;
    show(percent);
}

void CCBGaugeBarObj::setActionToPercent(float percent, float seconds)
{
    unschedule(kMoveKey);
    m_from = m_percent;
    m_to = percent;
    m_duration = seconds;
    m_elapsed = 0.f;
    m_moving = true;
    if (percent == m_percent || seconds <= 0.f) {
        finish();
        return;
    }
    schedule([this](float dt) { step(dt); }, kMoveKey, 0.f);
}

void CCBGaugeBarObj::step(float dt)
{
    m_elapsed += dt;
    if (m_elapsed >= m_duration) {
        finish();
        return;
    }
    show(m_from + (m_to - m_from) * m_elapsed / m_duration);
}

void CCBGaugeBarObj::finish()
{
    unschedule(kMoveKey);
    m_moving = false;
    show(m_to);
    if (m_delegate) {
        m_delegate->CCBGaugeBarObjCountUpEnd(this);
    }
}
