#include "ccb/scene/CCBSceneGetWarriorDirection.h"

#include <algorithm>

#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "data/GachaResultData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCoinGachaOddsData.h"
#include "data/SaveOptionData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/particles/CCParticleSystemQuad.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {

const char* const kRarityObject = "interface/obj/CCBWarriorRarity%02d.ccbi";
constexpr float kTopRarityJingleWait = 3.f;

struct RarityStaging {
    const char* particles;
    const char* jingle;
};

RarityStaging stagingOf(int rarity)
{
    if (rarity <= 2) {
        return {rarity == 2 ? "effect/RarityPT01.plist" : "effect/RarityPT00.plist", "me_0004"};
    }
    return {rarity == 3 ? "effect/RarityPT02.plist" : "effect/RarityPT03.plist", "me_0005"};
}

int musicVolume() { return KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().bgmVolume; }

} // namespace

bool CCBSceneGetWarriorDirection::greetVoiceFlag = false;

CCDictionary* CCBSceneGetWarriorDirection::createParameterFromInventoryId(int inventoryId, const char* backScene,
                                                                          const char* timeline, bool statusPush)
{
    CCDictionary* parameter = CCDictionary::create();
    parameter->setObject(CCString::create(timeline ? timeline : ""), "timeline");
    parameter->setObject(CCString::create(backScene ? backScene : ""), "backScene");
    parameter->setObject(CCInteger::create(inventoryId), "inventoryId");
    parameter->setObject(CCBool::create(statusPush), "sceneStatusPush");
    return parameter;
}

CCBSceneGetWarriorDirection::~CCBSceneGetWarriorDirection()
{
    CC_SAFE_RELEASE(m_nextParameter);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneGetWarriorDirection::boundMembers()
{
    return {
        boundMember("m_ccbCharacterSprite", m_ccbCharacterSprite),
        boundMember("m_ccbCharacterSpriteEffect", m_ccbCharacterSpriteEffect),
        boundMember("m_ccbCharacterSpriteBlur", m_ccbCharacterSpriteBlur),
        boundMember("_ccbSpriteShadow", _ccbSpriteShadow),
        boundMember("m_ccbSoulNode", m_ccbSoulNode),
        boundMember("m_ccbSoulNodeBase", m_ccbSoulNodeBase),
        boundMember("m_ccbParticleNode", m_ccbParticleNode),
        boundMember("m_ccbRarityNode", m_ccbRarityNode),
        boundMember("m_ccbSRParticle", m_ccbSRParticle),
        boundMember("m_ccbRareLight", m_ccbRareLight),
        boundMember("m_ccbSRWhite", m_ccbSRWhite),
        boundMember("m_ccbNextButton", m_ccbNextButton),
        boundMember("_ccbCharacterName", _ccbCharacterName),
    };
}

bool CCBSceneGetWarriorDirection::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneGetWarriorDirection::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneGetWarriorDirection::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneGetWarriorDirection::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbCharacterName && !GachaResultData::mapDataList.empty()) {
        MasterCoinGachaOddsData odds;
        KvMasterDataManager::sharedMasterDataManager()->getCoinGachaOddsData(
            GachaResultData::mapDataList.front().serialid, &odds);
        _ccbCharacterName->setString(odds.card_name.c_str());
    }
    scheduleUpdate();
}

void CCBSceneGetWarriorDirection::onExit()
{
    unscheduleUpdate();
    CCBSceneLayer::onExit();
    greetVoiceFlag = false;
}

void CCBSceneGetWarriorDirection::update(float dt)
{
    // The music's way back up after a top-rarity jingle; kept as a factor only, the music
    // itself is not faded with it.
    if (m_volumeFactor >= 1.f) {
        return;
    }
    if (m_jingleTimer > 0.f) {
        m_jingleTimer -= dt;
        return;
    }
    const float volume = static_cast<float>(musicVolume());
    m_volumeFactor = std::min(m_volumeFactor + volume / 20.f, volume / 100.f);
}

// ---- The staging ----

void CCBSceneGetWarriorDirection::setRarityObj()
{
    if (m_rarityLoaded) {
        return;
    }
    m_rarityLoaded = true;
    CCNode* rarity = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
        iconpictures::format(kRarityObject, m_rarity).c_str());
    if (rarity && m_ccbRarityNode) {
        m_ccbRarityNode->addChild(rarity);
    }
}

void CCBSceneGetWarriorDirection::setPlayJingle()
{
    if (m_jinglePlayed) {
        return;
    }
    m_jinglePlayed = true;
    const RarityStaging staging = stagingOf(m_rarity);
    if (m_rarity >= 4) {
        m_volumeFactor = 0.f;
        m_jingleTimer = kTopRarityJingleWait;
    }
    if (CCParticleSystemQuad* particles = CCParticleSystemQuad::create(staging.particles)) {
        particles->setDuration(-1.f);
        if (m_ccbParticleNode) {
            m_ccbParticleNode->addChild(particles);
        }
    }
    CriManager::sharedCriManager()->playADXME(staging.jingle, false, 0.2f);
}

void CCBSceneGetWarriorDirection::gotoResult() { setSeneOut("CCBSceneGachaRareResult.ccbi"); }

void CCBSceneGetWarriorDirection::gotoStataus()
{
    m_goingToStatus = true;
    auto* parameter = dynamic_cast<CCDictionary*>(getSceneParameter());
    const int inventoryId = parameter ? parameter->intForKey("inventoryId") : 0;
    const std::string backScene = parameter ? parameter->stringForKey("backScene") : "";
    const std::string timeline = parameter ? parameter->stringForKey("timeline") : "";
    CCDictionary* status =
        CCBSceneStatus::createParameterFromInventoryId(inventoryId, backScene.c_str(), timeline.c_str(), false);
    status->setObject(CCBool::create(true), "sceneClose");
    if (m_pushScene) {
        status->setObject(CCInteger::create(1), "scenePop");
    }
    status->retain();
    CC_SAFE_RELEASE(m_nextParameter);
    m_nextParameter = status;
    setSeneOut("CCBSceneStatus.ccbi");
}

void CCBSceneGetWarriorDirection::pressedNext(CCObject*, CCControlEvent)
{
    if (!m_charaStage) {
        m_charaStage = true;
        runTimeline("SceneCharaStageIdle");
        if (m_ccbSoulNode) {
            m_ccbSoulNode->setVisible(false);
        }
        setRarityObj();
        return;
    }
    if (m_goingToStatus) {
        return;
    }
    CCBAnimationManager* timelines = getAnimationManager();
    if (timelines && timelines->getLastCompletedSequenceName() == "SceneCharaStageIdle") {
        gotoResult();
    }
}

// ---- Leaving ----

void CCBSceneGetWarriorDirection::setSeneOut(const char* file)
{
    if (m_sceneOut || !file) {
        return;
    }
    m_sceneOut = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    m_volumeFactor = 1.f;
    if (const int volume = musicVolume(); volume > 0) {
        CriManager::sharedCriManager()->setADXBGMVolume(static_cast<float>(volume) / 100.f);
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneGetWarriorDirection::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneCharaStage") {
        m_charaStage = true;
        setRarityObj();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CriManager::sharedCriManager()->stopADXAll();
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        if (m_pushScene) {
            manager->pushScene(m_nextSceneName.c_str(), nullptr, m_nextParameter);
        } else {
            manager->openScene(m_nextSceneName.c_str(),
                               m_nextTimelineName.empty() ? nullptr : m_nextTimelineName.c_str(), m_nextParameter);
        }
    }
}
