#pragma once
// Debug toasts; this platform shows none.

class DebugToast {
public:
    static void popToast(const char* text);
};
