#pragma once
// What the headless host set up, for the library's platform glue: its folders.

#include <string>

namespace shell {

struct HostSettings {
    std::string writablePath;
    std::string resourcePath;

    static HostSettings& current();
};

} // namespace shell
