#include "ccb/obj/CCBCountNumObj.h"

#include <algorithm>
#include <cmath>

#include "common/CriManager.h"

using namespace engine;

namespace {
const char* const kCountKey = "countNum";
}

std::string CCBCountNumObj::formatNumber(long long n, int formatType)
{
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (formatType == kFormatComma) {
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
            digits.insert(static_cast<size_t>(i), ",");
        }
    }
    return n < 0 ? "-" + digits : digits;
}

void CCBCountNumObj::show(long long n)
{
    m_number = n;
    setString(formatNumber(n, m_formatType).c_str());
}

void CCBCountNumObj::setActionNumber(long long n)
{
    unschedule(kCountKey);
    m_counting = false;
    m_start = m_target = n;
    m_steps = 0;
    show(n);
}

void CCBCountNumObj::setActionAddNumber(long long amount, float seconds)
{
    unschedule(kCountKey);
    m_start = m_number;
    m_target = m_number + amount;
    m_elapsed = 0.f;
    m_steps = std::max(0, static_cast<int>(std::lround(seconds / kStepSeconds)));
    m_counting = true;
    if (amount == 0 || m_steps == 0) {
        finish();
        return;
    }
    if (m_countSeOn && !m_countSe.empty()) {
        CriManager::sharedCriManager()->playADXSE(m_countSe.c_str(), false);
    }
    schedule([this](float dt) { step(dt); }, kCountKey, 0.f);
}

void CCBCountNumObj::step(float dt)
{
    m_elapsed += dt;
    const int done = static_cast<int>(m_elapsed / kStepSeconds + 1e-4f);
    if (done >= m_steps) {
        finish();
        return;
    }
    show(m_start + (m_target - m_start) * done / m_steps);
}

void CCBCountNumObj::finish()
{
    unschedule(kCountKey);
    m_counting = false;
    show(m_target);
    if (m_delegate) {
        m_delegate->CCBCountUpNumObjCountUpEnd(this);
    }
}

void CCBCountNumObj::clear()
{
    unschedule(kCountKey);
    m_counting = false;
    m_start = m_target = 0;
    m_steps = 0;
    show(0);
}

void CCBCountNumObj::setFormatType(int type)
{
    m_formatType = type;
    show(m_number);
}
