#pragma once
// Small text helpers: the force-key file's checks and query values.

#include <string>

class StringUtil {
public:
    static bool isStringEmpty(const char* s);             // null or ""
    static bool checkString(const char* a, const char* b);  // both non-empty and equal
    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
    static std::string percentEncode(const std::string& text);
};
