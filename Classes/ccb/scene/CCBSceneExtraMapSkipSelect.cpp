#include "ccb/scene/CCBSceneExtraMapSkipSelect.h"

#include <algorithm>

#include "ccb/scene/CCBSceneExtraMapSkip.h"
#include "ccb/sceneparts/CCBScenePartsExtraMapSellList.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCTouch.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kSkipFile = "CCBSceneExtraMapSkip.ccbi";

int* slots() { return CCBSceneExtraMapSkip::m_compositeData.slotInventoryId; }

} // namespace

std::vector<int>& CCBSceneExtraMapSkipSelect::selection() const { return CCBSceneExtraMapSkip::m_SkipSelectList; }

bool CCBSceneExtraMapSkipSelect::slotChoice() { return CCBSceneExtraMapSkip::getSelectIndex() != -1; }

int CCBSceneExtraMapSkipSelect::selectionGold() const
{
    return CCBSceneExtraMapSkip::kCoinPerMap * static_cast<int>(selection().size());
}

CCBSceneExtraMapSellSelect::Texts CCBSceneExtraMapSkipSelect::texts() const
{
    return {"MS_F_EXTRAMAP_LIST", "CCBSCENEPARTSCAPTION_72_0", 29, "MS_T_SHOP_MAP_EXPLORE"};
}

void CCBSceneExtraMapSkipSelect::prepareSelection()
{
    std::vector<int>& chosen = selection();
    chosen.clear();
    if (!_ccbScrollView) {
        return;
    }
    int number = 1;
    for (int slot = 0; slot < CCBSceneExtraMapSkip::kSlotCount; ++slot) {
        if (slots()[slot] == -1) {
            continue;
        }
        CCArray* icons = _ccbScrollView->getThumbnailList();
        for (unsigned int i = 0; icons && i < icons->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
            if (!icon || icon->getInventoryId() != slots()[slot]) {
                continue;
            }
            _ccbScrollView->markPicked(icon, number++);
            icon->setUnselected(slotChoice());
            chosen.push_back(icon->getTag());
            break;
        }
    }
}

void CCBSceneExtraMapSkipSelect::updateMaterialData()
{
    int before[CCBSceneExtraMapSkip::kSlotCount];
    std::copy(slots(), slots() + CCBSceneExtraMapSkip::kSlotCount, before);
    std::fill(slots(), slots() + CCBSceneExtraMapSkip::kSlotCount, -1);
    int slot = 0;
    for (CCSpriteMonsterIcon* icon : chosenIcons()) {
        if (slot >= CCBSceneExtraMapSkip::kSlotCount) {
            break;
        }
        slots()[slot] = icon->getInventoryId() < 1 ? before[slot] : icon->getInventoryId();
        ++slot;
    }
}

void CCBSceneExtraMapSkipSelect::eventTouchBegan(CCObject* sender, CCTouch* touch)
{
    if (!isTouchEnabled()) {
        return;
    }
    if (m_scrollLock) {
        m_dragging = true;
    }
    if (touchInFrame(touch)) {
        return;
    }
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node && node->getTag() == kScrollLockTag) {
        toggleScrollLock();
    }
}

void CCBSceneExtraMapSkipSelect::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon) {
        return;
    }
    if (icon->getInventoryId() == m_firstDragId) {
        m_firstDragId = -1;  // the drag chose it already
        return;
    }
    tapIcon(icon);
    m_dragging = false;
}

void CCBSceneExtraMapSkipSelect::tapIcon(CCSpriteMonsterIcon* icon)
{
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled() || _ccbScrollView->getMoveFlag() ||
        _ccbScrollView->getTouchLockFlag() || icon->getUnselected()) {
        return;
    }
    const std::vector<int>& chosen = selection();
    const int tag = icon->getTag();
    if (!slotChoice()) {
        if (std::find(chosen.begin(), chosen.end(), tag) != chosen.end()) {
            playSE("se_00001");
            removePick(tag);
        } else {
            appendPick(tag);
        }
        updateMaterialData();
        refresh();
        return;
    }
    const int inventoryId = icon->getInventoryId();
    if (std::find(slots(), slots() + CCBSceneExtraMapSkip::kSlotCount, inventoryId) !=
        slots() + CCBSceneExtraMapSkip::kSlotCount) {
        return;
    }
    slots()[CCBSceneExtraMapSkip::getSelectIndex()] = inventoryId;
    appendPick(tag);
    pressedOK(nullptr, 0);
}

void CCBSceneExtraMapSkipSelect::pressedClear(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!_ccbScrollView || !_ccbScrollView->isTouchEnabled()) {
        return;
    }
    clearPicks();
    refresh();
    updateMaterialData();
    CCArray* icons = _ccbScrollView->getThumbnailList();
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        if (auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i))) {
            icon->setUnselected(false);
        }
    }
    playSE("se_00001");
}

void CCBSceneExtraMapSkipSelect::pressedOK(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (_ccbScrollView && _ccbScrollView->isTouchEnabled()) {
        changeScene(kSkipFile);
    }
}

void CCBSceneExtraMapSkipSelect::backScene() { changeScene(kSkipFile); }
