#pragma once
// A layer owning one options dialog: the music and effect volume sliders, the sound-effect
// switch, the list arrangement, the all-target confirmation check box and, when asked, a
// two-way toggle; each change is applied and written to the option record at once.
// "option_back" closes the dialog and tells the delegate.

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

class OptionNode : public engine::CCLayer,
                   public DialogObjDelegate,
                   public DialogItemCheckBoxDelegate,
                   public DialogItemToggleBoxDelegate {
public:
    OptionNode() = default;
    ~OptionNode() override = default;
    CREATE_FUNC(OptionNode);

    void setDelegate(OptionNodeDelegate* delegate) { m_delegate = delegate; }  // not retained
    OptionNodeDelegate* getDelegate() const { return m_delegate; }
    // Opens the dialog unless one is open; the second flag adds "toggle1"/"toggle2".
    void openOptionDialog(bool first, bool withToggles, int animeType);
    // The battle form: volumes, sound switch and the all-target check box, without the list
    // arrangement or the toggles.
    void openOptionDialogPvp(bool first, bool second, int animeType);
    void closeOptionDialog(bool animated = true);
    // The open dialog's frame size and position; zero when none is open.
    engine::CCSize getDialogSize() const;
    engine::CCPoint getDialogPosition() const;
    // Writes slider values that differ from the option record.
    void update(float dt) override;

    void pressedDialogButtonName(const std::string& name) override;
    void pressedDialogCheckBox(engine::CCObject* box) override;
    void pressedDialogToggleBox(engine::CCObject* box) override;
    void changeSlider() override;
    DialogObj* getDialog() const { return m_dialog; }

private:
    void openDialog(bool pvp, bool withToggles, int animeType);
    void syncSliders();

    DialogObj* m_dialog = nullptr;  // a child while open
    OptionNodeDelegate* m_delegate = nullptr;
};
