#pragma once
// The keys of a monster entry (an owned monster, or a friend's leader) and the rebuilding of
// a monster's stats from its kind's master record.

#include <picojson.h>

#include "data/MasterMonsterData.h"
#include "data/SaveDataJson.h"
#include "data/savemonsterdata.h"

namespace savemonster {

// Which reads and writes use a field.
enum : unsigned {
    kOwnRead = 1,      // every read of an owned monster
    kStored = 2,       // the stored stats, when they are not rebuilt
    kOwnStored = 4,    // the same, owned monsters only
    kOwnWrite = 8,     // setMonsterData
    kFriendRead = 16,  // every read of a friend's leader
    kFriendWrite = 32, // setFriendMonsterData
};

const savejson::Fields<savemonsterdata>& fields();

// Skills 1 to 4 from the first four numbers of "skill_ids" when the entry has that key (a
// missing number is no skill), else from "skill1" to "skill4".
void readSkills(const picojson::object& entry, savemonsterdata& m);
void writeSkills(const savemonsterdata& m, picojson::object& entry);
void readSkillStates(const picojson::object& entry, savemonsterdata& m);
void writeSkillStates(const savemonsterdata& m, picojson::object& entry);
void readProperties(const picojson::object& entry, savemonsterdata& m);
void writeProperties(const savemonsterdata& m, picojson::object& entry);
// The six plus values ("hpPlus" ... "intPlus") a reply carries; one it does not carry keeps m's.
void readPlusValuesKept(const picojson::object& reply, savemonsterdata& m);

// HP, MP, attack, defence, speed and intelligence on the kind's curve at the monster's level,
// plus its plus values; HP and MP set both the maximum and the current value.
void rebuildStats(const MasterMonsterData& master, savemonsterdata& m);
// Property k of the kind once the level reaches its release level, else -1.
void rebuildProperties(const MasterMonsterData& master, savemonsterdata& m);

} // namespace savemonster
