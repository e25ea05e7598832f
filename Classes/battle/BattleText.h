#pragma once
// Filling the battle's master texts: "%s" and "%d" in the order they stand, and the "\n" of the
// master data as line breaks.

#include <string>
#include <vector>

namespace battletext {

inline std::string convertBreaks(std::string text)
{
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// Other text is kept as it is; a missing value leaves its place empty.
inline std::string fill(const std::string& format, const std::vector<std::string>& strings,
                        const std::vector<int>& ints = {})
{
    std::string out;
    size_t s = 0, d = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd')) {
            if (format[i + 1] == 's') {
                out += s < strings.size() ? strings[s++] : std::string();
            } else {
                out += d < ints.size() ? std::to_string(ints[d++]) : std::string();
            }
            ++i;
        } else {
            out += format[i];
        }
    }
    return convertBreaks(out);
}

} // namespace battletext
