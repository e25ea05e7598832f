#include "battle/PvpSetupManager.h"

PvpSetupManager* PvpSetupManager::getInstance()
{
    static PvpSetupManager instance;
    return &instance;
}
