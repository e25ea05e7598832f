#pragma once
// Support history scene: the supporters of the "load" reply's "called_history". A navigator
// speaks three messages (greeting, how many supported, friend points gained), then the list of
// supporters slides in; a leader's icon opens its status, skip and back go on to the pop-up
// notices or the home page.

#include <picojson.h>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListSupportHistoryList.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCLabelBMFont;
class CCSprite;
}
class CCBIconTap;
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;

class CCBSceneSupportHistory : public CCBSceneLayer,
                               public CCBScenePartsListSupportHistoryListDelegate,
                               public engine::CCScrollViewDelegate {
public:
    static constexpr int kSkippedStep = 999;

    CCBSceneSupportHistory() = default;
    ~CCBSceneSupportHistory() override;
    CREATE_FUNC(CCBSceneSupportHistory);

    // A new supporter list (the old one released): one dictionary per member, in key order.
    static void parseSupportHistoryData(const picojson::object& history);
    static engine::CCArray* getSupportUserList() { return s_supportUserList; }
    // Drops the list, as at the start of the process.
    static void purgeSupportUserList();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    // ---- The list's delegate ----
    void selectFriendList(CCBScenePartsListButton*) override {}
    void thumbnailTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    void eventTouchBegan(engine::CCObject*) override {}
    void eventTouchEnd(engine::CCObject* sender) override;
    void eventTouchMoved(engine::CCObject*) override {}
    void eventLongTimeTouch(engine::CCObject* sender) override { eventTouchEnd(sender); }

    void scrollViewDidScroll(engine::CCScrollView*) override {}
    void scrollViewDidZoom(engine::CCScrollView*) override {}

    void tappedButtonSkip(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender);
    // The next message, or after the third the list (or the next scene without one).
    void updateMessage();
    void setNextScene();
    int getMessageStep() const { return m_messageStep; }
    CCBScenePartsListSupportHistoryList* getList() const;
    CCBScenePartsListScrollView* getScrollView() const { return _ccbScrollView; }

private:
    // The status of the supporter's leader on row index.
    void openStatus(int index);

    static engine::CCArray* s_supportUserList;

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    engine::CCSprite* _ccbWindowBase = nullptr;
    engine::CCLabelBMFont* _ccbLabel = nullptr;
    engine::CCLabelBMFont* _ccbNaviName = nullptr;
    CCBIconTap* _ccbIconTap = nullptr;
    CCBScenePartsListScrollView* _ccbScrollView = nullptr;
    CCBScrollbarObj* _ccbScrollBar = nullptr;
    engine::CCNode* _ccbButtonSkip = nullptr;
    engine::CCNode* _ccbMessageWindowNodes = nullptr;

    int m_friendCount = 0;
    int m_otherCount = 0;
    int m_getFriendPoint = 0;
    int m_messageStep = 0;
    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    bool m_goingToStatus = false;
    bool m_touchRegistered = false;
};

CCB_DECLARE_LOADER(CCBSceneSupportHistoryLoader, CCBSceneSupportHistory, engine::CCLayerLoader);
