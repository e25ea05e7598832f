#include "ccb/scene/BoxPickerScreen.h"

#include <algorithm>
#include <cmath>

#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

BoxPickerScreen::~BoxPickerScreen()
{
    for (DialogObj* dialog : {m_warningDialog, m_sellDialog, m_finishDialog}) {
        if (dialog && dialog->getDelegate() == this) {
            dialog->setDelegate(nullptr);
        }
        CC_SAFE_RELEASE(dialog);
    }
    releaseBoundMembers(pickerSlots());
}

BoundMembers BoxPickerScreen::pickerSlots()
{
    BoundMembers slots = listPartSlots();
    for (const BoundMember& slot :
         {boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus), boundMember("_ccbButtonOK", _ccbButtonOK),
          boundMember("_ccbButtonClear", _ccbButtonClear), boundMember("_ccbButtonChange", _ccbButtonChange),
          boundMember("_ccbFrame", _ccbFrame), boundMember("_ccbReleseAll", _ccbReleseAll),
          boundMember("_ccbChange", _ccbChange)}) {
        slots.push_back(slot);
    }
    return slots;
}

SEL_CCControlHandler BoxPickerScreen::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", BoxPickerScreen::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", BoxPickerScreen::pressedSort);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", BoxPickerScreen::pressedOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClear:", BoxPickerScreen::pressedClear);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedChange:", BoxPickerScreen::pressedChange);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool BoxPickerScreen::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, pickerSlots());
    return false;
}

// ---- Touches ----

CCPoint BoxPickerScreen::outsideTouchOffset(const CCPoint& offset) const { return offset * 2.f + CCPoint(2.f, 2.f); }

void BoxPickerScreen::eventTouchBegan(CCObject* sender, CCTouch* touch)
{
    CCBScenePartsIconListView* grid = iconGrid();
    if (!isTouchEnabled() || !grid) {
        return;
    }
    m_touchOffset = grid->getContentOffset();
    if (m_scrollLock) {
        m_dragging = true;
    }
    if (sender == _ccbSpriteScrollLock || !touch) {
        return;
    }
    // A touch outside the grid's window counts as moved at its end.
    CCPoint origin;
    for (CCNode* node = grid; node; node = node->getParent()) {
        origin = origin + node->getPosition();
    }
    const CCSize view = grid->getViewSize();
    if (!CCRect(origin.x, origin.y, view.width, view.height).containsPoint(touch->getLocation())) {
        m_touchOffset = outsideTouchOffset(m_touchOffset);
    }
}

void BoxPickerScreen::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    CCBScenePartsIconListView* grid = iconGrid();
    if (!isTouchEnabled() || !grid || tapHeld(grid)) {
        return;
    }
    const CCPoint offset = grid->getContentOffset();
    if (std::abs(offset.x - m_touchOffset.x) > 1.f && std::abs(offset.y - m_touchOffset.y) > 1.f) {
        return;
    }
    m_dragging = false;
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node && node->getTag() == kScrollLockTag) {
        toggleScrollLock();
        return;
    }
    if (tapOutsidePicking(sender)) {
        return;
    }
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon) {
        return;
    }
    if (icon->getInventoryId() == m_firstDragId) {
        m_firstDragId = -1;  // the drag toggled it already
        return;
    }
    tapIcon(icon);
}

void BoxPickerScreen::ccTouchesBegan(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    if (m_scrollLock) {
        m_dragging = true;
    }
}

CCSpriteMonsterIcon* BoxPickerScreen::iconUnderFinger(CCBScenePartsIconListView* grid, const CCPoint& point)
{
    // The icons' boxes are in the grid's content; these scene files put the grid 118 points up.
    return box_scene::iconUnderDrag(grid, point, 118.f, m_lastDragId);
}

void BoxPickerScreen::ccTouchesMoved(CCSet* touches, CCEvent* event)
{
    (void)event;
    auto* touch = touches ? dynamic_cast<CCTouch*>(touches->anyObject()) : nullptr;
    CCBScenePartsIconListView* grid = iconGrid();
    if (!m_scrollLock || !touch || !grid || !grid->getThumbnailList()) {
        return;
    }
    CCSpriteMonsterIcon* icon = iconUnderFinger(grid, touch->getLocation());
    if (!icon) {
        return;
    }
    // As a tap's end: back over the drag's first icon it is passed over, not taken back.
    eventTouchEnd(icon, touch);
    m_lastDragId = icon->getInventoryId();
    if (m_firstDragId == -1) {
        m_firstDragId = m_lastDragId;
    }
}

void BoxPickerScreen::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    m_dragging = false;
    m_lastDragId = -1;
    m_firstDragId = -1;
}

// ---- Buttons ----

void BoxPickerScreen::pressedClear(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    CCBScenePartsIconListView* grid = iconGrid();
    if (!grid || !grid->isTouchEnabled()) {
        return;
    }
    clearPicks();
    refresh();
    playSE("se_00001");
}

void BoxPickerScreen::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    CCBScenePartsIconListView* grid = iconGrid();
    box_scene::scrollToTop(grid);
    playSE("se_00001");
    if (m_sortDialogFlag) {
        openOwnSortDialog();
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (grid) {
        const int target = stepSortOrder(grid);
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(sortImageSet(), target);
        }
    }
}

