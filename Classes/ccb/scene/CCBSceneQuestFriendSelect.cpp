#include "ccb/scene/CCBSceneQuestFriendSelect.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsQuestFriendList.h"

using namespace engine;

namespace {

const CCSize kCellSize(320.f, 53.f);
constexpr int kTopMargin = 70;

} // namespace

CCBSceneQuestFriendSelect::~CCBSceneQuestFriendSelect() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneQuestFriendSelect::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
    };
}

bool CCBSceneQuestFriendSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneQuestFriendSelect::onEnter()
{
    CCBSceneLayer::onEnter();
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
    if (_ccbFooter) {
        _ccbFooter->setAnimation(1);
    }
    if (!_ccbScrollView) {
        return;
    }
    for (int i = 0; i < kRowCount; ++i) {
        if (CCNode* row = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsQuestFriendList::kFile)) {
            _ccbScrollView->addListItem(row);
        }
    }
    _ccbScrollView->initList(1, kCellSize, kTopMargin);
}
