#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillStage.h"

#include <cstdio>

#include "battle/CharacterManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/transmigration/TransmigrationStageBase.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "engine/actions/CCActions.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCTextAlignment.h"
#include "engine/core/CCLayer.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

std::string monsterName(int monsterId)
{
    MasterMonsterData kind;
    master()->getMonsterData(monsterId, &kind);
    return kind.name;
}

std::string formatted(const char* key, const std::string& name)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), {name});
}

} // namespace

CCBSceneTransmigrationSkillStage::~CCBSceneTransmigrationSkillStage()
{
    releaseBoundMembers(boundMembers());
}

std::vector<int> CCBSceneTransmigrationSkillStage::holdersFor(int n)
{
    return TransmigrationStageBase::materialHolders(n);
}

BoundMembers CCBSceneTransmigrationSkillStage::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbGroupNode", _ccbGroupNode),
        boundMember("_ccbBase", _ccbBase),
        boundMember("_ccbBaseEffect", _ccbBaseEffect),
        boundMember("_ccbFilter", _ccbFilter),
    };
    TransmigrationStageBase::addMaterialMembers(table, _ccbMaterials, _ccbMaterialEffects);
    return table;
}

bool CCBSceneTransmigrationSkillStage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CallFuncN CCBSceneTransmigrationSkillStage::onResolveCCBCCCallFuncSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    struct Callback {
        const char* name;
        SEL_CallFuncN selector;
    };
    static const Callback kCallbacks[] = {
        {"playSound1", callfuncN_selector(CCBSceneTransmigrationSkillStage::playSound1)},
        {"playSound2", callfuncN_selector(CCBSceneTransmigrationSkillStage::playSound2)},
        {"playSoundFanfare", callfuncN_selector(CCBSceneTransmigrationSkillStage::playSoundFanfare)},
        {"openDialog", callfuncN_selector(CCBSceneTransmigrationSkillStage::openDialog)},
        {"baseMonsterVisibleOff", callfuncN_selector(CCBSceneTransmigrationSkillStage::baseMonsterVisibleOff)},
    };
    if (pTarget == this && pSelectorName) {
        for (const Callback& callback : kCallbacks) {
            if (std::string(pSelectorName) == callback.name) {
                return callback.selector;
            }
        }
    }
    return CCBSceneLayer::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

CCNode* CCBSceneTransmigrationSkillStage::readAnimation()
{
    const char* file = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(s_SerialId_tran_skill);
    return file ? CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file) : nullptr;
}

void CCBSceneTransmigrationSkillStage::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);

    MasterTransmigrationSkillData record;
    master()->getTransmigrationSkillData(s_SerialId_tran_skill, &record);
    m_shownMaterials = {record.material_01, record.material_02, record.material_03, record.material_04,
                        record.material_05};
    TransmigrationSkillSelectedData used;
    CCBSceneTransmigrationSkill::getMaterialData(&used);
    m_specialEggShown = false;
    for (int i = 0; i < 5; ++i) {
        MasterMonsterData kind;
        if (used.materialSerialIds[i] > 0 && master()->getMonsterData(used.materialSerialIds[i], &kind) &&
            kind.no == kSpecialEggNo) {
            m_shownMaterials[i] = kSpecialEggMonster;
            m_specialEggShown = true;
        }
    }
    CCNode* stand = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    if (stand) {
        if (CCNode* animation = readAnimation()) {
            stand->addChild(animation, 1, kAnimationTag);
        }
    }
    std::vector<int> present;
    for (int id : m_shownMaterials) {
        if (id != 0) {
            present.push_back(id);
        }
    }
    const int n = static_cast<int>(present.size());
    char timeline[32];
    std::snprintf(timeline, sizeof timeline, "Transmigration%d", n);
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(timeline);
        Log::writef(LogLevel::Info, "skillrebirth", "staging %s, base %d", timeline, s_SerialId_tran_skill);
    }
    if (_ccbBase) {
        _ccbBase->setVisible(false);
    }
    const std::vector<int> holders = holdersFor(n);
    for (size_t k = 0; k < holders.size(); ++k) {
        const int holder = holders[k];
        m_holderMonsters[holder - 1] = present[k];
        MasterMonsterData kind;
        master()->getMonsterData(present[k], &kind);
        TransmigrationStageBase::showMaterial(_ccbMaterials[holder - 1], _ccbMaterialEffects[holder - 1],
                                              kind.motion_id);
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.f);
    m_soundState = kIdle;
}

