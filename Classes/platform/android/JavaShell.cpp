#include "platform/android/JavaShell.h"

using shell::JValue;
using shell::ShellBridge;

const char* const JavaShell::kVoid = "()V";
const char* const JavaShell::kText = "()Ljava/lang/String;";
const char* const JavaShell::kBool = "()Z";
const char* const JavaShell::kObject = "()Ljava/lang/Object;";
const char* const JavaShell::kTextToVoid = "(Ljava/lang/String;)V";

void JavaShell::callVoid(const char* className, const char* method, const char* signature, const shell::JArgs& args)
{
    ShellBridge::callStatic(className, method, signature, args);
}

std::string JavaShell::callText(const char* className, const char* method, const char* signature,
                                const shell::JArgs& args)
{
    return ShellBridge::callStatic(className, method, signature, args).asString();
}

bool JavaShell::callBool(const char* className, const char* method, const char* signature, const shell::JArgs& args)
{
    return ShellBridge::callStatic(className, method, signature, args).asBool();
}

int JavaShell::callInt(const char* className, const char* method, const char* signature, const shell::JArgs& args)
{
    return ShellBridge::callStatic(className, method, signature, args).asInt();
}

shell::JObject JavaShell::callObject(const char* className, const char* method, const char* signature)
{
    return ShellBridge::callStatic(className, method, signature).asObject();
}

JValue JavaShell::callOnObject(const char* className, const char* getter, const char* method, const char* signature)
{
    shell::JObject self = callObject(className, getter);
    if (!self) {
        return JValue();
    }
    return ShellBridge::callInstance(self, className, method, signature);
}
