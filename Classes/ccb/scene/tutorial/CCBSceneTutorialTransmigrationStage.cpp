#include "ccb/scene/tutorial/CCBSceneTutorialTransmigrationStage.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/transmigration/CCBSceneTransmigrationStage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kHomeScene = "CCBSceneTutorialMyPage.ccbi";
const char* const kFanfare = "me_0004";
const char* const kMonsterFile = "interface/monster/CCB_MS_%09d.ccbi";

KvMasterDataManager* master() { return KvMasterDataManager::sharedMasterDataManager(); }

std::string nameOf(int serialId)
{
    MasterMonsterData kind;
    master()->getMonsterData(serialId, &kind);
    return kind.name;
}

std::string line(const char* key, const std::string& name)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), {name});
}

} // namespace

CCBSceneTutorialTransmigrationStage::~CCBSceneTutorialTransmigrationStage()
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

bool CCBSceneTutorialTransmigrationStage::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                    const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbGroupNode", CCNode, _ccbGroupNode);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbBase", CCNode, _ccbBase);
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

SEL_CallFuncN CCBSceneTutorialTransmigrationStage::onResolveCCBCCCallFuncSelector(CCObject* pTarget,
                                                                                  const char* pSelectorName)
{
    struct Callback {
        const char* name;
        SEL_CallFuncN selector;
    };
    static const Callback kCallbacks[] = {
        {"playSound1", callfuncN_selector(CCBSceneTutorialTransmigrationStage::playSound1)},
        {"playSound2", callfuncN_selector(CCBSceneTutorialTransmigrationStage::playSound2)},
        {"playSoundFanfare", callfuncN_selector(CCBSceneTutorialTransmigrationStage::playSoundFanfare)},
        {"openDialog", callfuncN_selector(CCBSceneTutorialTransmigrationStage::openDialog)},
        {"baseMonsterVisibleOff", callfuncN_selector(CCBSceneTutorialTransmigrationStage::baseMonsterVisibleOff)},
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

CCNode* CCBSceneTutorialTransmigrationStage::getMonsterPicture() const
{
    CCNode* holder = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    return holder ? holder->getChildByTag(kPictureTag) : nullptr;
}

void CCBSceneTutorialTransmigrationStage::setPicture(int serialId)
{
    CCNode* holder = _ccbGroupNode ? _ccbGroupNode->getChildByTag(0) : nullptr;
    if (!holder) {
        return;
    }
    holder->removeChildByTag(kPictureTag, true);
    const std::string file = iconpictures::format(kMonsterFile, serialId);
    if (CCNode* picture = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str())) {
        holder->addChild(picture, 1, kPictureTag);
    }
}

void CCBSceneTutorialTransmigrationStage::onEnter()
{
    CCBSceneLayer::onEnter();
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    setAnimationManager(getUserObject(), this);
    setPicture(s_SerialId);
    m_record = MasterTransmigrationData();
    master()->getTransmigrationData(s_SerialId, &m_record);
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
    }
    if (_ccbBase) {
        _ccbBase->setVisible(false);
    }
    // The same material sprites as the rebirth staging.
    const std::vector<int> sprites = CCBSceneTransmigrationStage::materialHolders(static_cast<int>(materials.size()));
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (size_t k = 0; k < sprites.size(); ++k) {
        frames->addSpriteFramesWithFile(iconpictures::format("images/motion/MT_%09d_M.plist", materials[k]).c_str());
        CCSpriteFrame* frame =
            frames->spriteFrameByName(iconpictures::format("MT_%09d_M_36.png", materials[k]).c_str());
        for (CCSprite* sprite : {_ccbMaterial[sprites[k] - 1], _ccbMaterialEffect[sprites[k] - 1]}) {
            if (sprite && frame) {
                sprite->setDisplayFrame(frame);
            }
        }
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0021", true, 1.f);
    m_soundState = kSoundIdle;
}

void CCBSceneTutorialTransmigrationStage::onExit()
{
    unschedule(schedule_selector(CCBSceneTutorialTransmigrationStage::onCheckSound));
    CCBSceneLayer::onExit();
}

// ---- Timeline calls ----

void CCBSceneTutorialTransmigrationStage::playSound1(CCNode*) { playSE("se_00035"); }

void CCBSceneTutorialTransmigrationStage::playSound2(CCNode*) { playSE("se_00116"); }

void CCBSceneTutorialTransmigrationStage::playSoundFanfare(CCNode*)
{
    CriManager::sharedCriManager()->playADXME(kFanfare, false, 0.2f);
    m_soundState = kSoundJingle;
    m_waitTime = static_cast<float>(CriManager::sharedCriManager()->getMELength(kFanfare) + 300) / 1000.f;
    scheduleOnce(schedule_selector(CCBSceneTutorialTransmigrationStage::onCheckSound), m_waitTime);
}

void CCBSceneTutorialTransmigrationStage::onCheckSound(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_soundState = kSoundIdle;
}

void CCBSceneTutorialTransmigrationStage::baseMonsterVisibleOff(CCNode*) { setPicture(m_record.trans_id); }

void CCBSceneTutorialTransmigrationStage::openDialog(CCNode*)
{
    if (m_dialog) {
        return;
    }
    m_dialog = DialogObj::dialogWithFrameNode(this, 1);
    m_dialog->setDelegate(this);
    const ccColor3B white = {255, 255, 255};
    m_dialog->addItemString(line("CCBSCENETUTORIALTRANSMIGRATIONSTAGE_431_0", nameOf(s_SerialId)),
                            kCCTextAlignmentLeft, 1, white, "text1");
    m_dialog->addItemString(line("CCBSCENETUTORIALTRANSMIGRATIONSTAGE_432_0", nameOf(m_record.trans_id)),
                            kCCTextAlignmentLeft, 1, white, "text2");
    m_dialog->addItemString(CCLocalizedString("CCBSCENETUTORIALTRANSMIGRATIONSTAGE_433_0", ""), kCCTextAlignmentLeft,
                            1, white, "text3");
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_dialog->setPosition(CCPoint(win.width / 2.f, win.height / 2.f - 150.f));
    addChild(m_dialog, INT_MAX);
    m_dialog->open();
    // A tap anywhere must reach the scene.
    m_dialog->m_backLayerVisible = false;
    m_dialogOpen = true;
}

// ---- Taps and the end ----

bool CCBSceneTutorialTransmigrationStage::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (m_soundState != kSoundIdle) {
        return true;
    }
    if (m_dialogOpen) {
        if (m_dialog && m_dialog->isOpen()) {
            m_dialog->close();
            setTouchEnabled(false);
        }
    } else if (m_firstTap) {
        m_firstTap = false;
        if (CCBAnimationManager* timelines = getAnimationManager()) {
            timelines->runAnimationsForSequenceNamed("Transmigration6");
        }
    }
    return true;
}

void CCBSceneTutorialTransmigrationStage::completeDialogClose(CCObject*)
{
    if (!_ccbFilter) {
        fadeEnd();
        return;
    }
    _ccbFilter->setVisible(true);
    _ccbFilter->setColor(ccc3(0, 0, 0));
    _ccbFilter->runAction(CCSequence::create(
        CCFadeTo::create(0.5f, 255),
        CCCallFunc::create(this, callfunc_selector(CCBSceneTutorialTransmigrationStage::fadeEnd)), nullptr));
}

void CCBSceneTutorialTransmigrationStage::fadeEnd()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(kHomeScene, nullptr, nullptr);
}
