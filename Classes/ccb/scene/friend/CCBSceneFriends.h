#pragma once
// Friends hub: a scrolling column of four large buttons (friend list, search, mailbox, send
// mail) with the new-friend and new-mail badges. The first press that leaves wins; the
// column's position is kept across a trip to one of its entries, not across back or footer.
// The footer's PvP entry loads the player's PvP parties before the PvP menu opens.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonXL;
class CCBObjIconBadge;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;
namespace engine {
class CCControlButton;
}

class CCBSceneFriends : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    static constexpr int kButtonCount = 4;
    static const char* const kPvpMenuScene;

    CCBSceneFriends() = default;
    ~CCBSceneFriends() override;
    CREATE_FUNC(CCBSceneFriends);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void pressedFriendsList(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedFriendsSearch(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedLetterList(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedLetterSend(engine::CCObject* sender, engine::CCControlEvent event);
    void selectButton_(engine::CCObject* sender, const char* file);
    void onHttpRequestPartyListCompleted(engine::CCNode* sender, void* response);

    static engine::CCPoint m_ContentOffset;
    static bool m_bScrollSaveFlag;

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBObjButtonXL* getMenuButton(int tag) const;
    CCBObjIconBadge* getNewFriendBadge() const { return _ccbNewFriendCount; }
    CCBObjIconBadge* getNewMailBadge() const { return _ccbNewMailCount; }
    bool isLeaving() const { return m_leaving; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void createMenuList();
    void resetPosition();
    void leave(const std::string& target);

    BoundMembers boundMembers();

    engine::CCNode* _friendList = nullptr;  // bound members, retained
    engine::CCNode* _mailList = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCControlButton* _ccbFriendSearch = nullptr;
    CCBObjIconBadge* _ccbNewFriendCount = nullptr;
    CCBObjIconBadge* _ccbNewMailCount = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    bool m_scrollBarReady = false;
    bool m_leaving = false;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBSceneFriendsLoader, CCBSceneFriends, engine::CCLayerLoader);
