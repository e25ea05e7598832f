#include "battle/BattleCharacter.h"

#include <cstdio>

#include "battle/BattleCharacterAnim.h"
#include "battle/BattleCharacterDelegate.h"
#include "battle/CharacterManager.h"
#include "battle/ConditionManager.h"
#include "battle/SkillManager.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterPropertyData.h"
#include "engine/extensions/CCControlButton.h"
#include "sprite/CCSpriteQuestIcon.h"

namespace {

const char* kEffectKey = "effect";
constexpr int kFigureTag = 1;

} // namespace

BattleCharacter* BattleCharacter::create()
{
    auto* character = new BattleCharacter();
    character->init();
    character->autorelease();
    return character;
}

BattleCharacter::~BattleCharacter()
{
    if (m_strategyButton) {
        m_strategyButton->removeTargetWithActionForControlEvents(this, nullptr, engine::CCControlEventTouchUpInside);
        m_strategyButton->release();
    }
}

void BattleCharacter::addStrategyButton(engine::CCControlButton* button, engine::CCObject* target,
                                        engine::SEL_CallFuncO callback)
{
    if (!button) {
        return;
    }
    button->retain();
    if (m_strategyButton) {
        m_strategyButton->removeTargetWithActionForControlEvents(this, nullptr, engine::CCControlEventTouchUpInside);
        m_strategyButton->release();
    }
    m_strategyButton = button;
    m_strategyTarget = target;
    m_strategyCallback = callback;
    button->addTargetWithActionForControlEvents(
        this, static_cast<engine::SEL_CCControlHandler>(&BattleCharacter::strategyPressed),
        engine::CCControlEventTouchUpInside);
    engine::CCNode* iconParent = m_icon ? m_icon->getParent() : nullptr;
    if (!button->getParent() && iconParent) {
        iconParent->addChild(button);
    }
}

void BattleCharacter::setVisibleStrategyButton(bool show)
{
    if (m_strategyButton) {
        m_strategyButton->setVisible(show);
    }
}

void BattleCharacter::strategyPressed(engine::CCObject*, unsigned int)
{
    if (m_strategyTarget && m_strategyCallback) {
        (m_strategyTarget->*m_strategyCallback)(this);
    }
}

void BattleCharacter::makeAnim()
{
    if (m_anim) {
        m_anim->removeFromParent();
    }
    m_anim = BattleCharacterAnim::create();
    m_anim->initialize(m_param.serialid, !m_isFriend);
    m_anim->setVisible(!m_isFriend);  // the own side is shown by its icons and gauges
    addChild(m_anim, 0, kFigureTag);
}

void BattleCharacter::initialize(int id, int level, bool isFriend, bool boss, bool event, int fellowLevel,
                                 float addFellowRatio, float addEscapeRatio, int serial, int index)
{
    m_isFriend = isFriend;
    m_boss = boss;
    m_event = event;
    m_fellowLevel = fellowLevel;
    m_addFellowRatio = addFellowRatio;
    m_addEscapeRatio = addEscapeRatio;
    m_allEnemyIndex = serial;
    m_partyIndex = index;
    if (isFriend) {
        if (!KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(id, &m_param, false)) {
            m_param.init();
            m_param.now_hp = 0;
        }
    } else {
        CharacterManager::sharedCharacterManager()->getEnemyMonsterParam(id, level, boss, &m_param);
    }
    makeAnim();
}

void BattleCharacter::initializePvp(const savemonsterdata& member, bool ownSide, int strategy, int unusedSkill, bool)
{
    m_param = member;
    m_isFriend = ownSide;
    m_personalAI = strategy;
    m_unusedSkill = unusedSkill;
    makeAnim();
}

void BattleCharacter::initialize(int inventoryId, const savemonsterdata& record, bool isFriend)
{
    initialize(inventoryId, record.lv, isFriend, false, false, 0, 0.f, 0.f, 0, 0);
    if (isFriend) {
        m_param = record;
        m_param.inventoryId = inventoryId;
    }
}

void BattleCharacter::initialize()
{
    m_param.init();
    m_param.now_hp = 0;
}

void BattleCharacter::initializeSupportCharacter(int friendId)
{
    m_isFriend = true;
    m_boss = false;
    char key[16];
    std::snprintf(key, sizeof key, "%d", friendId);
    SaveFriendData data;
    if (KvSaveDataManager::sharedSaveDataManager()->getFriendData(key, &data)) {
        m_param = data.leader;
        m_param.isHelper = true;
    } else {
        m_param.init();
        m_param.now_hp = 0;
    }
    makeAnim();
}

void BattleCharacter::showNameWindowPvP(int style, engine::CCNode* layer, int)
{
    m_nameWindowStyle = style;
    m_nameWindowLayer = layer;
}

void BattleCharacter::setTouchDelegate(CharacterTouchDelegate* delegate)
{
    if (m_anim) {
        m_anim->setTouchDelegate(delegate, this);
    }
}

void BattleCharacter::releaseDelegate()
{
    unschedule(kEffectKey);
    if (m_anim) {
        m_anim->setTouchDelegate(nullptr);
        m_anim->stopMotion();
    }
}

void BattleCharacter::setLifeFlame(bool withTactic)
{
    if (isDied()) {
        m_lifeFlame = 2;
    } else if (m_param.now_hp * 10 <= m_param.max_hp * 3) {
        m_lifeFlame = 1;
    } else {
        m_lifeFlame = 0;
    }
    m_flameAI = withTactic && m_personalAI != 5;
}

const CHARACTER_CONDITION* BattleCharacter::findConditionByProcess(int processId) const
{
    for (const CHARACTER_CONDITION& c : m_conditions) {
        if (c.value[2] == processId) {
            return &c;
        }
    }
    return nullptr;
}

