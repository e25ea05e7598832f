#pragma once
// The one sort or refinement dialog an icon-grid scene keeps: built afresh at each opening
// (a dialog still held is removed first), its choices one button group with the saved one
// marked, sliding in from the right over the scene.

#include <vector>

#include "ccb/dialog/DialogBtnSeting.h"

namespace engine {
class CCNode;
struct CCPoint;
}

class CCBSceneLayer;
class DialogObj;
class DialogItemSortGroupObj;

class IconListDialog {
public:
    // The monster sort buttons; a button's index is its sort target.
    static const std::vector<DialogBtnSeting>& monsterSortButtons();
    // The refinement buttons; a button's index is its refinement target.
    static const std::vector<DialogBtnSeting>& refinementButtons();

    IconListDialog() = default;
    IconListDialog(const IconListDialog&) = delete;
    IconListDialog& operator=(const IconListDialog&) = delete;
    ~IconListDialog();

    // Removes a dialog still held, then builds the scene's new one (frame 1, the scene its
    // delegate) with the buttons as one group, item "button", `selected` marked.
    DialogObj* build(CCBSceneLayer* scene, const std::vector<DialogBtnSeting>& buttons, int selected);
    // The refinement dialog's tail: an empty text "space" and the close button row.
    void addRefinementClose();
    // The frame 10 points larger each way, placed, added to the parent (the scene when none),
    // the scene's touch off, opened.
    void show(CCBSceneLayer* scene, engine::CCNode* parent, const engine::CCPoint& at);

    bool isOpen() const;
    // Closes an open dialog; nothing otherwise.
    void close();
    DialogObj* dialog() const { return m_dialog; }
    DialogItemSortGroupObj* group() const { return m_group; }

private:
    void discard();

    DialogObj* m_dialog = nullptr;  // retained
    DialogItemSortGroupObj* m_group = nullptr;
};
