#pragma once
// Magic-map list: the sortable grid of owned maps. A tap starts the map's quest through the
// helper selection; the skip button opens the skip. Every exit first reports the maps' new
// marks as seen with "box/check_map"; the first exit asked for wins.
//
// The magic maps: `CCBSceneExtraMapList` (an icon-list scene, list kind 900) writes a tapped map's
// quest into the saved quest info with its inventory id, sets the helper selection's way back to
// itself and leaves for the helper selection; every exit first clears the maps' new marks and sends
// "box/check_map". `CCBSceneExtraMap` is the two-button menu (no scene opens it).
// `CCBSceneExtraMapSellSelect` (the sale, "box/sell_map", list kind 900) reopens itself after a
// sale; `CCBSceneExtraMapSkipSelect` derives from it (its hooks: selection, limit, gold, texts,
// tap) and writes the skip's static slots `CCBSceneExtraMapSkip::m_compositeData` freely or, after
// a slot button (`getSelectIndex`), one slot per tap. `CCBSceneExtraMapSkip` sends "box/skip_map"
// after its out timeline and leaves the obtained monsters in `getCharacterData` for
// `CCBSceneExtraMapSkipResult`'s cards. The expedition road (`CCBSceneExtraMapMonsterSelect` with
// `g_mapId`, `CCBSceneSendMonsterStart`, `CCBSceneSendMonsterResult`) ends on the start's
// "SceneSave": no request sends an expedition, and the start's reply handler is reached only by
// tests. The local server's stdin command `extramaps` adds maps of several kinds to its save.

#include <string>

#include "ccb/scene/CCBSceneIconList.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsExtMapSelectList;
class CCBScrollbarObj;

class CCBSceneExtraMapList : public CCBSceneIconList {
public:
    CCBSceneExtraMapList() = default;
    ~CCBSceneExtraMapList() override;
    CREATE_FUNC(CCBSceneExtraMapList);

    // Back is ignored while false; set once the entry or a "box/check_map" reply is through.
    inline static bool _touchEnable = false;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                              const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void keyBackClicked() override;

    engine::CCNode* getScrollView() override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }
    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;

    void pressedTop(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBottom(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSkip(engine::CCObject* sender, engine::CCControlEvent event);

    // Once: clears the new marks, sends "box/check_map" and plays the out timeline on its reply.
    void setSceneOut(const char* file);
    void openInventoryOverDialog();

    CCBScenePartsExtMapSelectList* getGrid() const { return _ccbScrollView; }
    DialogObj* getInventoryOverDialog() const { return m_inventoryOverDialog; }
    engine::CCNode* getPopupWindow() const { return _popupWindow; }

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    // The grid, the caption's back and sort buttons and the footer menu.
    void setControlsEnabled(bool enabled);
    void closePopup();
    bool popupShown() const;
    void onCheckMapCompleted(engine::CCNode* sender, void* response);
    void removeInventoryOverDialog();

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsExtMapSelectList* _ccbScrollView = nullptr;
    CCBScrollbarObj* _ccbScrollBar = nullptr;
    engine::CCLabelTTF* _ccbCount = nullptr;
    engine::CCLabelTTF* _mapName = nullptr;
    engine::CCSprite* _mapIcon = nullptr;
    engine::CCNode* _popupWindow = nullptr;
    engine::CCLabelTTF* _ccbLabelHaveCnt = nullptr;
    engine::CCNode* _ccbFrame = nullptr;
    engine::CCLabelTTF* _text_AllBye = nullptr;

    DialogObj* m_inventoryOverDialog = nullptr;  // retained
    bool m_leaving = false;
    bool m_scrollBarReady = false;
    bool m_touchBeganInFrame = false;
};

CCB_DECLARE_LOADER(CCBSceneExtraMapListLoader, CCBSceneExtraMapList, engine::CCLayerLoader);
