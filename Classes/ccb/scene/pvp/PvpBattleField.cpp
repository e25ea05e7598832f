#include "ccb/scene/pvp/PvpBattleField.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/BattleManager.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectLose.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/KvMasterDataManager.h"
#include "engine/engine.h"

#include <cstdio>
#include "data/MasterMonsterData.h"
#include "sprite/CCSpriteGage.h"

using namespace engine;

namespace pvpbattlefield {
namespace {

const int kRivalTagBase = 2000;
const int kSlots = 5;
const float kSlotPitch = 60.f;

BattleCharacter* rival(CCNode* scene, int i)
{
    return dynamic_cast<BattleCharacter*>(scene->getChildByTag(kRivalTagBase + i));
}

template <class Place>
CCNode* addRoot(CCNode* scene, int tag, int slotTagOffset, Place place)
{
    CCNode* root = CCNode::create();
    scene->addChild(root, tag, tag);
    for (int i = 0; i < kSlots; ++i) {
        CCNode* slot = CCNode::create();
        if (BattleCharacter* r = rival(scene, i)) {
            slot->setPosition(place(r));
        }
        root->addChild(slot, 0, kRivalTagBase + i + slotTagOffset);
    }
    return root;
}

bool finished(CCNode* node)
{
    auto* effect = dynamic_cast<PvpEffectPart*>(node);
    return effect && effect->m_isFinished;
}

} // namespace

CCNode* addNameWindowRoot(CCNode* scene)
{
    CCNode* root = addRoot(scene, 6999, 5000, [](BattleCharacter* r) { return r->getPosition(); });
    BattleManager::sharedBattleManager()->setNameWindowRootNode(root);
    return root;
}

CCNode* addPopupRoot(CCNode* scene)
{
    CCNode* root = addRoot(scene, 5999, 4000, [](BattleCharacter* r) {
        CCPoint at = r->getPosition();
        if (BattleCharacterAnim* anim = r->getAnim()) {
            const CCPoint point = anim->getEffectPosition();
            at = CCPoint(at.x + point.x, at.y + point.y);
        }
        return at;
    });
    BattleManager::sharedBattleManager()->setPopupRootNode(root);
    return root;
}

void addLevelLabel(CCNode* status, const savemonsterdata& member, int slot)
{
    if (!status) {
        return;
    }
    MasterMonsterData kind;
    const bool top = KvMasterDataManager::sharedMasterDataManager()->getMonsterData(member.serialid, &kind) &&
                     member.lv == kind.max_level;
    char text[32];
    std::snprintf(text, sizeof text, top || member.lv >= 10 ? "Lv:%2d" : "Lv:%3d", member.lv);
    CCLabelBMFont* label = CCLabelBMFont::create(text, CCLocalizedString("LANGUAGEFONT_S", ""));
    if (top) {
        label->setColor(ccc3(255, 255, 0));
    }
    label->setPosition(CCPoint(kSlotPitch * static_cast<float>(slot) + 30.f, 9.f));
    status->addChild(label);
}

void addMemberGauges(CCNode* status, BattleCharacter* member, int slot)
{
    const savemonsterdata record = member->getParam();
    const float x = kSlotPitch * static_cast<float>(slot) + 34.f;
    const float height = status->getContentSize().height;
    CCSpriteGage* hp = CCSpriteGage::create();
    hp->initHP(record.max_hp, false, false);
    hp->fixHP(record.now_hp);
    hp->setPosition(CCPoint(x, height - 14.f));
    status->addChild(hp);
    member->setHpGage(hp);
    CCSpriteGage* mp = CCSpriteGage::create();
    mp->initMP(record.max_mp);
    mp->fixMP(record.now_mp);
    mp->setPosition(CCPoint(x, height * 0.5f - 4.f));
    status->addChild(mp);
    member->setMpGage(mp);
}

void addRivalGauges(CCNode* scene, int z)
{
    for (int i = 0; i < kSlots; ++i) {
        if (BattleCharacter* r = rival(scene, i)) {
            CCSpriteGage* hp = CCSpriteGage::create();
            hp->initHP(r->getParam().max_hp, false, true);
            hp->setPosition(CCPoint(r->getPositionX(), r->getPositionY() - 20.f));
            scene->addChild(hp, z);
            r->setHpGage(hp);
        }
    }
}

bool effectsFinished(CCNode* lose, CCNode* win, CCNode* kami)
{
    return finished(lose) || (finished(win) && finished(kami));
}

float jingleWait(const char* cue)
{
    return static_cast<float>(CriManager::sharedCriManager()->getMELength(cue) + 200 + 100) / 1000.f;
}

} // namespace pvpbattlefield
