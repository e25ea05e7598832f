#pragma once
// The common scene base: every screen of the game is a CCBSceneLayer built from its scene
// file. It binds the shared header and footer, sends the scene's requests with the
// connection indicator, reads the common fields of every reply, turns server result codes
// into its own dialogs and routes their buttons, and sends the player back to the title when
// the game day rolls over. Scenes call the base's hooks first and then handle their own; the
// menu scenes hand their timeline ends to one switch (footer on after the in timeline, keypad
// on after the idle one) and open their next scene after the out one.

#include <picojson.h>

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogObjDelegate.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCHttpResponse;
}

class ConnectStatus;
class CCBScenePartsCaption;
class CCBScenePartsFooter;
class CCBScenePartsHeader;
class CCBScenePartsPopSupport;
class DialogModalLayer;
class DialogObj;
class KvHttpResponseData;
class MessageManager;

// Build settings: the game's web site and the support pages.
#define GAME_WEB_SITE_URL "http://www.torva-game.example.com/"
#define GAME_SHARE_PICTURE_URL "http://www.torva-game.example.com/images/share_icon.png"
#define SUPPORT_URL1 "http://support.torva-game.example.com/torva/faq.html"
#define SUPPORT_URL2 "https://support.torva-game.example.com/"

// What the support pop-up's buttons tell its host.
class CCBScenePartsPopSupportDelegate {
public:
    virtual ~CCBScenePartsPopSupportDelegate() = default;
    virtual void pressedCancel(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedOk(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

// The modes of the shared reply check.
enum CheckResponseMode {
    kCheckModeNormal = 0,
    kCheckModeAfterQuest = 1,
    kCheckModeResume = 2,
    kCheckModePvp = 3,
};

class CCBSceneLayer : public engine::CCLayer,
                      public CCBSceneHandler,
                      public DialogObjDelegate,
                      public CCBScenePartsPopSupportDelegate {
public:
    CCBSceneLayer();
    ~CCBSceneLayer() override;
    CREATE_FUNC(CCBSceneLayer);

    // ---- Scene file ----
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // Binds "_ccbHeader" and "_ccbFooter"; false for every other name (the subclass's).
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    bool onAssignCCBCustomProperty(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCBValue* pCCBValue) override;
    // The base part of every timeline end: the day-change check.
    void completedAnimationSequenceNamed(const char* name) override;
    // During binding: gives the label bound under the member name the message-label text
    // of the key. Always true.
    bool setLabel2NodeFromMessageLabel_(const char* memberName, const char* labelKey, MessageManager* manager,
                                        engine::CCObject* pTarget, const char* pMemberVariableName,
                                        engine::CCNode* pNode);

    // ---- Lifecycle ----
    void onEnter() override;
    // Lets the timeline manager go, closes the connection dialogs and forgets the previous
    // scene's name, then the layer's exit.
    void onExit() override;
    // When the director replaces the scene: every registration that could call it back goes.
    void cleanup() override;
    void keyBackClicked() override {}
    // The application left or regained the active state while this scene was shown.
    virtual void onApplicationPause();
    virtual void onApplicationResume();
    bool isPaused() const { return m_paused; }
    // The footer's tab press, with the target scene file as a plain character string.
    virtual void pressedFooterMenu(engine::CCObject* target);
    // The footer tab this scene stands for (a CCBScenePartsFooter::Tab); -1 for none.
    virtual int getFooterTab() const { return -1; }

    // ---- What the scene manager hands over ----
    void setSceneName(const char* name);
    const std::string& getSceneName() const { return m_sceneName; }
    void setPrevSceneName(const char* name);
    const std::string& getPrevSceneName() const { return m_prevSceneName; }
    // Retained; null when the scene was opened with none.
    void setSceneParameter(engine::CCObject* parameter);
    engine::CCObject* getSceneParameter() const { return m_sceneParameter; }

    // ---- Requests ----
    // Remembers the path and queues the request with the scene's connection callbacks;
    // 1 queued, 0 refused (four requests are outstanding already). A refused request opens the
    // connection-error dialog, since no answer will ever reach the scene waiting for it.
    int httpRequest(const char* path, const picojson::object* body, engine::CCObject* target,
                    engine::SEL_CallFuncND completion);
    // The flag goes to the client as its re-registration switch.
    int httpRequest(const char* path, const picojson::object* body, engine::CCObject* target,
                    engine::SEL_CallFuncND completion, bool flag);
    // The caller's own start and end callbacks.
    int httpRequest(const char* path, const picojson::object* body, engine::CCObject* target,
                    engine::SEL_CallFuncND completion, engine::SEL_CallFunc start, engine::SEL_CallFunc end);
    int httpRequestUrl(const char* url, const char* tag, engine::CCObject* target, engine::SEL_CallFuncND completion);
    int httpRequestUrl(const char* url, engine::CCObject* target, engine::SEL_CallFuncND completion);
    const std::string& getLastRequestPath() const { return m_lastRequestPath; }
    virtual void onHttpRequestCompleted(engine::CCNode* sender, void* response);
    virtual void onConnectionStartCallback();
    virtual void onConnectionEndCallback();
    ConnectStatus* getConnectStatus() const { return m_connectStatus; }

    // ---- The connection indicator ----
    void openConnectionDialog(float delay);
    void closeConnectionDialog();
    bool isConnectionDialogDisplay() const;
    int getConnectionDialogCount() const { return m_connectionDialogCount; }
    void openConnectionDialogWithBtn(const char* returnScene);
    // The same with a line of text (a text key) above the cancel button.
    void openConnectionDialogWithBtn(const char* returnScene, const char* textKey);
    void closeConnectionDialogWithBtn();
    void closePvpConnectionDialog();

    // ---- Replies ----
    // Copies the common fields of a readable reply into the client and redraws the header.
    void updateServerData(KvHttpResponseData* response);
    // True when the caller must stop: the base has shown what went wrong.
    bool checkResponseError(KvHttpResponseData* response);
    bool checkResponseErrorMode(KvHttpResponseData* response, int mode);
    bool checkResponseErrorAfterQuest(KvHttpResponseData* response);
    bool checkResponsePvpError(KvHttpResponseData* response);
    // The silent test: no reply, a failed or unreadable one, or result code 0.
    bool isResponseError(KvHttpResponseData* response);
    // The server's checked text for result codes 42, 67 and 68, else "".
    std::string getCheckedName(KvHttpResponseData* response);
    // 2 no reply, 3 the transfer failed, 4 an empty body, 0 otherwise.
    int getResponseConnectErrorType(KvHttpResponseData* response);
    // The integrity check of a successful reply that carries "hashcode".
    bool isResponseIntact(KvHttpResponseData* response);
    // A scene that handles result code 35 itself returns true: the base then passes it back.
    virtual bool isHandleResultCode35() const { return false; }

    // ---- The base's dialogs ----
    void openConnectionErrorDialog(int resultCode, int errorPlace);
    // The connection error dialog for an answer whose body carries nothing usable (place 4).
    void openUnreadableReplyDialog(int resultCode) { openConnectionErrorDialog(resultCode, 4); }
    void closeConnectionErrorDialog();
    bool isConnectionErrorDialogOpen() const;
    // Whether "http_errdig_ok" leads to the loading scene.
    bool isConnectionErrorReload() const { return m_connectionErrorReload; }
    void openConnectErrorDialogFromType(int type, int code, int subCode);
    void openConnectionErrorFromNodeDialog(int code, int subCode, const char* title, const char* text);
    std::string createErrorDialogCode(int a, int b);
    std::string createErrorDialogID();
    void openNGWardErrorDialog();
    void openColErrorDialog();
    void openRowErrorDialog();
    void openSizeOverErrorDialog();
    void openInviteCodeErrorDialog();
    void openAppUpdateDialog();
    void openMaintenanceDialog(const std::string& endTime, const std::string& announceLink);
    void closeMaintenanceDialog();
    void openPvpMaintenanceDialog(const char* text);
    void closePvpMaintenanceDialog();
    void openPvpAccountBlockDialog(const char* userId);
    void createMasterDateChanged();
    void openDateChanged();
    bool isOpenDateChangedDialog() const;
    void openAssetsUpdateDialog();
    void openFileCorruptedDialog(const char* fileName);
    void openAssetsErrorDialog();
    void openAssetsErrorDialog(int code);
    void closeAssetsErrorDialog();
    void openPurchasedDialog();
    void closePurchasedDialog();
    void openParentAgreeDialog(int age);
    bool isAgeDialogOpen() const;
    void openPrivacyCheckDialog();
    void closePrivacyCheckDialog();
    void launchSupportURL1();
    // The PvP common error: unless an error dialog is shown or flagged, closes the PvP
    // connection dialogs, cancels the queued requests, shows the error, flags it and ends
    // the socket session. The text is that of the first non-zero code.
    void pvpErrorDialogHandle(int nodeErrorCode, int code, int subCode, const char* text = nullptr);

    // ---- Dialog notices ----
    // The base's routes, run first by every scene's own handler.
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogOpen(engine::CCObject* dialog) override;
    // The closed dialog's delegate is cleared.
    void completeDialogClose(engine::CCObject* dialog) override;
    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedCancel(engine::CCObject* sender, engine::CCControlEvent event) override;

    // ---- The game day ----
    // The game day of a clock: days in UTC+9, each beginning at 04:00.
    static int64_t gameDayOf(int64_t unixSeconds);
    // True once the game day differs from the one last remembered; stays until cleared.
    static bool isDateChanged();
    // Sets or clears the mark and remembers the current game day.
    static void setDateChanged(bool changed);
    // Whether this scene shows the day-change notice.
    virtual bool isViewDateChangeScene();

    // ---- Small helpers ----
    // The out timeline towards the next scene file: "SceneOutQuest" for the quest scene, else
    // "SceneOut".
    static const char* sceneOutTimeline(const std::string& next);
    // Runs the named timeline on the scene's timeline manager; nothing without one.
    void runTimeline(const char* name);
    // Whether the timeline running on the scene's manager is the named one.
    bool timelineRunning(const char* name) const;
    // The common timelines by what their end means: "SceneIn" and "SceneInQuest" the in,
    // "SceneIdle" the idle, "SceneOut" and "SceneOutQuest" the out; any other name kOther.
    enum class SceneTimeline { kOther, kIn, kIdle, kOut };
    static SceneTimeline sceneTimelineOf(const char* name);
    static engine::CCNode* getChildByTagWithLoop(engine::CCNode* node, int tag);
    int getTutorialStep();
    void setTutorialStep(int step);

    // ---- Store purchases ----
    bool paymentTransactionCheck() { return true; }
    // Drops the store's pending notification and stores the count of those left under the
    // setting "HANDLERS".
    void removeNotification(int index);
    std::string getNotificationTransactionReciept(int index);
    // The payment-finish body of the store notification being processed: the master shop
    // product whose store id, in lower case, is the notification's text.
    void createPaymentFinishPostData(picojson::object& map);
    // Builds the body of the notification at the index; sends nothing.
    void processPurchased(int index);

protected:
    // The caption, footer and header one z order above the list, so no row is drawn over them
    // (any of them may be absent).
    void raiseChromeAbove(engine::CCNode* list, engine::CCNode* caption);
    // The support pop-up while it exists (the privacy check dialog).
    CCBScenePartsPopSupport* getPopSupport() const { return m_popSupport; }
    // The dialog of the slot opened afresh: frame type 1, this scene as its delegate, at the
    // window's centre, above everything; it scales in unless told another animation type.
    DialogObj* newBaseDialog(DialogObj*& slot, int animeType = 0);
    // Closes and forgets a dialog of a slot.
    void dropDialog(DialogObj*& slot);
    // An error dialog in the error slot: an optional title, up to two lines of text keys and
    // one "OK" button of that name.
    void showErrorDialog(const char* title, const char* line1, const char* line2, const char* buttonName);
    // The connection-error dialog: its texts, the code line and the user-id line.
    void showConnectionError(int code, int place, const char* buttonName);
    int reportRefusal(int queued);
    // The result code table; true when the caller must stop.
    bool handleResultCode(KvHttpResponseData* response, int mode);
    // The running dungeon back to room 0 and the battle manager reset.
    void resetRunningGame();
    void returnToScene(const char* scene, bool reset);
    void playSE(const char* name);
    // The leaving's show: the scene's out timeline towards the next file, then the caption's
    // out (either may be absent).
    void runSceneOut(const std::string& next, CCBScenePartsCaption* caption);
    // Leaves for `file` once (`leaving` set after the first call): keypad off, `file` kept in
    // `next`, runSceneOut, touches off.
    void leaveSceneOnce(bool& leaving, std::string& next, const std::string& file, CCBScenePartsCaption* caption);
    // The backdrop to z order 1 and the header to 3, over the panels between them.
    void raiseOverPanels(engine::CCNode* backdrop);
    // The menu scenes' timeline end: the base's part, then the footer's menu on once the in
    // timeline ended and the keypad on once the idle one did. Says which ended; after kOut
    // the caller opens its next scene.
    SceneTimeline menuTimelineEnded(const char* name);

    BoundMembers boundMembers();

    CCBScenePartsHeader* _ccbHeader = nullptr;  // bound, retained
    CCBScenePartsFooter* _ccbFooter = nullptr;  // bound, retained

    std::string m_nextSceneName;     // the scene file to open after the out timeline
    std::string m_nextTimelineName;  // and its first timeline
    ConnectStatus* m_connectStatus = nullptr;  // retained
    DialogObj* m_sceneDialog = nullptr;        // a slot of the scene's own
    DialogObj* m_ageDialog = nullptr;          // the age and parent-consent slot
    bool m_dialogFlag = false;

private:
    void showConnectionDialog(float dt);
    // No request counted any more: a pending show is cancelled and the indicator goes.
    void resetConnectionDialog();
    void runPopSupportTimeline(const char* name);
    void cancelRegistrations();

    std::string m_sceneName;
    std::string m_prevSceneName;
    std::string m_lastRequestPath;
    engine::CCObject* m_sceneParameter = nullptr;  // retained
    bool m_paused = false;

    int m_connectionDialogCount = 0;
    bool m_connectionDialogPending = false;
    DialogModalLayer* m_connectionDialog = nullptr;  // retained while shown
    DialogObj* m_connectionDialogWithBtn = nullptr;
    std::string m_connectionReturnScene;
    DialogObj* m_connectionErrorDialog = nullptr;
    bool m_connectionErrorReload = false;
    DialogObj* m_appUpdateDialog = nullptr;
    DialogObj* m_maintenanceDialog = nullptr;
    std::string m_maintenanceAnnounceLink;
    DialogObj* m_pvpMaintenanceDialog = nullptr;
    DialogObj* m_pvpAccountBlockDialog = nullptr;
    DialogObj* m_forceKeyDialog = nullptr;
    DialogObj* m_dateChangedDialog = nullptr;
    bool m_dateChangedShown = false;
    DialogObj* m_assetsDialog = nullptr;
    DialogObj* m_assetsErrorDialog = nullptr;
    DialogObj* m_purchasedDialog = nullptr;
    CCBScenePartsPopSupport* m_popSupport = nullptr;  // retained
    int m_purchaseIndex = 0;

    static bool s_dateChanged;
    static int64_t s_rememberedDay;
};

CCB_DECLARE_LOADER(CCBSceneLayerLoader, CCBSceneLayer, engine::CCLayerLoader);
