#pragma once
// Monster kinds as the battle and the screens show them: an enemy's stats at its level, the
// tutorial helper, and the file names of a kind's icons and figure. One shared instance.

struct savemonsterdata;

class CharacterManager {
public:
    static CharacterManager* sharedCharacterManager();

    // An enemy's record from its kind's master row at that level, HP and MP full. False (the
    // record reset) when the kind is missing. The boss flag changes nothing.
    bool getEnemyMonsterParam(int monsterId, int level, bool boss, savemonsterdata* out);
    // The tutorial friend's leader as an enemy-style record, marked as the helper.
    bool getTutorialSupportMonsterParam(savemonsterdata* out);

    // The texts belong to an autoreleased string: use them at once.
    const char* getBattleIconFileName(int monsterId);
    const char* getFellowIconFileName(int monsterId);
    const char* getAnimCCBFileName(int serialId);
};
