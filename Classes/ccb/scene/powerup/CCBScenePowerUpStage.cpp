#include "ccb/scene/powerup/CCBScenePowerUpStage.h"

#include <cstdio>
#include <cstring>

#include "battle/CharacterManager.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"

int CCBScenePowerUpStage::s_CompositeData[8] = {-1, -1, -1, -1, -1, -1, 0, 0};

namespace {

const char* const kResultScene = "CCBScenePowerUpResult.ccbi";
const char* const kHitEffect = "interface/scene/CCBPowerUpEffectHit.ccbi";
const char* const kLevelUpEffect = "interface/scene/CCBPowerupLvup.ccbi";
const char* const kLevelUpFlash = "interface/scene/CCBPowerupLvupFlash.ccbi";
const char* const kHitSound = "se_00112";
const int kAnimationTag = 1;
const int kSuccessEffectTag = 150;
const float kFillTime = 0.5f;
const float kLevelPause = 0.25f;
const float kTickInterval = 0.1f;

const char* const kMaterialNames[5] = {"_ccbMaterial1", "_ccbMaterial2", "_ccbMaterial3", "_ccbMaterial4",
                                       "_ccbMaterial5"};
const char* const kMatHitNames[5] = {"_ccbMat1HitEffect", "_ccbMat2HitEffect", "_ccbMat3HitEffect",
                                     "_ccbMat4HitEffect", "_ccbMat5HitEffect"};

struct SuccessKind {
    int kind;
    const char* file;
    const char* achievement;  // null for none
};
// Any other kind plays the normal success and queues nothing.
const SuccessKind kSuccessKinds[] = {
    {1, "interface/scene/CCBPowerUpSuccess.ccbi", nullptr},
    {2, "interface/scene/CCBPowerUpBSuccess.ccbi", "no_77"},
    {3, "interface/scene/CCBPowerUpSSuccess.ccbi", "no_78"},
};

PowerUpResultData resultData()
{
    PowerUpResultData data;
    CCBScenePowerUp::getCompositeResultData(&data);
    return data;
}

engine::CCNode* readFile(const char* file)
{
    return CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
}

} // namespace

