#pragma once
// Node helpers shared by the battle scene's sources and the real-time PvP battle: a missing
// member is left alone.

#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"

class CCSpriteButtonSkill;
class CCSpriteTargetFinger;
struct BATTLE_SKILL_PARAMETER;

namespace battle_nodes {

// The tag of the battle scene's log lines.
const char* const kLogTag = "battle";

inline void show(engine::CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

inline bool visible(engine::CCNode* node) { return node && node->isVisible(); }

inline void enable(engine::CCNode* node, bool on)
{
    if (auto* control = dynamic_cast<engine::CCControl*>(node)) {
        control->setEnabled(on);
    }
}

// The scene's target finger under the tag, made (above the field, at the tag's order) when
// missing; a new one starts hidden when asked.
CCSpriteTargetFinger* targetFinger(engine::CCNode* scene, int tag, int order, bool startHidden);
// Every finger under the tags first to last hidden.
void hideFingers(engine::CCNode* scene, int first, int last);
// The offset from the base tag of the n-th character (counting from 0) among those of the span
// that are fallen or alive as asked; n itself when there are not that many.
int nthOfKind(const engine::CCNode* scene, int n, int baseTag, int span, bool fallen);
// The skill of a slot's id when a list shows it (an id above 0, not marked unlisted).
bool listedSkill(int skillId, BATTLE_SKILL_PARAMETER* skill);
// A skill list's entry: the small (62 x 48) or the normal (65 x 53) button.
CCSpriteButtonSkill* skillEntry(bool small, int skillId, bool usable, int cost, int useType);

} // namespace battle_nodes