void BoxPickerScreen::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void BoxPickerScreen::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

// ---- Entry and the picks on screen ----

void BoxPickerScreen::enterFooter(const char* marquee, int tab)
{
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(BoxPickerScreen::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText(marquee);
        _ccbFooter->setAnimation(tab);
    }
}

void BoxPickerScreen::quietPopStatus()
{
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
}

std::vector<CCSpriteMonsterIcon*> BoxPickerScreen::iconsOfTags(const std::vector<int>& tags) const
{
    std::vector<CCSpriteMonsterIcon*> icons;
    if (CCBScenePartsIconListView* grid = iconGrid()) {
        for (int tag : tags) {
            if (CCSpriteMonsterIcon* icon = grid->getThumbnailByTag(tag)) {
                icons.push_back(icon);
            }
        }
    }
    return icons;
}

void BoxPickerScreen::badgePicks(const std::vector<int>& tags, int limit)
{
    CCBScenePartsIconListView* grid = iconGrid();
    if (!grid) {
        return;
    }
    int place = 0;
    for (int tag : tags) {
        ++place;
        if (CCSpriteMonsterIcon* icon = grid->getThumbnailByTag(tag)) {
            grid->markPicked(icon, place);
        }
    }
    grid->shadeUnpicked(static_cast<int>(tags.size()) >= limit);
}

void BoxPickerScreen::badgeNewPick(int tag, int place, bool playSound)
{
    CCBScenePartsIconListView* grid = iconGrid();
    CCSpriteMonsterIcon* icon = grid ? grid->getThumbnailByTag(tag) : nullptr;
    if (icon && !icon->getUnselected()) {
        if (playSound) {
            playSE("se_00001");
        }
        grid->markPicked(icon, place);
    }
}

void BoxPickerScreen::unbadgePick(int tag)
{
    CCBScenePartsIconListView* grid = iconGrid();
    if (CCSpriteMonsterIcon* icon = grid ? grid->getThumbnailByTag(tag) : nullptr) {
        grid->unmarkPicked(icon);
    }
}

void BoxPickerScreen::showPickButtons(bool picking, bool anyPicked)
{
    setButton(_ccbButtonClear, anyPicked);
    setButton(_ccbButtonOK, anyPicked);
    if (_ccbReleseAll) {
        _ccbReleseAll->setVisible(picking);
    }
    if (_ccbButtonChange) {
        _ccbButtonChange->setTouchEnabled(!picking);
    }
    if (_ccbChange) {
        _ccbChange->setVisible(!picking);
    }
    if (_ccbHeader) {
        _ccbHeader->updateStatusHeader();
    }
}

// ---- The sale dialogs ----

DialogObj* BoxPickerScreen::frameDialog(DialogObj*& slot)
{
    slot = DialogObj::dialogWithFrameNode(this, 1);
    slot->retain();
    slot->setPosition(CCPoint(160, 240));
    slot->setDelegate(this);
    return slot;
}

void BoxPickerScreen::addNoYes(DialogObj* dialog, const char* noName, const char* yesName)
{
    DialogCustomBtnSeting buttons[] = {
        {CCLocalizedString("DIALOGITEMTEXT_132_0", ""), noName, "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
        {CCLocalizedString("DIALOGITEMTEXT_131_0", ""), yesName, "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(dialog, 1);
}

// ---- Small helpers ----

void BoxPickerScreen::setButton(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
        button->setTouchEnabled(enabled);
    }
}

void BoxPickerScreen::setLabel(CCLabelTTF* label, const std::string& value)
{
    if (label) {
        label->setString(value.c_str());
    }
}

int BoxPickerScreen::ownedCoin()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.coin;
}

bool BoxPickerScreen::reachesGoldCap(int gold, int cap) { return static_cast<long long>(ownedCoin()) + gold >= cap; }

bool BoxPickerScreen::anyRareIcon(const std::vector<CCSpriteMonsterIcon*>& icons)
{
    return std::any_of(icons.begin(), icons.end(), [](CCSpriteMonsterIcon* icon) { return icon->getRarity() > 3; });
}

picojson::object BoxPickerScreen::sellBody(const char* listName, const picojson::array& ids, int gold, int cap)
{
    picojson::object sell;
    if (!ids.empty()) {
        sell[listName] = picojson::value(ids);
    }
    const long long money = std::min(static_cast<long long>(ownedCoin()) + gold, static_cast<long long>(cap));
    picojson::object player;
    player["money"] = picojson::value(static_cast<double>(money));
    picojson::object body;
    body["sell"] = picojson::value(sell);
    body["player"] = picojson::value(player);
    return body;
}

BoxSaleScreen::~BoxSaleScreen() { releaseBoundMembers(saleLabels()); }

BoundMembers BoxSaleScreen::saleLabels()
{
    return {
        boundMember("_ccbLabelGetCoin", _ccbLabelGetCoin),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbLabelSelectCnt", _ccbLabelSelectCnt),
        boundMember("_ccbLabelSelect", _ccbLabelSelect),
        boundMember("_ccbLabelClear", _ccbLabelClear),
        boundMember("_ccbLabelOK", _ccbLabelOK),
    };
}

bool BoxSaleScreen::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (BoxPickerScreen::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, saleLabels());
    return false;
}