CCBScenePowerUpStage::~CCBScenePowerUpStage()
{
    for (engine::CCNode* holder : _ccbMaterial) {
        if (engine::CCBAnimationManager* manager = animationOf(holder)) {
            manager->setDelegate(nullptr);
        }
    }
    if (engine::CCBAnimationManager* manager = animationOf(_ccbBase)) {
        manager->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePowerUpStage::boundMembers()
{
    BoundMembers table;
    addBoundMembers(table, kMaterialNames, _ccbMaterial);
    addBoundMembers(table, kMatHitNames, _ccbMatHitEffect);
    for (const BoundMember& member : {
        boundMember("_ccbAdjustNode", _ccbAdjustNode),
        boundMember("_ccbBase", _ccbBase),
        boundMember("_ccbBaseHitEffect", _ccbBaseHitEffect),
        boundMember("_ccbTextKiai", _ccbTextKiai),
        boundMember("_ccbSuccessEffect", _ccbSuccessEffect),
        boundMember("_ccbFilter", _ccbFilter),
        boundMember("_ccbExpGauge", _ccbExpGauge),
        boundMember("_ccbLevel", _ccbLevel),
        boundMember("_ccbLevelNode", _ccbLevelNode),
    }) {
        table.push_back(member);
    }
    return table;
}

bool CCBScenePowerUpStage::onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                                     engine::CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    return setLabel2NodeFromMessageLabel_("_text_Lv", "MESSAGE_LEVEL_COLON", &messages, pTarget,
                                          pMemberVariableName, pNode);
}

engine::SEL_CallFuncN CCBScenePowerUpStage::onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    struct Callback {
        const char* name;
        engine::SEL_CallFuncN selector;
    };
    static const Callback kCallbacks[] = {
        {"successEffect", callfuncN_selector(CCBScenePowerUpStage::successEffect)},
        {"gaugeUpdate", callfuncN_selector(CCBScenePowerUpStage::gaugeUpdate)},
        {"playSoundStart", callfuncN_selector(CCBScenePowerUpStage::playSoundStart)},
        {"playSoundDamage1", callfuncN_selector(CCBScenePowerUpStage::playSoundDamage1)},
        {"playSoundDamage2", callfuncN_selector(CCBScenePowerUpStage::playSoundDamage2)},
        {"playSoundAura", callfuncN_selector(CCBScenePowerUpStage::playSoundAura)},
        {"playSoundBlow", callfuncN_selector(CCBScenePowerUpStage::playSoundBlow)},
        {"attackBase", callfuncN_selector(CCBScenePowerUpStage::attackBase)},
        {"attackMaterial1", callfuncN_selector(CCBScenePowerUpStage::attackMaterial1)},
        {"attackMaterial2", callfuncN_selector(CCBScenePowerUpStage::attackMaterial2)},
        {"attackMaterial3", callfuncN_selector(CCBScenePowerUpStage::attackMaterial3)},
        {"attackMaterial4", callfuncN_selector(CCBScenePowerUpStage::attackMaterial4)},
        {"attackMaterial5", callfuncN_selector(CCBScenePowerUpStage::attackMaterial5)},
    };
    if (pTarget == this) {
        for (const Callback& callback : kCallbacks) {
            if (std::strcmp(pSelectorName, callback.name) == 0) {
                return callback.selector;
            }
        }
    }
    return CCBSceneLayer::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

savemonsterdata CCBScenePowerUpStage::beforeData() const
{
    savemonsterdata before = resultData().beforeData;
    if (m_firstPowerUpState != CCBScenePowerUp::kFirstPowerUpDone) {
        before.serialid = CCBScenePowerUp::kTutorialBaseKind;
        before.lv = 1;
        before.exp = 0;
        before.step = 0;
    }
    return before;
}

// ---- Entry and the monsters ----

void CCBScenePowerUpStage::onEnter()
{
    CCBSceneLayer::onEnter();
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    m_firstPowerUpState = player.first_powerup;
    MasterMonsterData kind;
    if (KvMasterDataManager::sharedMasterDataManager()->getMonsterData(s_CompositeData[0], &kind)) {
        m_growType = kind.grow_type;
    }
    setAnimationManager(getUserObject(), this);
    setTouchMode(engine::kCCTouchesOneByOne);
    setTouchEnabled(true);

    if (_ccbAdjustNode) {
        for (int tag = 0; tag <= 5; ++tag) {
            engine::CCNode* child = _ccbAdjustNode->getChildByTag(tag);
            if (engine::CCNode* inner = child ? child->getChildByTag(0) : nullptr) {
                inner->setVisible(false);
            }
        }
    }
    if (_ccbLevelNode) {
        _ccbLevelNode->setVisible(false);
    }
    if (engine::CCNode* base = readAnimation(s_CompositeData[0])) {
        if (_ccbBase) {
            _ccbBase->addChild(base, 1, kAnimationTag);
        }
        if (engine::CCBAnimationManager* manager = animationOf(_ccbBase)) {
            manager->runAnimationsForSequenceNamed("initiation_wait");
        }
    }
    int placed = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (s_CompositeData[slot] == -1) {
            continue;
        }
        engine::CCNode* material = readAnimation(s_CompositeData[slot]);
        engine::CCNode* holder = _ccbMaterial[placed++];
        if (!material || !holder) {
            continue;
        }
        material->setScaleX(-1.f);
        holder->addChild(material, 1, kAnimationTag);
        if (engine::CCBAnimationManager* manager = animationOf(holder)) {
            manager->runAnimationsForSequenceNamed("initiation_wait");
        }
    }
    if (engine::CCBAnimationManager* timelines = getAnimationManager()) {
        char name[32];
        std::snprintf(name, sizeof name, "SceneMaterial%d", placed);
        timelines->runAnimationsForSequenceNamed(name);
        engine::Log::writef(engine::LogLevel::Info, "powerup", "staging %s, success %d", name, s_CompositeData[6]);
    }
    m_restExp = resultData().getExp;
    m_levelUpCount = 0;
    onGaugeInit();
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.0f);
    m_soundState = 2;
}

