#include "ccb/scene/transmigration/CCBSceneTransmigrationStage.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "battle/CharacterManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/sprites/CCSprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSpriteFrameCache.h"

using namespace engine;

namespace {

const char* const kBaseSelectScene = "CCBSceneTransmigrationBaseSelect.ccbi";
const char* const kFanfare = "me_0004";

KvMasterDataManager* master() { return KvMasterDataManager::sharedMasterDataManager(); }

MasterMonsterData kindOf(int monsterId)
{
    MasterMonsterData kind;
    master()->getMonsterData(monsterId, &kind);
    return kind;
}

std::string line(const char* key, const std::string& name)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), {name});
}

} // namespace

CCBSceneTransmigrationStage::~CCBSceneTransmigrationStage()
{
    CCObject* members[] = {_ccbGroupNode, _ccbBase, _ccbBaseEffect, _ccbFilter};
    for (CCObject* member : members) {
        CC_SAFE_RELEASE(member);
    }
    for (int i = 0; i < 5; ++i) {
        CC_SAFE_RELEASE(_ccbMaterial[i]);
        CC_SAFE_RELEASE(_ccbMaterialEffect[i]);
    }
}

bool CCBSceneTransmigrationStage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbGroupNode", CCNode, _ccbGroupNode);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbBase", CCSprite, _ccbBase);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbBaseEffect", CCSprite, _ccbBaseEffect);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbFilter", CCLayerColor, _ccbFilter);
    for (int i = 0; i < 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "_ccbMaterial%d", i + 1);
        CCB_SCENE_MEMBER_GLUE(this, name, CCSprite, _ccbMaterial[i]);
        std::snprintf(name, sizeof name, "_ccbMaterial%dEffect", i + 1);
        CCB_SCENE_MEMBER_GLUE(this, name, CCSprite, _ccbMaterialEffect[i]);
    }
    return false;
}

