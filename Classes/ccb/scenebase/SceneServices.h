#pragma once
// What the scene framework asks of services outside it: the sound kit's tick and effects
// (CriManager), the running dungeon, and the PvP session's rule values. Each is one hook; the
// sound hooks call CriManager, the dungeon reset PlayingDungeonManager, the PvP hooks the
// session (local values without one); whether a dungeon runs answers false. Tests install
// recorders.

#include <functional>
#include <string>

struct SceneServices {
    // One tick of the sound kit (CriManager::exec), scheduled on every scene.
    static std::function<void(float)> soundTick;
    // Plays a sound effect by cue name (CriManager::playADXSE).
    static std::function<void(const std::string&)> playSE;
    // Before the base's routes back to the title, loading or download scene the running
    // dungeon goes back to room 0 (PlayingDungeonManager).
    static std::function<void()> resetRunningDungeon;
    // Whether a dungeon is running (the purchase dialog returns to its quest map).
    static std::function<bool()> isDungeonRunning;
    // The PvP session's TimerCounter and LevelSyncVal, as the condition pickers step them.
    static std::function<int()> getTimerCounter;
    static std::function<void(int)> setTimerCounter;
    static std::function<int()> getLevelSyncVal;
    static std::function<void(int)> setLevelSyncVal;

    // Every hook back to its default.
    static void reset();
};
