#pragma once
// Calls into the app's Java shell, which hosts the renderer and offers the platform
// services. Its classes live in the package "com/veltrix/Android_torvamax/" and are named
// here without it. A class or method the shell lacks makes the call do nothing and its
// result "", 0, false or null. Calls are made on the main thread.

#include <string>

#include "shell/ShellBridge.h"

class JavaShell {
public:
    // Signatures many methods share.
    static const char* const kVoid;        // "()V"
    static const char* const kText;        // "()Ljava/lang/String;"
    static const char* const kBool;        // "()Z"
    static const char* const kObject;      // "()Ljava/lang/Object;"
    static const char* const kTextToVoid;  // "(Ljava/lang/String;)V"

    static void callVoid(const char* className, const char* method, const char* signature = kVoid,
                         const shell::JArgs& args = {});
    static std::string callText(const char* className, const char* method, const char* signature = kText,
                                const shell::JArgs& args = {});
    static bool callBool(const char* className, const char* method, const char* signature = kBool,
                         const shell::JArgs& args = {});
    static int callInt(const char* className, const char* method, const char* signature,
                       const shell::JArgs& args = {});
    static shell::JObject callObject(const char* className, const char* method, const char* signature = kObject);
    // An instance method of the object that the class's static getter "()Ljava/lang/Object;"
    // hands out; nothing is called when the getter is missing.
    static shell::JValue callOnObject(const char* className, const char* getter, const char* method,
                                      const char* signature);

    // A C text as a Java string argument; a null pointer is a null string.
    static shell::JValue text(const char* s) { return shell::JValue::ofString(s); }
};
