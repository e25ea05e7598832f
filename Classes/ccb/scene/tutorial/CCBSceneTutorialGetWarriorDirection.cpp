#include "ccb/scene/tutorial/CCBSceneTutorialGetWarriorDirection.h"

#include <initializer_list>
#include <string>

#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "data/GachaResultData.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterCoinGachaOddsData.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kRarityObject = "interface/obj/CCBWarriorRarity%02d.ccbi";
const char* const kResultScene = "CCBSceneTutorialGachaRareResult.ccbi";

} // namespace

CCBSceneTutorialGetWarriorDirection::~CCBSceneTutorialGetWarriorDirection()
{
    for (CCObject* member : std::initializer_list<CCObject*>{
             m_ccbCharacterSprite, m_ccbCharacterSpriteEffect, m_ccbCharacterSpriteBlur, _ccbSpriteShadow,
             m_ccbSRParticle, m_ccbRareLight, m_ccbSRWhite, m_ccbSoulNode, m_ccbParticleNode, m_ccbRarityNode,
             m_ccbNextButton, m_ccbSoulNodeBase, _ccbCharacterName}) {
        CC_SAFE_RELEASE(member);
    }
}

bool CCBSceneTutorialGetWarriorDirection::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                    const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbCharacterSprite", CCSprite, m_ccbCharacterSprite);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbCharacterSpriteEffect", CCSprite, m_ccbCharacterSpriteEffect);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbCharacterSpriteBlur", CCSprite, m_ccbCharacterSpriteBlur);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteShadow", CCSprite, _ccbSpriteShadow);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbSRParticle", CCNode, m_ccbSRParticle);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbRareLight", CCNode, m_ccbRareLight);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbSRWhite", CCNode, m_ccbSRWhite);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbSoulNode", CCNode, m_ccbSoulNode);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbParticleNode", CCNode, m_ccbParticleNode);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbRarityNode", CCNode, m_ccbRarityNode);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbNextButton", CCControlButton, m_ccbNextButton);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbSoulNodeBase", CCNode, m_ccbSoulNodeBase);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCharacterName", CCLabelBMFont, _ccbCharacterName);
    return false;
}

SEL_CCControlHandler CCBSceneTutorialGetWarriorDirection::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                       const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneTutorialGetWarriorDirection::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneTutorialGetWarriorDirection::onEnter()
{
    CCBSceneLayer::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbCharacterName && !GachaResultData::mapDataList.empty()) {
        MasterCoinGachaOddsData odds;
        KvMasterDataManager::sharedMasterDataManager()->getCoinGachaOddsData(
            GachaResultData::mapDataList.front().serialid, &odds);
        _ccbCharacterName->setString(odds.card_name.c_str());
    }
    scheduleUpdate();
}

void CCBSceneTutorialGetWarriorDirection::onExit()
{
    unscheduleUpdate();
    CCBSceneLayer::onExit();
}

void CCBSceneTutorialGetWarriorDirection::setRarityObj()
{
    if (m_rarityAdded) {
        return;
    }
    m_rarityAdded = true;
    CCNode* rarity = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
        iconpictures::format(kRarityObject, m_rarity).c_str());
    if (rarity && m_ccbRarityNode) {
        m_ccbRarityNode->addChild(rarity);
    }
}

void CCBSceneTutorialGetWarriorDirection::pressedNext(CCObject*, CCControlEvent)
{
    CCBAnimationManager* timelines = getAnimationManager();
    if (!m_charaStage) {
        m_charaStage = true;
        if (timelines) {
            timelines->runAnimationsForSequenceNamed("SceneCharaStageIdle");
        }
        if (m_ccbSoulNodeBase) {
            m_ccbSoulNodeBase->setVisible(false);
        }
        setRarityObj();
        return;
    }
    if (timelines && timelines->getLastCompletedSequenceName() == "SceneCharaStageIdle") {
        gotoResult();
    }
}

void CCBSceneTutorialGetWarriorDirection::gotoResult() { setSeneOut(kResultScene); }

void CCBSceneTutorialGetWarriorDirection::setSeneOut(const char* file)
{
    if (m_sceneOut || !file) {
        return;
    }
    m_sceneOut = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    runTimeline("SceneOut");
}

void CCBSceneTutorialGetWarriorDirection::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneCharaStage") {
        m_charaStage = true;
        setRarityObj();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CriManager::sharedCriManager()->stopADXAll();
        CCBSceneManager::sharedCCBSceneManager()->openScene(
            m_nextSceneName.c_str(), m_nextTimelineName.empty() ? nullptr : m_nextTimelineName.c_str(), nullptr);
    }
}
