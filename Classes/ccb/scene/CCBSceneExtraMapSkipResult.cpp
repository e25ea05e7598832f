#include "ccb/scene/CCBSceneExtraMapSkipResult.h"

#include <algorithm>

#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/LocalizedText.h"
#include "data/MessageManager.h"
#include "data/QuorvathAddCharacter.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {

float monsterGetY()
{
    const float height = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height;
    return height == 480.f ? 312.f : height == 512.f ? 344.f : 380.f;
}

} // namespace

CCBSceneExtraMapSkipResult::CCBSceneExtraMapSkipResult() : m_cards(new CCArray()) {}

CCBSceneExtraMapSkipResult::~CCBSceneExtraMapSkipResult()
{
    CC_SAFE_RELEASE(m_cards);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneExtraMapSkipResult::boundMembers()
{
    return {
        boundMember("_ccbMenuItemBG", _ccbMenuItemBG),
        boundMember("_ccbGetWarriorNode", _ccbGetWarriorNode),
        boundMember("_ccbMessageArea", _ccbMessageArea),
        boundMember("_ccbMessage", _ccbMessage),
        boundMember("m_ccbLabelCaption", m_ccbLabelCaption),
        boundMember("_ccbWarriorNode", _ccbWarriorNode),
        boundMember("_ccbBg", _ccbBg),
    };
}

bool CCBSceneExtraMapSkipResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    if (pTarget != this) {
        return false;
    }
    const std::string name = pMemberVariableName;
    MessageManager messages;
    const char* label = name == "_text_Lv"         ? "MESSAGE_LEVEL_COLON"
                        : name == "_text_GetExp"   ? "MESSAGE_GETEXP"
                        : name == "_text_NextRank" ? "MESSAGE_LASTEXP"
                                                   : nullptr;
    return label && setLabel2NodeFromMessageLabel_(pMemberVariableName, label, &messages, pTarget,
                                                   pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneExtraMapSkipResult::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", CCBSceneExtraMapSkipResult::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

int CCBSceneExtraMapSkipResult::obtainedCount()
{
    CCArray* obtained = CCBSceneExtraMapSkip::getCharacterData;
    return obtained ? static_cast<int>(obtained->count()) : 0;
}

void CCBSceneExtraMapSkipResult::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(false);
    if (m_ccbLabelCaption) {
        m_ccbLabelCaption->setString(text("CCBSCENEEXTRAMAPSKIPRESULT_52_0").c_str());
    }
    CriManager::sharedCriManager()->playADXME("me_0004", true, 0.2f);
}

void CCBSceneExtraMapSkipResult::onEnterTransitionDidFinish()
{
    CCBSceneLayer::onEnterTransitionDidFinish();
    scheduleUpdate();
}

void CCBSceneExtraMapSkipResult::onExit()
{
    CCBSceneLayer::onExit();
    for (unsigned int i = 0; i < m_cards->count(); ++i) {
        auto* card = static_cast<CCBGetCardIconObj*>(m_cards->objectAtIndex(i));
        card->setDelegate(nullptr);
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(card);
        card->removeFromParentAndCleanup(true);
    }
    m_cards->removeAllObjects();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (auto* manager = m_monsterGet ? dynamic_cast<CCBAnimationManager*>(m_monsterGet->getUserObject()) : nullptr) {
        manager->setDelegate(nullptr);
    }
}

void CCBSceneExtraMapSkipResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if ((timeline == "SceneIn" || timeline == "SceneInQuest") && m_state == 0) {
        m_state = 1;
    } else if (timeline == "SceneGetMonsters") {
        if (obtainedCount() > 0) {
            setGetCharacter();
            m_state = 2;
        } else {
            m_state = 3;
        }
    }
}

void CCBSceneExtraMapSkipResult::update(float dt)
{
    if (CriManager::sharedCriManager()->playingBGM()) {
        return;
    }
    switch (m_state) {
    case 1:
        showMonsterGet();
        m_state = obtainedCount() > 0 ? 2 : kIdleState;
        break;
    case 2:
        m_waitTime -= dt;
        if (m_waitTime <= 0.f) {
            m_state = 3;
        }
        break;
    case 3:
        if (!m_delayPending) {
            m_delayPending = true;
            scheduleOnce(schedule_selector(CCBSceneExtraMapSkipResult::onOpenDelay), kOpenDelay);
        }
        break;
    case 4:
        openNextCard();
        break;
    case 6:
        m_state = 7;
        break;
    case 7:
        m_state = kIdleState;
        break;
    default:
        break;
    }
}

void CCBSceneExtraMapSkipResult::onOpenDelay(float dt)
{
    (void)dt;
    m_delayPending = false;
    m_state = 4;
}

void CCBSceneExtraMapSkipResult::openNextCard()
{
    if (m_nextCard >= static_cast<int>(m_cards->count())) {
        m_state = 6;
        return;
    }
    playSE("se_00016");
    static_cast<CCBGetCardIconObj*>(m_cards->objectAtIndex(m_nextCard))->openAction();
    m_state = 5;
}

void CCBSceneExtraMapSkipResult::compCharacterOpen(CCBGetCardIconObj* card)
{
    (void)card;
    ++m_nextCard;
    m_state = 4;
}

void CCBSceneExtraMapSkipResult::showMonsterGet()
{
    if (!m_monsterGet) {
        m_monsterGet =
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/sceneparts/CCBScenePartsMonsterGet.ccbi");
        if (m_monsterGet) {
            m_monsterGet->setPosition(CCPoint(160.f, monsterGetY()));
            addChild(m_monsterGet);
            if (auto* manager = dynamic_cast<CCBAnimationManager*>(m_monsterGet->getUserObject())) {
                manager->setDelegate(this);
                manager->runAnimationsForSequenceNamed("loop");
            }
        }
    }
    if (_ccbMessage) {
        _ccbMessage->close();
        _ccbMessage->append(
            text(obtainedCount() > 0 ? "CCBSCENEEXTRAMAPSKIPRESULT_360_0" : "CCBSCENEEXTRAMAPSKIPRESULT_366_0").c_str());
        _ccbMessage->setVisible(true);
    }
    runTimeline("SceneGetMonsters");
}

void CCBSceneExtraMapSkipResult::setGetCharacter()
{
    CCArray* obtained = CCBSceneExtraMapSkip::getCharacterData;
    const int count = obtainedCount();
    for (int i = 0; i < count; ++i) {
        auto* character = dynamic_cast<QuorvathAddCharacter*>(obtained->objectAtIndex(i));
        CCBGetCardIconObj* card = character ? CCBGetCardIconObj::readObjFile() : nullptr;
        if (!card) {
            continue;
        }
        card->initWithCharacterData(character, _ccbGetWarriorNode ? _ccbGetWarriorNode : this, i, count,
                                    character->getGetNew());
        card->setDelegate(this);
        m_cards->addObject(card);
        m_waitTime = std::max(m_waitTime, 0.3f + 0.02f * static_cast<float>(i));
    }
}

void CCBSceneExtraMapSkipResult::pressedNext(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_state != kIdleState) {
        return;
    }
    playSE("se_00001");
    m_nextSceneName = "CCBSceneExtraMapList.ccbi";
    CCBScenePartsHeader::setNowPlayerUpdate(true);
    if (_ccbHeader) {
        _ccbHeader->update(0.f);
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
}
