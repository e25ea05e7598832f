#pragma once
// Text checks for the force-key file.

class StringUtil {
public:
    static bool isStringEmpty(const char* s);             // null or ""
    static bool checkString(const char* a, const char* b);  // both non-empty and equal
};
