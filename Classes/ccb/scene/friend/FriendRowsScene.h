#pragma once
// What the friend list and the mail sender share: the friends' rows in their scroll view with
// its bar, the plain and the favourite status pop-ups, the caption, the count of friends, the
// one-time leaving, the timelines of the scene and of a pop-up, and the friend's status page.

#include "ccb/scene/CCBSceneButtonList.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsPopFriendStatus;
class CCBScenePartsPopFriendStatusDelegate;
class CCBScrollbarObj;

class FriendRowsScene : public CCBSceneButtonList, public engine::CCScrollViewDelegate {
public:
    ~FriendRowsScene() override;

    // The list base's members, the rows' view and bar, the pop-ups, the count, the caption and
    // the "_text_FriendNum" label.
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    // The bar follows once it is attached.
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    // The pop-up of a favourite friend, or the plain one.
    CCBScenePartsPopFriendStatus* getPopUpFor(bool favourite) const
    {
        return favourite && _ccbScenePartsPopOkiniStatus ? _ccbScenePartsPopOkiniStatus : _ccbScenePartsPopStatus;
    }

protected:
    // The footer (this scene's observer, the friends tab, the marquee), the pop-ups wired to
    // the delegate and disabled, and "SceneIn" as the next timeline.
    void enterRows(CCBScenePartsPopFriendStatusDelegate* delegate, const char* marquee);
    // The view's visible height for 480- and 512-point screens, and for others when not below 0.
    void fitRowsView(float height480, float height512, float otherwise);
    void attachScrollBar();
    // "%d / %d" of the count and the player's friend maximum.
    void showFriendCount(int count);
    void runPopTimeline(engine::CCNode* pop, const char* name);
    // False when leaving already; else the list base's leaving and the out timeline with the
    // caption's.
    bool leaveOnce(const char* sceneFile);
    // The status page's parameter (taken over), with "SceneIn" as its first timeline.
    void keepStatusParameter(engine::CCDictionary* parameter);

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound, retained
    CCBScenePartsPopFriendStatus* _ccbScenePartsPopStatus = nullptr;
    CCBScenePartsPopFriendStatus* _ccbScenePartsPopOkiniStatus = nullptr;
    engine::CCLabelBMFont* _ccbLabelHaveCnt = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;

    engine::CCDictionary* m_statusParameter = nullptr;  // retained
    bool m_leaving = false;
    bool m_scrollBarReady = false;
};
