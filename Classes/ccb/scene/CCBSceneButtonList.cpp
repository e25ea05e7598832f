#include "ccb/scene/CCBSceneButtonList.h"

#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/FriendList.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

std::vector<GuestUserData>& CCBSceneButtonList::m_GuestList = FriendList::shownList;

CCBSceneButtonList::~CCBSceneButtonList() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneButtonList::boundMembers()
{
    return {
        boundMember("_ccbButtonBack", _ccbButtonBack),
        boundMember("_ccbSortButton", _ccbSortButton),
        boundMember("_ccbSpriteSortOkini", _ccbSpriteSortOkini),
        boundMember("_ccbSpriteSortRogin", _ccbSpriteSortRogin),
        boundMember("_ccbSpriteSortTouroku", _ccbSpriteSortTouroku),
        boundMember("_ccbSpriteSortSeiryoku", _ccbSpriteSortSeiryoku),
        boundMember("_ccbSpriteSortHp", _ccbSpriteSortHp),
        boundMember("_ccbSpriteSortAtk", _ccbSpriteSortAtk),
        boundMember("_ccbSpriteSortHeal", _ccbSpriteSortHeal),
        boundMember("_ccbSpriteSortRarity", _ccbSpriteSortRarity),
        boundMember("_ccbSpriteSortCharatype", _ccbSpriteSortCharatype),
    };
}

bool CCBSceneButtonList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneButtonList::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneButtonList::setSeneOut(const char* sceneFile)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextSceneName = sceneFile ? sceneFile : "";
}

bool CCBSceneButtonList::isTouchSortButton(CCTouch* touch) const
{
    return isTouchInNode(_ccbSortButton, touch);
}

bool CCBSceneButtonList::isTouchBackButton(CCTouch* touch) const
{
    return isTouchInNode(_ccbButtonBack, touch);
}

int CCBSceneButtonList::getFriendSortTargetNext(int target)
{
    return target >= 0 && target < 4 ? target + 1 : 0;
}

int CCBSceneButtonList::getFriendHelpSortTargetNext(int target)
{
    return target >= 0 && target < 11 ? target + 1 : 0;
}
