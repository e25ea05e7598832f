#pragma once
// What the monster and magic-map power-up result screens share: the base's columns before and
// after, their up and down marks, the experience bar, the learned-skill sentence and the
// "no further" information dialog.

#include <string>

#include "data/MasterSkillData.h"
#include "data/savemonsterdata.h"

class CCBScenePartsMessageText;
class CCBStatusDown;
class CCBStatusUp;
class CCBSceneLayer;
class DialogObj;

namespace engine {
class CCLabelBMFont;
class CCNode;
class CCScale9Sprite;
class CCSprite;
}

namespace powerup_result {

// The seven values of a column, in the tag order of the status labels.
enum Stat { kLevel, kHp, kMp, kAttack, kDefense, kSpeed, kIntelli, kStatCount };
constexpr float kGaugeWidth = 198.f;

struct Column {
    int value[kStatCount] = {0, 0, 0, 0, 0, 0, 0};
    int maxLevel = 0;
    int exp = 0;
    float growType = 0.f;
    int rarity = 0;
    int skill[4] = {-1, -1, -1, -1};
    std::string name;
};
Column columnOf(const savemonsterdata& record);

// The marks of the after column. A rise shows the up mark and the arrow; a fall shows the down
// mark (and the arrow when arrowOnFall); an unchanged value, or a level that did not rise,
// hides its label in the after column.
struct Marks {
    CCBStatusUp* const* up;      // kStatCount
    CCBStatusDown* const* down;  // kStatCount - 1, from HP on
    engine::CCNode* const* arrow;  // kStatCount
};
void showMarks(const Marks& marks, engine::CCNode* dstColumn, const Column& before, const Column& after,
               bool arrowOnFall);

// The bars of the experience held before and gained within the after level (full and empty at
// max level); answers the experience still needed for the next level.
int showExpBars(engine::CCScale9Sprite* held, engine::CCScale9Sprite* gained, int beforeExp, const Column& after);

// The skill's family icon and the sentence "name" (yellow) + the text of key (white).
void showLearnedSkill(engine::CCSprite* icon, CCBScenePartsMessageText* sentence, const MasterSkillData& skill,
                      const char* key);
void showSkillIcon(engine::CCSprite* icon, const MasterSkillData& skill);

// The information dialog with one "ok" button, on top of the scene.
DialogObj* createInfoDialog(CCBSceneLayer* scene, const char* key);

engine::CCLabelBMFont* labelAt(engine::CCNode* column, int tag);
std::string printInt(const char* format, int value);
void setText(engine::CCLabelBMFont* label, const std::string& value);
void setShown(engine::CCNode* node, bool visible);

} // namespace powerup_result
