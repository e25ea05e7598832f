#pragma once
// A title or text line of a dialog, with an optional underline (a run of spaces with its
// underline shown makes a separator). A text holding the spacer marker keeps its room but
// shows nothing: scenes reserve space that way for what they place themselves.

#include <string>

#include "ccb/dialog/DialogItemBaseObj.h"
#include "engine/base/CCGeometry.h"
#include "engine/labels/CCTextAlignment.h"

namespace engine {
class CCLabelTTF;
class CCLayerColor;
}

#define DIALOG_SPACER_MARKER "## ### This is a long long test string of Torva pvp ## ###"

// Font classes of dialog texts.
enum DialogFontClass { kDialogFontSmall = 0, kDialogFontMedium = 1, kDialogFontLarge = 2 };

class DialogItemTextObj : public DialogItemBaseObj {
public:
    DialogItemTextObj() = default;
    ~DialogItemTextObj() override = default;
    // Added to the dialog under the item id. A text wider than the dialog allows is wrapped.
    static DialogItemTextObj* create(engine::CCNode* dialog, const std::string& text, int textAlignment,
                                     int itemAlignment, const engine::ccColor3B& colour, float fontSize,
                                     const std::string& itemId);
    static float fontSizeOfClass(int fontClass);
    static const float kTitleFontSize;

    void setString(const char* text) override;
    const char* getString() const;
    void setLineVisible(bool visible);
    bool isLineVisible() const;
    void setFontColor(const engine::ccColor3B& colour);
    engine::CCLabelTTF* getLabelObj() const { return m_label; }
    engine::CCSize getItemContentSize() override;

protected:
    bool initText(const std::string& text, int textAlignment, const engine::ccColor3B& colour, float fontSize);
    void fitLabel();

    engine::CCLabelTTF* m_label = nullptr;      // child
    engine::CCLayerColor* m_line = nullptr;     // child, hidden until asked
};
