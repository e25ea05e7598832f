#pragma once
// The base of the monster-icon-grid scenes: the sort-label pictures, the sort dialogs (the
// monster, power-up material, sale, magic-map and album orders) and the refinement dialog,
// whose choices go to the scene's grid and the option record, and the back button.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/scene/IconListDialog.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCSprite;
}

class CCBScenePartsCaption;
class CCBScenePartsIconListView;
class DialogItemSortGroupObj;

class CCBSceneIconList : public CCBSceneLayer, public SpriteButtonDelegate, public engine::CCScrollViewDelegate {
public:
    // The kinds of the base's sort dialogs.
    enum SortDialogKind { kSortNone, kSortMonster, kSortPowerUpMat, kSortMonsterSell, kSortExtMap, kSortEtcRef,
                          kSortRefinement };

    CCBSceneIconList() = default;
    ~CCBSceneIconList() override;

    // The scene base's members, then the sort-label pictures, the dialog parent and the sort
    // button; true for a name bound here.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    // The layer's touch and the grid's.
    void setTouchEnabled(bool enabled) override;
    // Closes an open sort dialog, else goes back.
    void keyBackClicked() override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedRefinement(engine::CCObject* sender, engine::CCControlEvent event);
    // The scene base's routes, then the names of the dialog this base opened.
    void pressedDialogButtonName(const std::string& name) override;

    virtual void backScene() {}
    // The scene's icon grid; none in the base.
    virtual engine::CCNode* getScrollView() { return nullptr; }
    virtual void pressedSort(engine::CCObject* sender, engine::CCControlEvent event)
    {
        (void)sender;
        (void)event;
    }
    // Rebuilds the list for a refinement target; nothing in the base.
    virtual void recreateList(int target) { (void)target; }

    void openSortDialog();
    void openPowerUpMatSortDialog();
    void openMonsterSellSortDialog();
    void openExtMapSortDialog();
    void openEtcRefSortDialog();
    void openRefinementDialog();
    bool isSortDialogOpen() const;
    DialogObj* getSortDialog() const { return m_dialog.dialog(); }
    DialogItemSortGroupObj* getSortGroup() const { return m_dialog.group(); }

    // Applies a sort target to the grid, which stores it for its sort mode.
    void selectSortList(int target);
    void setToggleTutorialMode();

protected:
    // A sort press without the dialog: the grid steps to its next target and redraws its icons,
    // and the caption's toggle image (set 0) follows.
    static void sortToNextTarget(CCBScenePartsIconListView* list, CCBScenePartsCaption* caption);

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
    // Cleared by onEnter; the subclasses read the list-arrangement switch into it.
    bool m_sortDialogFlag = false;
    bool m_useDialogs = true;

private:
    void openDialogOfKind(SortDialogKind kind);
    void closeSortDialog();
    // The button index of a name in the open dialog; -1 when it has none of that name.
    int indexInOpenDialog(const std::string& name) const;
    int savedTargetOf(SortDialogKind kind);

    IconListDialog m_dialog;
    SortDialogKind m_sortDialogKind = kSortNone;
};
