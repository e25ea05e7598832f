#pragma once
// Tutorial helper selection: the one built-in helper in a one-row list over the quest's area
// map. At step 20 the navigator pages two texts before the row takes presses; the row opens the
// helper pop-up, whose confirmation stores the helper and opens the tutorial departure.

#include <string>
#include <vector>

#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHelp.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "ccb/sceneparts/CCBScenePartsPopHelpStatus.h"
#include "ccb/sceneparts/CCBScenePartsTutorialListFriendList.h"
#include "common/GuestUserData.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCLabelBMFont;
}
class CCBIconTap;
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsPopFriendHint;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;
class CCBScrollbarObj;
class DialogObj;

class CCBSceneTutorialQuestFriendsHelp : public CCBSceneButtonList,
                                         public CCBScenePartsTutorialListFriendListDelegate,
                                         public CCBScenePartsPopFriendStatusDelegate,
                                         public CCBScenePartsPopFriendHelpDelegate,
                                         public engine::CCScrollViewDelegate,
                                         public CCBScenePartsPopHelpStatusDelegate {
public:
    static const char* const kFile;
    static constexpr int kHelperUserId = 999999999;

    CCBSceneTutorialQuestFriendsHelp() = default;
    ~CCBSceneTutorialQuestFriendsHelp() override;
    CREATE_FUNC(CCBSceneTutorialQuestFriendsHelp);

    static std::vector<GuestUserData>& m_GuestList;  // the helpers shown (FriendList::tutorialHelpers); emptied on exit
    static int keepSortTarget;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    // Claimed only at step 20; each touch end pages the navigator.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void setTouchEnabled(bool enabled) override;

    void pressedFooterMenu(engine::CCObject* target) override;
    // Once; later calls are ignored.
    void setSeneOut(const char* sceneFile) override;
    engine::CCNode* getScrollViewContainer() override;

    // ---- The list's rows ----
    void selectFriendList(CCBScenePartsListButton* row) override;
    void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchBegan(engine::CCObject* sender) override;
    void eventTouchEnd(engine::CCObject* sender) override;
    void eventTouchMoved(engine::CCObject* sender) override;
    void eventLongTimeTouch(engine::CCObject* sender) override;

    // ---- The pop-ups ----
    void completedPopStatusAnimationSequenceNamed(const char* name) override;
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonThird(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSort(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDialogButtonName(const std::string& name) override;

    void setListTouchEnabled(bool enabled);
    void setScrollViewTouchEnabled(bool enabled);
    void resetHaveCnt();
    void createAreaMap();

    // ---- What tests read ----
    CCBScenePartsTutorialListFriendList* getList() const;
    CCBScenePartsPopFriendHelp* getHelperPopUp() const { return _ccbScenePartsPopHelp; }
    engine::CCNode* getNavigatorWindow() const;
    engine::CCLabelBMFont* getNavigatorLabel() const { return _ccbLabel; }
    engine::CCNode* getAreaMap() const { return m_areaMap; }
    DialogObj* getNoFriendsDialog() const { return m_noFriendsDialog; }
    int getNavigatorStage() const { return m_navStage; }
    bool isReady() const { return m_ready; }
    bool isLeaving() const { return m_leaving; }

private:
    void sceneInFirst();
    void sortList();
    void setFooterEnabled(bool enabled);
    // Fills the helper pop-up from the row's record and brings it in.
    void popinPopStatusByUserData(engine::CCDictionary* row);
    void rowChosen(CCBScenePartsListButton* row);
    void showNavigator(bool shown);
    void pressedCaptionBack(engine::CCObject* sender);
    void pressedCaptionSort(engine::CCObject* sender);

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound, retained
    CCBScenePartsPopFriendStatus* _ccbScenePartsPopStatus = nullptr;
    CCBScenePartsPopFriendHelp* _ccbScenePartsPopHelp = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsPopFriendHint* _ccbPopHint = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter", retained
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader", retained
    engine::CCLabelBMFont* _ccbLabel = nullptr;
    CCBIconTap* _ccbIconTap = nullptr;

    engine::CCNode* m_areaMap = nullptr;  // child of the world view node
    DialogObj* m_noFriendsDialog = nullptr;
    bool m_ready = false;
    bool m_popTouch = false;
    bool m_scrollTouch = false;
    bool m_touch = false;
    bool m_leaving = false;
    bool m_scrollBarAttached = false;
    bool m_touchRegistered = false;
    int m_selectedTag = -1;
    int m_navStage = 0;
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestFriendsHelpLoader, CCBSceneTutorialQuestFriendsHelp, engine::CCLayerLoader);
