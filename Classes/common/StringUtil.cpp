#include "common/StringUtil.h"

#include <cstring>

bool StringUtil::isStringEmpty(const char* s)
{
    return !s || !*s;
}

bool StringUtil::checkString(const char* a, const char* b)
{
    return !isStringEmpty(a) && !isStringEmpty(b) && std::strcmp(a, b) == 0;
}
