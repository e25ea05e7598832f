#include "engine/ccb/CCBValue.h"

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
    return m_type == kFloatValue ? static_cast<int>(m_float) : m_int;
}

float CCBValue::getFloatValue() const
{
    return m_type == kFloatValue ? m_float : static_cast<float>(m_int);
}

bool CCBValue::getBoolValue() const { return m_type == kFloatValue ? m_float != 0.f : m_int != 0; }

unsigned char CCBValue::getByteValue() const { return static_cast<unsigned char>(getIntValue()); }

} // namespace engine
