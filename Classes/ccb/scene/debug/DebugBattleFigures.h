#pragma once
// The figures and lists of the battle viewers: the installed effect and monster scene files,
// a monster's battle figure with its eight map figures, and an effect placed at the figure.

#include <string>
#include <vector>

namespace engine {
class CCNode;
}

namespace debugtool {

constexpr int kBattleFigureTag = 2000;
constexpr int kEffectTag = 1000;

// The entries of the effect folder but its base file, in name order.
std::vector<std::string> effectFiles();
// The monster ids of the monster folder's "CCB_MS_<id>.ccbi" entries, in name order; an id that
// does not read as a number above 0 is left out.
std::vector<int> monsterFiles();
// The number after "CCB_MS_" up to ".ccbi", or 0.
int monsterIdOfFile(const std::string& name);
// The skill number of a "CCBEffect_skill_<n>..." entry whose rest is at least 6 characters and
// starts with a number of at least 1; 0 for a plain effect file.
int skillNumberOfFile(const std::string& name);

// Replaces the battle figure (tag 2000) and the map figures (2001 to 2008) of the monster.
void buildFigures(engine::CCNode* scene, int monsterId);

// Which effect position kind the master skill wants when the entry is a skill effect: by the
// skill numbered n x 100 + 1 (viewer) or the first skill whose effect id is n (validation).
enum class SkillLookup { kBySkillId, kByEffectId };

// Removes the effect on show and adds the entry at every animation of the battle figure: a plain
// file read afresh ("SceneIn" for a resistance file when asked, else "Default Timeline"), a skill
// effect started with its skill's effect and sound. Nothing happens for a file that does not load.
void showEffect(engine::CCNode* scene, const std::string& name, SkillLookup lookup, bool resistanceSceneIn,
                bool skillAsEffect);

// Purges the engine's cached data and the unused sprite frames.
void purgeCaches();

} // namespace debugtool
