#pragma once
// Monster sale: browse mode opens a monster's status page; selection mode picks up to ten
// monsters (favourites and team or PvP party members excepted) and sells them for gold.

#include <list>
#include <string>
#include <vector>

#include "ccb/scene/BoxPickerScreen.h"

namespace engine {
class CCDictionary;
class CCLabelTTF;
}
class CCBScenePartsWarriorSellList;
class CCBScenePartsSupportMessage;
class CCSpriteMonsterIcon;

class CCBSceneWarriorSellSelect : public BoxSaleScreen {
public:
    static constexpr int kSelectMax = 10;
    static constexpr int kGoldCap = 9999999;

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

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    engine::CCNode* getScrollView() override;
    void backScene() override;
    void keyBackClicked() override;

    void eventLongTimeTouch(engine::CCObject* sender) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedChange(engine::CCObject* sender, engine::CCControlEvent event) override;

    // The targeted touch of the guided message: each touch turns its page; never claimed.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    virtual void enableChangeButtonForFirtSell();
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

    void refresh() override;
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

    CCBScenePartsWarriorSellList* getGrid() const { return _ccbScrollView; }

protected:
    void tapIcon(CCSpriteMonsterIcon* icon) override;
    bool tapHeld(CCBScenePartsIconListView* grid) const override;
    // Outside the selection mode and the scroll lock a tap opens the icon's status page.
    bool tapOutsidePicking(engine::CCObject* sender) override;
    void clearPicks() override;
    void openOwnSortDialog() override { openMonsterSellSortDialog(); }
    int stepSortOrder(CCBScenePartsIconListView* grid) override;
    int sortImageSet() const override;
    void changeScene(const char* file) override;

private:
    void openWarningDialog();
    void openSellDialog();
    void openFinishDialog();
    void saveLocalData(KvHttpResponseData* response);
    void applySortImage(int target);
    // The chosen icons still in the grid, in the order of choice.
    std::vector<CCSpriteMonsterIcon*> chosenIcons() const;
    std::vector<CCSpriteMonsterIcon*> chosenIconsForDialog();
    void initTutorial();
    void onTutorialFlagCompleted(engine::CCNode* sender, void* response);
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);
    void openNextScene(engine::CCObject* parameter);

    BoundMembers boundMembers();

    CCBScenePartsWarriorSellList* _ccbScrollView = nullptr;
    engine::CCLabelTTF* _countLabel = nullptr;

    bool m_selectMode = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // child, made on first use
};

CCB_DECLARE_LOADER(CCBSceneWarriorSellSelectLoader, CCBSceneWarriorSellSelect, engine::CCLayerLoader);
