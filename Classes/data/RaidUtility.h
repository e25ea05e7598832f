#pragma once
// What the raid battle engine and the raid resume file ask about the raid event: schedule
// look-ups by area, the current caravan quest record, whether a raid quest is open, item ids,
// music and the remaining-time text of a raid entry. The operations reading the current record
// give none, false, 0 or "" while the caravan quest list is empty. Main thread only.

#include <string>

#include "data/CaravanQuestData.h"

class RaidUtility {
public:
    static const float SCENECHANGE_FADE_TIME;  // 0.9 s

    static bool IsChangeRaidAreaID(int areaId);
    static bool IsRaidBattleArea(int areaId);
    static bool isCaravanQuestDungeonAreaID(int areaId);
    static float GetHPGageWidth() { return 150.f; }
    static void PlayRaidBattleBGM() {}

    static CaravanQuestData* FindCaravanQuestDataByEventID(int eventId);
    // The record of RaidGlobal's current event; with no event chosen yet, the first record,
    // whose event then becomes current; with an unknown event, the first record.
    static CaravanQuestData* GetCurrentCaravanQuestDataNonConst();
    static const CaravanQuestData* GetCurrentCaravanQuestData();
    static int GetCurrentEventID();

    // An entry of the quest's boss type is open: not -1 and not before the raid server time.
    static bool IsOpenRaidQuest(int questId);
    static int GetUseQuestItemID(int questId);  // 0 without a status row
    static int GetUseDefaultItemID();
    static std::string GetRaidTopBGMName();
    static void PlayRaidTopBGM();
    // The first raid entry of the current record with the boss type of the quest's status row.
    static CaravanQuestRaidData* GetCaravanQuestRaidData(int questId);
    // The entry's time left as the localised hours and minutes text; "" without an entry.
    static std::string GetRemainingTimeString(int questId);
    static bool IsEnableCaravanQuestData();
    static void UpdateCurrentCaravanQuestTension(int tension);
    // Appends a copy of the entry, friends and all, to the current record.
    static void AddCaravanQuestRaidData(const CaravanQuestRaidData& data);
};
