#include "common/DataTextFormat.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kFlags = "-+ #0'";

// One snprintf into a growing string.
template <class T>
std::string printOne(const std::string& conversion, T value)
{
    char small[64];
    int n = std::snprintf(small, sizeof(small), conversion.c_str(), value);
    if (n < 0) {
        return std::string();
    }
    if (static_cast<size_t>(n) < sizeof(small)) {
        return std::string(small, static_cast<size_t>(n));
    }
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&out[0], out.size(), conversion.c_str(), value);
    out.resize(static_cast<size_t>(n));
    return out;
}

// An integer as printf would take it through the length modifier.
int64_t narrowed(int64_t v, const std::string& length, bool isUnsigned)
{
    if (length == "hh") {
        return isUnsigned ? static_cast<int64_t>(static_cast<unsigned char>(v)) : static_cast<signed char>(v);
    }
    if (length == "h") {
        return isUnsigned ? static_cast<int64_t>(static_cast<unsigned short>(v)) : static_cast<short>(v);
    }
    if (length.empty()) {
        return isUnsigned ? static_cast<int64_t>(static_cast<unsigned>(v)) : static_cast<int>(v);
    }
    return v;
}

} // namespace

std::string DataTextFormat::format(const std::string& text, const std::vector<Arg>& args)
{
    std::string out;
    size_t next = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        size_t j = i + 1;
        while (j < text.size() && std::strchr(kFlags, text[j]) && text[j] != '\0') {
            ++j;
        }
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            ++j;
        }
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                ++j;
            }
        }
        std::string head = text.substr(i, j - i);
        size_t lengthStart = j;
        while (j < text.size() && std::strchr("hlLqjzt", text[j]) && text[j] != '\0') {
            ++j;
        }
        std::string length = text.substr(lengthStart, j - lengthStart);
        if (j >= text.size()) {
            out += text.substr(i);  // an unfinished conversion stays as it is
            break;
        }
        char conv = text[j];
        std::string whole = text.substr(i, j + 1 - i);
        i = j + 1;
        const Arg* arg = next < args.size() ? &args[next] : nullptr;
        if (std::strchr("diouxXc", conv) && conv != '\0') {
            if (arg) {
                ++next;
            }
            if (!arg || !std::holds_alternative<int64_t>(*arg)) {
                out += whole;
                continue;
            }
            int64_t v = std::get<int64_t>(*arg);
            if (conv == 'c') {
                out += printOne(head + "c", static_cast<int>(static_cast<unsigned char>(v)));
            } else {
                bool isUnsigned = conv != 'd' && conv != 'i';
                out += printOne(head + "ll" + conv, static_cast<long long>(narrowed(v, length, isUnsigned)));
            }
        } else if (std::strchr("fFeEgGaA", conv) && conv != '\0') {
            if (arg) {
                ++next;
            }
            if (!arg || !std::holds_alternative<double>(*arg)) {
                out += whole;
                continue;
            }
            out += printOne(head + conv, std::get<double>(*arg));
        } else if (conv == 's') {
            if (arg) {
                ++next;
            }
            if (!arg || !std::holds_alternative<std::string>(*arg)) {
                out += whole;
                continue;
            }
            out += printOne(head + "s", std::get<std::string>(*arg).c_str());
        } else {
            out += whole;  // %n, %p, "*" widths and anything unknown
        }
    }
    return out;
}
