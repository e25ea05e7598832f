#pragma once
// One line of a dialog's content: a text, a row of buttons, an edit box, a widget. The dialog
// stacks its items top-down in the order added, each inside its own insets, and places it by
// its item alignment; the item's position is the centre of its content, or its left edge for an
// item whose getItemAnchorX is 0.

#include <string>

#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"

// Item alignments in the dialog (the same numbers as the text alignments).
enum DialogItemAlignment { kDialogItemAlignLeft = 0, kDialogItemAlignCenter = 1, kDialogItemAlignRight = 2 };

class DialogItemBaseObj : public engine::CCNode {
public:
    DialogItemBaseObj() = default;
    ~DialogItemBaseObj() override = default;

    // Stores the item id, sets the default insets (4 above and below, 6 at the sides; 2 above
    // and below on a window 480 points high) and adds the item to the dialog.
    virtual bool initWithNode(engine::CCNode* dialog, const std::string& itemId);
    virtual void myUpdate() {}
    virtual void off() {}
    // Fades the item's visible parts to the opacity (the first argument is not used).
    virtual void setFadeTo(int unused, engine::GLubyte opacity, float duration);
    // The size of what the item shows, without its insets, and that rectangle in the
    // dialog's space around the item's position.
    virtual engine::CCSize getItemContentSize();
    virtual engine::CCRect getItemContentRect();
    // Where the item's position lies across its content: 0.5 its centre, 0 its left edge.
    virtual float getItemAnchorX() const { return 0.5f; }
    virtual void setString(const char* text) { (void)text; }
    virtual void setDialogAlignment(int alignment) { m_itemAlignment = alignment; }
    virtual void setInsetSpade(float left, float top, float right, float bottom);

    void onEnter() override { engine::CCNode::onEnter(); }
    void onExit() override { engine::CCNode::onExit(); }

    const std::string& getItemId() const { return m_itemId; }
    int getDialogAlignment() const { return m_itemAlignment; }
    float getInsetLeft() const { return m_insetLeft; }
    float getInsetTop() const { return m_insetTop; }
    float getInsetRight() const { return m_insetRight; }
    float getInsetBottom() const { return m_insetBottom; }

protected:
    std::string m_itemId;
    int m_itemAlignment = kDialogItemAlignCenter;
    float m_insetLeft = 0.f;
    float m_insetTop = 0.f;
    float m_insetRight = 0.f;
    float m_insetBottom = 0.f;
};
