#pragma once
// Small helpers the shell stand-ins register their methods with.

#include <functional>
#include <string>

#include "shell/ShellBridge.h"

namespace shell {

// The activity object the shell's getters hand out (one per process, never null).
JObject activityObject();

namespace fake {

// A static "()V"-style method that only gets recorded.
void recordOnly(const std::string& className, const std::string& method, const std::string& signature);
// Static no-argument getters serving a value read at call time.
void servesText(const std::string& className, const std::string& method, std::function<std::string()> value);
void servesInt(const std::string& className, const std::string& method, std::function<int32_t()> value);
void servesBool(const std::string& className, const std::string& method, std::function<bool()> value);
// The static getter "()Ljava/lang/Object;" that hands out the activity.
void servesActivity(const std::string& className, const std::string& method);

} // namespace fake
} // namespace shell
