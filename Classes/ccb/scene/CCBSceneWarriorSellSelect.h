#pragma once
// Monster sale: browse mode opens a monster's status page; selection mode picks up to ten
// monsters (favourites and team or PvP party members excepted) and sells them for gold.

#include <list>
#include <string>
#include <vector>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/scene/BoxSceneSteps.h"

namespace engine {
class CCDictionary;
class CCLabelTTF;
}
class CCBScenePartsCaption;
class CCBScenePartsWarriorSellList;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;
class CCSpriteButtonBase;
class CCSpriteMonsterIcon;

class CCBSceneWarriorSellSelect : public CCBSceneIconList, public box_scene::UnusedPopStatusDelegate {
public:
    static constexpr int kSelectMax = 10;
    static constexpr int kGoldCap = 9999999;
    static constexpr int kScrollLockTag = 1000;

    CCBSceneWarriorSellSelect() = default;
    ~CCBSceneWarriorSellSelect() override;
    CREATE_FUNC(CCBSceneWarriorSellSelect);

    // The tags of the chosen icons in the order of choice.
    static std::list<int> m_sellSelectList;
    // The selection kept across a trip to the status page.
    static std::vector<int> s_SelectTags;
    static bool s_changeMemberFlag;
    // A tag the status page has sold; the next refresh drops it from the selection.
    static int selledMonsterSpriteTag;
    static void clearSelectIds();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    engine::CCNode* getScrollView() override;
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void keyBackClicked() override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchMoved(engine::CCObject* sender, engine::CCTouch* touch) override
    {
        (void)sender;
        (void)touch;
    }
    void eventLongTimeTouch(engine::CCObject* sender) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedChange(engine::CCObject* sender, engine::CCControlEvent event);

    // The layer's own touches: while the scroll lock is on, a drag toggles each icon it passes.
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void ccTouchEnded(engine::CCTouch*, engine::CCEvent*) override {}

    // The targeted touch of the guided message: each touch turns its page; never claimed.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    virtual void enableChangeButtonForFirtSell();
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

    void refresh();
    // Appends the tag (nothing once ten are chosen) and badges its icon.
    void addThumbnailCountSprite(int tag, bool playSound);
    void removeThumbnailCountSprite(int tag);
    void refreshThumbnailCountSprite();

    // The gold the chosen icons still in the grid bring.
    int getSellGold() const;
    // True when a chosen icon still in the grid has a rarity above 3.
    bool checkMaterialRarity() const;
    // The "box/sell" body for the current selection and the owned gold.
    picojson::object createSellBody() const;
    bool isSelectMode() const { return m_selectMode; }
    bool isScrollLock() const { return m_scrollLock; }

    DialogObj* getWarningDialog() const { return m_warningDialog; }
    DialogObj* getSellDialog() const { return m_sellDialog; }
    DialogObj* getFinishDialog() const { return m_finishDialog; }
    CCBScenePartsWarriorSellList* getGrid() const { return _ccbScrollView; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    void changeScene(const char* file);
    void openWarningDialog();
    void openSellDialog();
    void openFinishDialog();
    void saveLocalData(KvHttpResponseData* response);
    void clearSelection();
    void toggleScrollLock();
    void toggleIcon(CCSpriteMonsterIcon* icon);
    void setFooterMenuEnabled(bool enabled);
    void setOkAndClearEnabled(bool enabled);
    void applySortImage(int target);
    // The chosen icons still in the grid, in the order of choice.
    std::vector<CCSpriteMonsterIcon*> chosenIcons() const;
    std::vector<CCSpriteMonsterIcon*> chosenIconsForDialog();
    void initTutorial();
    void onTutorialFlagCompleted(engine::CCNode* sender, void* response);
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);
    void openNextScene(engine::CCObject* parameter);

    CCBScenePartsWarriorSellList* _ccbScrollView = nullptr;
    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelTTF* _ccbLabelGetCoin = nullptr;
    engine::CCLabelTTF* _ccbLabelHaveCnt = nullptr;
    engine::CCLabelTTF* _ccbLabelSelectCnt = nullptr;
    engine::CCLabelTTF* _ccbLabelSelect = nullptr;  // the layout's texts, held only
    engine::CCLabelTTF* _ccbLabelClear = nullptr;
    engine::CCLabelTTF* _ccbLabelOK = nullptr;
    engine::CCLabelTTF* _countLabel = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCControlButton* _ccbButtonChange = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCSpriteButtonBase* _ccbSpriteScrollLock = nullptr;
    engine::CCNode* _ccbFrame = nullptr;
    engine::CCNode* _ccbReleseAll = nullptr;
    engine::CCNode* _ccbChange = nullptr;

    bool m_selectMode = false;
    bool m_scrollLock = false;
    bool m_dragging = false;
    int m_lastDragId = -1;   // the icon the drag toggled last
    int m_firstDragId = -1;  // the first icon of the current drag
    bool m_scrollBarAttached = false;
    engine::CCPoint m_touchOffset;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // child, made on first use
    bool m_touchHandler = false;
    DialogObj* m_warningDialog = nullptr;  // retained
    DialogObj* m_sellDialog = nullptr;     // retained
    DialogObj* m_finishDialog = nullptr;   // retained
};

CCB_DECLARE_LOADER(CCBSceneWarriorSellSelectLoader, CCBSceneWarriorSellSelect, engine::CCLayerLoader);
