#include "common/StringUtil.h"

#include <cctype>
#include <cstring>

bool StringUtil::isStringEmpty(const char* s)
{
    return !s || !*s;
}

bool StringUtil::checkString(const char* a, const char* b)
{
    return !isStringEmpty(a) && !isStringEmpty(b) && std::strcmp(a, b) == 0;
}

std::string StringUtil::percentEncode(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}
