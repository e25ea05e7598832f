#pragma once
// What the pickers of several box icons in order share (the monster sale, the magic-map sale and
// its skip selection, the whole-party pickers): the OK, clear and mode buttons with their frame
// and notes, the unused pop-up status part, the touches on the grid (a touch outside its window
// counts as moved, a tap on the switch flips the scroll lock, a tap on an icon picks or unpicks
// it, and while the scroll lock is on a drag ends a tap on each icon it enters), the badges of the
// picks, the sort press, the footer's way out and the sale dialogs' frames. Each picker keeps its
// entry, its picks and their limit, its labels (the two sales' shared ones in BoxSaleScreen), its
// requests and its ways out.

#include <picojson.h>

#include <string>
#include <vector>

#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCControlButton;
class CCLabelTTF;
}
class CCBScenePartsIconListView;
class CCSpriteMonsterIcon;

class BoxPickerScreen : public CCBSceneIconList, public box_scene::UnusedPopStatusDelegate {
public:
    static constexpr int kScrollLockTag = 1000;

    ~BoxPickerScreen() override;

    // "pressedBack:", "pressedSort:", "pressedOK:", "pressedClear:" and "pressedChange:".
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // The icon-list base's members, then the caption, bar, switch, pop-up, buttons and notes.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch* touch) override
    {
        (void)sender;
        (void)touch;
    }
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void ccTouchEnded(engine::CCTouch*, engine::CCEvent*) override {}

    // With the list-arrangement option the scene's sort dialog (the caption off), else the
    // grid's next order shown on the caption; the grid back at its top.
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    // The footer posts the file name as a plain character string.
    void pressedFooterMenu(engine::CCObject* target) override;

    virtual void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedOK(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    // While the grid takes touches: every pick taken back.
    virtual void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);
    virtual void pressedChange(engine::CCObject* sender, engine::CCControlEvent event)
    {
        (void)sender;
        (void)event;
    }
    virtual void refresh() = 0;

    bool isScrollLock() const { return m_scrollLock; }
    DialogObj* getWarningDialog() const { return m_warningDialog; }
    DialogObj* getSellDialog() const { return m_sellDialog; }
    DialogObj* getFinishDialog() const { return m_finishDialog; }

protected:
    BoxPickerScreen() = default;

    // A tap or a drag on an icon, after the touch checks.
    virtual void tapIcon(CCSpriteMonsterIcon* icon) = 0;
    // True when a touch's end is no tap now (the grid moving or locked, as the scene decides).
    virtual bool tapHeld(CCBScenePartsIconListView* grid) const = 0;
    // True when the tap was taken before picking (the sale's browse mode).
    virtual bool tapOutsidePicking(engine::CCObject* sender)
    {
        (void)sender;
        return false;
    }
    // The grid offset a touch outside the grid's window starts from, so that its end is no tap.
    virtual engine::CCPoint outsideTouchOffset(const engine::CCPoint& offset) const;
    // The icon under a drag point other than the last one dragged; null when none is.
    virtual CCSpriteMonsterIcon* iconUnderFinger(CCBScenePartsIconListView* grid, const engine::CCPoint& point);
    virtual void clearPicks() {}
    virtual void openOwnSortDialog() = 0;
    // The grid's next order; the caption's sort picture set showing it.
    virtual int stepSortOrder(CCBScenePartsIconListView* grid) = 0;
    virtual int sortImageSet() const = 0;
    virtual void changeScene(const char* file) = 0;

    void pressedCaptionBack(engine::CCObject* sender);
    // The footer's observer, its menu on, its marquee and its tab.
    void enterFooter(const char* marquee, int tab);
    // The bound pop-up status part stays off with this scene as its delegate.
    void quietPopStatus();
    // The grid icons of the tags, in their order; tags without an icon are left out.
    std::vector<CCSpriteMonsterIcon*> iconsOfTags(const std::vector<int>& tags) const;
    // Each pick's icon badged with its place; the others shaded once the limit is reached.
    void badgePicks(const std::vector<int>& tags, int limit);
    // A new pick's icon, when selectable, badged with its place (the press sound first).
    void badgeNewPick(int tag, int place, bool playSound);
    // The pick's badge taken off its icon.
    void unbadgePick(int tag);
    // OK and clear with any pick; the notes and the mode button as picking or browsing; the header.
    void showPickButtons(bool picking, bool anyPicked);
    // The sale dialog of the slot made afresh: frame type 1, this scene as its delegate, at
    // (160, 240), retained.
    DialogObj* frameDialog(DialogObj*& slot);
    // Its "No" (blue) and "Yes" buttons under those names, and the dialog added to the scene.
    void addNoYes(DialogObj* dialog, const char* noName, const char* yesName);

    static void setButton(engine::CCControlButton* button, bool enabled);
    static void setLabel(engine::CCLabelTTF* label, const std::string& value);
    static int ownedCoin();
    // True when the owned gold and the sale's reach the cap.
    static bool reachesGoldCap(int gold, int cap);
    // True when an icon has a rarity above 3.
    static bool anyRareIcon(const std::vector<CCSpriteMonsterIcon*>& icons);
    // The sale's body: the ids under that name (none when empty) and the owned gold after the
    // sale, capped, as the player's money.
    static picojson::object sellBody(const char* listName, const picojson::array& ids, int gold, int cap);

    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;  // bound, retained
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCControlButton* _ccbButtonChange = nullptr;
    engine::CCNode* _ccbFrame = nullptr;
    engine::CCNode* _ccbReleseAll = nullptr;
    engine::CCNode* _ccbChange = nullptr;

    bool m_dragging = false;
    int m_lastDragId = -1;   // the icon the drag toggled last
    int m_firstDragId = -1;  // the first icon of the current drag
    engine::CCPoint m_touchOffset;
    DialogObj* m_warningDialog = nullptr;  // retained; the sales' only
    DialogObj* m_sellDialog = nullptr;     // retained
    DialogObj* m_finishDialog = nullptr;   // retained

private:
    BoundMembers pickerSlots();
};

// The two sales (monsters and magic maps): a picker with the gold, owned and picked counts and the
// layout's select, clear and OK texts.
class BoxSaleScreen : public BoxPickerScreen {
public:
    ~BoxSaleScreen() override;

    // The picker's members, then the sale's labels.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;

protected:
    BoxSaleScreen() = default;

    engine::CCLabelTTF* _ccbLabelGetCoin = nullptr;  // bound, retained
    engine::CCLabelTTF* _ccbLabelHaveCnt = nullptr;
    engine::CCLabelTTF* _ccbLabelSelectCnt = nullptr;
    engine::CCLabelTTF* _ccbLabelSelect = nullptr;  // the layout's texts, held only
    engine::CCLabelTTF* _ccbLabelClear = nullptr;
    engine::CCLabelTTF* _ccbLabelOK = nullptr;

private:
    BoundMembers saleLabels();
};
