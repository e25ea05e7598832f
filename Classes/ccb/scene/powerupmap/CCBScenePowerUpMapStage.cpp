#include "ccb/scene/powerupmap/CCBScenePowerUpMapStage.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/CharacterManager.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterMonsterData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"

int CCBScenePowerUpMapStage::s_materialMapId[5] = {-1, -1, -1, -1, -1};

namespace {

const char* const kResultScene = "CCBScenePowerUpResultMap.ccbi";
const char* const kLevelUpEffect = "interface/scene/CCBPowerupLvup.ccbi";
constexpr int kAnimationTag = 1;
constexpr int kEffectTag = 1;
constexpr float kFillTime = 1.f;
constexpr float kTickInterval = 0.1f;
constexpr int kLevelWaitTicks = 20;

MapPowerUpResultData resultData()
{
    MapPowerUpResultData data;
    CCBScenePowerUpMap::getCompositeResultData(&data);
    return data;
}

// The card texture of a map's rarity.
const char* cardTexture(int rarity)
{
    if (rarity >= 3 && rarity <= 5) {
        return "images/layout/map_A.png";
    }
    if (rarity >= 6 && rarity <= 8) {
        return "images/layout/map_SS.png";
    }
    return "images/layout/map_D.png";
}

} // namespace

void CCBScenePowerUpMapStage::setMaterialMapId(const int ids[5])
{
    std::copy(ids, ids + 5, s_materialMapId);
}

std::vector<int> CCBScenePowerUpMapStage::cardsFor(int materials)
{
    switch (materials) {
    case 1: return {2};
    case 2: return {2, 7};
    case 3: return {2, 5, 9};
    case 4: return {2, 4, 7, 10};
    default: return {2, 3, 6, 8, 11};
    }
}

CCBScenePowerUpMapStage::~CCBScenePowerUpMapStage()
{
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePowerUpMapStage::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbMonsterNode", _ccbMonsterNode),
        boundMember("_ccbGaugeNode", _ccbGaugeNode),
        boundMember("_ccbLevelNode", _ccbLevelNode),
        boundMember("_ccbExpGauge", _ccbExpGauge),
        boundMember("_ccbGolemSprite", _ccbGolemSprite),
        boundMember("_ccbFadeLayer", _ccbFadeLayer),
        boundMember("_ccbLevel", _ccbLevel),
    };
    addNumberedMembers(table, "_ccbMapSprite%02d", _ccbMapSprite);
    return table;
}

bool CCBScenePowerUpMapStage::onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                                        engine::CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

engine::SEL_CallFuncN CCBScenePowerUpMapStage::onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    struct Callback {
        const char* name;
        engine::SEL_CallFuncN selector;
    };
    static const Callback kCallbacks[] = {
        {"play_se_00126", callfuncN_selector(CCBScenePowerUpMapStage::playSe00126)},
        {"play_se_00119", callfuncN_selector(CCBScenePowerUpMapStage::playSe00119)},
        {"play_se_00102", callfuncN_selector(CCBScenePowerUpMapStage::playSe00102)},
        {"play_motion_wait", callfuncN_selector(CCBScenePowerUpMapStage::playMotionWait)},
        {"play_motion_skill", callfuncN_selector(CCBScenePowerUpMapStage::playMotionSkill)},
        {"play_motion_fellow", callfuncN_selector(CCBScenePowerUpMapStage::playMotionFellow)},
        {"successEffect", callfuncN_selector(CCBScenePowerUpMapStage::successEffect)},
        {"gaugeUpdateStart", callfuncN_selector(CCBScenePowerUpMapStage::gaugeUpdateStart)},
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

int CCBScenePowerUpMapStage::successKind() const
{
    auto* kind = dynamic_cast<engine::CCInteger*>(getSceneParameter());
    return kind ? kind->getValue() : 1;
}

int CCBScenePowerUpMapStage::levelsGained() const
{
    const MapPowerUpResultData result = resultData();
    return result.afterData.lv - result.beforeData.lv;
}

// ---- Entry ----

void CCBScenePowerUpMapStage::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setTouchMode(engine::kCCTouchesOneByOne);
    setTouchEnabled(true);
    const MapPowerUpResultData result = resultData();
    if (engine::CCBAnimationManager* timelines = getAnimationManager()) {
        char name[16];
        std::snprintf(name, sizeof name, "magic%d", result.materialNum);
        timelines->runAnimationsForSequenceNamed(name);
    }
    if (_ccbGolemSprite) {
        _ccbGolemSprite->setOpacity(0);
    }
    MasterMonsterData kind;
    if (KvMasterDataManager::sharedMasterDataManager()->getMonsterData(result.beforeData.serialid, &kind)) {
        m_growType = kind.grow_type;
    }
    const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(result.beforeData.serialid);
    engine::CCNode* monster = file ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) : nullptr;
    if (monster && _ccbMonsterNode) {
        _ccbMonsterNode->addChild(monster, 1, kAnimationTag);
        if (engine::CCBAnimationManager* motions = monsterAnimation()) {
            motions->runAnimationsForSequenceNamed("wait");
        }
    }
    const std::vector<int> cards = cardsFor(result.materialNum);
    size_t next = 0;
    for (int id : s_materialMapId) {
        if (id == -1 || next >= cards.size()) {
            continue;
        }
        MasterExtraQuestData map;
        KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(id, &map);
        engine::CCSprite* card = _ccbMapSprite[cards[next++] - 1];
        if (engine::CCTexture2D* texture =
                card ? engine::CCTextureCache::sharedTextureCache()->addImage(cardTexture(map.rarity)) : nullptr) {
            card->setTexture(texture);
        }
    }
    if (_ccbLevel) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", result.beforeData.lv);
        _ccbLevel->setString(text);
    }
    if (_ccbLevelNode) {
        _ccbLevelNode->setVisible(false);
    }
    if (_ccbExpGauge) {
        const int level = result.beforeData.lv;
        const int need = KvCommon::calcNextLvNeedExp(level, m_growType);
        const int into = result.beforeData.exp - KvCommon::calcNowLvNeedTotalExp(level, m_growType);
        _ccbExpGauge->setScaleX(need > 0 ? static_cast<float>(into) / static_cast<float>(need) : 1.f);
    }
    if (_ccbFadeLayer) {
        _ccbFadeLayer->setZOrder(INT_MAX);
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.0f);
}

