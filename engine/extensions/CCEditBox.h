#pragma once
// A text entry box over a control button with a nine-slice background. There is no keyboard
// here: a tap (touch up inside) starts editing, and tests type through typeText, which
// delivers began, text changed, ended and return to the delegate, in that order. The maximum
// length is a limit in bytes of the UTF-8 text, never splitting a character.

#include <string>

#include "engine/extensions/CCControlButton.h"

namespace engine {

class CCEditBox;
class CCScale9Sprite;

enum EditBoxInputMode : int {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr,
    kEditBoxInputModeNumeric,
    kEditBoxInputModePhoneNumber,
    kEditBoxInputModeUrl,
    kEditBoxInputModeDecimal,
    kEditBoxInputModeSingleLine,
};

enum EditBoxInputFlag : int {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive,
    kEditBoxInputFlagInitialCapsWord,
    kEditBoxInputFlagInitialCapsSentence,
    kEditBoxInputFlagInitialCapsAllCharacters,
};

enum KeyboardReturnType : int {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone,
    kKeyboardReturnTypeSend,
    kKeyboardReturnTypeSearch,
    kKeyboardReturnTypeGo,
};

class CCEditBoxDelegate {
public:
    virtual ~CCEditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(CCEditBox*) {}
    virtual void editBoxEditingDidEnd(CCEditBox*) {}
    virtual void editBoxTextChanged(CCEditBox*, const std::string&) {}
    virtual void editBoxReturn(CCEditBox* editBox) = 0;
};

class CCEditBox : public CCControlButton {
public:
    CCEditBox() = default;
    ~CCEditBox() override = default;
    static CCEditBox* create(const CCSize& size, CCScale9Sprite* normalBackground,
                             CCScale9Sprite* pressedBackground = nullptr,
                             CCScale9Sprite* disabledBackground = nullptr);
    virtual bool initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBackground);

    void setDelegate(CCEditBoxDelegate* delegate) { m_pDelegate = delegate; }
    CCEditBoxDelegate* getDelegate() const { return m_pDelegate; }

    // The text is cut to the maximum length.
    void setText(const char* text);
    const char* getText() const { return m_strText.c_str(); }
    void setPlaceHolder(const char* text) { m_strPlaceHolder = text ? text : ""; }
    const char* getPlaceHolder() const { return m_strPlaceHolder.c_str(); }

    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName) { m_strFontName = fontName ? fontName : ""; }
    const char* getFontName() const { return m_strFontName.c_str(); }
    void setFontSize(int fontSize) { m_nFontSize = fontSize; }
    int getFontSize() const { return m_nFontSize; }
    void setFontColor(const ccColor3B& color) { m_colText = color; }
    const ccColor3B& getFontColor() const { return m_colText; }
    void setPlaceholderFont(const char* fontName, int fontSize);
    const char* getPlaceholderFontName() const { return m_strPlaceholderFontName.c_str(); }
    int getPlaceholderFontSize() const { return m_nPlaceholderFontSize; }
    void setPlaceholderFontColor(const ccColor3B& color) { m_colPlaceHolder = color; }
    const ccColor3B& getPlaceholderFontColor() const { return m_colPlaceHolder; }

    void setInputMode(EditBoxInputMode mode) { m_eEditBoxInputMode = mode; }
    EditBoxInputMode getInputMode() const { return m_eEditBoxInputMode; }
    void setInputFlag(EditBoxInputFlag flag) { m_eEditBoxInputFlag = flag; }
    EditBoxInputFlag getInputFlag() const { return m_eEditBoxInputFlag; }
    void setReturnType(KeyboardReturnType type) { m_eKeyboardReturnType = type; }
    KeyboardReturnType getReturnType() const { return m_eKeyboardReturnType; }
    // 0 or less: no limit.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return m_nMaxLength; }

    // Whether editing is under way (between began and ended).
    bool isEditing() const { return m_bEditing; }
    // Starts editing as a tap would: began, once.
    void openKeyboard();
    // Types a whole text as the keyboard would: began (unless already editing), the text
    // (cut to the maximum length) with text changed, then ended and return. Refused (false)
    // while the box is disabled, hidden or takes no touches.
    bool typeText(const std::string& text);

protected:
    void touchUpInside(CCObject* sender, CCControlEvent event);
    std::string limited(const std::string& text) const;

    CCEditBoxDelegate* m_pDelegate = nullptr;  // not retained
    std::string m_strText;
    std::string m_strPlaceHolder;
    std::string m_strFontName = "Helvetica";
    int m_nFontSize = 20;
    ccColor3B m_colText{255, 255, 255};
    std::string m_strPlaceholderFontName = "Helvetica";
    int m_nPlaceholderFontSize = 20;
    ccColor3B m_colPlaceHolder{128, 128, 128};
    EditBoxInputMode m_eEditBoxInputMode = kEditBoxInputModeSingleLine;
    EditBoxInputFlag m_eEditBoxInputFlag = kEditBoxInputFlagInitialCapsAllCharacters;
    KeyboardReturnType m_eKeyboardReturnType = kKeyboardReturnTypeDefault;
    int m_nMaxLength = 0;
    bool m_bEditing = false;
};

} // namespace engine
