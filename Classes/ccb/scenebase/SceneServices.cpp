#include "ccb/scenebase/SceneServices.h"

#include "battle/pvp/PvpSetupManager.h"
#include "common/CriManager.h"
#include "map/PlayingDungeonManager.h"

namespace {

// Without a PvP session the pickers keep their values here.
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
    resetRunningDungeon = [] { PlayingDungeonManager::sharedPlayingDungeonManager()->setNowRoomNo(0); };
    isDungeonRunning = [] { return false; };
    getTimerCounter = [] {
        const PvpSetupManager* pvp = PvpSetupManager::getInstance();
        return pvp ? static_cast<int>(pvp->getTimerCounter()) : g_timerCounter;
    };
    setTimerCounter = [](int v) {
        if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
            pvp->setTimerCounter(static_cast<float>(v));
        } else {
            g_timerCounter = v;
        }
    };
    getLevelSyncVal = [] {
        const PvpSetupManager* pvp = PvpSetupManager::getInstance();
        return pvp ? static_cast<int>(pvp->getLevelSyncVal()) : g_levelSyncVal;
    };
    setLevelSyncVal = [](int v) {
        if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
            pvp->setLevelSyncVal(static_cast<float>(v));
        } else {
            g_levelSyncVal = v;
        }
    };
}

namespace {
// The defaults are in place before any scene runs.
const bool g_installed = (SceneServices::reset(), true);
} // namespace
