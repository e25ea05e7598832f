#pragma once
// The base of the row-list scenes (friends, mail, helpers, rivals, battle history): their
// back and sort buttons, the sort-label pictures, the leaving through the footer, and the
// guest list they share.

#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "common/GuestUserData.h"

namespace engine {
class CCSprite;
class CCTouch;
}

class CCBSceneButtonList : public CCBSceneLayer {
public:
    CCBSceneButtonList() = default;
    ~CCBSceneButtonList() override;

    // The scene base's members, then the back and sort buttons and the sort-label pictures.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // The footer's target scene file goes to setSeneOut.
    void pressedFooterMenu(engine::CCObject* target) override;
    // The footer menu off and the file kept as the next scene; subclasses add their out
    // timeline.
    virtual void setSeneOut(const char* sceneFile);
    virtual void pressedListButton(engine::CCNode* row) { (void)row; }
    bool isTouchSortButton(engine::CCTouch* touch) const;
    bool isTouchBackButton(engine::CCTouch* touch) const;
    // 0 -> 1 -> 2 -> 3 -> 4 -> 0.
    static int getFriendSortTargetNext(int target);
    // target + 1, and 11 -> 0.
    static int getFriendHelpSortTargetNext(int target);
    virtual engine::CCNode* getScrollViewContainer() { return nullptr; }

    // The guests the list scenes share (the friend list's list too): FriendList::shownList.
    static std::vector<GuestUserData>& m_GuestList;

protected:
    BoundMembers boundMembers();

    engine::CCNode* _ccbButtonBack = nullptr;  // bound, retained
    engine::CCNode* _ccbSortButton = nullptr;
    engine::CCSprite* _ccbSpriteSortOkini = nullptr;
    engine::CCSprite* _ccbSpriteSortRogin = nullptr;
    engine::CCSprite* _ccbSpriteSortTouroku = nullptr;
    engine::CCSprite* _ccbSpriteSortSeiryoku = nullptr;
    engine::CCSprite* _ccbSpriteSortHp = nullptr;
    engine::CCSprite* _ccbSpriteSortAtk = nullptr;
    engine::CCSprite* _ccbSpriteSortHeal = nullptr;
    engine::CCSprite* _ccbSpriteSortRarity = nullptr;
    engine::CCSprite* _ccbSpriteSortCharatype = nullptr;
    int m_sortTarget = -1;
    int m_helpSortTarget = -1;
};
