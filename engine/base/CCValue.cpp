#include "engine/base/CCValue.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

namespace {
std::string vformat(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) {
        return std::string();
    }
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(n));
}
} // namespace

std::string stringWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = vformat(format, args);
    va_end(args);
    return s;
}

CCString* CCString::create(const std::string& s)
{
    auto* r = new CCString(s);
    r->autorelease();
    return r;
}

CCString* CCString::createWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    auto* r = new CCString(vformat(format, args));
    va_end(args);
    r->autorelease();
    return r;
}

CCString* CCString::createWithData(const unsigned char* data, unsigned long length)
{
    return create(std::string(reinterpret_cast<const char*>(data), length));
}

int CCString::intValue() const
{
    // Out-of-range text clamps instead of overflowing.
    long long v = std::strtoll(m_sString.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
unsigned int CCString::uintValue() const { return static_cast<unsigned int>(std::strtoul(m_sString.c_str(), nullptr, 10)); }
float CCString::floatValue() const { return static_cast<float>(std::atof(m_sString.c_str())); }
double CCString::doubleValue() const { return std::atof(m_sString.c_str()); }

bool CCString::boolValue() const
{
    if (m_sString.empty()) {
        return false;
    }
    return !(m_sString == "0" || m_sString == "false");
}

bool CCString::isEqual(const CCObject* other) const
{
    auto* s = dynamic_cast<const CCString*>(other);
    return s && s->m_sString == m_sString;
}

#define ENGINE_BOX_CREATE(Type, Arg) \
    Type* Type::create(Arg v)        \
    {                                \
        auto* r = new Type(v);       \
        r->autorelease();            \
        return r;                    \
    }
ENGINE_BOX_CREATE(CCInteger, int)
ENGINE_BOX_CREATE(CCDouble, double)
ENGINE_BOX_CREATE(CCFloat, float)
ENGINE_BOX_CREATE(CCBool, bool)
#undef ENGINE_BOX_CREATE

} // namespace engine
