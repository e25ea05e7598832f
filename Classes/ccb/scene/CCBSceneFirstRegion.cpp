#include "ccb/scene/CCBSceneFirstRegion.h"

#include "ccb/scene/CCBSceneFirstConfirm.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {
const char* const kOwnFile = "CCBSceneFirstRegion.ccbi";
} // namespace

CCBSceneFirstRegion::~CCBSceneFirstRegion() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneFirstRegion::boundMembers()
{
    return {
        boundMember("_ccbButtonBack", _ccbButtonBack),
        boundMember("_ccbButtonTop", _ccbButtonTop),
        boundMember("_ccbButtonMiddle", _ccbButtonMiddle),
        boundMember("_ccbButtonBottom", _ccbButtonBottom),
    };
}

bool CCBSceneFirstRegion::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneFirstRegion::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneFirstRegion::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedTop:", CCBSceneFirstRegion::pressedTop);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMiddle:", CCBSceneFirstRegion::pressedMiddle);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBottom:", CCBSceneFirstRegion::pressedBottom);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneFirstRegion::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBSceneFirstRegion::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    for (CCControlButton* button : {_ccbButtonBack, _ccbButtonTop, _ccbButtonMiddle, _ccbButtonBottom}) {
        if (button) {
            button->setTouchEnabled(enabled);
        }
    }
}

void CCBSceneFirstRegion::choose(int region, const char* timeline)
{
    playSE("se_00001");
    CCBSceneFirstConfirm::m_selectRegion = region;
    m_nextSceneName = "CCBSceneFirstConfirm.ccbi";
    runTimeline(timeline);
    setTouchEnabled(false);
}

void CCBSceneFirstRegion::pressedTop(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    choose(1, "SceneOutSelectTop");
}

void CCBSceneFirstRegion::pressedMiddle(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    choose(2, "SceneOutSelectMiddle");
}

void CCBSceneFirstRegion::pressedBottom(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    choose(3, "SceneOutSelectBottom");
}

void CCBSceneFirstRegion::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    m_nextSceneName = "CCBSceneFirstRecommendRegion.ccbi";
    runTimeline("SceneOut");
    setTouchEnabled(false);
}

void CCBSceneFirstRegion::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutSelectTop" || timeline == "SceneOutSelectMiddle" ||
        timeline == "SceneOutSelectBottom") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr,
                                                            CCString::create(kOwnFile));
    }
}
