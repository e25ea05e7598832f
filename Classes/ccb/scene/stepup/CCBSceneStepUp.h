#pragma once
// Step-up records and formulas: the pair in preparation, the last outcome and the gold cost
// and parameter gains the screens show before anything is sent.

#include "battle/savemonsterdata.h"
#include "ccb/scene/CCBSceneLayer.h"

// The step-up in preparation: four words.
struct StepUpCompositeData {
    int baseInventoryId = -1;
    int materialInventoryId = -1;  // -1 = none
    int reserved[2] = {0, 0};      // copied through unchanged
};
static_assert(sizeof(StepUpCompositeData) == 4 * sizeof(int), "four words");

// One monster's step-up gains; -1 each for a record whose level reads -1.
struct StepUpMonsterData {
    int hp = 0;
    int mp = 0;
    int atk = 0;
    int def = 0;
    int spd = 0;
    int intelli = 0;
};

// The outcome of the last step-up, read by the staging and result scenes.
struct StepUpResultData {
    static constexpr int kBefore = 0;    // the base before the step-up
    static constexpr int kAfter = 1;     // the base after it
    static constexpr int kMaterial = 2;  // the material before it left the box
    static constexpr int kNeedCoinWord = 2;

    StepUpCompositeData composite;
    savemonsterdata monsters[7];  // 3 to 6 unused
    int words[5] = {0, 0, 0, 0, 0};
};

class CCBSceneStepUp : public CCBSceneLayer {
public:
    // The guide monsters of the first step-up.
    static constexpr int kGuideBaseInventoryId = 9998;
    static constexpr int kGuideMaterialInventoryId = 9999;
    static constexpr int kGuideKind = 160000165;

    CCBSceneStepUp() = default;
    ~CCBSceneStepUp() override = default;
    CREATE_FUNC(CCBSceneStepUp);

    // ---- The static records ----
    static void initCompositeData();  // base and material -1, the rest kept
    static void getCompositeData(StepUpCompositeData* data) { *data = m_compositeData; }
    static void setCompositeData(const StepUpCompositeData& data) { m_compositeData = data; }
    static int getCompositeMaterialNum() { return m_compositeData.materialInventoryId != -1 ? 1 : 0; }
    static void getCompositeResultData(StepUpResultData* data) { *data = m_compositeResultData; }

    // ---- Formulas ----
    // The base kind's rarity x (step + 1) x 100; nothing in the first guide's steps 0 to 30.
    static int calcNeedCoin();
    // A material is set and its kind's rarity is above 3.
    static bool checkMaterialRarity();
    // The monster's gains: its value at its level times the step's power adjustment, rounded
    // up from four decimals.
    static void calcParameterPlus(int inventoryId, StepUpMonsterData& gains);
    // The monster after a step-up of the composite pair: one step up, level 1, its kind's
    // skills released at its level, the values with both gains.
    static void calcPredictedMonster(int inventoryId, savemonsterdata* monster);
    // The result record from the save data before the reply is applied.
    static void calcCompositeBaseResultData();

    // ---- The first step-up guide's monsters ----
    // Writes 9998 and 9999 to the box and remembers that they are the guide's.
    static void createGuideMonsters();
    // Removes 9998 and 9999 only while they are the guide's.
    static void removeGuideMonsters();
    static bool hasGuideMonsters() { return s_guideMonstersCreated; }

private:
    inline static StepUpCompositeData m_compositeData;
    inline static StepUpResultData m_compositeResultData;
    inline static bool s_guideMonstersCreated = false;
};

CCB_DECLARE_LOADER(CCBSceneStepUpLoader, CCBSceneStepUp, engine::CCLayerLoader);
