#include "common/Utf8String.h"

namespace {

// Bytes of the sequence a lead byte starts.
int sequenceLength(unsigned char lead)
{
    if (lead >= 252 && lead <= 253) return 6;
    if (lead >= 248 && lead <= 251) return 5;
    if (lead >= 240 && lead <= 247) return 4;
    if (lead >= 224 && lead <= 239) return 3;
    if (lead >= 192 && lead <= 223) return 2;
    return 1;
}

bool isSkippedControl(unsigned char c)
{
    return (c < 31 && c != '\r' && c != '\n') || c == 127;
}

} // namespace

char* Utf8String::GetOneString(char* src, char* dst)
{
    dst[0] = '\0';
    if (!src || !*src) {
        return src;
    }
    if (isSkippedControl(static_cast<unsigned char>(*src))) {
        return src + 1;
    }
    int n = (src[0] == '\r' && src[1] == '\n') ? 2 : sequenceLength(static_cast<unsigned char>(src[0]));
    int copied = 0;
    while (copied < n && src[copied]) {
        dst[copied] = src[copied];
        ++copied;
    }
    dst[copied] = '\0';
    return src + copied;
}

int Utf8String::StrLengthUTF8(char* s)
{
    int count = 0;
    char buf[8];
    while (s && *s) {
        s = GetOneString(s, buf);
        if (buf[0]) {
            ++count;
        }
    }
    return count;
}

std::string Utf8String::cutAtBytes(const std::string& s, size_t maxBytes)
{
    if (s.size() <= maxBytes) {
        return s;
    }
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) {
        --end;  // s[end] continues a character that would be cut
    }
    return s.substr(0, end);
}
