#pragma once
// Vibration (incoming real-time PvP messages) and the clipboard (the invite code).

class NativeCooperarion {
public:
    static void vibrate();
    static void CopyClipBord(const char* text);
};
