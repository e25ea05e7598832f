#include "ccb/obj/CCBQuestWorld.h"

#include <string>

#include "ccb/scenebase/SceneServices.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCValue.h"

using namespace engine;

const float CCBQuestWorld::kCloudFadeTime = 1.f;

CCBQuestWorld::~CCBQuestWorld() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBQuestWorld::boundMembers()
{
    return {
        boundMember("_ccbWarpHole", m_warpHole),
    };
}

bool CCBQuestWorld::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCNode* CCBQuestWorld::cloudOf(int areaId) const
{
    return areaId < 2 ? nullptr : getChildByTag(areaId + kCloudTagOffset);
}

void CCBQuestWorld::eraseAreaCloud(int areaId, bool flag)
{
    (void)flag;
    if (CCNode* cloud = cloudOf(areaId)) {
        cloud->setVisible(false);
    }
}

void CCBQuestWorld::runActionNewAreaOpen(int areaId)
{
    CCNode* cloud = cloudOf(areaId);
    m_openingArea = cloud ? areaId : 0;
    if (!cloud) {
        return;
    }
    if (SceneServices::playSE) {
        SceneServices::playSE("se_00137");
    }
    cloud->stopActionByTag(kCloudOpenAction);
    // No call back to the map: the cloud's action would keep its own map alive.
    CCAction* fade = CCSequence::create(CCFadeOut::create(kCloudFadeTime), CCHide::create(), nullptr);
    fade->setTag(kCloudOpenAction);
    cloud->runAction(fade);
}

bool CCBQuestWorld::isBusy() const
{
    CCNode* cloud = cloudOf(m_openingArea);
    return cloud && cloud->getActionByTag(kCloudOpenAction) != nullptr;
}

void CCBQuestWorld::runActionSelectArea(int areaId)
{
    const std::string name = areaId == -1 ? std::string("Default Timeline")
                                          : std::string(CCString::createWithFormat("SelectArea%02d", areaId)->getCString());
    runTimeline(name.c_str());
}

void CCBQuestWorld::setWarpVisible(bool visible)
{
    if (m_warpHole) {
        m_warpHole->setVisible(visible);
    }
}
