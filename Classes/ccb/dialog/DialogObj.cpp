#include "ccb/dialog/DialogObj.h"

#include <algorithm>
#include <cstring>

#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/dialog/DialogIconImgGroupObj.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogItemOptionToggleGroupObj.h"
#include "ccb/dialog/DialogItemSliderObj.h"
#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/dialog/DialogItemTextInFrameObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogItemUserInfoBarObj.h"
#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/dialog/DialogTouchPriority.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace {

const char* const kMailboxTitle = "mailboxtitle";
const char* const kProtectButton = "protectbutton";

// The translucent full-window background of a dialog.
class DialogBackLayer : public CCLayerColor {
public:
    explicit DialogBackLayer(DialogObj* dialog) : m_dialog(dialog) {}
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override
    {
        (void)touch;
        (void)event;
        return m_dialog->isBlockingTouches();
    }
    // Kept on the window's origin, wherever the dialog is placed or its holders scroll after it
    // opened.
    void update(float) override
    {
        if (isVisible() && getParent()) {
            setPosition(getParent()->convertToNodeSpace(CCPointZero));
        }
    }

private:
    DialogObj* m_dialog;  // the parent
};

// How the log (and the host's transcript) names a dialog: by its title text (the key itself
// while the string table has none), else by its tag.
std::string dialogLabel(const DialogObj* dialog)
{
    for (const char* id : {"title", kMailboxTitle}) {
        if (auto* title = dynamic_cast<DialogItemTextObj*>(dialog->getObjFromitemId(id))) {
            return std::string("\"") + title->getString() + "\"";
        }
    }
    return dialog->getTag() != kCCNodeTagInvalid ? "tag " + std::to_string(dialog->getTag()) : "(untitled)";
}

// A button as the host's script presses it (its title key), with the title it shows where that
// differs, and as the delegate hears it.
std::string buttonLabel(const CCBDialogBtnObj* button)
{
    const std::string& key = button->getLookupName();
    const std::string shown = button->getString();
    const std::string title = shown.empty() || shown == key ? key : key + " \"" + shown + "\"";
    return "[" + title + " -> " + button->getName() + "]";
}

// The one place where the dialogs tell the log that they open, close and are pressed.
void logDialog(const std::string& text)
{
    Log::write(LogLevel::Info, "dialog", text);
}

// The ideographic space, which the tables' spacer lines are made of.
const char* const kWideSpace = "\u3000";

// The text of a dialog item as the log shows it: a text line, or the pieces of a grouped line
// joined; empty for the title, spacers and rule lines (blanks only, wide ones among them).
std::string itemText(DialogItemBaseObj* item)
{
    std::string text;
    if (auto* line = dynamic_cast<DialogItemTextObj*>(item)) {
        if (item->getItemId() != "title" && item->getItemId() != kMailboxTitle && line->getLabelObj() &&
            line->getLabelObj()->isVisible()) {
            text = line->getString();
        }
    } else if (auto* group = dynamic_cast<DialogIconImgGroupObj*>(item)) {
        // A secret's pieces after its caption (a transfer code) are told by their size only.
        const std::string& id = item->getItemId();
        const bool secret = id.find("secret") != std::string::npos || id.find("password") != std::string::npos;
        bool caption = true;
        for (CCNode* piece : group->getNodes()) {
            if (auto* label = dynamic_cast<CCLabelTTF*>(piece)) {
                const std::string shown = label->getString();
                text += secret && !caption ? " text[" + std::to_string(shown.size()) + "]" : shown;
                caption = false;
            }
        }
    }
    std::string shown = text;
    for (size_t at = shown.find(kWideSpace); at != std::string::npos; at = shown.find(kWideSpace, at)) {
        shown.erase(at, std::strlen(kWideSpace));
    }
    return shown.find_first_not_of(" \n") == std::string::npos ? std::string() : text;
}

