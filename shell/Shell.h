#pragma once
// The shell stand-ins as one: installs every shell class into the bridge with fresh state.
// The library's entry point registrations are left as they are.

namespace shell {

class Shell {
public:
    // Empties the bridge (methods, records, observer), then registers the device services,
    // web and mail views, publisher SDK, store billing and socket.io bridge, and resets the
    // sound kit.
    static void install();
};

} // namespace shell
