#include "shell/FakeMethods.h"

namespace shell {

JObject activityObject()
{
    static const int activity = 0;
    return &activity;
}

namespace fake {

void recordOnly(const std::string& className, const std::string& method, const std::string& signature)
{
    ShellBridge::registerStatic(className, method, signature, [](const JArgs&) { return JValue::none(); });
}

void servesText(const std::string& className, const std::string& method, std::function<std::string()> value)
{
    ShellBridge::registerStatic(className, method, "()Ljava/lang/String;",
                                [value](const JArgs&) { return JValue::ofString(value()); });
}

void servesInt(const std::string& className, const std::string& method, std::function<int32_t()> value)
{
    ShellBridge::registerStatic(className, method, "()I", [value](const JArgs&) { return JValue::ofInt(value()); });
}

void servesBool(const std::string& className, const std::string& method, std::function<bool()> value)
{
    ShellBridge::registerStatic(className, method, "()Z", [value](const JArgs&) { return JValue::ofBool(value()); });
}

void servesActivity(const std::string& className, const std::string& method)
{
    ShellBridge::registerStatic(className, method, "()Ljava/lang/Object;",
                                [](const JArgs&) { return JValue::ofObject(activityObject()); });
}

} // namespace fake
} // namespace shell
