#include "shell/HostSettings.h"

namespace shell {

HostSettings& HostSettings::current()
{
    static HostSettings* s = new HostSettings();
    return *s;
}

} // namespace shell
