#include "ccb/scene/CCBSceneButtonList.h"

#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/FriendList.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

std::vector<GuestUserData>& CCBSceneButtonList::m_GuestList = FriendList::shownList;

CCBSceneButtonList::~CCBSceneButtonList()
{
    CCObject* members[] = {_ccbButtonBack,       _ccbSortButton,       _ccbSpriteSortOkini,
                           _ccbSpriteSortRogin,  _ccbSpriteSortTouroku, _ccbSpriteSortSeiryoku,
                           _ccbSpriteSortHp,     _ccbSpriteSortAtk,     _ccbSpriteSortHeal,
                           _ccbSpriteSortRarity, _ccbSpriteSortCharatype};
    for (CCObject* member : members) {
        CC_SAFE_RELEASE(member);
    }
}

bool CCBSceneButtonList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonBack", CCNode, _ccbButtonBack);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSortButton", CCNode, _ccbSortButton);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortOkini", CCSprite, _ccbSpriteSortOkini);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortRogin", CCSprite, _ccbSpriteSortRogin);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortTouroku", CCSprite, _ccbSpriteSortTouroku);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortSeiryoku", CCSprite, _ccbSpriteSortSeiryoku);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortHp", CCSprite, _ccbSpriteSortHp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortAtk", CCSprite, _ccbSpriteSortAtk);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortHeal", CCSprite, _ccbSpriteSortHeal);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortRarity", CCSprite, _ccbSpriteSortRarity);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortCharatype", CCSprite, _ccbSpriteSortCharatype);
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
