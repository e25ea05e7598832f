#pragma once
// Magic-map sale: up to ten maps picked in a grid, a warning when a rare one is among them,
// the confirmation, "box/sell_map" and the finish dialog; the scene then reopens itself. The
// skip selection reuses the grid, the badges and the drag selection through the hooks below.

#include <string>
#include <vector>

#include "ccb/scene/BoxPickerScreen.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}
class CCBScenePartsExtraMapSellList;
class CCSpriteMonsterIcon;

class CCBSceneExtraMapSellSelect : public BoxSaleScreen {
public:
    static constexpr int kSelectMax = 10;
    static constexpr int kGoldCap = 9999999;

    CCBSceneExtraMapSellSelect() = default;
    ~CCBSceneExtraMapSellSelect() override;
    CREATE_FUNC(CCBSceneExtraMapSellSelect);

    // The tags of the chosen icons in the order of choice.
    inline static std::vector<int> m_sellSelectList;
    // When not -1, the next refresh drops that tag's badge and resets it.
    inline static int selledMonsterSpriteTag = -1;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    // The caption stays as the dialogs leave it.
    void completeDialogClose(engine::CCObject* dialog) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    engine::CCNode* getScrollView() override;
    // The layer, the grid, the clear and OK buttons (only with a selection), the caption's
    // back and sort buttons and the footer menu.
    void setTouchEnabled(bool enabled) override;
    void backScene() override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }
    void keyBackClicked() override;

    void eventLongTimeTouch(engine::CCObject* sender) override { (void)sender; }
    // The drag's marks are dropped only while the scroll lock is on.
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event) override;

    void refresh() override;
    // The gold of the chosen maps still in the grid.
    int calcGetCoin() const;
    // True when a chosen icon still in the grid has a rarity above 3.
    bool checkMaterialRarity() const;
    // The "box/sell_map" body for the selection and the owned gold.
    picojson::object createSellBody() const;

    CCBScenePartsExtraMapSellList* getGrid() const { return _ccbScrollView; }
    engine::CCLabelTTF* getGoldLabel() const { return _ccbLabelGetCoin; }
    engine::CCLabelTTF* getSelectCountLabel() const { return _ccbLabelSelectCnt; }

protected:
    struct Texts {
        const char* marquee;
        const char* caption;
        int captionIcon;
        const char* guide;
    };
    virtual std::vector<int>& selection() const { return m_sellSelectList; }
    virtual int& removedTag() const { return selledMonsterSpriteTag; }
    virtual int selectLimit() const { return kSelectMax; }
    // The gold label's value.
    virtual int selectionGold() const { return calcGetCoin(); }
    virtual Texts texts() const;
    // Entry: the selection before the first refresh.
    virtual void prepareSelection() { selection().clear(); }
    // A tap on a map icon, after the touch checks.
    void tapIcon(CCSpriteMonsterIcon* icon) override;
    bool tapHeld(CCBScenePartsIconListView* grid) const override;
    void clearPicks() override;
    void openOwnSortDialog() override { openExtMapSortDialog(); }
    int stepSortOrder(CCBScenePartsIconListView* grid) override;
    int sortImageSet() const override;

    // The chosen icons still in the grid, in the order of choice.
    std::vector<CCSpriteMonsterIcon*> chosenIcons() const;
    // Appends the tag below the limit; a selectable icon in the grid is badged.
    void appendPick(int tag);
    void removePick(int tag);
    void changeScene(const char* file) override;
    bool touchInFrame(engine::CCTouch* touch) const;

    BoundMembers boundMembers();

    CCBScenePartsExtraMapSellList* _ccbScrollView = nullptr;

private:
    void openWarningDialog();
    void openSellDialog();
    void openFinishDialog();
    void saveLocalData(KvHttpResponseData* response);
    std::vector<CCSpriteMonsterIcon*> chosenIconsForDialog() const;

    // The layout's own texts and pictures, held only.
    engine::CCLabelTTF* _ccbPrice = nullptr;
    engine::CCLabelTTF* _mapName = nullptr;
    engine::CCSprite* _mapIcon = nullptr;
    engine::CCNode* _popupWindow = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSellSelectLoader, CCBSceneExtraMapSellSelect, engine::CCLayerLoader);