engine::CCBAnimationManager* CCBScenePowerUpMapStage::monsterAnimation() const
{
    engine::CCNode* monster = _ccbMonsterNode ? _ccbMonsterNode->getChildByTag(kAnimationTag) : nullptr;
    return monster ? dynamic_cast<engine::CCBAnimationManager*>(monster->getUserObject()) : nullptr;
}

void CCBScenePowerUpMapStage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline.size() == 6 && timeline.compare(0, 5, "magic") == 0 && timeline[5] >= '1' && timeline[5] <= '5') {
        runTimeline("SceneIdle");
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(kResultScene, nullptr, getSceneParameter());
    } else if (m_motion == 1 && timeline == "skill1") {
        m_motion = 2;
        monsterAnimation()->runAnimationsForSequenceNamed("skill2");
    } else if (m_motion == 2 && timeline == "skill2") {
        m_motion = 0;
        engine::CCBAnimationManager* motions = monsterAnimation();
        motions->setDelegate(nullptr);
        motions->runAnimationsForSequenceNamed("wait");
    }
}

// ---- Sounds and motions ----

void CCBScenePowerUpMapStage::playSe00126(engine::CCNode*) { playSE("se_00126"); }
void CCBScenePowerUpMapStage::playSe00119(engine::CCNode*) { playSE("se_00119"); }
void CCBScenePowerUpMapStage::playSe00102(engine::CCNode*) { playSE("se_00102"); }

void CCBScenePowerUpMapStage::playMotionSkill(engine::CCNode*)
{
    if (engine::CCBAnimationManager* motions = monsterAnimation()) {
        m_motion = 1;
        motions->setDelegate(this);
        motions->runAnimationsForSequenceNamed("skill1");
    }
}

void CCBScenePowerUpMapStage::playMotionWait(engine::CCNode*)
{
    if (engine::CCBAnimationManager* motions = monsterAnimation()) {
        m_motion = 0;
        motions->setDelegate(nullptr);
        motions->runAnimationsForSequenceNamed("wait");
    }
}

void CCBScenePowerUpMapStage::playMotionFellow(engine::CCNode*)
{
    if (engine::CCBAnimationManager* motions = monsterAnimation()) {
        motions->runAnimationsForSequenceNamed("fellow2");
    }
}

void CCBScenePowerUpMapStage::addEffect(const char* file)
{
    engine::CCNode* effect = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
    if (!effect) {
        return;
    }
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    effect->setPosition(engine::CCPoint(window.width / 2.f, window.height * 0.7f));
    addChild(effect, 1, kEffectTag);
}