void CCBScenePowerUpStage::onExit()
{
    CCBSceneLayer::onExit();
}

engine::CCNode* CCBScenePowerUpStage::readAnimation(int kind)
{
    const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(kind);
    return file ? readFile(file) : nullptr;
}

engine::CCBAnimationManager* CCBScenePowerUpStage::animationOf(engine::CCNode* holder) const
{
    engine::CCNode* animation = holder ? holder->getChildByTag(kAnimationTag) : nullptr;
    return animation ? dynamic_cast<engine::CCBAnimationManager*>(animation->getUserObject()) : nullptr;
}

// ---- Attacks ----

void CCBScenePowerUpStage::attackMaterial(int holder)
{
    if (engine::CCBAnimationManager* manager = animationOf(_ccbMaterial[holder])) {
        manager->runAnimationsForSequenceNamed("initiation_attack1");
        manager->setDelegate(this);
    }
    m_attacker = holder;
}

void CCBScenePowerUpStage::attackBase(engine::CCNode*)
{
    if (engine::CCBAnimationManager* manager = animationOf(_ccbBase)) {
        manager->runAnimationsForSequenceNamed("initiation_attack1");
        manager->setDelegate(this);
    }
    m_attacker = 5;
}

void CCBScenePowerUpStage::addHitEffect(engine::CCNode* position)
{
    engine::CCNode* effect = readFile(kHitEffect);
    if (!effect || !position || !_ccbAdjustNode) {
        return;
    }
    effect->setPosition(position->getPosition());
    _ccbAdjustNode->addChild(effect);
}

void CCBScenePowerUpStage::completedAnimationSequenceNamed(const char* name)
{
    if (m_firstPowerUpState != CCBScenePowerUp::kFirstPowerUpDone) {
        CCBSceneLayer::completedAnimationSequenceNamed(name);
    }
    if (m_attacker >= 0 && m_attacker <= 4) {
        addHitEffect(_ccbBaseHitEffect);
        playSE(kHitSound);
        if (engine::CCBAnimationManager* manager = animationOf(_ccbMaterial[m_attacker])) {
            manager->runAnimationsForSequenceNamed("initiation_attack2");
        }
        m_attacker = -1;
    } else if (m_attacker == 5) {
        const int hits = resultData().materialNum;
        for (int i = 0; i < hits && i < 5; ++i) {
            addHitEffect(_ccbMatHitEffect[i]);
        }
        m_attacker = -1;
        playSE(kHitSound);
    }
}

// ---- Sounds ----

void CCBScenePowerUpStage::playSoundStart(engine::CCNode*) { playSE("se_00107"); }
void CCBScenePowerUpStage::playSoundDamage1(engine::CCNode*) { playSE("se_00108"); }
void CCBScenePowerUpStage::playSoundDamage2(engine::CCNode*) { playSE("se_00109"); }
void CCBScenePowerUpStage::playSoundAura(engine::CCNode*) { playSE("se_00110"); }
void CCBScenePowerUpStage::playSoundBlow(engine::CCNode*) { playSE("se_00111"); }
void CCBScenePowerUpStage::playSoundAttackReady(engine::CCNode*) { playSE(kHitSound); }

void CCBScenePowerUpStage::waitForJingle(const char* cue)
{
    m_soundState = -1;
    engine::Log::writef(engine::LogLevel::Info, "powerup", "jingle %s", cue);
    m_soundWait = static_cast<float>(CriManager::sharedCriManager()->getMELength(cue) + 200 + 100) / 1000.f;
    scheduleOnce(schedule_selector(CCBScenePowerUpStage::onCheckSound), m_soundWait);
    CriManager::sharedCriManager()->playADXME(cue, true, 0.2f);
}

