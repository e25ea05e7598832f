#include "ccb/scene/transmigration/TransmigrationStageBase.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterTransmigrationData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"

using namespace engine;

namespace {

const char* const kFanfare = "me_0004";

} // namespace

TransmigrationStageBase::~TransmigrationStageBase()
{
    releaseBoundMembers(boundMembers());
}

BoundMembers TransmigrationStageBase::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbGroupNode", _ccbGroupNode),
        boundMember("_ccbBaseEffect", _ccbBaseEffect),
        boundMember("_ccbFilter", _ccbFilter),
    };
    addMaterialMembers(table, _ccbMaterial, _ccbMaterialEffect);
    return table;
}

bool TransmigrationStageBase::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return assignBase(pTarget, pMemberVariableName, pNode);
}

void TransmigrationStageBase::addMaterialMembers(BoundMembers& table, CCSprite* (&materials)[5],
                                                 CCSprite* (&effects)[5])
{
    addNumberedMembers(table, "_ccbMaterial%d", materials);
    addNumberedMembers(table, "_ccbMaterial%dEffect", effects);
}

void TransmigrationStageBase::showMaterial(CCSprite* material, CCSprite* effect, int motion)
{
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    char file[64];
    std::snprintf(file, sizeof file, "images/motion/MT_%09d_M.plist", motion);
    frames->addSpriteFramesWithFile(file);
    std::snprintf(file, sizeof file, "MT_%09d_M_36.png", motion);
    CCSpriteFrame* frame = frames->spriteFrameByName(file);
    for (CCSprite* sprite : {material, effect}) {
        if (sprite && frame) {
            sprite->setDisplayFrame(frame);
        }
    }
}

float TransmigrationStageBase::playFanfare()
{
    CriManager::sharedCriManager()->playADXME(kFanfare, false, 0.2f);
    return static_cast<float>(CriManager::sharedCriManager()->getMELength(kFanfare) + 300) / 1000.f;
}

SEL_CallFuncN TransmigrationStageBase::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    struct Callback {
        const char* name;
        SEL_CallFuncN selector;
    };
    static const Callback kCallbacks[] = {
        {"playSound1", callfuncN_selector(TransmigrationStageBase::playSound1)},
        {"playSound2", callfuncN_selector(TransmigrationStageBase::playSound2)},
        {"playSoundFanfare", callfuncN_selector(TransmigrationStageBase::playSoundFanfare)},
        {"openDialog", callfuncN_selector(TransmigrationStageBase::openDialog)},
        {"baseMonsterVisibleOff", callfuncN_selector(TransmigrationStageBase::baseMonsterVisibleOff)},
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

std::vector<int> TransmigrationStageBase::materialHolders(int n)
{
    switch (n) {
    case 1: return {1};
    case 2: return {2, 3};
    case 3: return {1, 2, 3};
    case 4: return {2, 3, 4, 5};
    case 5: return {1, 2, 3, 4, 5};
    default: return {};
    }
}

std::vector<int> TransmigrationStageBase::startStaging(int serialId, CCNode* base, int (*motionOf)(int material))
{
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    setAnimationManager(getUserObject(), this);
    m_record = MasterTransmigrationData();
    KvMasterDataManager::sharedMasterDataManager()->getTransmigrationData(serialId, &m_record);
    std::vector<int> materials;
    for (int id : {m_record.material_01, m_record.material_02, m_record.material_03, m_record.material_04,
                   m_record.material_05}) {
        if (id != 0) {
            materials.push_back(id);
        }
    }
    if (CCBAnimationManager* timelines = getAnimationManager()) {
        char timeline[32];
        std::snprintf(timeline, sizeof timeline, "Transmigration%d", static_cast<int>(materials.size()));
        timelines->runAnimationsForSequenceNamed(timeline);
        if (m_logTag) {
            Log::writef(LogLevel::Info, m_logTag, "staging %s, base %d", timeline, serialId);
        }
    }
    if (base) {
        base->setVisible(false);
    }
    const std::vector<int> holders = materialHolders(static_cast<int>(materials.size()));
    for (size_t i = 0; i < holders.size(); ++i) {
        showMaterial(_ccbMaterial[holders[i] - 1], _ccbMaterialEffect[holders[i] - 1], motionOf(materials[i]));
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.f);
    m_soundState = kSoundIdle;
    return materials;
}

void TransmigrationStageBase::onExit()
{
    unschedule(schedule_selector(TransmigrationStageBase::onJingleEnd));
    CCBSceneLayer::onExit();
}

// ---- Timeline calls ----

void TransmigrationStageBase::playSound1(CCNode*) { playSE("se_00035"); }

void TransmigrationStageBase::playSound2(CCNode*) { playSE("se_00116"); }

void TransmigrationStageBase::playSoundFanfare(CCNode*)
{
    m_jingleSeconds = playFanfare();
    m_soundState = kSoundJingle;
    scheduleOnce(schedule_selector(TransmigrationStageBase::onJingleEnd), m_jingleSeconds);
    if (m_logTag) {
        Log::writef(LogLevel::Info, m_logTag, "jingle %s", kFanfare);
    }
}

void TransmigrationStageBase::onJingleEnd(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_soundState = kSoundIdle;
    if (m_logTag) {
        Log::writef(LogLevel::Info, m_logTag, "jingle stopped");
    }
}

void TransmigrationStageBase::showResultDialog(const std::string (&lines)[3], int textAlignment, int itemAlignment)
{
    if (m_dialog) {
        return;
    }
    m_dialog = DialogObj::dialogWithFrameNode(this, 1);
    m_dialog->setDelegate(this);
    const ccColor3B white = {255, 255, 255};
    m_dialog->addItemString(lines[0], textAlignment, itemAlignment, white, "text1");
    m_dialog->addItemString(lines[1], textAlignment, itemAlignment, white, "text2");
    m_dialog->addItemString(lines[2], textAlignment, itemAlignment, white, "text3");
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_dialog->setPosition(CCPoint(win.width / 2.f, win.height / 2.f - 150.f));
    addChild(m_dialog, INT_MAX);
    m_dialog->open();
    // A touch anywhere must reach the scene.
    m_dialog->m_backLayerVisible = false;
    m_dialogShown = true;
}

void TransmigrationStageBase::logStep(const char* format, int value) const
{
    if (m_logTag) {
        Log::writef(LogLevel::Info, m_logTag, format, value);
    }
}

// ---- Touches and the end ----

bool TransmigrationStageBase::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_soundState != kSoundIdle) {
        return true;
    }
    if (m_dialogShown) {
        if (m_dialog && m_dialog->isOpen()) {
            m_dialog->close();
            setTouchEnabled(false);
        }
    } else if (m_skippable) {
        m_skippable = false;
        if (getAnimationManager()) {
            getAnimationManager()->runAnimationsForSequenceNamed("Transmigration6");
            if (m_logTag) {
                Log::writef(LogLevel::Info, m_logTag, "staging skipped to Transmigration6");
            }
        }
    }
    return true;
}

void TransmigrationStageBase::completeDialogClose(CCObject*)
{
    if (!_ccbFilter) {
        fadeEnd();
        return;
    }
    _ccbFilter->setVisible(true);
    _ccbFilter->setColor(ccc3(0, 0, 0));
    _ccbFilter->runAction(CCSequence::create(
        CCFadeTo::create(0.5f, 255), CCCallFunc::create(this, callfunc_selector(TransmigrationStageBase::fadeEnd)),
        nullptr));
}

void TransmigrationStageBase::fadeEnd()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene, nullptr, nullptr);
}
