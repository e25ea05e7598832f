#pragma once
// The game's dialog: a frame read from the frame scene file of its type, items stacked
// top-down in the order added, and a full-window translucent background that takes the
// touches its controls do not. The caller adds it to a node of its own and places it; open
// lays the items out and plays the open animation, close the close animation, and the
// delegate hears of both ends and of every button press by the button's name.

#include <string>
#include <vector>

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/dialog/DialogObjDelegate.h"
#include "engine/core/CCNode.h"

namespace engine {
class CCLayerColor;
class CCScale9Sprite;
class CCSprite;
}

class DialogFrameObj;
class DialogIconImgGroupObj;
class DialogItemButtonGroupObj;
class DialogItemCheckBox;
class DialogItemCondition;
class DialogItemEditBoxObj;
class DialogItemOptionToggleGroupObj;
class DialogItemSliderObj;
class DialogItemSortGroupObj;
class DialogItemTextInFrameObj;
class DialogItemTextObj;
class DialogItemToggleBox;
class DialogItemUserInfoBarObj;
class MonsterParameter;
class ThumbnailSprite;
class CCSpriteMonsterIcon;
class ThumbnailSpriteDelegate;
namespace pvpbattledata {
struct pvpbattleuserinfo;
}

// Open animations: scale in from 0, or slide in from beyond the window's right edge.
enum DialogAnimeType { kDialogAnimeScale = 0, kDialogAnimeSlideFromRight = 2 };

class DialogObj : public engine::CCNode, public CCBDialogBtnObjDelegate {
public:
    enum State { kClosed, kOpening, kOpen, kClosing };
    static const float kAnimeDuration;  // 0.2 s each way
    // The frame's margin above its first row and below its last, room for rows a screen moves
    // after opening.
    static constexpr float kFrameMargin = 8.f;

    DialogObj() = default;
    ~DialogObj() override;

    // A new, closed, autoreleased dialog with the frame of the type; it does not add itself.
    static DialogObj* dialogWithFrameNode(engine::CCNode* owner, int frameType, int animeType = kDialogAnimeScale);
    // The same with the frame's header hidden.
    static DialogObj* dialogWithFrameNodeWithoutHeader(engine::CCNode* owner, int frameType, int animeType);
    // The dialog that holds the node (the node itself or an ancestor); null when none does.
    static DialogObj* dialogOf(engine::CCNode* node);

    // Not retained.
    void setDelegate(DialogObjDelegate* delegate) { m_delegate = delegate; }
    DialogObjDelegate* getDelegate() const { return m_delegate; }
    engine::CCNode* getOwner() const { return m_owner; }
    int getAnimeType() const { return m_animeType; }

    // ---- Items; each is added under its item id and returned ----
    DialogItemTextObj* addItemTitleString(const std::string& text, const std::string& itemId);
    DialogItemTextObj* addItemTitleString(const std::string& text, const engine::ccColor3B& colour,
                                          const std::string& itemId);
    DialogItemTextObj* addItemTitleString(const std::string& text, int textAlignment, int itemAlignment,
                                          const std::string& itemId);
    DialogItemTextObj* addItemTitleString(const std::string& text, int textAlignment, int itemAlignment,
                                          const engine::ccColor3B& colour, const std::string& itemId);
    // Texts are centred in the medium font unless told otherwise (text alignment 0 left,
    // 1 centre, 2 right; item alignment likewise).
    DialogItemTextObj* addItemString(const std::string& text, const std::string& itemId);
    DialogItemTextObj* addItemString(const std::string& text, const engine::ccColor3B& colour, const std::string& itemId);
    DialogItemTextObj* addItemString(const std::string& text, int textAlignment, int itemAlignment,
                                     const std::string& itemId);
    DialogItemTextObj* addItemString(const std::string& text, int textAlignment, int itemAlignment,
                                     const engine::ccColor3B& colour, const std::string& itemId);
    DialogItemTextObj* addItemString(const std::string& text, int textAlignment, int itemAlignment,
                                     const engine::ccColor3B& colour, const std::string& itemId, float fontSize);
    DialogItemTextObj* addItemString(const std::string& text, int textAlignment, int itemAlignment,
                                     const engine::ccColor3B& colour, float fontSize, const std::string& itemId);
    DialogItemTextObj* addItemStringSize(const std::string& text, int textAlignment, int itemAlignment,
                                         const engine::ccColor3B& colour, const std::string& itemId, int fontClass);
    // A text in a box of a fixed size.
    DialogItemTextObj* addItemStringBox(const std::string& text, const engine::CCSize& size, const std::string& itemId);
    DialogItemTextObj* addItemStringBox(const std::string& text, const engine::CCSize& size, int textAlignment,
                                        const engine::ccColor3B& colour, const std::string& itemId);
    // A small information line.
    DialogItemTextObj* addItemInfoString(const std::string& text, const std::string& itemId);
    DialogItemTextInFrameObj* addItemFrameString(const std::string& text, int textAlignment, int itemAlignment,
                                                 const engine::ccColor3B& colour, const std::string& itemId,
                                                 int fontClass);
    // One line of differently coloured pieces, side by side.
    DialogIconImgGroupObj* addItemStringsGroupSetings(const std::string* texts, const engine::ccColor3B* colours,
                                                      int count, const std::string& itemId);