void CCBScenePowerUpStage::onCheckSound(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_soundState = 2;
    gaugeUpdate();
}

// ---- Success effect ----

void CCBScenePowerUpStage::successEffect(engine::CCNode*)
{
    m_skipEnabled = false;
    const SuccessKind* success = &kSuccessKinds[0];
    for (const SuccessKind& kind : kSuccessKinds) {
        if (kind.kind == s_CompositeData[6]) {
            success = &kind;
        }
    }
    if (success->achievement && success->kind == s_CompositeData[6]) {
        Achievement::getAchievementData.push_back(success->achievement);
    }
    if (engine::CCNode* effect = readFile(success->file)) {
        if (_ccbSuccessEffect) {
            effect->setPosition(_ccbSuccessEffect->getPosition());
        }
        addChild(effect, 0, kSuccessEffectTag);
    }
    waitForJingle("me_0004");
}

// ---- The gauge ----

int CCBScenePowerUpStage::levelCap() const { return KvCommon::getRealMaxLevel(beforeData()); }
int CCBScenePowerUpStage::nextNeed(int level) const { return KvCommon::calcNextLvNeedExp(level, m_growType); }
int CCBScenePowerUpStage::nowTotal(int level) const { return KvCommon::calcNowLvNeedTotalExp(level, m_growType); }

void CCBScenePowerUpStage::onGaugeInit()
{
    const savemonsterdata before = beforeData();
    if (_ccbExpGauge && before.lv < levelCap()) {
        _ccbExpGauge->setScaleX(static_cast<float>(before.exp - nowTotal(before.lv)) / nextNeed(before.lv));
    }
}

void CCBScenePowerUpStage::startTick()
{
    stopTick();
    schedule(schedule_selector(CCBScenePowerUpStage::gaugeSound), kTickInterval);
    m_ticking = true;
}

void CCBScenePowerUpStage::stopTick()
{
    unschedule(schedule_selector(CCBScenePowerUpStage::gaugeSound));
    m_ticking = false;
}

void CCBScenePowerUpStage::gaugeSound(float)
{
    if (m_soundState != -1 && !CriManager::sharedCriManager()->playingME()) {
        playSE("se_00120");
    }
}

void CCBScenePowerUpStage::gaugeUpdate(engine::CCNode*)
{
    if (m_soundState == 2) {
        gaugeStep();
    }
}

void CCBScenePowerUpStage::gaugeStep()
{
    m_gaugeMoving = false;
    const savemonsterdata before = beforeData();
    const int level = before.lv + m_levelUpCount;
    if (level >= levelCap() || !_ccbExpGauge) {
        stopTick();
        m_gaugeEnd = true;
        return;
    }
    const int span = nextNeed(level);
    const int need = m_levelUpCount == 0 ? nextNeed(before.lv) - (before.exp - nowTotal(before.lv)) : nextNeed(level);
    const int old = m_restExp;
    m_restExp = old - need;
    const int next = nextNeed(level + 1);
    if (m_levelUpCount > 0) {
        _ccbExpGauge->setScaleX(0.f);
    }
    const float x = _ccbExpGauge->getScaleX();
    _ccbExpGauge->stopAllActions();
    using namespace engine;
    if (m_restExp < 0) {
        _ccbExpGauge->runAction(CCSequence::create(
            CCScaleTo::create(kFillTime, static_cast<float>(old) / span + x, 1.f),
            CCCallFunc::create(this, callfunc_selector(CCBScenePowerUpStage::stopTick)), nullptr));
        m_gaugeEnd = true;
    } else if (m_restExp < next) {
        ++m_levelUpCount;
        m_pendingLevel = before.lv + m_levelUpCount;
        _ccbExpGauge->runAction(CCSequence::create(
            CCScaleTo::create(kFillTime, 1.f, 1.f),
            CCCallFunc::create(this, callfunc_selector(CCBScenePowerUpStage::showPendingLevel)),
            CCCallFunc::create(this, callfunc_selector(CCBScenePowerUpStage::levelUpEffect)), nullptr));
    } else {
        ++m_levelUpCount;
        m_pendingLevel = before.lv + m_levelUpCount;
        _ccbExpGauge->runAction(CCSequence::create(
            CCScaleTo::create(kFillTime, 1.f, 1.f),
            CCCallFunc::create(this, callfunc_selector(CCBScenePowerUpStage::showPendingLevel)),
            CCDelayTime::create(kLevelPause),
            CCCallFunc::create(this, callfunc_selector(CCBScenePowerUpStage::gaugeStep)), nullptr));
    }
    startTick();
    m_gaugeMoving = true;
}

