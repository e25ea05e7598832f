#include "ccb/scene/powerup/PowerUpMatSelectScreen.h"

#include <cstring>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

PowerUpMatSelectScreen::~PowerUpMatSelectScreen()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbScrollView);
}

SEL_CCControlHandler PowerUpMatSelectScreen::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", PowerUpMatSelectScreen::pressedOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClear:", PowerUpMatSelectScreen::pressedClear);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers PowerUpMatSelectScreen::boundMembers()
{
    return {
        boundMember("_ccbLabelNeedCoin", _ccbLabelNeedCoin),
        boundMember("_ccbLabelAddExp", _ccbLabelAddExp),
        boundMember("_ccbButtonOK", _ccbButtonOK),
        boundMember("_ccbButtonClear", _ccbButtonClear),
        boundMember("_ccbFrame", _ccbFrame),
    };
}

bool PowerUpMatSelectScreen::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, listPartSlots());
    if (pTarget == this && std::strcmp(pMemberVariableName, "_ccbScrollView") == 0) {
        if (!bindRetainedMember<CCBScenePartsIconListView>(_ccbScrollView, isOwnGrid(pNode) ? pNode : nullptr)) {
            CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
            return false;
        }
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return assignOwnMember(pTarget, pMemberVariableName, pNode);
}

const std::vector<int>& PowerUpMatSelectScreen::getSelectedTags() const
{
    static const std::vector<int> kNone;
    return _ccbScrollView ? _ccbScrollView->getPickList() : kNone;
}

CCNode* PowerUpMatSelectScreen::getScrollView() { return _ccbScrollView; }

void PowerUpMatSelectScreen::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    setButtonEnables(enabled);
    setFooterMenuEnabled(enabled);
}

void PowerUpMatSelectScreen::setButtonEnables(bool enabled)
{
    for (CCControlButton* button : {_ccbButtonOK, _ccbButtonClear}) {
        if (button) {
            button->setTouchEnabled(enabled);
        }
    }
}

void PowerUpMatSelectScreen::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void PowerUpMatSelectScreen::onExit()
{
    leaveTouchesAndFooter();
    CCBSceneIconList::onExit();
}

// ---- The scroll lock and drag picking ----

void PowerUpMatSelectScreen::eventTouchBegan(CCObject* sender, CCTouch* touch)
{
    if (!isTouchEnabled()) {
        return;
    }
    if (touch && _ccbFrame) {
        CCPoint origin;
        for (CCNode* node = _ccbFrame->getParent(); node; node = node->getParent()) {
            origin = origin + node->getPosition();
        }
        CCRect box = _ccbFrame->boundingBox();
        box.origin = box.origin + origin;
        if (box.containsPoint(touch->getLocation())) {
            return;
        }
    }
    // The switch is tagged 1000; a list icon of that tag is a monster, not the switch.
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node && node->getTag() == kScrollLockTag && !dynamic_cast<CCSpriteMonsterIcon*>(sender)) {
        toggleScrollLock();
    }
}

CCSpriteMonsterIcon* PowerUpMatSelectScreen::iconAt(const CCPoint& location) const
{
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    if (!icons) {
        return nullptr;
    }
    const float lift = _ccbScrollView->getContentOffset().y + m_dragLift;
    for (unsigned int i = 0; i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon || !isDraggable(icon)) {
            continue;
        }
        CCRect box = icon->boundingBox();
        box.origin.y += lift;
        if (box.containsPoint(location) && icon->getInventoryId() != m_dragLastId) {
            return icon;
        }
    }
    return nullptr;
}

void PowerUpMatSelectScreen::ccTouchesMoved(CCSet* touches, CCEvent* event)
{
    (void)event;
    auto* touch = touches ? dynamic_cast<CCTouch*>(touches->anyObject()) : nullptr;
    if (!m_scrollLock || !touch) {
        return;
    }
    CCSpriteMonsterIcon* icon = iconAt(touch->getLocation());
    if (!icon) {
        return;
    }
    // The first icon is recorded after its toggle: lifting the finger on it is no new tap.
    const int id = icon->getInventoryId();
    eventTouchEnd(icon, touch);
    m_dragLastId = id;
    if (m_dragFirstId == -1) {
        m_dragFirstId = id;
    }
}

void PowerUpMatSelectScreen::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    if (m_scrollLock) {
        m_dragLastId = -1;
        m_dragFirstId = -1;
    }
}

// ---- Buttons and leaving ----

void PowerUpMatSelectScreen::pressedClear(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    const std::vector<int> tags = getSelectedTags();
    for (int tag : tags) {
        removeThumbnailCountSprite(tag);
    }
    updateMaterialData();
    refresh();
    playSE("se_00001");
}

void PowerUpMatSelectScreen::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
    if (auto* sort = dynamic_cast<CCControlButton*>(_ccbSortButton)) {
        sort->setEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