    DialogItemButtonGroupObj* addItemButtonGroupSetings(const DialogBtnSeting* buttons, int count,
                                                        const std::string& itemId, float width = 0.f);
    DialogItemButtonGroupObj* addItemButtonGroupSetings(const DialogCustomBtnSeting* buttons, int count,
                                                        const std::string& itemId, float width = 0.f);
    // The same; the last button of the row is handed out.
    DialogItemButtonGroupObj* addItemButtonGroupSetings(const DialogCustomBtnSeting* buttons, int count,
                                                        const std::string& itemId, CCBDialogBtnObj** lastButton);
    DialogItemButtonGroupObj* addItemButtonGroupSetingsWithSize(const DialogCustomBtnSeting* buttons, int count,
                                                                const std::string& itemId,
                                                                const engine::CCSize& buttonSize);
    DialogItemSortGroupObj* addItemSortButtonGroupSetings(const DialogBtnSeting* buttons, int count, int selected,
                                                          const std::string& itemId);

    DialogItemEditBoxObj* addItemDefaultEditBox(const engine::CCSize& size, int maxLength, const std::string& text,
                                                const std::string& itemId, bool countCharacters);
    DialogItemEditBoxObj* addItemEditBoxWithInputMode(const engine::CCSize& size, int maxLength,
                                                      const std::string& placeHolder, const std::string& itemId,
                                                      int inputMode, bool flag);
    DialogItemCheckBox* addItemCheckBoxSetings(const std::string& title, const std::string& itemId,
                                               const std::string& groupId, bool checked);
    DialogItemToggleBox* addItemToggleBoxSetingsPading(const std::string& title, const std::string& itemId,
                                                       float padding, const std::string& groupId, bool on);
    DialogItemCondition* addItemCondition(const std::string& itemId);
    // The labelled row of an option toggle group, its title after the padding, over a divider.
    DialogItemOptionToggleGroupObj* addItemOptionToggleGroupSetings_2(const std::string& title,
                                                                      const std::string& itemId, float padding);
    // The same without the divider, the title after the label width.
    DialogItemOptionToggleGroupObj* addItemOptionToggleGroupSetings_2_NoLine(const std::string& title,
                                                                             const std::string& itemId,
                                                                             float labelWidth);

    // A titled slider from 0 to 100 (clamped) at the value.
    DialogItemSliderObj* addItemSlider(const std::string& title, const std::string& itemId, int value);

    // Player bars with the leader's thumbnail (taps go to the delegate; the parameter is
    // retained): the plain bar, the bar with the friend count against capacity, and the PvP
    // card from a user record or from its fields.
    DialogItemUserInfoBarObj* addItemUserInfoBar(int rank, int friendType, long long friendActive,
                                                 const std::string& name, MonsterParameter* leader,
                                                 ThumbnailSpriteDelegate* delegate, const std::string& itemId);
    DialogItemUserInfoBarObj* addItemUserInfoBarWithFriendCount(int rank, int friendFlag, int point,
                                                                const std::string& name, const std::string& message,
                                                                MonsterParameter* leaderParameter,
                                                                ThumbnailSpriteDelegate* thumbnailDelegate,
                                                                const std::string& itemId, int friendCount,
                                                                int friendMax);
    DialogItemUserInfoBarObj* addItemPVPUserInfoBar(const pvpbattledata::pvpbattleuserinfo& user, int leaderLevel,
                                                    int value1, int value2, MonsterParameter* leader,
                                                    ThumbnailSpriteDelegate* delegate, const std::string& itemId,
                                                    bool levelSync, bool firstMatch);
    DialogItemUserInfoBarObj* addItemPVPUserInfoBar(const std::string& name, int rank, int leaderLevel, int leaderStep,
                                                    int value1, int value2, MonsterParameter* leader,
                                                    ThumbnailSpriteDelegate* delegate, const std::string& itemId,
                                                    const std::string& comment, int pvpRank, int averageLevel,
                                                    bool levelSync, bool firstMatch);

