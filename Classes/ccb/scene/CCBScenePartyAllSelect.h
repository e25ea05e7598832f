#pragma once
// The whole-party picker: up to five box monsters picked in order, the first the leader,
// written into the party editor's working copy of the party on screen.

#include <string>
#include <vector>

#include "ccb/scene/BoxPickerScreen.h"
#include "data/SavePartyData.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsListPartyAllSelect;
class CCSpriteMonsterIcon;

class CCBScenePartyAllSelect : public BoxPickerScreen {
public:
    static constexpr int kSelectMax = 5;
    static constexpr int kCountSpriteTag = -100;

    CCBScenePartyAllSelect() = default;
    ~CCBScenePartyAllSelect() override;
    CREATE_FUNC(CCBScenePartyAllSelect);

    // The picks in order, at most five.
    static std::vector<CCSpriteMonsterIcon*> m_selectList;
    // Their inventory ids while the status page is open.
    static std::vector<int> m_selectInventoryIds;
    static bool m_changeMemberFlag;
    // The party the picker starts from.
    static SavePartyData m_partyData;
    static void setPartyData(const SavePartyData& party) { m_partyData = party; }

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    engine::CCNode* getScrollView() override;
    void backScene() override;

    void eventLongTimeTouch(engine::CCObject* sender) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event) override;
    // Only the press sound.
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event) override;
    void changeScene(const char* name) override;
    void refresh() override;

    CCBScenePartsListPartyAllSelect* getList() const { return _ccbScrollView; }
    engine::CCControlButton* getOKButton() const { return _ccbButtonOK; }
    bool isDragSelectMode() const { return m_scrollLock; }

protected:
    // What differs for the picker of another party editor.
    virtual const char* ownSceneFile() const;
    virtual const char* editorFile() const;
    virtual int captionIcon() const;
    virtual int footerTab() const { return 2; }
    // The list built (its kind and sort mode) and its scroll position restored.
    virtual void enterList();
    // Whether the list takes the picker's own heights rather than the scene file's.
    virtual bool keepsListHeight() const { return true; }
    // The party's inventory ids, leader first, picked at entry.
    virtual std::vector<int> startingPicks() const;
    // The picks in order into the editor's party on screen.
    virtual void commitPicks();

    void tapIcon(CCSpriteMonsterIcon* icon) override { toggleIcon(icon, true); }
    bool tapHeld(CCBScenePartsIconListView* grid) const override;
    // A touch outside the list's window never counts as a tap.
    engine::CCPoint outsideTouchOffset(const engine::CCPoint& offset) const override;
    // The icons' boxes raised from the grid offset the touch began at.
    CCSpriteMonsterIcon* iconUnderFinger(CCBScenePartsIconListView* grid, const engine::CCPoint& point) override;
    // The sort dialog with the footer menu off.
    void openOwnSortDialog() override;
    int stepSortOrder(CCBScenePartsIconListView* grid) override;
    int sortImageSet() const override;

private:
    // Picks or unpicks as a tap does.
    void toggleIcon(CCSpriteMonsterIcon* icon, bool playSound);
    void refreshCountSprites();
    void clearStatics();
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);

    BoundMembers boundMembers();

    CCBScenePartsListPartyAllSelect* _ccbScrollView = nullptr;  // bound, retained
    engine::CCLabelBMFont* _ccbLabelGetCoin = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCLabelBMFont* _ccbLabelSelectCnt = nullptr;
    engine::CCLabelBMFont* _ccbLabelSelect = nullptr;  // the layout's texts, held only
    engine::CCLabelBMFont* _ccbLabelClear = nullptr;
    engine::CCLabelBMFont* _ccbLabelOK = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartyAllSelectLoader, CCBScenePartyAllSelect, engine::CCLayerLoader);