const CHARACTER_CONDITION* BattleCharacter::findConditionById(int conditionId) const
{
    for (const CHARACTER_CONDITION& c : m_conditions) {
        if (c.value[0] == conditionId) {
            return &c;
        }
    }
    return nullptr;
}

int BattleCharacter::getUseSkillType(int skillId) const
{
    for (int used : m_usedSkills) {
        if (used == skillId) {
            return 1;
        }
    }
    const BATTLE_SKILL_PARAMETER& skill = SkillManager::sharedSkillManager()->getBattleSkillParam(skillId);
    if (skill.master.special_attack_id > 0 && m_param.now_mp <= 0) {
        return 2;
    }
    if (findConditionByProcess(ConditionManager::kProcessSeal)) {
        return 3;
    }
    return 0;
}

bool BattleCharacter::havingProperty(int propertyId) const
{
    for (int p : m_param.property) {
        if (p == propertyId && p != 0) {
            return true;
        }
    }
    return false;
}

int BattleCharacter::propertyValue(int propertyId) const
{
    if (!havingProperty(propertyId)) {
        return -1;
    }
    MasterPropertyData row;
    KvMasterDataManager::sharedMasterDataManager()->getPropertyData(propertyId, &row);
    return row.property_value_1;
}

void BattleCharacter::playMotion(int motion, BattleCharacterDelegate* delegate)
{
    m_inPose = true;
    if (!m_anim) {
        makeAnim();
    }
    m_anim->execMotion(motion, delegate);
}

void BattleCharacter::doAttack(BattleCharacterDelegate* delegate) { playMotion(1, delegate); }

void BattleCharacter::doSkill(BattleCharacterDelegate* delegate) { playMotion(2, delegate); }

void BattleCharacter::doEscape(BattleCharacterDelegate* delegate) { playMotion(5, delegate); }

void BattleCharacter::doFellow(BattleCharacterDelegate* delegate) { playMotion(6, delegate); }

std::vector<int> BattleCharacter::conditionUpdate(int timing, bool)
{
    return ConditionManager::sharedConditionManager()->conditionUpdate(this, timing);
}

bool BattleCharacter::isUnableAction() const
{
    return isDied() || m_escaped || findConditionByProcess(ConditionManager::kProcessSleep) != nullptr;
}

void BattleCharacter::playEffect(bool hit, BattleCharacterDelegate* delegate)
{
    unschedule(kEffectKey);
    schedule([delegate, hit](float) {
        if (!delegate) {
            return;
        }
        if (hit) {
            delegate->hitEffectEnded();
        } else {
            delegate->missEffectEnded();
        }
    }, kEffectKey, 0.f, 0, kHitEffectTime);
}

void BattleCharacter::damageHPWithNormalAttack(int damage, int, bool, BattleCharacterDelegate* delegate)
{
    addHP(-damage);
    ConditionManager::sharedConditionManager()->damaged(this);
    setLifeFlame(false);
    playEffect(true, delegate);
}

void BattleCharacter::doMissEffect(BattleCharacterDelegate* delegate) { playEffect(false, delegate); }

void BattleCharacter::doHitEffect(BattleCharacterDelegate* delegate) { playEffect(true, delegate); }

void BattleCharacter::rewriteTmpEndlessBattleData(const pvpendlessbattledata::tmpmonsterdata& data)
{
    m_param.now_hp = data.nowHp;
    m_param.now_mp = data.nowMp;
    m_personalAI = data.personalAI;
    m_unusedSkill = data.unusedSkill;
    m_actionSpeed = data.actionCorrectSpeed;
    m_actionSpeedSet = data.actionCorrectSpeedSet;
    m_completeAddConditionForProperty = data.completeAddConditionForProperty;
    m_usedSkills = data.usedSkills;
    m_conditions.clear();
    for (const pvpendlessbattledata::tmpconditiondata& kept : data.conditions) {
        CHARACTER_CONDITION c = {};
        c.value[0] = kept.id;
        c.value[3] = kept.level;
        c.value[1] = kept.type;
        ConditionManager::completeCondition(c);
        c.value[5] = kept.nowTurn;
        c.value[4] = kept.minTurn;
        c.value[7] = kept.value;
        m_conditions.push_back(c);
    }
}

void BattleCharacter::addHP(int amount)
{
    long hp = static_cast<long>(m_param.now_hp) + amount;
    bool standing = m_param.now_hp >= 1;
    m_param.now_hp = static_cast<int>(hp < 0 ? 0 : hp > m_param.max_hp ? m_param.max_hp : hp);
    m_diedNowTurn = m_diedNowTurn || (standing && m_param.now_hp < 1);
}

void BattleCharacter::addMP(int amount)
{
    long mp = static_cast<long>(m_param.now_mp) + amount;
    m_param.now_mp = static_cast<int>(mp < 0 ? 0 : mp > m_param.max_mp ? m_param.max_mp : mp);
}

void BattleCharacter::resetHpMP(int maxHp, int hp, int maxMp, int mp)
{
    m_param.max_hp = maxHp;
    m_param.now_hp = hp;
    m_param.max_mp = maxMp;
    m_param.now_mp = mp;
}

void BattleCharacter::interimMonsterRebirthFull()
{
    m_param.now_hp = m_param.max_hp;
    m_param.now_mp = m_param.max_mp;
}

void BattleCharacter::rebirthFull(BattleCharacterDelegate* delegate)
{
    interimMonsterRebirthFull();
    m_param.result = 0;
    m_conditions.clear();
    m_rebirthNowTurn = true;
    setLifeFlame(false);
    if (delegate) {
        playMotion(0, delegate);
    }
}
