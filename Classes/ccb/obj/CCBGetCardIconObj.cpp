#include "ccb/obj/CCBGetCardIconObj.h"

#include <cstdlib>
#include <cstring>

#include "ccb/scenebase/CCBSceneManager.h"
#include "data/QuorvathAddCharacter.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBGetCardIconObj::kFile = "interface/obj/CCBGetCardIconObj.ccbi";

namespace {
const float kFirstX = 52.f;
const float kColumnStep = 72.f;
const float kRowStep = 86.f;
}

CCBGetCardIconObj::~CCBGetCardIconObj()
{
    CC_SAFE_RELEASE(m_character);
    releaseBoundMembers(boundMembers());
}

CCBGetCardIconObj* CCBGetCardIconObj::readObjFile()
{
    return dynamic_cast<CCBGetCardIconObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

CCPoint CCBGetCardIconObj::placeOfIndex(int index)
{
    return CCPoint(kFirstX + kColumnStep * static_cast<float>(index % 4), -kRowStep * static_cast<float>(index / 4));
}

BoundMembers CCBGetCardIconObj::boundMembers()
{
    return {
        boundMember("_ccbCardIcon", m_cardIcon),
        boundMember("_ccbNew", m_newMark),
    };
}

bool CCBGetCardIconObj::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBGetCardIconObj::onEnter()
{
    TimelineHandlerNode::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void CCBGetCardIconObj::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    TimelineHandlerNode::onExit();
}

void CCBGetCardIconObj::initWithCharacterData(QuorvathAddCharacter* character, CCNode* parent, int index, int count,
                                              bool isNew)
{
    CC_SAFE_RETAIN(character);
    CC_SAFE_RELEASE(m_character);
    m_character = character;
    m_index = index;
    m_count = count;
    m_new = isNew;
    m_opened = false;
    if (m_cardIcon) {
        m_cardIcon->setVisible(false);
    }
    if (m_newMark) {
        m_newMark->setVisible(false);
    }
    setPosition(placeOfIndex(index));
    if (parent && !getParent()) {
        parent->addChild(this);
    }
}

void CCBGetCardIconObj::openAction()
{
    if (m_character && m_cardIcon &&
        iconpictures::setWholePicture(m_cardIcon,
                                      iconpictures::monsterIcon(std::atoi(m_character->getSerialId().c_str())))) {
        m_cardIcon->setVisible(true);
    }
    if (!runTimeline("CardOpen")) {
        completedAnimationSequenceNamed("CardOpen");
    }
}

void CCBGetCardIconObj::completedAnimationSequenceNamed(const char* name)
{
    if (!name || std::strcmp(name, "CardOpen") != 0 || m_opened) {
        return;
    }
    m_opened = true;
    if (m_newMark) {
        m_newMark->setVisible(m_new);
    }
    if (m_delegate) {
        m_delegate->compCharacterOpen(this);
    }
}

float CCBGetCardIconObj::endOutAction()
{
    CCBAnimationManager* manager = getAnimationManager();
    if (!runTimeline("CardOut")) {
        return kDefaultOutSeconds;
    }
    return manager->getSequenceDuration("CardOut");
}

bool CCBGetCardIconObj::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!m_opened || !m_new || !isVisible()) {
        return false;
    }
    const CCSize& size = getContentSize();
    return CCRect(0.f, 0.f, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

void CCBGetCardIconObj::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    const CCSize& size = getContentSize();
    if (m_delegate && CCRect(0.f, 0.f, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch))) {
        m_delegate->getNewCharacter(this);
    }
}
