#pragma once
// The whole-party picker: up to five box monsters picked in order, the first the leader,
// written into the party editor's working copy of the party on screen.

#include <string>
#include <vector>

#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneIconList.h"
#include "data/SavePartyData.h"

namespace engine {
class CCControlButton;
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsListPartyAllSelect;
class CCBScrollbarObj;
class CCSpriteButtonBase;
class CCSpriteMonsterIcon;

class CCBScenePartyAllSelect : public CCBSceneIconList, public box_scene::UnusedPopStatusDelegate {
public:
    static constexpr int kSelectMax = 5;
    static constexpr int kScrollLockTag = 1000;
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

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;

    engine::CCNode* getScrollView() override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    void ccTouchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOK(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClear(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedChange(engine::CCObject* sender, engine::CCControlEvent event);
    void changeScene(const char* name);
    void refresh();

    CCBScenePartsListPartyAllSelect* getList() const { return _ccbScrollView; }
    engine::CCControlButton* getOKButton() const { return _ccbButtonOK; }
    bool isDragSelectMode() const { return m_dragSelect; }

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

private:
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);
    // Picks or unpicks as a tap does.
    void toggleIcon(CCSpriteMonsterIcon* icon, bool playSound);
    void refreshCountSprites();
    void clearStatics();
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);

    CCBScenePartsListPartyAllSelect* _ccbScrollView = nullptr;  // bound, retained
    CCBScenePartsPopStatus* _ccbScenePartsPopStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelGetCoin = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCLabelBMFont* _ccbLabelSelectCnt = nullptr;
    engine::CCLabelBMFont* _ccbLabelSelect = nullptr;  // the layout's texts, held only
    engine::CCLabelBMFont* _ccbLabelClear = nullptr;
    engine::CCLabelBMFont* _ccbLabelOK = nullptr;
    engine::CCNode* _ccbFrame = nullptr;
    engine::CCControlButton* _ccbButtonOK = nullptr;
    engine::CCControlButton* _ccbButtonClear = nullptr;
    engine::CCControlButton* _ccbButtonChange = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCSpriteButtonBase* _ccbSpriteScrollLock = nullptr;
    engine::CCNode* _ccbReleseAll = nullptr;
    engine::CCNode* _ccbChange = nullptr;

    bool m_dragSelect = false;
    bool m_touching = false;
    int m_lastDragId = -1;
    int m_firstDragId = -1;
    engine::CCPoint m_touchOffset;
    bool m_scrollBarReady = false;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBScenePartyAllSelectLoader, CCBScenePartyAllSelect, engine::CCLayerLoader);