void CCBSceneTransmigrationSkillStage::playSound1(CCNode*) { playSE("se_00035"); }

void CCBSceneTransmigrationSkillStage::playSound2(CCNode*)
{
    playSE("se_00116");
    m_skippable = false;
}

void CCBSceneTransmigrationSkillStage::playSoundFanfare(CCNode*)
{
    m_jingleSeconds = TransmigrationStageBase::playFanfare();
    m_soundState = kJinglePlaying;
    scheduleOnce(schedule_selector(CCBSceneTransmigrationSkillStage::onJingleEnd), m_jingleSeconds);
    Log::writef(LogLevel::Info, "skillrebirth", "jingle me_0004");
}

void CCBSceneTransmigrationSkillStage::onJingleEnd(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_soundState = kIdle;
    Log::writef(LogLevel::Info, "skillrebirth", "jingle stopped");
}

void CCBSceneTransmigrationSkillStage::baseMonsterVisibleOff(CCNode*)
{
    CCNode* stand = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    if (!stand) {
        return;
    }
    stand->removeChildByTag(kAnimationTag, true);
    if (CCNode* animation = readAnimation()) {
        stand->addChild(animation, 1, kAnimationTag);
    }
}

void CCBSceneTransmigrationSkillStage::openDialog(CCNode*)
{
    if (!m_resultDialog) {
        const CCSize window = CCDirector::sharedDirector()->getWinSize();
        m_resultDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_resultDialog->setDelegate(this);
        m_resultDialog->setPosition(CCPoint(window.width / 2.f, window.height / 2.f - 150.f));
        const ccColor3B white = {255, 255, 255};
        const int named = m_specialEggShown ? kSpecialEggMonster : m_shownMaterials[0];
        m_resultDialog->addItemString(
            formatted("CCBSCENETRANSMIGRATIONSKILLSTAGE_468_0", monsterName(s_SerialId_tran_skill)),
            kCCTextAlignmentCenter, kDialogItemAlignCenter, white, "text1");
        m_resultDialog->addItemString(formatted("CCBSCENETRANSMIGRATIONSKILLSTAGE_469_0", monsterName(named)),
                                      kCCTextAlignmentCenter, kDialogItemAlignCenter, white, "text2");
        m_resultDialog->addItemString(CCLocalizedString("CCBSCENETRANSMIGRATIONSKILLSTAGE_470_0", ""),
                                      kCCTextAlignmentCenter, kDialogItemAlignCenter, white, "text3");
        addChild(m_resultDialog);
    }
    m_resultDialog->open();
    m_resultDialog->m_backLayerVisible = false;
    m_dialogShown = true;
}

bool CCBSceneTransmigrationSkillStage::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_soundState != kIdle) {
        return true;
    }
    if (m_dialogShown) {
        m_dialogShown = false;
        if (m_resultDialog) {
            m_resultDialog->close();
        }
        setTouchEnabled(false);
        return true;
    }
    if (m_skippable && getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("Transmigration6");
        Log::writef(LogLevel::Info, "skillrebirth", "staging skipped to Transmigration6");
    }
    m_skippable = false;
    return true;
}

void CCBSceneTransmigrationSkillStage::completeDialogClose(CCObject*)
{
    CCCallFunc* leave = CCCallFunc::create(this, callfunc_selector(CCBSceneTransmigrationSkillStage::fadeEnd));
    if (_ccbFilter) {
        _ccbFilter->setVisible(true);
        _ccbFilter->setColor(ccc3(0, 0, 0));
        _ccbFilter->runAction(CCSequence::create(CCFadeTo::create(0.5f, 255), leave, nullptr));
    } else {
        runAction(CCSequence::create(CCDelayTime::create(0.5f), leave, nullptr));
    }
}

void CCBSceneTransmigrationSkillStage::fadeEnd()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneTransmigrationSkillBaseSelect.ccbi", nullptr, nullptr);
}
