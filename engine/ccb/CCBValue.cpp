#include "engine/ccb/CCBValue.h"

#include <climits>

namespace engine {

namespace {
CCBValue* made(CCBValue* v)
{
    v->autorelease();
    return v;
}
} // namespace

CCBValue* CCBValue::create(int value)
{
    auto* v = new CCBValue();
    v->m_type = kIntValue;
    v->m_int = value;
    return made(v);
}

CCBValue* CCBValue::create(float value)
{
    auto* v = new CCBValue();
    v->m_type = kFloatValue;
    v->m_float = value;
    return made(v);
}

CCBValue* CCBValue::create(bool value)
{
    auto* v = new CCBValue();
    v->m_type = kBoolValue;
    v->m_int = value ? 1 : 0;
    return made(v);
}

CCBValue* CCBValue::create(unsigned char value)
{
    auto* v = new CCBValue();
    v->m_type = kUnsignedCharValue;
    v->m_int = value;
    return made(v);
}

CCBValue* CCBValue::create(const std::string& value)
{
    auto* v = new CCBValue();
    v->m_type = kStringValue;
    v->m_string = value;
    return made(v);
}

int CCBValue::getIntValue() const
{
    if (m_type != kFloatValue) {
        return m_int;
    }
    // Truncated, within the range of int (NaN gives 0).
    if (!(m_float > -2147483648.f)) {
        return m_float < 0.f ? INT_MIN : 0;
    }
    return m_float < 2147483648.f ? static_cast<int>(m_float) : INT_MAX;
}

float CCBValue::getFloatValue() const
{
    return m_type == kFloatValue ? m_float : static_cast<float>(m_int);
}

bool CCBValue::getBoolValue() const { return m_type == kFloatValue ? m_float != 0.f : m_int != 0; }

unsigned char CCBValue::getByteValue() const { return static_cast<unsigned char>(getIntValue()); }

} // namespace engine
