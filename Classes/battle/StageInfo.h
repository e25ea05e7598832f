#pragma once
// One enemy of a battle's line-up, as the map's encounter hands it to the battle.

struct STAGE_INFO {
    int monsterId = 0;
    int level = 0;
    bool bossFlag = false;
    bool eventFlag = false;
    int fellowLevel = 0;          // level of the fellow it may become
    float addFellowRatio = 0.f;   // added to its kind's chance to join
    float addEscapeRatio = 0.f;   // added to its kind's chance to flee
    int enemySerial = 0;          // unique on the floor; its result on the map goes by it
    int enemyId = 0;              // the master enemy row (drops)
};
