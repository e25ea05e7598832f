#pragma once
// What is left of the older sound layer: copying the two volume settings onto the music and
// effect players at launch.

class ResourceManager {
public:
    static ResourceManager* sharedSoundManager();
    void settingSound();

private:
    ResourceManager() = default;
};
