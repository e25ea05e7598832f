#include "ccb/obj/CCBQuestArea.h"

#include <cstring>

using namespace engine;

CCBQuestArea::~CCBQuestArea() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBQuestArea::boundMembers()
{
    return {
        boundMember("m_ccbCenterPoint", m_centerPoint),
    };
}

bool CCBQuestArea::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CallFuncN CCBQuestArea::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    if (pTarget == this && std::strcmp(pSelectorName, "dottedLineEnd") == 0) {
        return callfuncN_selector(CCBQuestArea::dottedLineEnd);
    }
    return CCBSceneHandler::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

int CCBQuestArea::questPointTag(int questId)
{
    const std::string digits = std::to_string(questId);
    return questId > 0 && digits.size() >= 6 ? digits[5] - '0' : -1;
}

CCPoint CCBQuestArea::getQuestPoint(int questId) const
{
    const int tag = questPointTag(questId);
    return tag < 0 ? CCPoint() : getPointOfTag(tag);
}

void CCBQuestArea::runActionQuestOpen(int questId)
{
    const std::string name = "QuestClear" + std::to_string(questId);
    if (runTimeline(name.c_str())) {
        m_openTimeline = name;
        m_dottedLineEnd = false;
    }
}

void CCBQuestArea::runActionSceneIdle(int questId)
{
    runTimeline(("SceneIdle" + std::to_string(questId)).c_str());
}

CCPoint CCBQuestArea::getCenterPoint() const
{
    if (m_centerPoint) {
        return m_centerPoint->getPosition();
    }
    const CCSize& size = getContentSize();
    return CCPoint(size.width * 0.5f, size.height * 0.5f);
}

bool CCBQuestArea::isBusy() const
{
    return !m_openTimeline.empty() && isTimelineRunning(m_openTimeline.c_str());
}

void CCBQuestArea::dottedLineEnd(CCNode* sender)
{
    (void)sender;
    m_dottedLineEnd = true;
}
