#pragma once
// The last resort for an error that leaves no scene to fall back to: a modal layer with one
// dialog of a title and one line of text and no buttons. Once shown it stays until the app
// ends or the scene it sits on is replaced (KvCommon::openSystemErrorDialog).

#include "ccb/dialog/DialogModalLayer.h"
#include "ccb/dialog/DialogObjDelegate.h"

class DialogObj;

class SystemErrorDialog : public DialogModalLayer, public DialogObjDelegate {
public:
    SystemErrorDialog() = default;
    ~SystemErrorDialog() override;
    CREATE_FUNC(SystemErrorDialog);

    // The framed dialog at the centre of the design screen with the title ("title") and the
    // text ("info_1").
    void initDialog(const char* title, const char* info);
    DialogObj* getDialog() const { return m_dialog; }

    void onEnter() override;  // opens the dialog

    // No buttons: nothing to answer.
    void pressedDialogButtonName(const std::string&) override {}
    void completeDialogOpen(engine::CCObject*) override {}
    void completeDialogClose(engine::CCObject*) override {}

private:
    DialogObj* m_dialog = nullptr;  // retained
};
