#pragma once

#include <cstddef>
#include <string>
// Reads UTF-8 text one character at a time (text boxes that type out their message).

class Utf8String {
public:
    // Copies one character of src into dst (up to 6 bytes and a NUL) and returns src past
    // what it consumed. CR LF is one character; any other control byte is consumed alone
    // and leaves dst "". At the end of src, dst is "" and src is returned unchanged. A
    // sequence cut short by the end of src is copied as far as it goes.
    static char* GetOneString(char* src, char* dst);
    // The characters GetOneString copies from s (control bytes do not count).
    static int StrLengthUTF8(char* s);
    // The leading whole characters of s that fit in maxBytes bytes.
    static std::string cutAtBytes(const std::string& s, size_t maxBytes);
};
