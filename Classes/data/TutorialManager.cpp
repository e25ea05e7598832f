#include "data/TutorialManager.h"

#include "data/KvSaveDataManager.h"

namespace {

int flagOf(int type)
{
    return KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(type);
}

} // namespace

TutorialManager* TutorialManager::sharedTutorialManager()
{
    static TutorialManager* instance = new TutorialManager();
    return instance;
}

void TutorialManager::resetWhen(int type, int flag, int& step, int value)
{
    if (flagOf(type) == flag) {
        step = value;
    }
}

void TutorialManager::initFirstTutorial()
{
    initFirstPowerUpStep();
    initFirstTransmigrationStep();
    initFirstSellStep();
    initFirstGachaStep();
    initFirstStepupStep();
    initFirstVentureStep();
    initFirstPVPStep();
    initFirstTransmigrationSkillStep();
    initFirstExtraMapSkipStep();
    initFirstGetMapKeyStep();
}

void TutorialManager::initFirstPowerUpStep() { resetWhen(FIRST_TUTORIAL_POWERUP, 0, m_powerUp, 0); }

void TutorialManager::initFirstTransmigrationStep()
{
    m_transmigration = flagOf(FIRST_TUTORIAL_TRANSMIGRATION) == 0 ? 0 : -1;
}

void TutorialManager::initFirstTransmigrationSkillStep()
{
    resetWhen(FIRST_TUTORIAL_TRANSMIGRATION_SKILL, 0, m_transmigrationSkill, 0);
}

void TutorialManager::initFirstSellStep() { resetWhen(FIRST_TUTORIAL_SELL, 0, m_sell, 0); }

void TutorialManager::initFirstGachaStep()
{
    int flag = flagOf(FIRST_TUTORIAL_GACHA_STATE);
    if (flag != 100) {
        m_gacha = flag;
    }
}

void TutorialManager::initFirstStepupStep() { resetWhen(FIRST_TUTORIAL_STEPUP, 0, m_stepUp, 0); }
void TutorialManager::initFirstVentureStep() { resetWhen(FIRST_TUTORIAL_VENTURE, 0, m_venture, 0); }

void TutorialManager::initFirstPVPStep()
{
    if (flagOf(FIRST_TUTORIAL_PVP) != 20) {
        m_pvp = 0;
    }
}

void TutorialManager::initFirstExtraMapSkipStep() { resetWhen(FIRST_TUTORIAL_EXTRA_MAP_SKIP, 0, m_extraMapSkip, 0); }
void TutorialManager::initFirstGetMapKeyStep() { resetWhen(FIRST_TUTORIAL_GET_MAP_KEY, 0, m_getMapKey, 0); }
