#include "platform/android/DebugToast.h"

void DebugToast::popToast(const char*) {}
