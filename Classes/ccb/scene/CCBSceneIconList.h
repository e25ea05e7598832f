#pragma once
// The base of the monster-icon-grid scenes: the sort-label pictures, the sort dialogs (the
// monster, power-up material, sale, magic-map and album orders) and the refinement dialog,
// whose choices go to the scene's grid and the option record, and the back button.
// The grid screens' shared parts live here too: the caption, the scroll bar following the grid,
// the scroll-lock switch and the status page of an icon. A screen that has them in its file
// binds them into this base through listPartSlots(); a screen that does not leaves them empty.

#include <string>
#include <vector>

#include "ccb/scene/IconListDialog.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/PopStatusPart.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCDictionary;
class CCSprite;
}

class CCBScenePartsCaption;
class CCBScenePartsIconListView;
class CCBScrollbarObj;
class CCSpriteButtonBase;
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
    // The caption back on after a dialog closes.
    void completeDialogClose(engine::CCObject* dialog) override;
    // The bar, once attached, follows the grid.
    void scrollViewDidScroll(engine::CCScrollView* view) override;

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

    // The shared parts a screen binds from its file: "_ccbCaption", "m_ccbScrollBar",
    // "_ccbSpriteScrollLock" (with CCB_MEMBER_TABLE_GLUE).
    BoundMembers listPartSlots();
    // The grid as an icon list; null when the scene has none.
    CCBScenePartsIconListView* iconGrid();
    CCBScenePartsIconListView* iconGrid() const;
    // True when the grid takes taps now: touch on, neither moving nor locked.
    bool gridReady() const;
    void setFooterMenuEnabled(bool enabled);
    // The scene as a targeted touch delegate (priority 0, touches not swallowed), once, for a
    // guide's touches.
    void claimGuideTouches();
    // A screen's exit: the guide's touches given back and the footer's observer dropped.
    void leaveTouchesAndFooter();
    // The bar set on the grid; from then on it follows the grid's scrolling.
    void attachScrollBar();
    void pressedCaptionSort(engine::CCObject* sender);
    // The monster grids' sort press: the grid back at its top, then with the list-arrangement
    // option the sort dialog (the caption off), else the grid's next order; the press sound
    // last. True when the dialog opened.
    bool sortOrOpenSortDialog();
    // With the sort dialog open: the caption, the grid and the footer's menu take no input.
    void holdInputForSortDialog();
    // The scroll lock flipped: the grid's and the switch's picture.
    void toggleScrollLock();
    // The status page through "SceneToStatus" with that parameter (kept and retained): the grid
    // off, the press sound.
    void runToStatus(engine::CCDictionary* parameter);
    // The icon's status page, back to the scene file at "SceneIdle".
    void openStatusPage(int inventoryId, const char* sceneFile);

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
    // Cleared by onEnter; the subclasses read the list-arrangement switch into it.
    bool m_sortDialogFlag = false;
    bool m_useDialogs = true;

    CCBScenePartsCaption* _ccbCaption = nullptr;         // bound through listPartSlots, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCSpriteButtonBase* _ccbSpriteScrollLock = nullptr;
    bool m_scrollBarReady = false;
    bool m_scrollLock = false;
    bool m_touchHandler = false;  // the guide's touches claimed
    engine::CCDictionary* m_statusParameter = nullptr;  // retained

private:
    void openDialogOfKind(SortDialogKind kind);
    void closeSortDialog();
    // The button index of a name in the open dialog; -1 when it has none of that name.
    int indexInOpenDialog(const std::string& name) const;
    int savedTargetOf(SortDialogKind kind);

    IconListDialog m_dialog;
    SortDialogKind m_sortDialogKind = kSortNone;
};
