#pragma once
// What a player can read on the screen as drawn: where each node and each label's characters lie,
// and the rules a readable screen keeps. No shown text lies over another on the same layer (the
// scene, or one dialog; the pieces of one message line and a text's shadow aside), none passes
// the screen, the box it is drawn in or the clip that shows it, none leaves its dialog's frame or
// lies across a button's edge, and a dialog's rows lie inside its frame. Each rule names the
// faults it finds; the callers' tables say which are meant (a news line that scrolls, a
// developer screen).

#include <string>
#include <vector>

#include "engine/engine.h"

class DialogObj;

namespace testing_support {
namespace reading {

// The design screen, in points.
extern const engine::CCRect kScreen;

// "(x, y) w x h", in whole points.
std::string rectText(const engine::CCRect& r);
// Whether the inner rectangle lies within the outer one (half a point of slack).
bool within(const engine::CCRect& inner, const engine::CCRect& outer);
// Whether the two rectangles share some area (touching edges do not count).
bool overlap(const engine::CCRect& a, const engine::CCRect& b);
// The part of the rectangle on the screen.
engine::CCRect onTheScreen(const engine::CCRect& r);
// Whether the node is the holder or lies inside it.
bool inside(engine::CCNode* node, engine::CCNode* holder);
// The dialog the node is shown on, or none for the scene itself.
DialogObj* dialogOf(engine::CCNode* node);
// Whether the node or a holder of it has the lookup name.
bool heldBy(engine::CCNode* node, const char* name);

// The part of the rectangle inside the windows of the clipping lists that hold the node.
engine::CCRect clippedByHolders(engine::CCNode* node, engine::CCRect r);
// The node's box on the screen, clipped by the lists that hold it.
engine::CCRect onScreen(engine::CCNode* node);
// Where the label's characters are drawn on the screen (its alignment in a box of fixed
// dimensions; in height, the middle of the face's size).
engine::CCRect inkOnScreen(engine::CCNode* label);
// The rectangle a clipping node shows its children in, on the screen.
engine::CCRect stencilOnScreen(engine::CCClippingNode* clip);
// What the node and everything shown in it draws: a picture or a text.
void drawnRects(engine::CCNode* node, std::vector<engine::CCRect>& out);
// The on-screen bounds of what the node draws; an empty rectangle when none.
engine::CCRect drawnBounds(engine::CCNode* node);

// The text a label shows.
std::string labelText(engine::CCNode* label);
// A node's lookup path, the named holders from the scene down ("an unnamed control" for none).
std::string pathOf(engine::CCNode* node);
// The shown labels under the node (a hidden holder hides its labels).
void shownLabels(engine::CCNode* node, std::vector<engine::CCNode*>& out);
// The shown labels under the node with a text to show.
std::vector<engine::CCNode*> shownTexts(engine::CCNode* root);
// The node of that lookup name under the node, itself included, in tree order; null when none.
engine::CCNode* namedNode(engine::CCNode* node, const std::string& name);
// The dialogs open in the scene, as the dialog system holds them.
std::vector<DialogObj*> openDialogs(engine::CCNode* root);

// A fault a rule found: the text or row at fault, the one it lies under (or null), and what a
// player sees.
struct ReadingFault {
    const char* rule;            // one of the names below
    engine::CCNode* node;
    engine::CCNode* other;
    std::string line;
};
extern const char* const kTextOverText;      // "text over text"
extern const char* const kPastTheScreen;     // "past the screen"
extern const char* const kPastItsBox;        // "past its box"
extern const char* const kOutsideItsDialog;  // "outside its dialog"
extern const char* const kRowOutsideFrame;   // "row outside its frame"
extern const char* const kBareNumber;        // "number without caption"
extern const char* const kRowCutByItsList;   // "row cut by its list"
extern const char* const kShortBackground;   // "background short of the screen"
extern const char* const kAcrossAButton;     // "across a button's edge"
extern const char* const kUnderAPicture;     // "under a picture"
extern const char* const kEmptyBalloon;      // "empty balloon"
extern const char* const kBalloonOverAWindow;  // "balloon over a window"
extern const char* const kOverTheGuide;        // "over the guide's plate"

// Shown texts of one layer whose characters lie over each other (a text's shadow, two texts that
// show in turn, as a cross-fade shows them, and a text hidden under a picture drawn whole over it
// before the other, such as a pop-up's plate, aside).
std::vector<ReadingFault> textsOverEachOther(engine::CCNode* root);
// Shown texts, gauges and controls that a picture drawn after them covers in part: a text or a
// gauge's bar under a picture of its layer (a member's icon over its gauge or its digits), a
// control under a picture of its layer that passes its edge and is no smaller than it (a window
// laid over the top of a button; an icon or badge on it is its own), and a text of the screen's
// header or footer, which stay in view, under the frame of a dialog (the frame's edge across the
// news line). A picture that covers the node whole hides it, as a plate over the scene does.
std::vector<ReadingFault> partlyUnderAPicture(engine::CCNode* root);
// Shown texts past the screen's edge, a fixed box's lines, their button (a control or a drawn
// one) or the clip that shows them; a text wholly off the screen (a page waiting, a row scrolled
// away) is left out.
std::vector<ReadingFault> textsPastTheirBox(engine::CCNode* root);
// Shown texts past the side of the window of a list no wider than its window: such a list scrolls
// up and down only, so it cuts its rows at its top and bottom, and a text past its side is cut for
// good.
std::vector<ReadingFault> textsCutAtTheSideOfTheirList(engine::CCNode* root);
// Shown rows of a list (the children of its content) whose pictures and texts pass an edge of its
// window that the list cannot scroll past: a list no wider than its window cuts a row at its side
// for good, one no taller than its window a row at its top or bottom. A row wholly out of the
// window (a page waiting beside it) is left out.
std::vector<ReadingFault> rowsCutByTheirList(engine::CCNode* root);
// Shown texts that lie across the edge of a shown button of their layer that they are not part
// of, partly on it and partly off: a mark or a caption over a button's frame. A text wholly on a
// button (a row's caption on its row) or clear of it is read as it is, and so is one on its own
// plate drawn over the button (a badge's count, a speech window's lines) or a control's own title
// (a control over another is a matter of the controls).
std::vector<ReadingFault> textsAcrossAButtonsEdge(engine::CCNode* root);
// Open dialogs whose frame passes the screen's edge, shown guide balloons whose window does, that
// show no text (a page whose text the tables lack) or that lie over a window picture of the
// screen (one whose lookup name ends in "Window": the map's mini map), a guide's name plate
// ("_ccbNaviName") shown without a name, and a scene's navigator window
// ("_ccbNaviWindow", or a "_ccbMessageWindow" or "_ccbMessageWindowNodes" holding the navigator's
// "_ccbLabel") that shows its text with no window picture under it.
std::vector<ReadingFault> dialogsPastTheScreen(engine::CCNode* root);
// Shown caption guides ("_ccbGuide", a plate picture under its one line) that show no text or
// no plate, whose text passes the plate, or that another shown text, control or list of their
// layer lies over, or a picture drawn after the plate or before it and cut by it; a shown
// caption with no guide and line to show the one its screen asks for, and one whose title
// ("_ccbCaptionText") passes its board's picture ("_ccbBoard").
std::vector<ReadingFault> guidesOffTheirPlate(engine::CCNode* root);
// Open dialogs whose shown background leaves part of the screen undimmed.
std::vector<ReadingFault> dialogBackgroundsShortOfTheScreen(engine::CCNode* root);
// Shown texts of a dialog outside its frame, and a dialog's rows past it.
std::vector<ReadingFault> dialogContentOutsideItsFrame(engine::CCNode* root);
// Whether the text is a bare number: digits with a sign, spaces, separators (a count "2/5", a
// decimal point) or the gold mark "G"; a date ("2026/12/13") reads as one.
bool bareNumber(const std::string& shown);
// Whether the shown label is a caption, words that say what a number counts: a text with letters
// and no digits that ends in a colon or reads as a text of the sample pack's scene files or
// message tables does (a piece between its format fields: "Sells for", "gem(s)"). A name is none,
// even one a message text also reads (the player's default name): neither a label named as a
// name ("_ccbLabelUsrName") nor a text that the pack and the tables do not give (a monster's).
bool captionText(engine::CCNode* label);
// Shown bare numbers with no caption beside them (on the same layer) to say what they count: a
// caption before the number on its line (the row's caption of a table, past the row's other
// numbers), a unit right after it, or a line just above that ends in a colon.
std::vector<ReadingFault> numbersWithoutCaption(engine::CCNode* root);
// The rules above but the captions.
std::vector<ReadingFault> unreadable(engine::CCNode* root);
// A battle's party strip as a player sees it, one line a fault: each icon, and each raised by
// `rise` as its member's turn raises it, over the strip's gauges, their digits or level lines or
// over a button of the command row; the strip over the command row; a level line over another
// (the two parts of one at the maximum level too); any of them off the screen.
std::vector<std::string> partyStripFaults(engine::CCNode* status, const std::vector<engine::CCNode*>& icons,
                                          engine::CCNode* commandRow, float rise);

} // namespace reading
} // namespace testing_support
