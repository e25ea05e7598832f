#pragma once
// Pop-up information: the notice counts of the "load" reply (new mail, friend mail, helper
// use and friend points, the attention notice) and whether notices are waiting. As a scene it
// shows the attention notice and then the new-mail count as dialogs, and goes on to the
// mailbox when mail is waiting, else to the home page.

#include <picojson.h>

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePopUpInformation : public CCBSceneLayer {
public:
    enum DialogMode { kModeNone = -1, kModeHelpCount = 0, kModeMailCount = 1, kModeAttention = 2 };

    CCBScenePopUpInformation() = default;
    ~CCBScenePopUpInformation() override;
    CREATE_FUNC(CCBScenePopUpInformation);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void completeDialogClose(engine::CCObject* dialog) override;

    // Each dialog is built once; the attention notice is emptied once its dialog is built.
    void openAttentionDialog();
    void openMailCountDialog();
    void openHelpCountDialog();
    // The mailbox when mail is waiting, else the home page, after "SceneOut".
    void changeScene();
    int getDialogMode() const { return m_dialogMode; }
    DialogObj* getHelpCountDialog() const { return m_helpCountDialog; }

    // "newfriend_count"; "newmail_count" plus the new local mails; both to the badges.
    static void parseGetNewCount(const picojson::object& counts, int localNew);
    // "friend", "other", "getpt", "friendpt".
    static void parseHelpCount(const picojson::object& counts);
    // "title" and "text"; an empty object empties both.
    static void parseAttention(const picojson::object& attention);

    static bool checkHelpUpdate() { return m_nFriendCount > 0 || m_nOtherCount > 0; }
    static bool checkMailUpdate() { return m_nNewMailCount > 0; }
    static bool checkAttentionUpdate() { return !m_attentionTitle.empty() || !m_attentionText.empty(); }
    static bool checkUpdate() { return checkMailUpdate() || checkAttentionUpdate(); }

    static int m_nNewMailCount;
    static int m_nFriendMailCount;
    static int m_nFriendCount;
    static int m_nOtherCount;
    static int m_nGetFriendPoint;
    static int m_nFriendPoint;
    static std::string m_attentionTitle;
    static std::string m_attentionText;

private:
    DialogObj* dialogOfMode(int mode) const;
    // Builds the slot's dialog on first use; true when it was built now.
    bool prepareDialog(DialogObj*& slot, int mode);

    DialogObj* m_helpCountDialog = nullptr;  // retained
    DialogObj* m_mailCountDialog = nullptr;
    DialogObj* m_attentionDialog = nullptr;
    int m_dialogMode = kModeNone;
};

CCB_DECLARE_LOADER(CCBScenePopUpInformationLoader, CCBScenePopUpInformation, engine::CCLayerLoader);
