#pragma once
// A layer owning one options dialog: the sound-effect switch and the list arrangement, each
// applied and written to the option record at once, and "option_back", which closes the
// dialog and tells the delegate.

#include <string>

#include "ccb/dialog/DialogObjDelegate.h"
#include "engine/core/CCLayer.h"

class DialogObj;
class OptionNode;

class OptionNodeDelegate {
public:
    virtual ~OptionNodeDelegate() = default;
    virtual void closeOption(OptionNode*) {}
};

class OptionNode : public engine::CCLayer, public DialogObjDelegate {
public:
    OptionNode() = default;
    ~OptionNode() override = default;
    CREATE_FUNC(OptionNode);

    void setDelegate(OptionNodeDelegate* delegate) { m_delegate = delegate; }  // not retained
    OptionNodeDelegate* getDelegate() const { return m_delegate; }
    // Opens the dialog unless one is open; the flags are kept for the caller's layouts.
    void openOptionDialog(bool first, bool second, int animeType);
    void closeOptionDialog(bool animated = true);
    // The open dialog's frame size and position; zero when none is open.
    engine::CCSize getDialogSize() const;
    engine::CCPoint getDialogPosition() const;
    void update(float dt) override;

    void pressedDialogButtonName(const std::string& name) override;
    DialogObj* getDialog() const { return m_dialog; }

private:
    DialogObj* m_dialog = nullptr;  // a child while open
    OptionNodeDelegate* m_delegate = nullptr;
};