void CCBScenePowerUpMapStage::successEffect(engine::CCNode*)
{
    const int kind = successKind();
    addEffect(kind == 2   ? "interface/scene/CCBPowerUpBSuccess.ccbi"
              : kind == 3 ? "interface/scene/CCBPowerUpSSuccess.ccbi"
                          : "interface/scene/CCBPowerUpSuccess.ccbi");
    CriManager::sharedCriManager()->playADXME("me_0004", true, 0.2f);
    m_phase = 1;
    m_tapEnabled = false;
}

// ---- The gauge ----

void CCBScenePowerUpMapStage::startTick()
{
    stopTick();
    schedule(schedule_selector(CCBScenePowerUpMapStage::gaugeSound), kTickInterval);
}

void CCBScenePowerUpMapStage::stopTick()
{
    unschedule(schedule_selector(CCBScenePowerUpMapStage::gaugeSound));
}

void CCBScenePowerUpMapStage::gaugeSound(float)
{
    playSE("se_00120");
}

void CCBScenePowerUpMapStage::gaugeUpdateStart(engine::CCNode*)
{
    if (!_ccbExpGauge) {
        return;
    }
    const MapPowerUpResultData result = resultData();
    _ccbExpGauge->stopAllActions();
    engine::CCFiniteTimeAction* next = nullptr;
    float target = 1.f;
    if (levelsGained() == m_levelUpCount) {
        const int level = result.afterData.lv;
        const int need = KvCommon::calcNextLvNeedExp(level, m_growType);
        const int into = result.afterData.exp - KvCommon::calcNowLvNeedTotalExp(level, m_growType);
        target = need > 0 ? std::min(static_cast<float>(into) / static_cast<float>(need), 1.f) : 1.f;
        next = engine::CCCallFunc::create(this, callfunc_selector(CCBScenePowerUpMapStage::stopTick));
    } else {
        next = engine::CCCallFunc::create(this, callfunc_selector(CCBScenePowerUpMapStage::levelUpEffect));
    }
    _ccbExpGauge->runAction(engine::CCSequence::create(engine::CCScaleTo::create(kFillTime, target, 1.f), next, nullptr));
    startTick();
    m_tapEnabled = true;
}

void CCBScenePowerUpMapStage::levelUpEffect()
{
    const int gained = levelsGained();
    if (m_levelUpCount < gained) {
        ++m_levelUpCount;
    }
    const MapPowerUpResultData result = resultData();
    const int level = result.beforeData.lv + m_levelUpCount;
    if (_ccbLevel) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", level);
        _ccbLevel->setString(level == KvCommon::getRealMaxLevel(result.beforeData)
                                 ? CCLocalizedString("CCBSCENEPOWERUPMAPSTAGE_556_0", "")
                                 : text);
    }
    if (_ccbLevelNode) {
        _ccbLevelNode->setVisible(true);
    }
    stopTick();
    m_waitTicks = 0;
    schedule(schedule_selector(CCBScenePowerUpMapStage::levelWait), kTickInterval);
    if (gained == m_levelUpCount) {
        addEffect(kLevelUpEffect);
        CriManager::sharedCriManager()->playADXME("me_0003", true, 0.2f);
        m_tapEnabled = false;
    }
}

void CCBScenePowerUpMapStage::levelWait(float)
{
    if (++m_waitTicks < kLevelWaitTicks) {
        return;
    }
    unschedule(schedule_selector(CCBScenePowerUpMapStage::levelWait));
    m_waitTicks = 0;
    const std::string stopText = CCLocalizedString("CCBSCENEPOWERUPMAPSTAGE_603_0", "");
    if (!_ccbLevel || stopText.empty() || _ccbLevel->getString() != stopText) {
        if (_ccbExpGauge) {
            _ccbExpGauge->setScaleX(0.f);
        }
        gaugeUpdateStart();
    }
    if (_ccbLevelNode) {
        _ccbLevelNode->setVisible(false);
    }
    m_tapEnabled = true;
}

// ---- Taps ----

void CCBScenePowerUpMapStage::leave()
{
    runTimeline("SceneOut");
    m_tapEnabled = false;
}

bool CCBScenePowerUpMapStage::ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event)
{
    (void)touch;
    (void)event;
    if (!m_tapEnabled) {
        return false;
    }
    if (m_phase == 0) {
        runTimeline("SceneIdle");
        m_tapEnabled = false;
        m_phase = 1;
    } else if (m_phase == 1) {
        if (levelsGained() == m_levelUpCount) {
            leave();
        } else {
            m_levelUpCount = levelsGained();
            if (_ccbExpGauge) {
                _ccbExpGauge->stopAllActions();
                _ccbExpGauge->setScaleX(1.f);
            }
            levelUpEffect();
            m_phase = 2;
        }
    } else {
        leave();
    }
    return true;
}
