#pragma once
// What the two rival list scenes share: the bound members of their scroll view, list part,
// caption and reload button, the scene file's selectors, the hooks taken on entry and given
// back on exit, the touch of the scene and of the list, the kept scroll position, the reload
// button's state and its start, the rows shown, the status views of the chosen rival and of a
// touched leader, and the small dialog and timeline steps. Each list keeps its own class,
// requests, dialogs and ways out; its scene file is data.

#include <string>
#include <vector>

#include "ccb/scene/CCBSceneButtonList.h"
#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"
#include "ccb/sceneparts/PopStatusPart.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
class DialogObj;
namespace engine {
class CCLabelBMFont;
class CCMenuItem;
}

class PvpRivalListScene : public CCBSceneButtonList,
                          public CCBScenePartsListPvpFriendListDelegate,
                          public engine::CCScrollViewDelegate {
public:
    ~PvpRivalListScene() override;

    // The button list's members, then the shared ones, then the list's own (boundMembers()).
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::CCNode* getScrollViewContainer() override;
    virtual void pressedBack(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedReload(engine::CCObject* sender) = 0;
    // The status view of the touched row's leader, back to this list; nothing while the list
    // is untouchable or scrolling, on the sort button, or for a row without a leader record.
    void thumbnailLongTapEvent(engine::CCObject* sender, engine::CCTouch* touch) override;
    // The status view of the chosen rival, back to this list.
    void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event);
    void eventTouchBegan(engine::CCObject*) override {}
    void eventTouchEnd(engine::CCObject*) override {}
    void eventTouchMoved(engine::CCObject*) override {}
    void eventLongTimeTouch(engine::CCObject*) override {}
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    bool getIsFriendSelected() const { return m_friendSelected; }
    void setIsFriendSelected(bool selected) { m_friendSelected = selected; }
    void setListTouchEnabled(bool enabled);

    CCBScenePartsListPvpFriendList* getList() const;
    engine::CCMenuItem* getReloadButton() const { return _ccbReloadButton; }
    bool isReady() const { return m_ready; }

protected:
    explicit PvpRivalListScene(const char* file) : m_file(file) {}

    // The members both lists bind from their scene files, by name and kind.
    BoundMembers listSlots();
    // The members a list binds beside them; its destructor releases them.
    virtual BoundMembers boundMembers() = 0;
    // Entry: the animation manager, the footer's observer on the PvP tab, the caption and the
    // header above the list, the list's delegate; the next timeline is "SceneIn".
    void enterRivalList();
    // Exit: the list's delegate and the footer's observer given back.
    void leaveRivalList();
    // The rows built again and the scroll bar set on the view.
    void showRivalRows();
    // The reload button shown, and usable again once the wait since the last reload is over
    // (which then counts from now).
    void enableReloadWhenDue(long long& lastReload);
    // The start of a reload: false while a row is touched or the scene leaves; else the reload
    // button, the caption's back and the list go untouchable.
    bool beginReload();
    // The scene's touch with the caption's and the list's, the footer's buttons as given.
    void setRivalListTouch(bool enabled, bool footer);
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender, 0); }
    static void closeDialog(DialogObj* dialog);
    void showReloadButton(bool shown, bool enabled);
    void saveScrollState();
    // The timeline ends both lists handle alike: after "SceneIn" or "SceneInQuest" the touch
    // (once the caption shows) and, once the list is ready, the keypad with it; after
    // "SceneToStatus" the status view with its timeline and parameter. False for any other.
    bool sharedTimelineEnded(const std::string& timeline);

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound, retained
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCNode* _friendRoot = nullptr;
    engine::CCMenuItem* _ccbReloadButton = nullptr;

    bool m_ready = false;
    bool m_touchOn = false;
    bool m_listTouchOn = false;
    bool m_leaving = false;
    bool m_friendSelected = false;
    bool m_scrollBarReady = false;
    int m_rivalUserId = 0;
    engine::CCObject* m_nextSceneParameter = nullptr;  // retained

private:
    const char* m_file;  // this list's scene file, where the status view returns
};
