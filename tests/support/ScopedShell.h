#pragma once
// Fresh shell stand-ins for one test: every shell class installed with default state, the
// sound kit reset, no socket connection; the library's entry point registrations kept.

#include "shell/PvpSocket.h"
#include "shell/Shell.h"
#include "shell/ShellBridge.h"
#include "shell/audio/AudioKit.h"

namespace testing_support {

class ScopedShell {
public:
    ScopedShell() { shell::Shell::install(); }
    ~ScopedShell()
    {
        shell::PvpSocket::shutdown();
        shell::ShellBridge::clear();
        shell::AudioKit::reset();
    }
    ScopedShell(const ScopedShell&) = delete;
    ScopedShell& operator=(const ScopedShell&) = delete;
};

} // namespace testing_support
