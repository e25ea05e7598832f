#include "ccb/sceneparts/CCBScenePartsMypageInfoWindow.h"

#include <cstdint>
#include <string>

#include "common/DataTextFormat.h"
#include "engine/core/CCProtocols.h"
#include "engine/labels/CCLabelProtocol.h"

using namespace engine;

namespace {

void setText(CCNode* label, const std::string& text)
{
    if (auto* l = dynamic_cast<CCLabelProtocol*>(label)) {
        l->setString(text.c_str());
    }
}

} // namespace

CCBScenePartsMypageInfoWindow::~CCBScenePartsMypageInfoWindow() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsMypageInfoWindow::boundMembers()
{
    return {
        boundMember("_ccbLabelCountMonsterCrt", _ccbLabelCountMonsterCrt),
        boundMember("_ccbLabelCountMonsterMax", _ccbLabelCountMonsterMax),
        boundMember("_ccbLabelCountFriendCrt", _ccbLabelCountFriendCrt),
        boundMember("_ccbLabelCountFriendMax", _ccbLabelCountFriendMax),
        boundMember("_ccbLabelFriendPt", _ccbLabelFriendPt),
    };
}

bool CCBScenePartsMypageInfoWindow::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsMypageInfoWindow::setCount(CCNode* currentLabel, CCNode* maxLabel, int current, int max)
{
    if (!currentLabel || !maxLabel) {
        return;
    }
    setText(currentLabel, DataTextFormat::format("%d", {static_cast<int64_t>(current)}));
    setText(maxLabel, DataTextFormat::format("/%d", {static_cast<int64_t>(max)}));
    currentLabel->setPositionX(maxLabel->getPositionX() - maxLabel->getContentSize().width);
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(currentLabel)) {
        rgba->setColor(current < max ? ccc3(255, 255, 255) : ccc3(255, 0, 0));
    }
}

void CCBScenePartsMypageInfoWindow::setCountMonster(int current, int max)
{
    setCount(_ccbLabelCountMonsterCrt, _ccbLabelCountMonsterMax, current, max);
}

void CCBScenePartsMypageInfoWindow::setCountFriend(int current, int max)
{
    setCount(_ccbLabelCountFriendCrt, _ccbLabelCountFriendMax, current, max);
}

void CCBScenePartsMypageInfoWindow::setFriendPt(int points)
{
    setText(_ccbLabelFriendPt, DataTextFormat::format("%d", {static_cast<int64_t>(points)}));
}
