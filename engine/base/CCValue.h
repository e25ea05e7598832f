#pragma once
// Boxed values: strings, integers, doubles, floats and booleans.

#include <string>

#include "engine/base/CCObject.h"

namespace engine {

class CCString : public CCObject {
public:
    CCString() = default;
    explicit CCString(const std::string& s) : m_sString(s) {}
    static CCString* create(const std::string& s);
    static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static CCString* createWithData(const unsigned char* data, unsigned long length);
    const char* getCString() const { return m_sString.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(m_sString.size()); }
    int compare(const char* s) const { return m_sString.compare(s); }
    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;
    bool isEqual(const CCObject* other) const;
    std::string m_sString;
};

class CCInteger : public CCObject {
public:
    explicit CCInteger(int v) : m_nValue(v) {}
    static CCInteger* create(int v);
    int getValue() const { return m_nValue; }
    void setValue(int v) { m_nValue = v; }
private:
    int m_nValue;
};

class CCDouble : public CCObject {
public:
    explicit CCDouble(double v) : m_dValue(v) {}
    static CCDouble* create(double v);
    double getValue() const { return m_dValue; }
private:
    double m_dValue;
};

class CCFloat : public CCObject {
public:
    explicit CCFloat(float v) : m_fValue(v) {}
    static CCFloat* create(float v);
    float getValue() const { return m_fValue; }
private:
    float m_fValue;
};

class CCBool : public CCObject {
public:
    explicit CCBool(bool v) : m_bValue(v) {}
    static CCBool* create(bool v);
    bool getValue() const { return m_bValue; }
private:
    bool m_bValue;
};

// printf into a growing std::string.
std::string stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
