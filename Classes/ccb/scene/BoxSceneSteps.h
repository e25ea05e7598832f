#pragma once
// Steps the monster box screens share: the grid's scroll position kept across a trip to the
// status page and the new marks of owned monsters.

#include <string>

#include "ccb/sceneparts/CCBScenePartsPopStatus.h"
#include "engine/base/CCObject.h"

namespace engine {
class CCLayer;
class CCScrollView;
}
class CCBSceneIconList;
class CCBSceneLayer;
class CCBScenePartsCaption;
class CCBScenePartsIconListView;
class CCSpriteMonsterIcon;

namespace box_scene {

// For the box screens that bind the pop-up status part but never open it.
class UnusedPopStatusDelegate : public CCBScenePartsPopStatusDelegate {
public:
    void completedPopStatusAnimationSequenceNamed(const char* name) override { (void)name; }
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) override { ignore(sender, event); }
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event) override { ignore(sender, event); }
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) override { ignore(sender, event); }

private:
    static void ignore(engine::CCObject* sender, engine::CCControlEvent event)
    {
        (void)sender;
        (void)event;
    }
};

// The picker screens' message labels ("_text_SelectNum", "_text_PossessNum", "_text_AllClear",
// "_text_AllBye") filled from the message table; true when the name is one of them.
bool fillPickerMessageLabel(CCBSceneLayer* scene, const char* name, engine::CCNode* node);

// The caption of a box screen: back and sort callbacks, the text, back and sort shown, reset
// hidden, the entry played, the icon and the guide.
void enterCaption(CCBScenePartsCaption* caption, engine::CCLayer* target, engine::SEL_MenuHandler back,
                  engine::SEL_MenuHandler sort, const char* textKey, int icon, const char* guideKey);
// The grid: the scene as its scroll and icon delegate, the visible height for 480- and
// 512-point screens and for other heights (0 keeps the scene file's), the icons built (and,
// with markAgain, their marks applied once more), and the scroll position restored.
void enterGrid(CCBScenePartsIconListView* grid, CCBSceneIconList* scene, int sortMode, int listKind,
               float height480, float height512, float heightOther = 0.f, bool markAgain = true);

// The two remembered list positions: the first most lists share, the second a few keep apart.
enum class ScrollSlot { kFirst, kSecond };

// The saved position corrected by the change of the content height, else the top; the saved
// state is consumed.
void restoreScrollPosition(engine::CCScrollView* grid, ScrollSlot slot = ScrollSlot::kFirst);
void saveScrollState(engine::CCScrollView* grid, ScrollSlot slot = ScrollSlot::kFirst);
void scrollToTop(engine::CCScrollView* grid);
// True when an owned monster still carries its new mark.
bool anyNewMonster();
void clearNewMarks();
// Sends "box/check_monster" from the scene when a new mark remains; false when none does.
bool sendNewMarkCheck(CCBSceneIconList* scene, engine::SEL_CallFuncND completion);
// Its answer: unless an error, the common fields are read and every new mark cleared.
void applyNewMarkCheck(CCBSceneIconList* scene, void* response);
// The first icon of the grid under a drag point (in the world) other than the one of that
// inventory id; the icons' boxes are raised by the grid's content offset and the scene
// file's lift. Null when none is.
CCSpriteMonsterIcon* iconUnderDrag(CCBScenePartsIconListView* grid, const engine::CCPoint& point, float lift,
                                   int skippedInventoryId);
// The monster sort target of a sort dialog button ("dialog_sort_favorite" 0 to
// "dialog_sort_int" 12); -1 for another name.
int sortTargetOfButton(const std::string& name);

} // namespace box_scene
