#pragma once
// A dialog button read from a button scene file (its look): the file's first control button
// takes the presses, which go to the delegate with the button itself; the name is what
// dialogs report for it.

#include <string>

#include "ccb/CCBNodeFactory.h"
#include "engine/base/CCGeometry.h"
#include "engine/ccb/CCNodeLoaderListener.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCControlButton;
}

class CCBDialogBtnObj;

class CCBDialogBtnObjDelegate {
public:
    virtual ~CCBDialogBtnObjDelegate() = default;
    virtual void pressedDialogButton(CCBDialogBtnObj* button) = 0;
};

class CCBDialogBtnObj : public engine::CCNode, public engine::CCNodeLoaderListener {
public:
    CCBDialogBtnObj() = default;
    ~CCBDialogBtnObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogBtnObj)

    // The button of a button scene file ("interface/dialog/CCBDialogBtnObj.ccbi" and its
    // variants); null, logged, when the file cannot be read or holds no dialog button.
    static CCBDialogBtnObj* readObjFile(const char* file);

    void onNodeLoaded(engine::CCNode* node, engine::CCNodeLoader* nodeLoader) override;

    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setString(const char* title);
    const char* getString() const;
    void setStringColor(const engine::ccColor3B& colour);
    engine::ccColor3B getStringColor() const;
    // Not retained.
    void setDelegate(CCBDialogBtnObjDelegate* delegate) { m_delegate = delegate; }
    CCBDialogBtnObjDelegate* getDelegate() const { return m_delegate; }
    engine::CCControlButton* getButtonObj() const { return m_button; }
    // True shows the button disabled and ignores its presses.
    void setDisenable(bool disabled);
    bool isDisenable() const { return m_disabled; }
    void setEnable(bool enabled) { setDisenable(!enabled); }
    // The room the button takes in a row: its own size, or its control's when it has none.
    engine::CCSize getButtonSize() const;
    // A fixed size for the control's background.
    void setButtonSize(const engine::CCSize& size);
    // Places the button with its control's centre at the point of its holder. A file that stands
    // its control on its origin makes the button's own point its centre (what it adds and moves
    // counts from there), and its own size the room it takes in a row.
    void placeCentreAt(const engine::CCPoint& centre);

    void pressedButton(engine::CCObject* sender, unsigned int event);

private:
    std::string m_name;
    CCBDialogBtnObjDelegate* m_delegate = nullptr;
    engine::CCControlButton* m_button = nullptr;  // a descendant
    bool m_disabled = false;
    bool m_centredOnOrigin = false;  // the file stands the control on the button's origin
};

CCB_DECLARE_LOADER(CCBDialogBtnObjLoader, CCBDialogBtnObj, engine::CCNodeLoader);
