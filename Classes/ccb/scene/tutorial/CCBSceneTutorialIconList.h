#pragma once
// The base of the tutorial's monster-icon-grid scenes: the sort-label pictures, the monster
// sort dialog (rarity before monster type) and the refinement dialog. The sort choice goes to
// the option record, so the tutorial grid and the normal ones share one stored order. Every
// dialog button closes the dialog; only a sort button changes anything.

#include <string>

#include "ccb/scene/IconListDialog.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCSprite;
}

class CCBSceneTutorialIconList : public CCBSceneLayer,
                                 public SpriteButtonDelegate,
                                 public engine::CCScrollViewDelegate {
public:
    enum RefinementTarget {
        kRefinementAll,
        kRefinementGi,
        kRefinementGo,
        kRefinementSyoku,
        kRefinementKan,
        kRefinementGun,
        kRefinementItem,
    };

    CCBSceneTutorialIconList() = default;
    ~CCBSceneTutorialIconList() override;

    // The scene base's members, then the sort-label pictures, the dialog parent and the sort
    // button; true for a name bound here.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // The scene base's entry, then "bg_0023" when no music plays.
    void onEnter() override;
    // The layer's touch and the sort button's.
    void setTouchEnabled(bool enabled) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedRefinement(engine::CCObject* sender, engine::CCControlEvent event);
    // The scene base's routes, then the sort buttons; any name closes an open dialog.
    void pressedDialogButtonName(const std::string& name) override;

    virtual void backScene() {}
    // The scene's icon grid (a CCBScenePartsIconListView); none in the base.
    virtual engine::CCNode* getScrollView() { return nullptr; }
    // Rebuilds the list for a refinement target; nothing in the base.
    virtual void recreateList(int target) { (void)target; }
    // The sort and refinement labels of a subclass; nothing in the base.
    virtual void setToggleImage(int target) { (void)target; }
    virtual void setToggleRefinementImage() {}

    // Sorts the grid by the target and stores it, then setToggleImage.
    void selectSortList(int target);
    // Stores the refinement target through the grid, then the label and recreateList.
    void selectRefinementList(int target);
    // The sort dialog's place of the stored target's button; 0 when it is outside 1 to 12.
    int getSortTargetIndex() const;
    // The stored refinement target when it is 1 to 6, else 0.
    int getRefinementTargetIndex() const;
    void openSortDialog();
    void openRefinementDialog();
    bool isDialogOpen() const { return m_dialog.isOpen(); }
    DialogObj* getDialog() const { return m_dialog.dialog(); }
    DialogItemSortGroupObj* getSortGroup() const { return m_dialog.group(); }
    void setToggleTutorialMode();

    // The sort target of a sort dialog button's name; -1 for any other name.
    static int sortTargetOfButton(const std::string& name);

protected:
    BoundMembers boundMembers();

    engine::CCSprite* _ccbSpriteSortFavorite = nullptr;  // bound, retained
    engine::CCSprite* _ccbSpriteSortNo = nullptr;
    engine::CCSprite* _ccbSpriteSortGet = nullptr;
    engine::CCSprite* _ccbSpriteSortRarity = nullptr;
    engine::CCSprite* _ccbSpriteSortMonsterType = nullptr;
    engine::CCSprite* _ccbSpriteSortHp = nullptr;
    engine::CCSprite* _ccbSpriteSortMp = nullptr;
    engine::CCSprite* _ccbSpriteSortAtk = nullptr;
    engine::CCSprite* _ccbSpriteSortDef = nullptr;
    engine::CCSprite* _ccbSpriteSortSpd = nullptr;
    engine::CCNode* _ccbDialogNode = nullptr;
    engine::CCNode* _ccbSortButton = nullptr;
    // The sort and refinement presses open dialogs; without it they step through the orders.
    bool m_useDialogs = true;

private:
    void closeDialog();

    IconListDialog m_dialog;
};
