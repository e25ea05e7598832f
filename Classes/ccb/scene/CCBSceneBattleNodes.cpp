#include "ccb/scene/CCBSceneBattleNodes.h"

#include "battle/BattleCharacter.h"
#include "battle/SkillManager.h"
#include "sprite/CCSpriteButtonSkill.h"
#include "sprite/CCSpriteTargetFinger.h"

using namespace engine;

namespace battle_nodes {

CCSpriteTargetFinger* targetFinger(CCNode* scene, int tag, int order, bool startHidden)
{
    auto* finger = dynamic_cast<CCSpriteTargetFinger*>(scene->getChildByTag(tag));
    if (!finger) {
        finger = CCSpriteTargetFinger::create();
        if (startHidden) {
            finger->setVisible(false);
        }
        scene->addChild(finger, order, tag);
    }
    return finger;
}

void hideFingers(CCNode* scene, int first, int last)
{
    for (int tag = first; tag <= last; ++tag) {
        if (auto* finger = dynamic_cast<CCSpriteTargetFinger*>(scene->getChildByTag(tag))) {
            finger->hideFinger();
        }
    }
}

int nthOfKind(const CCNode* scene, int n, int baseTag, int span, bool fallen)
{
    int seen = 0;
    for (int offset = 0; offset < span; ++offset) {
        auto* c = dynamic_cast<BattleCharacter*>(scene->getChildByTag(baseTag + offset));
        if (!c || c->isDied() != fallen) {
            continue;
        }
        if (seen++ == n) {
            return offset;
        }
    }
    return n;
}

bool listedSkill(int skillId, BATTLE_SKILL_PARAMETER* skill)
{
    if (skillId <= 0) {
        return false;
    }
    *skill = SkillManager::sharedSkillManager()->getSkillParam(skillId);
    return !skill->notListed;
}

CCSpriteButtonSkill* skillEntry(bool small, int skillId, bool usable, int cost, int useType)
{
    CCSpriteButtonSkill* entry = CCSpriteButtonSkill::create();
    if (small) {
        entry->initializeSmallButton(skillId, usable, cost, useType);
        entry->setContentSize(CCSize(62.f, 48.f));
    } else {
        entry->initializeNormalButton(skillId, usable, cost, useType);
        entry->setContentSize(CCSize(65.f, 53.f));
    }
    return entry;
}

} // namespace battle_nodes
