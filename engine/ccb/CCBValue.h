#pragma once
// A custom property's value as a scene file gives it to onAssignCCBCustomProperty.

#include <string>

#include "engine/base/CCObject.h"

namespace engine {

class CCBValue : public CCObject {
public:
    enum Type { kIntValue, kFloatValue, kBoolValue, kUnsignedCharValue, kStringValue };

    static CCBValue* create(int value);
    static CCBValue* create(float value);
    static CCBValue* create(bool value);
    static CCBValue* create(unsigned char value);
    static CCBValue* create(const std::string& value);

    Type getType() const { return m_type; }
    int getIntValue() const;
    float getFloatValue() const;
    bool getBoolValue() const;
    unsigned char getByteValue() const;
    const std::string& getStringValue() const { return m_string; }

private:
    CCBValue() = default;
    Type m_type = kIntValue;
    int m_int = 0;
    float m_float = 0.f;
    std::string m_string;
};

} // namespace engine
