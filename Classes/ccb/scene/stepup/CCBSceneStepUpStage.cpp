#include "ccb/scene/stepup/CCBSceneStepUpStage.h"

#include <cstring>
#include <string>

#include "battle/CharacterManager.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "engine/base/CCLog.h"

using namespace engine;

namespace {

const char* const kResultScene = "CCBSceneStepUpResult.ccbi";
const char* const kFanfare = "me_0004";

} // namespace

CCBSceneStepUpStage::~CCBSceneStepUpStage()
{
    if (CCBAnimationManager* manager = animationOf(_ccbBaseNode)) {
        manager->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneStepUpStage::boundMembers()
{
    return {
        boundMember("_ccbBaseNode", _ccbBaseNode),
        boundMember("_ccbMaterialNode", _ccbMaterialNode),
    };
}

bool CCBSceneStepUpStage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                    CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CallFuncN CCBSceneStepUpStage::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    struct Callback {
        const char* name;
        SEL_CallFuncN selector;
    };
    static const Callback kCallbacks[] = {
        {"attackBase", callfuncN_selector(CCBSceneStepUpStage::attackBase)},
        {"attackMaterial", callfuncN_selector(CCBSceneStepUpStage::attackMaterial)},
        {"waitMotion", callfuncN_selector(CCBSceneStepUpStage::waitMotion)},
        {"skillMotion", callfuncN_selector(CCBSceneStepUpStage::skillMotion)},
        {"playSoundAura", callfuncN_selector(CCBSceneStepUpStage::playSoundAura)},
        {"playSoundDamage", callfuncN_selector(CCBSceneStepUpStage::playSoundDamage)},
        {"playSoundAttackHit2", callfuncN_selector(CCBSceneStepUpStage::playSoundAttackHit2)},
        {"playSoundCharge", callfuncN_selector(CCBSceneStepUpStage::playSoundCharge)},
        {"playSoundLight", callfuncN_selector(CCBSceneStepUpStage::playSoundLight)},
        {"playSoundFanfare", callfuncN_selector(CCBSceneStepUpStage::playSoundFanfare)},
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

void CCBSceneStepUpStage::onEnter()
{
    CCBSceneLayer::onEnter();
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    setAnimationManager(getUserObject(), this);
    runTimeline("main");
    Log::writef(LogLevel::Info, "stepup", "staging main, base %d, material %d", s_CompositeData.baseKindId,
                s_CompositeData.materialKindId);
    placeMonster(_ccbBaseNode, s_CompositeData.baseKindId, false);
    placeMonster(_ccbMaterialNode, s_CompositeData.materialKindId, true);
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.0f);
    m_soundState = 2;
}

void CCBSceneStepUpStage::onExit()
{
    unschedule(schedule_selector(CCBSceneStepUpStage::onCheckSound));
    if (CCBAnimationManager* manager = animationOf(_ccbBaseNode)) {
        manager->setDelegate(nullptr);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneStepUpStage::placeMonster(CCNode* holder, int kind, bool mirrored)
{
    if (!holder) {
        return;
    }
    if (CCNode* placeholder = holder->getChildByTag(0)) {
        placeholder->setVisible(false);
    }
    const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(kind);
    CCNode* animation = file ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) : nullptr;
    if (!animation) {
        return;
    }
    if (mirrored) {
        animation->setScaleX(-1.f);
    }
    holder->addChild(animation, 1, kAnimationTag);
    if (CCBAnimationManager* manager = animationOf(holder)) {
        manager->runAnimationsForSequenceNamed("initiation_wait");
    }
}

CCBAnimationManager* CCBSceneStepUpStage::animationOf(CCNode* holder) const
{
    CCNode* animation = holder ? holder->getChildByTag(kAnimationTag) : nullptr;
    return animation ? dynamic_cast<CCBAnimationManager*>(animation->getUserObject()) : nullptr;
}

void CCBSceneStepUpStage::runBaseMotion(const char* motion, bool followed)
{
    CCBAnimationManager* manager = animationOf(_ccbBaseNode);
    if (!manager) {
        return;
    }
    manager->setDelegate(nullptr);
    m_followMotion = followed;
    if (followed) {
        manager->setDelegate(this);
    }
    manager->runAnimationsForSequenceNamed(motion);
}

// ---- Timeline callbacks ----

void CCBSceneStepUpStage::attackBase(CCNode*)
{
    if (CCBAnimationManager* manager = animationOf(_ccbBaseNode)) {
        manager->runAnimationsForSequenceNamed("initiation_attack1");
    }
}

void CCBSceneStepUpStage::attackMaterial(CCNode*)
{
    if (CCBAnimationManager* manager = animationOf(_ccbMaterialNode)) {
        manager->runAnimationsForSequenceNamed("initiation_attack1");
    }
}

void CCBSceneStepUpStage::skillMotion(CCNode*) { runBaseMotion("skill1", true); }

void CCBSceneStepUpStage::waitMotion(CCNode*) { runBaseMotion("wait", false); }

void CCBSceneStepUpStage::playSoundAura(CCNode*) { playSE("se_00110"); }
void CCBSceneStepUpStage::playSoundDamage(CCNode*) { playSE("se_00112"); }
void CCBSceneStepUpStage::playSoundAttackHit2(CCNode*) { playSE("se_00004"); }
void CCBSceneStepUpStage::playSoundCharge(CCNode*) { playSE("se_00057"); }
void CCBSceneStepUpStage::playSoundLight(CCNode*) { playSE("se_00119"); }

void CCBSceneStepUpStage::playSoundFanfare(CCNode*)
{
    m_soundState = -1;
    Log::writef(LogLevel::Info, "stepup", "jingle %s", kFanfare);
    m_soundWait = static_cast<float>(CriManager::sharedCriManager()->getMELength(kFanfare) + 200 + 100) / 1000.f;
    scheduleOnce(schedule_selector(CCBSceneStepUpStage::onCheckSound), m_soundWait);
    CriManager::sharedCriManager()->playADXME(kFanfare, true, 0.2f);
    m_skipEnabled = false;
}

void CCBSceneStepUpStage::onCheckSound(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    Log::writef(LogLevel::Info, "stepup", "jingle stopped");
    m_soundState = 2;
    m_leaveEnabled = true;
}

void CCBSceneStepUpStage::completedAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (m_followMotion && timeline == "skill1") {
        runBaseMotion("skill2", true);
    } else if (m_followMotion && timeline == "skill2") {
        runBaseMotion("wait", false);
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(kResultScene, nullptr, nullptr);
    }
}

bool CCBSceneStepUpStage::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_skipEnabled) {
        runBaseMotion("wait", false);
        runTimeline("SceneIdle");
        Log::writef(LogLevel::Info, "stepup", "staging skipped to SceneIdle");
        m_skipEnabled = false;
    } else if (m_leaveEnabled) {
        runTimeline("SceneOut");
        m_leaveEnabled = false;
    }
    return true;
}
