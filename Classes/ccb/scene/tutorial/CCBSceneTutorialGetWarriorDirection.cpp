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

CCBSceneTutorialGetWarriorDirection::~CCBSceneTutorialGetWarriorDirection() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTutorialGetWarriorDirection::boundMembers()
{
    return {
        boundMember("m_ccbCharacterSprite", m_ccbCharacterSprite),
        boundMember("m_ccbCharacterSpriteEffect", m_ccbCharacterSpriteEffect),
        boundMember("m_ccbCharacterSpriteBlur", m_ccbCharacterSpriteBlur),
        boundMember("_ccbSpriteShadow", _ccbSpriteShadow),
        boundMember("m_ccbSRParticle", m_ccbSRParticle),
        boundMember("m_ccbRareLight", m_ccbRareLight),
        boundMember("m_ccbSRWhite", m_ccbSRWhite),
        boundMember("m_ccbSoulNode", m_ccbSoulNode),
        boundMember("m_ccbParticleNode", m_ccbParticleNode),
        boundMember("m_ccbRarityNode", m_ccbRarityNode),
        boundMember("m_ccbNextButton", m_ccbNextButton),
        boundMember("m_ccbSoulNodeBase", m_ccbSoulNodeBase),
        boundMember("_ccbCharacterName", _ccbCharacterName),
    };
}

bool CCBSceneTutorialGetWarriorDirection::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                    const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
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