void CCBScenePowerUpStage::showPendingLevel()
{
    showLevel(m_pendingLevel);
}

void CCBScenePowerUpStage::showLevel(int level)
{
    if (level < levelCap()) {
        if (_ccbLevel) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", level);
            _ccbLevel->setString(text);
        }
    } else {
        if (_ccbLevel) {
            MessageManager messages;
            engine::CCString* max = messages.getMessageLabelValue("MESSAGE_LEVEL_MAX");
            _ccbLevel->setString(max ? max->getCString() : "");
            _ccbLevel->setColor(engine::ccc3(255, 255, 0));
        }
        levelUpEffect();
    }
    if (_ccbLevelNode) {
        _ccbLevelNode->setVisible(true);
        _ccbLevelNode->runAction(engine::CCFadeIn::create(0.5f));
    }
    stopTick();
}

void CCBScenePowerUpStage::levelUpEffect()
{
    if (m_levelUpShown) {
        return;
    }
    waitForJingle("me_0003");
    if (engine::CCNode* effect = readFile(kLevelUpEffect)) {
        if (_ccbSuccessEffect) {
            effect->setPosition(_ccbSuccessEffect->getPosition());
        }
        addChild(effect);
    }
    if (engine::CCNode* flash = readFile(kLevelUpFlash)) {
        flash->setPositionY(10.f);
        if (_ccbBase) {
            _ccbBase->addChild(flash, 10);
        }
    }
    m_levelUpShown = true;
}

void CCBScenePowerUpStage::gaugeSkip()
{
    if (engine::CCNode* success = getChildByTag(kSuccessEffectTag)) {
        success->setVisible(false);
    }
    if (_ccbExpGauge) {
        _ccbExpGauge->stopAllActions();
    }
    stopTick();
    if (m_restExp < 0 || !_ccbExpGauge) {
        return;
    }
    const int start = beforeData().lv;
    while (m_restExp >= nextNeed(start + m_levelUpCount)) {
        m_restExp -= nextNeed(start + m_levelUpCount);
        ++m_levelUpCount;
    }
    _ccbExpGauge->setScaleX(1.f);
    showLevel(start + m_levelUpCount);
    levelUpEffect();
}

// ---- Taps and leaving ----

bool CCBScenePowerUpStage::ccTouchBegan(engine::CCTouch*, engine::CCEvent*)
{
    if (m_gaugeEnd) {
        if (_ccbFilter) {
            using namespace engine;
            _ccbFilter->setVisible(true);
            _ccbFilter->setColor(ccc3(0, 0, 0));
            _ccbFilter->runAction(CCSequence::create(
                CCFadeTo::create(0.5f, 255), CCCallFunc::create(this, callfunc_selector(CCBScenePowerUpStage::fadeEnd)),
                nullptr));
        } else {
            fadeEnd();
        }
        return true;
    }
    if (m_skipEnabled) {
        runTimeline("SceneResultIdle");
    }
    m_skipEnabled = false;
    if (m_gaugeMoving && !m_levelUpShown) {
        m_gaugeMoving = false;
        gaugeSkip();
    }
    return true;
}

void CCBScenePowerUpStage::fadeEnd()
{
    engine::Log::writef(engine::LogLevel::Info, "powerup", "staging done, level %d", beforeData().lv + m_levelUpCount);
    CCBSceneManager::sharedCCBSceneManager()->openScene(kResultScene, nullptr, nullptr);
}
