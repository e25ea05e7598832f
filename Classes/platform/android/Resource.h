#pragma once
// The activity object (the sound kit needs it) and resource paths, which this platform
// resolves through the engine's search paths instead.

#include "shell/ShellBridge.h"

class Resource {
public:
    virtual ~Resource() = default;
    bool init() { return true; }

    static shell::JObject getActivityContext();  // null when the shell has none
    static void getResourcePath(char* out, const char* name);  // leaves out as it is
};
