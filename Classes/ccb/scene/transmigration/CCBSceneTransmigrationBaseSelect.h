#pragma once
// Rebirth base selection: the box as an icon grid or as rows with each candidate's price and
// materials. A tap makes the monster the rebirth base and opens the rebirth scene; leaving
// reports new monsters as seen first. Starts and closes the first-rebirth tutorial.

#include <map>
#include <string>

#include "ccb/scene/CCBSceneIconList.h"
#include "ccb/sceneparts/CCBScenePartsListTransmigrationBaseList.h"
#include "ccb/sceneparts/CCBScenePartsPopItemStatus.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
class CCMenuItem;
class CCScrollView;
class CCSprite;
}
class CCBScenePartsCaption;
class CCBScenePartsIconListView;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;
class CCSpriteMonsterIcon;

class CCBSceneTransmigrationBaseSelect : public CCBSceneIconList,
                                         public CCBScenePartsListTransmigrationBaseListDelegate,
                                         public CCBScenePartsPopItemStatusDelegate {
public:
    static constexpr int kListKind = 1100;
    static constexpr int kTutorialInventoryId = 10000;

    CCBSceneTransmigrationBaseSelect();
    ~CCBSceneTransmigrationBaseSelect() override;
    CREATE_FUNC(CCBSceneTransmigrationBaseSelect);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void keyBackClicked() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    engine::CCNode* getScrollView() override;
    // The icon-list base's switch, the footer menu, the caption and the shown view.
    void setTouchEnabled(bool enabled) override;
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event) override;
    void backScene() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    // Grid icons.
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;
    // Row thumbnails.
    void thumbnailTapEvent(engine::CCObject* object, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* object, engine::CCTouch* touch) override;
    // The material pop-up.
    void completedPopItemStatusAnimationSequenceNamed(const char* name) override;
    void pressedItemButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedItemButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;

    void pressedChange(engine::CCObject* sender);
    void pressedBackButton(engine::CCObject* sender);

    bool isGridActive() const { return m_gridActive; }
    bool isTutorial() const { return m_isTutorial; }
    int getTutorialMessageId() const { return m_tutorialMessageId; }
    CCBScenePartsIconListView* getGrid() const { return _ccbScrollView; }
    CCBScenePartsListTransmigrationBaseList* getRowList() const;
    CCBScenePartsSupportMessage* getSupportMessage() const { return m_supportMessage; }

private:
    void filterIcons();
    bool viewsReady() const;
    void chooseBase(CCSpriteMonsterIcon* icon);
    void openStatus(CCSpriteMonsterIcon* icon);
    void leaveFor(const char* file);
    void openNextScene();
    void onCheckMonsterCompleted(engine::CCNode* sender, void* response);
    void sortRows(int target);
    void startTutorial();
    void endTutorial();
    bool bubbleShown() const;

    BoundMembers boundMembers();

    CCBScenePartsIconListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* _ccbScrollBar = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    engine::CCScrollView* _ccbScrollViewList = nullptr;
    engine::CCMenuItem* _ccbChangeButton = nullptr;
    engine::CCNode* _ccbChangeButtonGroup = nullptr;
    CCBScenePartsPopItemStatus* _ccbScenePartsPopItemStatus = nullptr;
    engine::CCNode* _ccbDialogNode = nullptr;
    engine::CCNode* _ccbCountNode = nullptr;

    bool m_gridActive = false;
    bool m_rowListActive = true;
    int m_tutorialMessageId = 0;
    int m_chosenInventoryId = -1;
    std::map<int, int> m_ownedSerialMap;
    engine::CCSprite* m_tipsSprite = nullptr;           // a child
    bool m_isTutorial = false;
    CCBScenePartsSupportMessage* m_supportMessage = nullptr;  // a child, made on first use
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationBaseSelectLoader, CCBSceneTransmigrationBaseSelect, engine::CCLayerLoader);