    // Rows of pictures, in the order given (rows of five for monster icons).
    DialogIconImgGroupObj* addMonsterSprites(const std::vector<CCSpriteMonsterIcon*>& icons, const std::string& itemId);
    template <class Sprite>
    DialogIconImgGroupObj* addSprites(const std::vector<Sprite*>& sprites, const std::string& itemId)
    {
        return addPictures(std::vector<engine::CCNode*>(sprites.begin(), sprites.end()), itemId, 0);
    }
    DialogIconImgGroupObj* addItemThumbnailThumbnailSprites(const std::vector<ThumbnailSprite*>& thumbnails,
                                                            const std::string& itemId);
    DialogIconImgGroupObj* addPvpVSSprite(engine::CCSprite* sprite, const std::string& itemId);
    // A picture at an offset from the dialog's centre, outside the item layout; nothing when
    // the picture cannot be loaded.
    engine::CCSprite* addIconSpriteWithPoint(const char* file, const engine::CCPoint& point, float scale = 1.f);

    // Appends an item made elsewhere (DialogItemBaseObj::initWithNode does this).
    void addContent(DialogItemBaseObj* item);
    const std::vector<DialogItemBaseObj*>& getContents() const { return m_contents; }
    // The first item added with the id; null when none was.
    DialogItemBaseObj* getObjFromitemId(const std::string& itemId) const;
    // The button of that name in any of the dialog's button rows; null when none has it.
    CCBDialogBtnObj* getChildContentsByName(const std::string& name) const;
    void setButtonEnable(const std::string& name, bool enabled);
    // Whether the named button exists and takes presses.
    bool isButtonEnabled(const std::string& name) const;

    // Lays the items out top-down and sizes the frame: as wide as the widest item (at most
    // 95 % of the window), as high as all of them, plus the extra frame size (by default a
    // margin of kFrameMargin above the first row and below the last).
    void formationUpdate();
    void setExtraFrameSize(const engine::CCSize& size) { m_extraFrameSize = size; }
    const engine::CCSize& getExtraFrameSize() const { return m_extraFrameSize; }
    // Resizes the frame picture (after opening too).
    void setFrameSize(const engine::CCSize& size);
    engine::CCScale9Sprite* getFrameObj() const;
    DialogFrameObj* getFrameNode() const { return m_frame; }
    // The frame's size as last laid out.
    const engine::CCSize& getFrameSize() const { return m_frameSize; }

    void open();
    // The mailbox layout: "protectbutton" shares the row of "mailboxtitle", at the right.
    void openByMailBox();
    // No effect on a dialog that is closed or closing.
    void close();
    // True while opening or open.
    bool isOpen() const { return m_state == kOpening || m_state == kOpen; }
    State getState() const { return m_state; }
    // A modal dialog takes every touch outside its controls from its opening to the end of its
    // closing, even while its background is hidden.
    void setModal(bool modal) { m_modal = modal; }
    bool isModal() const { return m_modal; }
    void useOutOfButtonTouches() { setModal(true); }
    bool isUseOutOfButtonTouches() const { return isModal(); }
    // Whether the background takes touches now.
    bool isBlockingTouches() const;
    engine::CCLayerColor* getBackLayer() const { return m_backLayer; }

    void pressedDialogButton(CCBDialogBtnObj* button) override;

    // When false the background stays hidden once the dialog is open, so touches outside the
    // dialog reach what is below it.
    bool m_backLayerVisible = true;

private:
    bool initDialog(engine::CCNode* owner, int frameType, int animeType, bool withHeader);
    DialogItemTextObj* addText(const std::string& text, int textAlignment, int itemAlignment,
                               const engine::ccColor3B& colour, float fontSize, const std::string& itemId);
    DialogIconImgGroupObj* addPictures(const std::vector<engine::CCNode*>& nodes, const std::string& itemId,
                                       int columns);
    void layOut(bool mailbox);
    void startOpen(bool mailbox);
    // Where the contents start or end a slide: beyond the window's right edge.
    engine::CCPoint offscreenRight() const;
    void openFinished();
    void closeFinished();

    engine::CCNode* m_owner = nullptr;  // not retained
    DialogObjDelegate* m_delegate = nullptr;
    engine::CCNode* m_content = nullptr;       // child: the frame and items, the animated part
    engine::CCLayerColor* m_backLayer = nullptr;  // child
    DialogFrameObj* m_frame = nullptr;         // child of m_content
    std::vector<DialogItemBaseObj*> m_contents;  // children of m_content
    engine::CCSize m_extraFrameSize{0.f, 2 * kFrameMargin};
    engine::CCSize m_frameSize;
    int m_animeType = kDialogAnimeScale;
    State m_state = kClosed;
    bool m_modal = false;
};
