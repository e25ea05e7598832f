#pragma once
// Other-menu hub: sixteen rows leading to the language choice, the pages of the other menu,
// the friends hub, the web site and three web pages, with the player's own id in the caption.
// The class also keeps the switches the loading scene takes from its reply. The list offset
// survives a trip to a row's page, not a footer exit. The debug buttons stay hidden and off;
// their selectors exist only in builds with the debug tools.
//
// The other menu: `CCBSceneEtc` lists sixteen rows (`CCBScenePartsListEtc`) and keeps the load
// reply's switches in its statics; its list offset returns after a row's page, not a footer exit.
// The announcements row sends "load/information" and hands the page to `CCBSceneInformation`'s
// statics; the web-page rows open `CCBSceneWebView` with an integer. The pages: invite sharing
// (`CCBSceneFriendsInvite`, "campaign/publish_invite_code", the share texts through
// `DataTextFormat`), campaign codes (`CCBSceneCodeInput`, "campaign/redeem"), the name
// (`CCBSceneEtcNameChange`), the options panel in a scroll view (`CCBSceneEtcOption`) and the pause
// message with the log-out (`CCBSceneEtcInterruption`). The hub's debug selectors exist only with
// the CMake option `GAME_DEBUG_TOOLS` (on in the test tree, off in the run tree);
// `release_config_tests` builds the hub without it.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsListEtc.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScrollbarObj;
namespace engine {
class CCControlButton;
}

class CCBSceneEtc : public CCBSceneLayer,
                    public engine::CCScrollViewDelegate,
                    public CCBScenePartsListEtcDelegate {
public:
    static constexpr int kDebugButtonCount = 7;

    CCBSceneEtc() = default;
    ~CCBSceneEtc() override;
    int getFooterTab() const override;
    CREATE_FUNC(CCBSceneEtc);

    // The reply's switches of the menu entries; each parse stores and returns its value.
    static int parseCodeInputButton(int off) { return m_codeInputButton = off; }
    static int parseEventButton(int off) { return m_eventButton = off; }
    static int parseFriendInviteButton(int off) { return m_friendInviteButton = off; }
    static int getCodeInputButton() { return m_codeInputButton; }
    static int getEventButton() { return m_eventButton; }  // 0: the event entry is shown
    static int getFriendInviteButton() { return m_friendInviteButton; }

    // The caption of the menu entry (0 to 15) in the current language; empty for others.
    static std::string getEtcContentName(int index);
    // A player id as nine digits in three groups of three.
    static std::string getUsrIdFormat(int userId);

    // Above 0 the menu list disables its invite and code-input entries.
    inline static int m_inviteDisable = 0;
    inline static bool m_bScrollSaveFlag = false;
    inline static engine::CCPoint m_ContentOffset;

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void onApplicationResume() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void pressedListButton(CCBScenePartsListButton* button) override;

    void pressedBack(engine::CCObject* sender);
    void setSeneOut(const char* file);
    void onHttpRequestInformationCompleted(engine::CCNode* sender, void* response);

    // Bound in every build; without the debug tools they do nothing.
    void pressedDebug(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDebugSound(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDebugMonsterLv(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDebugRecoverStamina(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDebugPlusMonster(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDebugArea(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDebugScroll(engine::CCObject* sender, engine::CCControlEvent event);

    // What tests read.
    CCBScenePartsListEtc* getList() const { return m_list; }
    CCBScenePartsListScrollView* getListView() const { return m_ccbScrollView; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    engine::CCControlButton* getDebugButton(int index) const;
    bool isLeaving() const { return m_leaving; }
    DialogObj* getScrollDialog() const { return m_scrollDialog; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    void sendInformation();
    void openDebugScene(const char* file);
    // The deceleration dialog's three values, shown again.
    void refreshScrollDialog();
    // Up or down of a deceleration value; false for other button names.
    bool stepScrollValue(const std::string& name);

    inline static int m_codeInputButton = 0;
    inline static int m_eventButton = 0;
    inline static int m_friendInviteButton = 0;

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // bound members, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCControlButton* m_debugButtons[kDebugButtonCount] = {};
    CCBScenePartsListEtc* m_list = nullptr;  // the table view's container
    DialogObj* m_scrollDialog = nullptr;      // the debug deceleration dialog, retained while open
    std::string m_nextScene;
    int m_webViewKind = 0;  // 1, 2 or 3 while leaving for the web view
    bool m_leaving = false;
    bool m_scrollBarReady = false;
};

CCB_DECLARE_LOADER(CCBSceneEtcLoader, CCBSceneEtc, engine::CCLayerLoader);
