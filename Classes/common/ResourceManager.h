#pragma once
// What is left of an older sound layer: copies the player's two volume settings onto the
// music and effect players.

class ResourceManager {
public:
    static ResourceManager* sharedSoundManager();  // made on first use, never freed
    void settingSound();

private:
    ResourceManager() = default;
};
