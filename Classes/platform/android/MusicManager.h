#pragma once
// Whether another app plays music; the game then keeps its own sound paused.

class MusicManager {
public:
    static bool isMusicActive();
};
