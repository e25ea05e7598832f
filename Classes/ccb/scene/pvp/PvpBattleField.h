#pragma once
// What the PvP battle scenes build alike around the combatants: the name-window and popup
// roots over the rivals, the gauges, and the end effects' and jingle's timing. Rivals are the
// scene's children tagged 2000 + i, i from 0 to 4.

namespace engine {
class CCNode;
}
class BattleCharacter;
struct savemonsterdata;

namespace pvpbattlefield {

// The name-window root (tag and z 6999): an empty node per rival slot, tagged 7000 + i at that
// rival's place, handed to the battle manager.
engine::CCNode* addNameWindowRoot(engine::CCNode* scene);
// The popup root (tag and z 5999): an empty node per rival slot, tagged 6000 + i at that
// rival's place plus its animation point, handed to the battle manager.
engine::CCNode* addPopupRoot(engine::CCNode* scene);
// The member's HP and MP gauges in the status panel, at its slot.
void addMemberGauges(engine::CCNode* status, BattleCharacter* member, int slot);
// The member's level in the status panel at (60 x slot + 30, 9): yellow "Lv:%2d" at its kind's
// maximum level, else "Lv:%3d" below level 10 and "Lv:%2d" from 10.
void addLevelLabel(engine::CCNode* status, const savemonsterdata& member, int slot);
// An HP gauge 20 points below each rival, on the scene at the z order.
void addRivalGauges(engine::CCNode* scene, int z);
// The loss effect, or both win effects, have finished.
bool effectsFinished(engine::CCNode* lose, engine::CCNode* win, engine::CCNode* kami);
// Seconds until the end jingle is checked: its length and 300 ms.
float jingleWait(const char* cue);

} // namespace pvpbattlefield
