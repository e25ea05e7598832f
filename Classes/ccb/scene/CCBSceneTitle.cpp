#include "ccb/scene/CCBSceneTitle.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsTitleStart.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {
const float kCautionSeconds = 6.f;
}

CCBSceneTitle::~CCBSceneTitle() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTitle::boundMembers()
{
    return {
        boundMember("_ccbMenuPushStart", _ccbMenuPushStart),
        boundMember("_ccbLabelVersion", _ccbLabelVersion),
        boundMember("_ccbPartsStart", _ccbPartsStart),
    };
}

bool CCBSceneTitle::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_MenuHandler CCBSceneTitle::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedStart:", CCBSceneTitle::pressedStart);
    return CCBSceneLayer::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

void CCBSceneTitle::onEnter()
{
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbLabelVersion) {
        _ccbLabelVersion->setString("");
        _ccbLabelVersion->setVisible(false);
    }
    scheduleOnce(schedule_selector(CCBSceneTitle::cautionTimerCallBack), kCautionSeconds);
}

void CCBSceneTitle::onExit() { CCBSceneLayer::onExit(); }

void CCBSceneTitle::cautionTimerCallBack(float dt)
{
    (void)dt;
    if (m_state != kStateCaution) {
        return;
    }
    runTimeline("SceneIn");
    if (_ccbLabelVersion) {
        _ccbLabelVersion->setVisible(true);
    }
    m_state = kStateTitle;
}

void CCBSceneTitle::pressedStart(CCObject* sender)
{
    (void)sender;
    if (m_state == kStateCaution) {
        cautionTimerCallBack(0.f);
        return;
    }
    if (_ccbMenuPushStart) {
        _ccbMenuPushStart->setTouchEnabled(false);
    }
    m_nextSceneName = "CCBSceneLoading.ccbi";
    runTimeline("SceneOut");
}

void CCBSceneTitle::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (std::string(name ? name : "") == "SceneOut" && !m_nextSceneName.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            nullptr);
    }
}