SEL_CallFuncN CCBSceneTransmigrationStage::onResolveCCBCCCallFuncSelector(CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    struct Callback {
        const char* name;
        SEL_CallFuncN selector;
    };
    static const Callback kCallbacks[] = {
        {"playSound1", callfuncN_selector(CCBSceneTransmigrationStage::playSound1)},
        {"playSound2", callfuncN_selector(CCBSceneTransmigrationStage::playSound2)},
        {"playSoundFanfare", callfuncN_selector(CCBSceneTransmigrationStage::playSoundFanfare)},
        {"openDialog", callfuncN_selector(CCBSceneTransmigrationStage::openDialog)},
        {"baseMonsterVisibleOff", callfuncN_selector(CCBSceneTransmigrationStage::baseMonsterVisibleOff)},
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

std::vector<int> CCBSceneTransmigrationStage::materialHolders(int n)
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

CCNode* CCBSceneTransmigrationStage::getMonsterAnimation() const
{
    CCNode* host = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    return host ? host->getChildByTag(kAnimationTag) : nullptr;
}

void CCBSceneTransmigrationStage::setAnimation(int kind)
{
    CCNode* host = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    if (!host) {
        return;
    }
    host->removeChildByTag(kAnimationTag, true);
    const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(kind);
    if (CCNode* animation = file ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) : nullptr) {
        host->addChild(animation, 1, kAnimationTag);
    }
}

void CCBSceneTransmigrationStage::onEnter()
{
    CCBSceneLayer::onEnter();
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    setAnimationManager(getUserObject(), this);
    m_record = MasterTransmigrationData();
    master()->getTransmigrationData(s_SerialId, &m_record);
    setAnimation(s_SerialId);
    const int materials[5] = {m_record.material_01, m_record.material_02, m_record.material_03, m_record.material_04,
                              m_record.material_05};
    std::vector<int> present;
    for (int id : materials) {
        if (id != 0) {
            present.push_back(id);
        }
    }
    if (getAnimationManager()) {
        char timeline[32];
        std::snprintf(timeline, sizeof timeline, "Transmigration%d", static_cast<int>(present.size()));
        getAnimationManager()->runAnimationsForSequenceNamed(timeline);
        Log::writef(LogLevel::Info, "rebirth", "staging %s, base %d", timeline, s_SerialId);
    }
    if (_ccbBase) {
        _ccbBase->setVisible(false);
    }
    const std::vector<int> holders = materialHolders(static_cast<int>(present.size()));
    for (size_t i = 0; i < holders.size(); ++i) {
        const int motion = kindOf(present[i]).motion_id;
        char file[64];
        std::snprintf(file, sizeof file, "images/motion/MT_%09d_M.plist", motion);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(file);
        std::snprintf(file, sizeof file, "MT_%09d_M_36.png", motion);
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(file);
        for (CCSprite* sprite : {_ccbMaterial[holders[i] - 1], _ccbMaterialEffect[holders[i] - 1]}) {
            if (sprite && frame) {
                sprite->setDisplayFrame(frame);
            }
        }
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.f);
    m_soundState = kSoundIdle;
}

void CCBSceneTransmigrationStage::onExit()
{
    unschedule(schedule_selector(CCBSceneTransmigrationStage::onJingleEnd));
    CCBSceneLayer::onExit();
}

// ---- Timeline callbacks ----

void CCBSceneTransmigrationStage::playSound1(CCNode*) { playSE("se_00035"); }

void CCBSceneTransmigrationStage::playSound2(CCNode*)
{
    playSE("se_00116");
    m_skippable = false;
}

void CCBSceneTransmigrationStage::playSoundFanfare(CCNode*)
{
    CriManager::sharedCriManager()->playADXME(kFanfare, false, 0.2f);
    m_soundState = kSoundJingle;
    m_jingleSeconds = static_cast<float>(CriManager::sharedCriManager()->getMELength(kFanfare) + 300) / 1000.f;
    scheduleOnce(schedule_selector(CCBSceneTransmigrationStage::onJingleEnd), m_jingleSeconds);
    Log::writef(LogLevel::Info, "rebirth", "jingle %s", kFanfare);
}

void CCBSceneTransmigrationStage::onJingleEnd(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_soundState = kSoundIdle;
    Log::writef(LogLevel::Info, "rebirth", "jingle stopped");
}

void CCBSceneTransmigrationStage::baseMonsterVisibleOff(CCNode*)
{
    setAnimation(m_record.trans_id);
    Log::writef(LogLevel::Info, "rebirth", "staging shows the reborn kind %d", m_record.trans_id);
}

void CCBSceneTransmigrationStage::openDialog(CCNode*)
{
    if (m_resultDialog) {
        return;
    }
    std::string base = kindOf(s_SerialId).name;
    std::string reborn = kindOf(m_record.trans_id).name;
    const bool english = DungeonClearInfo::getCurrentLanguage() == 0;
    if (english) {
        base = KvMacro::getArticleStr(base.c_str(), 0) + base;
        reborn = KvMacro::getArticleStr(reborn.c_str(), 0) + reborn;
    }
    std::string first = line("CCBSCENETRANSMIGRATIONSTAGE_441_0", base);
    if (english) {
        first = KvMacro::capitalizeStr(first.c_str());
    }
    m_resultDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_resultDialog->setDelegate(this);
    const ccColor3B white = {255, 255, 255};
    m_resultDialog->addItemString(first, kCCTextAlignmentCenter, 0, white, "text1");
    m_resultDialog->addItemString(line("CCBSCENETRANSMIGRATIONSTAGE_442_0", reborn), kCCTextAlignmentCenter, 0, white,
                                  "text2");
    m_resultDialog->addItemString(CCLocalizedString("CCBSCENETRANSMIGRATIONSTAGE_443_0", ""), kCCTextAlignmentCenter,
                                  0, white, "text3");
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_resultDialog->setPosition(CCPoint(win.width / 2.f, win.height / 2.f - 150.f));
    addChild(m_resultDialog, INT_MAX);
    m_resultDialog->open();
    // A touch anywhere must reach the scene.
    m_resultDialog->m_backLayerVisible = false;
    m_dialogShown = true;
}

// ---- Touches and the end ----

bool CCBSceneTransmigrationStage::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_soundState != kSoundIdle) {
        return true;
    }
    if (m_dialogShown) {
        if (m_resultDialog && m_resultDialog->isOpen()) {
            m_resultDialog->close();
            setTouchEnabled(false);
        }
    } else if (m_skippable) {
        m_skippable = false;
        if (getAnimationManager()) {
            getAnimationManager()->runAnimationsForSequenceNamed("Transmigration6");
            Log::writef(LogLevel::Info, "rebirth", "staging skipped to Transmigration6");
        }
    }
    return true;
}

void CCBSceneTransmigrationStage::completeDialogOpen(CCObject*) {}

void CCBSceneTransmigrationStage::completeDialogClose(CCObject*)
{
    if (!_ccbFilter) {
        fadeEnd();
        return;
    }
    _ccbFilter->setVisible(true);
    _ccbFilter->setColor(ccc3(0, 0, 0));
    _ccbFilter->runAction(CCSequence::create(CCFadeTo::create(0.5f, 255),
                                             CCCallFunc::create(this, callfunc_selector(CCBSceneTransmigrationStage::fadeEnd)),
                                             nullptr));
}

void CCBSceneTransmigrationStage::fadeEnd()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(kBaseSelectScene, nullptr, nullptr);
}
