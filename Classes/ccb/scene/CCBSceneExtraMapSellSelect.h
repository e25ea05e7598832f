#pragma once
// Magic-map sale: up to ten maps picked in a grid, a warning when a rare one is among them,
// the confirmation, "box/sell_map" and the finish dialog; the scene then reopens itself. The
// skip selection reuses the grid, the badges and the drag selection through the hooks below.

#include <string>
#include <vector>

#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsExtraMapSellList;
class CCBScrollbarObj;
class CCSpriteButtonBase;
class CCSpriteMonsterIcon;

class CCBSceneExtraMapSellSelect : public CCBSceneIconList, public box_scene::UnusedPopStatusDelegate {
public:
    static constexpr int kSelectMax = 10;
    static constexpr int kGoldCap = 9999999;
    static constexpr int kScrollLockTag = 1000;

    CCBSceneExtraMapSellSelect() = default;
    ~CCBSceneExtraMapSellSelect() override;
    CREATE_FUNC(CCBSceneExtraMapSellSelect);

    // The tags of the chosen icons in the order of choice.
    inline static std::vector<int> m_sellSelectList;
    // When not -1, the next refresh drops that tag's badge and resets it.
    inline static int selledMonsterSpriteTag = -1;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    engine::CCNode* getScrollView() override;
    // The layer, the grid, the clear and OK buttons (only with a selection), the caption's
    // back and sort buttons and the footer menu.
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }
    void keyBackClicked() override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch* touch) override
    {
        (void)sender;
        (void)touch;
    }
    void eventLongTimeTouch(engine::CCObject* sender) override { (void)sender; }

    // While the scroll lock is on, a drag toggles each icon it passes.
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void ccTouchEnded(engine::CCTouch*, engine::CCEvent*) override {}

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    virtual void pressedOK(engine::CCObject* sender, engine::CCControlEvent event);
    virtual void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedChange(engine::CCObject* sender, engine::CCControlEvent event)
    {
        (void)sender;
        (void)event;
    }

    void refresh();
    // The gold of the chosen maps still in the grid.
    int calcGetCoin() const;
    // True when a chosen icon still in the grid has a rarity above 3.
    bool checkMaterialRarity() const;
    // The "box/sell_map" body for the selection and the owned gold.
    picojson::object createSellBody() const;
    bool isScrollLock() const { return m_scrollLock; }

    DialogObj* getWarningDialog() const { return m_warningDialog; }
    DialogObj* getSellDialog() const { return m_sellDialog; }
    DialogObj* getFinishDialog() const { return m_finishDialog; }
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
    virtual void tapIcon(CCSpriteMonsterIcon* icon);

    // The chosen icons still in the grid, in the order of choice.
    std::vector<CCSpriteMonsterIcon*> chosenIcons() const;
    // Appends the tag below the limit; a selectable icon in the grid is badged.
    void appendPick(int tag);
    void removePick(int tag);
    void clearPicks();
    void changeScene(const char* file);
    void toggleScrollLock();
    bool touchInFrame(engine::CCTouch* touch) const;
    void setFooterMenuEnabled(bool enabled);

    CCBScenePartsExtraMapSellList* _ccbScrollView = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCSpriteButtonBase* _ccbSpriteScrollLock = nullptr;
    engine::CCNode* _ccbFrame = nullptr;
    bool m_scrollLock = false;
    bool m_dragging = false;
    int m_lastDragId = -1;   // the icon the drag toggled last
    int m_firstDragId = -1;  // the first icon of the current drag
    engine::CCPoint m_touchOffset;

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    void openWarningDialog();
    void openSellDialog();
    void openFinishDialog();
    void saveLocalData(KvHttpResponseData* response);
    std::vector<CCSpriteMonsterIcon*> chosenIconsForDialog() const;

    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelTTF* _ccbLabelGetCoin = nullptr;
    engine::CCLabelTTF* _ccbLabelHaveCnt = nullptr;
    engine::CCLabelTTF* _ccbLabelSelectCnt = nullptr;
    // The layout's own texts and pictures, held only.
    engine::CCLabelTTF* _ccbLabelSelect = nullptr;
    engine::CCLabelTTF* _ccbLabelClear = nullptr;
    engine::CCLabelTTF* _ccbLabelOK = nullptr;
    engine::CCLabelTTF* _ccbPrice = nullptr;
    engine::CCLabelTTF* _mapName = nullptr;
    engine::CCSprite* _mapIcon = nullptr;
    engine::CCNode* _popupWindow = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCControlButton* _ccbButtonChange = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    engine::CCNode* _ccbReleseAll = nullptr;
    engine::CCNode* _ccbChange = nullptr;
    bool m_scrollBarAttached = false;
    DialogObj* m_warningDialog = nullptr;  // retained
    DialogObj* m_sellDialog = nullptr;     // retained
    DialogObj* m_finishDialog = nullptr;   // retained
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSellSelectLoader, CCBSceneExtraMapSellSelect, engine::CCLayerLoader);
