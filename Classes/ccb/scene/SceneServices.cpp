#include "ccb/scene/SceneServices.h"

#include "common/CriManager.h"

namespace {

// Until the PvP setup is built the pickers keep their values here, at the setup's defaults.
int g_timerCounter = 30;
int g_levelSyncVal = 10;

} // namespace

std::function<void(float)> SceneServices::soundTick;
std::function<void(const std::string&)> SceneServices::playSE;
std::function<void()> SceneServices::resetRunningDungeon;
std::function<bool()> SceneServices::isDungeonRunning;
std::function<int()> SceneServices::getTimerCounter;
std::function<void(int)> SceneServices::setTimerCounter;
std::function<int()> SceneServices::getLevelSyncVal;
std::function<void(int)> SceneServices::setLevelSyncVal;

void SceneServices::reset()
{
    g_timerCounter = 30;
    g_levelSyncVal = 10;
    soundTick = [](float dt) { CriManager::sharedCriManager()->exec(dt); };
    playSE = [](const std::string& cue) { CriManager::sharedCriManager()->playADXSE(cue.c_str(), false); };
    resetRunningDungeon = [] {};
    isDungeonRunning = [] { return false; };
    getTimerCounter = [] { return g_timerCounter; };
    setTimerCounter = [](int v) { g_timerCounter = v; };
    getLevelSyncVal = [] { return g_levelSyncVal; };
    setLevelSyncVal = [](int v) { g_levelSyncVal = v; };
}

namespace {
// The defaults are in place before any scene runs.
const bool g_installed = (SceneServices::reset(), true);
} // namespace
