#pragma once
// An edit box of a dialog. Its begin, end and return notices reach the dialog's delegate with
// the box's text and item id. A masked box (input mode 7, or the password mode) shows one
// "●" per character while its text stays what was typed.

#include <string>

#include "ccb/dialog/DialogItemBaseObj.h"
#include "engine/extensions/CCEditBox.h"

class DialogObj;

// The input mode of the game's password boxes; the engine's own modes are 0 to 6.
constexpr int kDialogEditBoxInputModePassword = 7;

class DialogItemEditBoxObj : public DialogItemBaseObj, public engine::CCEditBoxDelegate {
public:
    // countCharacters: no byte limit in the box, the text cut to maxLength UTF-8 characters
    // when editing ends; otherwise maxLength is the box's own limit. The text is the box's
    // first text, the place-holder what it shows while empty.
    static DialogItemEditBoxObj* create(DialogObj* dialog, const engine::CCSize& size, int maxLength,
                                        const std::string& text, const std::string& placeHolder,
                                        const std::string& itemId, int inputMode, bool countCharacters);

    const char* getText() const;
    const char* getOriginalText() const { return getText(); }
    void setText(const char* text);
    // What the box shows: the text, or one "●" per character when masked.
    std::string getDisplayText() const;
    void setFont(const char* fontName, int size);
    void setPlaceHolder(const char* text);
    void setEnabled(bool enabled);
    // When editing ends the text keeps only its leading run of ASCII letters, digits and
    // ".", cut to the maximum length; the password form also masks what the box shows.
    void useOnlyKana(bool on) { m_onlyKana = on; }
    void useOnlyKanaPassword(bool on);
    bool isMasked() const { return m_masked; }
    engine::CCEditBox* getEditBox() const { return m_editBox; }

    void editBoxEditingDidBegin(engine::CCEditBox* editBox) override;
    void editBoxEditingDidEnd(engine::CCEditBox* editBox) override;
    void editBoxReturn(engine::CCEditBox* editBox) override;

    engine::CCSize getItemContentSize() override;

private:
    std::string limitedText(const std::string& text) const;

    DialogObj* m_dialog = nullptr;  // the parent dialog, not retained
    engine::CCEditBox* m_editBox = nullptr;  // child
    int m_maxLength = 0;
    bool m_countCharacters = false;
    bool m_onlyKana = false;
    bool m_masked = false;
};
