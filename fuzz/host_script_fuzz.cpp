// Fuzz target for the headless host's script files: parsing, then taking every action in
// time order.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "FuzzSupport.h"
#include "shell/driver/HostScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    shell::HostScript script;
    std::string error;
    if (!shell::HostScript::parse(fuzz::text(data, size), script, error)) {
        fuzz::check(!error.empty());
        return 0;
    }
    size_t total = script.size();
    size_t taken = 0;
    double last = -std::numeric_limits<double>::infinity();
    for (const shell::HostAction& action : script.takeDue(std::numeric_limits<double>::infinity())) {
        fuzz::check(action.at >= last);
        last = action.at;
        action.describe();
        ++taken;
    }
    fuzz::check(taken == total && script.empty());
    return 0;
}
