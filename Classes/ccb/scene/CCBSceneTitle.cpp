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

CCBSceneTitle::~CCBSceneTitle()
{
    CC_SAFE_RELEASE(_ccbMenuPushStart);
    CC_SAFE_RELEASE(_ccbLabelVersion);
    CC_SAFE_RELEASE(_ccbPartsStart);
}

bool CCBSceneTitle::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbMenuPushStart", CCLayer, _ccbMenuPushStart);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelVersion", CCLabelBMFont, _ccbLabelVersion);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbPartsStart", CCBScenePartsTitleStart, _ccbPartsStart);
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
