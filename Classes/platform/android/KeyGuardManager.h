#pragma once
// Whether the lock screen is showing, asked of the shell's lock-screen helper.

class KeyGuardManager {
public:
    static bool isLockScreen();
};
