#pragma once
// The step reached in each first-time feature guide, kept while the app runs and initialised
// from the save data's first-time flags after the central load.

class TutorialManager {
public:
    static TutorialManager* sharedTutorialManager();

    void initFirstTutorial();
    void initFirstPowerUpStep();
    void initFirstTransmigrationStep();
    void initFirstTransmigrationSkillStep();
    void initFirstSellStep();
    void initFirstGachaStep();
    void initFirstStepupStep();
    void initFirstVentureStep();
    void initFirstPVPStep();
    void initFirstExtraMapSkipStep();
    void initFirstGetMapKeyStep();
    // Every guide back at the step the app starts with, before any save is read.
    void reset() { *this = TutorialManager(); }

    int getFirstPowerUpStep() const { return m_powerUp; }
    void setFirstPowerUpStep(int step) { m_powerUp = step; }
    int getFirstTransmigrationStep() const { return m_transmigration; }
    void setFirstTransmigrationStep(int step) { m_transmigration = step; }
    int getFirstTransmigrationSkillStep() const { return m_transmigrationSkill; }
    void setFirstTransmigrationSkillStep(int step) { m_transmigrationSkill = step; }
    int getFirstSellStep() const { return m_sell; }
    void setFirstSellStep(int step) { m_sell = step; }
    int getFirstGachaStep() const { return m_gacha; }
    void setFirstGachaStep(int step) { m_gacha = step; }
    int getFirstStepupStep() const { return m_stepUp; }
    void setFirstStepupStep(int step) { m_stepUp = step; }
    int getFirstVentureStep() const { return m_venture; }
    void setFirstVentureStep(int step) { m_venture = step; }
    int getFirstPVPStep() const { return m_pvp; }
    void setFirstPVPStep(int step) { m_pvp = step; }
    int getFirstExtraMapSkipStep() const { return m_extraMapSkip; }
    void setFirstExtraMapSkipStep(int step) { m_extraMapSkip = step; }
    int getFirstGetMapKeyStep() const { return m_getMapKey; }
    void setFirstGetMapKeyStep(int step) { m_getMapKey = step; }

private:
    TutorialManager() = default;
    // The step becomes `step` when the save's flag of that type is `flag`.
    static void resetWhen(int type, int flag, int& step, int value);

    int m_powerUp = 0;
    int m_transmigration = -1;
    int m_transmigrationSkill = -1;
    int m_sell = 0;
    int m_gacha = 0;
    // Before initFirstTutorial (and when their flag keeps them): -1, no guide running.
    int m_stepUp = -1;
    int m_venture = -1;
    int m_pvp = -1;
    int m_extraMapSkip = -1;
    int m_getMapKey = 1;
};
