#include "platform/android/NativeCooperarion.h"

#include "platform/android/JavaShell.h"

void NativeCooperarion::vibrate()
{
    JavaShell::callVoid("SupportVibrate", "vibrate");
}

void NativeCooperarion::CopyClipBord(const char* text)
{
    JavaShell::callVoid("SupportCopy", "CopyClipBord", JavaShell::kTextToVoid, {JavaShell::text(text)});
}
