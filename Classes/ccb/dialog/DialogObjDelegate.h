#pragma once
// What a dialog tells its owner: a pressed button by its name, the ends of the open and
// close animations, and its edit boxes' notices (text first, then the box's item id). The
// defaults do nothing.

#include <string>

namespace engine {
class CCObject;
}

class DialogObjDelegate {
public:
    virtual ~DialogObjDelegate() = default;
    virtual void pressedDialogButtonName(const std::string& name) { (void)name; }
    virtual void pressedDialogCheckBox(engine::CCObject* box) { (void)box; }
    virtual void completeDialogOpen(engine::CCObject* dialog) { (void)dialog; }
    virtual void completeDialogClose(engine::CCObject* dialog) { (void)dialog; }
    virtual void changeSlider() {}
    virtual void editBoxItemEditingDidBegin(const std::string& text, const std::string& itemId)
    {
        (void)text;
        (void)itemId;
    }
    virtual void editBoxItemEditingDidEnd(const std::string& text, const std::string& itemId)
    {
        (void)text;
        (void)itemId;
    }
    virtual void editBoxItemReturn(const std::string& text, const std::string& itemId)
    {
        (void)text;
        (void)itemId;
    }
};

// A box of a check-box item was pressed; the box's parent is the item.
class DialogItemCheckBoxDelegate {
public:
    virtual ~DialogItemCheckBoxDelegate() = default;
    virtual void pressedDialogCheckBox(engine::CCObject* box) = 0;
};

// A toggle box was pressed; the scene finds the toggle item that holds it.
class DialogItemToggleBoxDelegate {
public:
    virtual ~DialogItemToggleBoxDelegate() = default;
    virtual void pressedDialogToggleBox(engine::CCObject* box) = 0;
};
