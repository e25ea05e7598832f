#pragma once
// The shell's progress spinner: shown while requests wait, hidden by the real-time PvP scenes.

class ActivityIndicator {
public:
    static void startAnimating();
    static void stopAnimating();
    static void setPosition(float x, float y);  // the spinner has a fixed place on this platform
};
