#include "common/ContainedPath.h"

#include <cctype>

bool ContainedPath::isContained(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
        return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool ContainedPath::join(const std::string& base, const std::string& name, std::string& out)
{
    if (!isContained(name)) {
        return false;
    }
    out = base;
    if (!out.empty() && out.back() != '/') {
        out += '/';
    }
    out += name;
    return true;
}