// The dialog's texts other than its title, one log line each, line breaks written as "\n".
void logTexts(const DialogObj* dialog)
{
    for (DialogItemBaseObj* item : dialog->getContents()) {
        const std::string text = itemText(item);
        if (text.empty()) {
            continue;
        }
        std::string line = "says \"";
        for (char c : text) {
            line += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        logDialog(line + "\"");
    }
}

bool shownOnScreen(const CCNode* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace

const float DialogObj::kAnimeDuration = 0.2f;

DialogObj::~DialogObj() = default;

DialogObj* DialogObj::dialogWithFrameNode(CCNode* owner, int frameType, int animeType)
{
    auto* dialog = new DialogObj();
    dialog->autorelease();
    dialog->initDialog(owner, frameType, animeType, true);
    return dialog;
}

DialogObj* DialogObj::dialogWithFrameNodeWithoutHeader(CCNode* owner, int frameType, int animeType)
{
    auto* dialog = new DialogObj();
    dialog->autorelease();
    dialog->initDialog(owner, frameType, animeType, false);
    return dialog;
}

DialogObj* DialogObj::dialogOf(CCNode* node)
{
    for (; node; node = node->getParent()) {
        if (auto* dialog = dynamic_cast<DialogObj*>(node)) {
            return dialog;
        }
    }
    return nullptr;
}

bool DialogObj::initDialog(CCNode* owner, int frameType, int animeType, bool withHeader)
{
    m_owner = owner;
    m_animeType = animeType;
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    auto* back = new DialogBackLayer(this);
    back->autorelease();
    back->initWithColor(ccColor4B{0, 0, 0, 128}, win.width, win.height);
    back->setTouchMode(kCCTouchesOneByOne);
    back->setTouchPriority(kDialogBackTouchPriority);
    back->setTouchEnabled(true);
    back->setVisible(false);
    back->scheduleUpdate();
    m_backLayer = back;
    addChild(m_backLayer, -1);
    m_content = CCNode::create();
    addChild(m_content);
    m_frame = DialogFrameObj::readFrameType(frameType);
    if (m_frame) {
        if (!withHeader && m_frame->getFrameHeader()) {
            m_frame->getFrameHeader()->setVisible(false);
        }
        m_content->addChild(m_frame, -1);
    }
    setVisible(false);
    return true;
}

// ---- Items ----

DialogItemTextObj* DialogObj::addText(const std::string& text, int textAlignment, int itemAlignment,
                                      const ccColor3B& colour, float fontSize, const std::string& itemId)
{
    return DialogItemTextObj::create(this, text, textAlignment, itemAlignment, colour, fontSize, itemId);
}

DialogItemTextObj* DialogObj::addItemTitleString(const std::string& text, const std::string& itemId)
{
    return addItemTitleString(text, kCCTextAlignmentCenter, kDialogItemAlignCenter, ccWHITE, itemId);
}

DialogItemTextObj* DialogObj::addItemTitleString(const std::string& text, const ccColor3B& colour,
                                                 const std::string& itemId)
{
    return addItemTitleString(text, kCCTextAlignmentCenter, kDialogItemAlignCenter, colour, itemId);
}

DialogItemTextObj* DialogObj::addItemTitleString(const std::string& text, int textAlignment, int itemAlignment,
                                                 const std::string& itemId)
{
    return addItemTitleString(text, textAlignment, itemAlignment, ccWHITE, itemId);
}

DialogItemTextObj* DialogObj::addItemTitleString(const std::string& text, int textAlignment, int itemAlignment,
                                                 const ccColor3B& colour, const std::string& itemId)
{
    return addText(text, textAlignment, itemAlignment, colour, DialogItemTextObj::kTitleFontSize, itemId);
}

DialogItemTextObj* DialogObj::addItemString(const std::string& text, const std::string& itemId)
{
    return addItemString(text, kCCTextAlignmentCenter, kDialogItemAlignCenter, ccWHITE, itemId);
}

DialogItemTextObj* DialogObj::addItemString(const std::string& text, const ccColor3B& colour,
                                            const std::string& itemId)
{
    return addItemString(text, kCCTextAlignmentCenter, kDialogItemAlignCenter, colour, itemId);
}

DialogItemTextObj* DialogObj::addItemString(const std::string& text, int textAlignment, int itemAlignment,
                                            const std::string& itemId)
{
    return addItemString(text, textAlignment, itemAlignment, ccWHITE, itemId);
}

DialogItemTextObj* DialogObj::addItemString(const std::string& text, int textAlignment, int itemAlignment,
                                            const ccColor3B& colour, const std::string& itemId)
{
    return addText(text, textAlignment, itemAlignment, colour, DialogItemTextObj::fontSizeOfClass(kDialogFontMedium),
                   itemId);
}

DialogItemTextObj* DialogObj::addItemString(const std::string& text, int textAlignment, int itemAlignment,
                                            const ccColor3B& colour, const std::string& itemId, float fontSize)
{
    return addText(text, textAlignment, itemAlignment, colour, fontSize, itemId);
}

DialogItemTextObj* DialogObj::addItemString(const std::string& text, int textAlignment, int itemAlignment,
                                            const ccColor3B& colour, float fontSize, const std::string& itemId)
{
    return addText(text, textAlignment, itemAlignment, colour, fontSize, itemId);
}

DialogItemTextObj* DialogObj::addItemStringSize(const std::string& text, int textAlignment, int itemAlignment,
                                                const ccColor3B& colour, const std::string& itemId, int fontClass)
{
    return addText(text, textAlignment, itemAlignment, colour, DialogItemTextObj::fontSizeOfClass(fontClass), itemId);
}

DialogItemTextObj* DialogObj::addItemStringBox(const std::string& text, const CCSize& size, const std::string& itemId)
{
    return addItemStringBox(text, size, kCCTextAlignmentLeft, ccWHITE, itemId);
}

DialogItemTextObj* DialogObj::addItemStringBox(const std::string& text, const CCSize& size, int textAlignment,
                                               const ccColor3B& colour, const std::string& itemId)
{
    DialogItemTextObj* item = addText(text, textAlignment, kDialogItemAlignCenter, colour,
                                      DialogItemTextObj::fontSizeOfClass(kDialogFontSmall), itemId);
    item->getLabelObj()->setDimensions(size);
    item->setContentSize(size);
    return item;
}

DialogItemTextObj* DialogObj::addItemInfoString(const std::string& text, const std::string& itemId)
{
    return addText(text, kCCTextAlignmentCenter, kDialogItemAlignCenter, ccWHITE,
                   DialogItemTextObj::fontSizeOfClass(kDialogFontSmall), itemId);
}

DialogItemTextInFrameObj* DialogObj::addItemFrameString(const std::string& text, int textAlignment,
                                                        int itemAlignment, const ccColor3B& colour,
                                                        const std::string& itemId, int fontClass)
{
    return DialogItemTextInFrameObj::create(this, text, textAlignment, itemAlignment, colour,
                                            DialogItemTextObj::fontSizeOfClass(fontClass), itemId);
}

DialogIconImgGroupObj* DialogObj::addItemStringsGroupSetings(const std::string* texts, const ccColor3B* colours,
                                                             int count, const std::string& itemId)
{
    std::vector<CCNode*> pieces;
    for (int i = 0; texts && i < count; ++i) {
        CCLabelTTF* label = CCLabelTTF::create(texts[i].c_str(), "Helvetica",
                                               DialogItemTextObj::fontSizeOfClass(kDialogFontMedium));
        label->setColor(colours ? colours[i] : ccWHITE);
        pieces.push_back(label);
    }
    DialogIconImgGroupObj* item = addPictures(pieces, itemId, 0);
    item->setSpacing(CCSizeZero);
    return item;
}

DialogItemButtonGroupObj* DialogObj::addItemButtonGroupSetings(const DialogBtnSeting* buttons, int count,
                                                               const std::string& itemId, float width)
{
    std::vector<DialogCustomBtnSeting> custom;
    for (int i = 0; buttons && i < count; ++i) {
        custom.push_back({buttons[i].title, buttons[i].name, DIALOG_BUTTON_STANDARD_FILE});
    }
    return addItemButtonGroupSetings(custom.data(), static_cast<int>(custom.size()), itemId, width);
}

DialogItemButtonGroupObj* DialogObj::addItemButtonGroupSetings(const DialogCustomBtnSeting* buttons, int count,
                                                               const std::string& itemId, float width)
{
    DialogItemButtonGroupObj* group = DialogItemButtonGroupObj::create(this, buttons, count, itemId, width);
    group->setDelegate(this);
    return group;
}

DialogItemButtonGroupObj* DialogObj::addItemButtonGroupSetings(const DialogCustomBtnSeting* buttons, int count,
                                                               const std::string& itemId, CCBDialogBtnObj** lastButton)
{
    DialogItemButtonGroupObj* group = addItemButtonGroupSetings(buttons, count, itemId, 0.f);
    if (lastButton) {
        *lastButton = group->getButtons().empty() ? nullptr : group->getButtons().back();
    }
    return group;
}

DialogItemButtonGroupObj* DialogObj::addItemButtonGroupSetingsWithSize(const DialogCustomBtnSeting* buttons,
                                                                       int count, const std::string& itemId,
                                                                       const CCSize& buttonSize)
{
    DialogItemButtonGroupObj* group = DialogItemButtonGroupObj::create(this, buttons, count, itemId, 0.f, buttonSize);
    group->setDelegate(this);
    return group;
}

DialogItemSortGroupObj* DialogObj::addItemSortButtonGroupSetings(const DialogBtnSeting* buttons, int count,
                                                                 int selected, const std::string& itemId)
{
    DialogItemSortGroupObj* group = DialogItemSortGroupObj::create(this, buttons, count, selected, itemId);
    group->setDelegate(this);
    return group;
}

DialogItemEditBoxObj* DialogObj::addItemDefaultEditBox(const CCSize& size, int maxLength, const std::string& text,
                                                       const std::string& itemId, bool countCharacters)
{
    return DialogItemEditBoxObj::create(this, size, maxLength, text, "", itemId, kEditBoxInputModeSingleLine,
                                        countCharacters);
}

DialogItemEditBoxObj* DialogObj::addItemEditBoxWithInputMode(const CCSize& size, int maxLength,
                                                             const std::string& placeHolder, const std::string& itemId,
                                                             int inputMode, bool flag)
{
    return DialogItemEditBoxObj::create(this, size, maxLength, "", placeHolder, itemId, inputMode, flag);
}

DialogItemCheckBox* DialogObj::addItemCheckBoxSetings(const std::string& title, const std::string& itemId,
                                                      const std::string& groupId, bool checked)
{
    return DialogItemCheckBox::create(this, title, itemId, groupId, checked);
}

DialogItemToggleBox* DialogObj::addItemToggleBoxSetingsPading(const std::string& title, const std::string& itemId,
                                                              float padding, const std::string& groupId, bool on)
{
    return DialogItemToggleBox::create(this, title, itemId, padding, groupId, on);
}

DialogItemSliderObj* DialogObj::addItemSlider(const std::string& title, const std::string& itemId, int value)
{
    return DialogItemSliderObj::create(this, title, itemId, value);
}

DialogItemCondition* DialogObj::addItemCondition(const std::string& itemId)
{
    return DialogItemCondition::create(this, itemId);
}

DialogItemOptionToggleGroupObj* DialogObj::addItemOptionToggleGroupSetings_2(const std::string& title,
                                                                             const std::string& itemId, float padding)
{
    return DialogItemOptionToggleGroupObj::create(this, title, itemId, padding, true);
}

DialogItemOptionToggleGroupObj* DialogObj::addItemOptionToggleGroupSetings_2_NoLine(const std::string& title,
                                                                                    const std::string& itemId,
                                                                                    float labelWidth)
{
    return DialogItemOptionToggleGroupObj::create(this, title, itemId, labelWidth, false);
}

DialogIconImgGroupObj* DialogObj::addPictures(const std::vector<CCNode*>& nodes, const std::string& itemId,
                                              int columns)
{
    return DialogIconImgGroupObj::create(this, nodes, itemId, columns);
}

DialogItemUserInfoBarObj* DialogObj::addItemUserInfoBar(int rank, int friendType, long long friendActive,
                                                        const std::string& name, MonsterParameter* leader,
                                                        ThumbnailSpriteDelegate* delegate, const std::string& itemId)
{
    return DialogItemUserInfoBarObj::create(this, rank, friendType, friendActive, name, leader, delegate, itemId);
}

DialogItemUserInfoBarObj* DialogObj::addItemUserInfoBarWithFriendCount(
    int rank, int friendFlag, int point, const std::string& name, const std::string& message,
    MonsterParameter* leaderParameter, ThumbnailSpriteDelegate* thumbnailDelegate, const std::string& itemId,
    int friendCount, int friendMax)
{
    return DialogItemUserInfoBarObj::createWithFriendCount(this, rank, friendFlag, point, name, message,
                                                           leaderParameter, thumbnailDelegate, itemId, friendCount,
                                                           friendMax);
}

DialogItemUserInfoBarObj* DialogObj::addItemPVPUserInfoBar(const pvpbattledata::pvpbattleuserinfo& user,
                                                           int leaderLevel, int value1, int value2,
                                                           MonsterParameter* leader, ThumbnailSpriteDelegate* delegate,
                                                           const std::string& itemId, bool levelSync, bool firstMatch)
{
    return DialogItemUserInfoBarObj::createPvp(this, user, leaderLevel, value1, value2, leader, delegate, itemId,
                                               levelSync, firstMatch);
}

DialogItemUserInfoBarObj* DialogObj::addItemPVPUserInfoBar(const std::string& name, int rank, int leaderLevel,
                                                           int leaderStep, int value1, int value2,
                                                           MonsterParameter* leader, ThumbnailSpriteDelegate* delegate,
                                                           const std::string& itemId, const std::string& comment,
                                                           int pvpRank, int averageLevel, bool levelSync,
                                                           bool firstMatch)
{
    pvpbattledata::pvpbattleuserinfo user;
    user.name = name;
    user.rank = rank;
    user.leaderStep = leaderStep;
    user.comment = comment;
    user.pvpRank = pvpRank;
    user.averageMonsterLevel = averageLevel;
    return addItemPVPUserInfoBar(user, leaderLevel, value1, value2, leader, delegate, itemId, levelSync, firstMatch);
}

DialogIconImgGroupObj* DialogObj::addMonsterSprites(const std::vector<CCSpriteMonsterIcon*>& icons,
                                                  const std::string& itemId)
{
    return addPictures(std::vector<CCNode*>(icons.begin(), icons.end()), itemId, 5);
}

DialogIconImgGroupObj* DialogObj::addItemThumbnailThumbnailSprites(const std::vector<ThumbnailSprite*>& thumbnails,
                                                                   const std::string& itemId)
{
    return addPictures(std::vector<CCNode*>(thumbnails.begin(), thumbnails.end()), itemId, 0);
}

DialogIconImgGroupObj* DialogObj::addPvpVSSprite(CCSprite* sprite, const std::string& itemId)
{
    return addPictures(std::vector<CCNode*>{sprite}, itemId, 0);
}

CCSprite* DialogObj::addIconSpriteWithPoint(const char* file, const CCPoint& point, float scale)
{
    if (!file || !CCFileUtils::sharedFileUtils()->isFileExist(CCFileUtils::sharedFileUtils()->fullPathForFilename(file))) {
        return nullptr;
    }
    CCSprite* sprite = CCSprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(point);
    sprite->setScale(scale);
    m_content->addChild(sprite, 1);
    return sprite;
}

void DialogObj::addContent(DialogItemBaseObj* item)
{
    if (!item || std::find(m_contents.begin(), m_contents.end(), item) != m_contents.end()) {
        return;
    }
    if (item->getParent()) {
        item->removeFromParentAndCleanup(false);
    }
    m_content->addChild(item);
    m_contents.push_back(item);
}

DialogItemBaseObj* DialogObj::getObjFromitemId(const std::string& itemId) const
{
    for (DialogItemBaseObj* item : m_contents) {
        if (item->getItemId() == itemId) {
            return item;
        }
    }
    return nullptr;
}

CCBDialogBtnObj* DialogObj::getChildContentsByName(const std::string& name) const
{
    for (DialogItemBaseObj* item : m_contents) {
        auto* group = dynamic_cast<DialogItemButtonGroupObj*>(item);
        if (CCBDialogBtnObj* button = group ? group->getButtonByName(name) : nullptr) {
            return button;
        }
    }
    return nullptr;
}

bool DialogObj::isButtonEnabled(const std::string& name) const
{
    CCBDialogBtnObj* button = getChildContentsByName(name);
    return button && button->getButtonObj() && button->getButtonObj()->isEnabled();
}

void DialogObj::setButtonEnable(const std::string& name, bool enabled)
{
    for (DialogItemBaseObj* item : m_contents) {
        if (auto* group = dynamic_cast<DialogItemButtonGroupObj*>(item)) {
            group->setEnableButtonName(name.c_str(), enabled);
        }
    }
}

// ---- Layout ----

void DialogObj::formationUpdate()
{
    layOut(false);
}

void DialogObj::layOut(bool mailbox)
{
    const float maxWidth = CCDirector::sharedDirector()->getWinSize().width * 0.95f;
    DialogItemBaseObj* title = mailbox ? getObjFromitemId(kMailboxTitle) : nullptr;
    DialogItemBaseObj* protect = mailbox && title ? getObjFromitemId(kProtectButton) : nullptr;
    auto rowHeight = [](DialogItemBaseObj* item) {
        return item->getItemContentSize().height + item->getInsetTop() + item->getInsetBottom();
    };
    float width = 0.f;
    float height = 0.f;
    for (DialogItemBaseObj* item : m_contents) {
        CCSize size = item->getItemContentSize();
        float itemWidth = size.width + item->getInsetLeft() + item->getInsetRight();
        if (item == protect) {
            continue;
        }
        if (item == title && protect) {
            itemWidth += protect->getItemContentSize().width + protect->getInsetLeft() + protect->getInsetRight();
        }
        width = std::max(width, itemWidth);
        height += item == title && protect ? std::max(rowHeight(title), rowHeight(protect)) : rowHeight(item);
    }
    width = std::min(width, maxWidth);
    float top = height / 2;
    for (DialogItemBaseObj* item : m_contents) {
        if (item == protect) {
            continue;
        }
        CCSize size = item->getItemContentSize();
        float row = item == title && protect ? std::max(rowHeight(title), rowHeight(protect)) : rowHeight(item);
        float y = top - item->getInsetTop() - size.height / 2;
        float x = (item->getInsetLeft() - item->getInsetRight()) / 2;
        int alignment = item == title && protect ? kDialogItemAlignLeft : item->getDialogAlignment();
        if (alignment == kDialogItemAlignLeft) {
            x = -width / 2 + item->getInsetLeft() + size.width / 2;
        } else if (alignment == kDialogItemAlignRight) {
            x = width / 2 - item->getInsetRight() - size.width / 2;
        }
        item->setPosition(CCPoint(x + (item->getItemAnchorX() - 0.5f) * size.width, y));
        if (item == title && protect) {
            CCSize other = protect->getItemContentSize();
            protect->setPosition(CCPoint(width / 2 - protect->getInsetRight() - other.width / 2,
                                         top - protect->getInsetTop() - other.height / 2));
        }
        top -= row;
    }
    m_frameSize = CCSize(width + m_extraFrameSize.width, height + m_extraFrameSize.height);
    setContentSize(m_frameSize);
    if (m_frame) {
        m_frame->setFrameSize(m_frameSize);
    }
}

void DialogObj::setFrameSize(const CCSize& size)
{
    m_frameSize = size;
    if (m_frame) {
        m_frame->setFrameSize(size);
    }
}

CCScale9Sprite* DialogObj::getFrameObj() const
{
    return m_frame ? m_frame->getFrameObj() : nullptr;
}

// ---- Open and close ----

void DialogObj::open()
{
    startOpen(false);
}

void DialogObj::openByMailBox()
{
    startOpen(true);
}

CCPoint DialogObj::offscreenRight() const
{
    float win = CCDirector::sharedDirector()->getWinSize().width;
    float centre = convertToWorldSpace(CCPointZero).x;
    return CCPoint(win - centre + m_frameSize.width / 2, 0.f);
}

void DialogObj::startOpen(bool mailbox)
{
    if (isOpen()) {
        return;
    }
    layOut(mailbox);
    m_content->stopAllActions();
    m_content->setScale(1.f);
    m_content->setPosition(CCPointZero);
    CCFiniteTimeAction* motion = nullptr;
    if (m_animeType == kDialogAnimeSlideFromRight) {
        m_content->setPosition(offscreenRight());
        motion = CCMoveTo::create(kAnimeDuration, CCPointZero);
    } else {
        m_content->setScale(0.f);
        motion = CCScaleTo::create(kAnimeDuration, 1.f);
    }
    m_backLayer->setPosition(convertToNodeSpace(CCPointZero));
    m_backLayer->setVisible(m_backLayerVisible);
    setVisible(true);
    m_state = kOpening;
    std::string opened = "opened " + dialogLabel(this);
    for (DialogItemBaseObj* item : m_contents) {
        if (auto* row = dynamic_cast<DialogItemButtonGroupObj*>(item)) {
            for (CCBDialogBtnObj* button : row->getButtons()) {
                opened += " " + buttonLabel(button);
            }
        }
    }
    logDialog(opened);
    logTexts(this);
    m_content->runAction(
        CCSequence::createWithTwoActions(motion, CCCallFunc::create(this, callfunc_selector(DialogObj::openFinished))));
}

void DialogObj::openFinished()
{
    m_state = kOpen;
    m_backLayer->setVisible(m_backLayerVisible);
    if (m_delegate) {
        m_delegate->completeDialogOpen(this);
    }
}

void DialogObj::close()
{
    if (!isOpen()) {
        return;
    }
    m_state = kClosing;
    logDialog("closed " + dialogLabel(this));
    m_content->stopAllActions();
    CCFiniteTimeAction* motion = m_animeType == kDialogAnimeSlideFromRight
                                     ? static_cast<CCFiniteTimeAction*>(CCMoveTo::create(kAnimeDuration, offscreenRight()))
                                     : static_cast<CCFiniteTimeAction*>(CCScaleTo::create(kAnimeDuration, 0.f));
    m_content->runAction(
        CCSequence::createWithTwoActions(motion, CCCallFunc::create(this, callfunc_selector(DialogObj::closeFinished))));
}

void DialogObj::closeFinished()
{
    m_state = kClosed;
    setVisible(false);
    m_backLayer->setVisible(false);
    m_content->setScale(1.f);
    m_content->setPosition(CCPointZero);
    if (m_delegate) {
        m_delegate->completeDialogClose(this);
    }
}

bool DialogObj::isBlockingTouches() const
{
    return m_state != kClosed && (m_backLayerVisible || m_modal) && shownOnScreen(this);
}

void DialogObj::pressedDialogButton(CCBDialogBtnObj* button)
{
    if (!isOpen() || !m_delegate) {
        return;
    }
    // The delegate may remove this dialog while it handles the press.
    retain();
    button->retain();
    logDialog("pressed " + buttonLabel(button) + " in " + dialogLabel(this));
    m_delegate->pressedDialogButtonName(button->getName());
    button->release();
    release();
}
