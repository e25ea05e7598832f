#include "platform/android/KeyGuardManager.h"

#include "engine/base/CCLog.h"
#include "platform/android/JavaShell.h"

bool KeyGuardManager::isLockScreen()
{
    const char* const tag = "KeyGuardManager_objc";
    engine::Log::write(engine::LogLevel::Debug, tag, "isLockScreenJni");
    engine::Log::write(engine::LogLevel::Debug, tag, "call isLockScreen");
    return JavaShell::callOnObject("KeyGuardManageUtil", "getJavaActivity", "isLockScreen", JavaShell::kBool).asBool();
}
