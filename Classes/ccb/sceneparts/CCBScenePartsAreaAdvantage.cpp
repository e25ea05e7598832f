#include "ccb/sceneparts/CCBScenePartsAreaAdvantage.h"

#include <cctype>
#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "common/KvCommon.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

const char* const kFallback = "images/layout/invisible.png";

// Removes the holder's picture and drops its texture from the cache.
void dropPicture(CCNode* holder)
{
    CCNode* old = holder ? holder->getChildByTag(CCBScenePartsAreaAdvantage::kPictureTag) : nullptr;
    if (!old) {
        return;
    }
    CCTexture2D* texture = nullptr;
    if (auto* sprite = dynamic_cast<CCSprite*>(old)) {
        texture = sprite->getTexture();
    }
    holder->removeChild(old, true);
    if (texture) {
        CCTextureCache::sharedTextureCache()->removeTexture(texture);
    }
}

void putPicture(CCNode* holder, const std::string& file)
{
    if (!holder) {
        return;
    }
    dropPicture(holder);
    if (CCSprite* sprite = KvCommon::createSprite(file.c_str(), kFallback)) {
        holder->addChild(sprite, 0, CCBScenePartsAreaAdvantage::kPictureTag);
    }
}

} // namespace

CCBScenePartsAreaAdvantage::~CCBScenePartsAreaAdvantage()
{
    CC_SAFE_RELEASE(m_manager);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsAreaAdvantage::boundMembers()
{
    return {
        boundMember("m_ccbAdvNode", m_ccbAdvNode),
        boundMember("m_ccbAppNode", m_ccbAppNode),
        boundMember("m_ccbButtonObj", m_ccbButtonObj),
    };
}

bool CCBScenePartsAreaAdvantage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsAreaAdvantage::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButton:", CCBScenePartsAreaAdvantage::pressedButton);
    return nullptr;
}

SEL_CallFuncN CCBScenePartsAreaAdvantage::onResolveCCBCCCallFuncSelector(CCObject* pTarget,
                                                                         const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "changeAdv:", CCBScenePartsAreaAdvantage::changeAdv);
    return nullptr;
}

void CCBScenePartsAreaAdvantage::onEnter()
{
    CCNode::onEnter();
    if (auto* manager = dynamic_cast<CCBAnimationManager*>(getUserObject()); manager && manager != m_manager) {
        CC_SAFE_RELEASE(m_manager);
        m_manager = manager;
        m_manager->retain();
        m_manager->setDelegate(this);
    }
}

void CCBScenePartsAreaAdvantage::onExit()
{
    dropPicture(m_ccbAdvNode);
    dropPicture(m_ccbAppNode);
    if (m_manager) {
        m_manager->setDelegate(nullptr);
        CC_SAFE_RELEASE_NULL(m_manager);
    }
    CCNode::onExit();
}

void CCBScenePartsAreaAdvantage::completedAnimationSequenceNamed(const char* name)
{
    if (name && std::strcmp(name, "Open") == 0) {
        m_state = kOpen;
    }
}

void CCBScenePartsAreaAdvantage::runTimeline(const char* name)
{
    stopAllActions();
    if (m_manager) {
        m_manager->runAnimationsForSequenceNamedTweenDuration(name, 0.f);
    }
}

void CCBScenePartsAreaAdvantage::showPictures(const std::string& areaCode)
{
    std::string group = areaCode.substr(0, 2);
    for (char& c : group) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string entry = areaCode.size() > 2 ? areaCode.substr(2) : "";
    const std::string name = group + "_" + entry + "_l.png";
    putPicture(m_ccbAdvNode, "images/advantage/L/adv_" + name);
    putPicture(m_ccbAppNode, "images/advantage/L/app_" + name);
}

void CCBScenePartsAreaAdvantage::setAlive(bool alive)
{
    if (!alive) {
        close();
    }
    m_alive = alive;
}

void CCBScenePartsAreaAdvantage::open(const std::string& areaCode)
{
    if (!m_alive || m_state != kClosed) {
        return;
    }
    m_current = m_pending = areaCode;
    m_state = kOpening;
    stopAllActions();
    showPictures(areaCode);
    runTimeline("Open");
}

void CCBScenePartsAreaAdvantage::close()
{
    if (m_state == kClosed) {
        return;
    }
    m_state = kClosed;
    runTimeline("Close");
}

void CCBScenePartsAreaAdvantage::change(const std::string& areaCode)
{
    if (!m_alive || m_state == kClosed) {
        m_current = m_pending = areaCode;
        return;
    }
    if (areaCode == m_pending) {
        return;
    }
    m_pending = areaCode;
    m_state = kChanging;
    runTimeline("Change");
}

void CCBScenePartsAreaAdvantage::changeAdv(CCNode*)
{
    if (!m_alive || m_state == kClosed) {
        return;
    }
    m_current = m_pending;
    showPictures(m_current);
}

void CCBScenePartsAreaAdvantage::pressedButton(CCObject*, unsigned int)
{
    if (!m_alive) {
        return;
    }
    if (m_state == kClosed) {
        open(m_current);
    } else {
        close();
    }
}
