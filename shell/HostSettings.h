#pragma once
// What the headless host was told to run against, for the library's platform glue: the
// game server's address (empty: the library's own setting) and the folders it set up.

#include <string>

namespace shell {

struct HostSettings {
    std::string serverAddress;
    std::string writablePath;
    std::string resourcePath;

    static HostSettings& current();
};

} // namespace shell
