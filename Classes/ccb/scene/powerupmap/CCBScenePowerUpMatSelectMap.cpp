#include "ccb/scene/powerupmap/CCBScenePowerUpMatSelectMap.h"

#include <algorithm>
#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/powerup/PowerUpScreen.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectMapList.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kPowerUpScene = "CCBScenePowerUpMap.ccbi";
constexpr int kSortMode = 0;
constexpr int kSortImageSet = 2;
constexpr int kCaptionIcon = 51;
constexpr int kFooterTab = 2;
constexpr int kScrollLockTag = 1000;
constexpr float kDragLift = 110.f;
const ccColor3B kGrey = {128, 128, 128};
const char* const kSortButtons[] = {"dialog_sort_map_rank", "dialog_sort_map_get_time", "dialog_sort_map_mtype",
                                    "dialog_sort_map_type", "dialog_sort_map_lib"};

KvSaveDataManager* save() { return KvSaveDataManager::sharedSaveDataManager(); }

} // namespace

CCBScenePowerUpMatSelectMap::~CCBScenePowerUpMatSelectMap()
{
    CC_SAFE_RELEASE(m_statusParameter);
    CCObject* members[] = {_ccbCaption,     _ccbScrollView, _ccbLabelNeedCoin,    _ccbLabelAddExp, _ccbButtonOK,
                           _ccbButtonClear, m_ccbScrollBar, _ccbSpriteScrollLock, _ccbFrame};
    for (CCObject* member : members) {
        CC_SAFE_RELEASE(member);
    }
}

SEL_CCControlHandler CCBScenePowerUpMatSelectMap::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", CCBScenePowerUpMatSelectMap::pressedOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClear:", CCBScenePowerUpMatSelectMap::pressedClear);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBScenePowerUpMatSelectMap::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScrollView", CCBScenePartsPowerUpMatSelectMapList, _ccbScrollView);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelNeedCoin", CCLabelBMFont, _ccbLabelNeedCoin);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelAddExp", CCLabelBMFont, _ccbLabelAddExp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonOK", CCControlButton, _ccbButtonOK);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonClear", CCControlButton, _ccbButtonClear);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbScrollBar", CCBScrollbarObj, m_ccbScrollBar);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteScrollLock", CCSpriteButtonBase, _ccbSpriteScrollLock);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbFrame", CCNode, _ccbFrame);
    MessageManager messages;
    setLabel2NodeFromMessageLabel_("_text_GetExp", "MESSAGE_SCENE_POWERUP_GETEXP", &messages, pTarget,
                                   pMemberVariableName, pNode);
    return true;
}

const std::vector<int>& CCBScenePowerUpMatSelectMap::getSelectedTags() const
{
    static const std::vector<int> kNone;
    return _ccbScrollView ? _ccbScrollView->getPickList() : kNone;
}

CCNode* CCBScenePowerUpMatSelectMap::getScrollView() { return _ccbScrollView; }

void CCBScenePowerUpMatSelectMap::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    setButtonEnables(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBScenePowerUpMatSelectMap::setButtonEnables(bool enabled)
{
    for (CCControlButton* button : {_ccbButtonOK, _ccbButtonClear}) {
        if (button) {
            button->setTouchEnabled(enabled);
        }
    }
}

void CCBScenePowerUpMatSelectMap::applySortImage(int target)
{
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kSortImageSet, target);
    }
}

void CCBScenePowerUpMatSelectMap::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePowerUpMatSelectMap::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MAGIC_MAP_POWERUP_02");
    }
    applySortImage(save()->getSaveOptionData().sortTargetExtraMap);
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUpMatSelectMap::pressedCaptionBack),
                                     menu_selector(CCBScenePowerUpMatSelectMap::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_28_0", ""));
        _ccbCaption->setCaptionIcon(kCaptionIcon);
        _ccbCaption->setBackEnabled(true);
    }
    if (auto* sort = dynamic_cast<CCControlButton*>(_ccbSortButton)) {
        sort->setEnabled(true);
        sort->setVisible(true);
    }
    MapPowerUpCompositeData data;
    CCBScenePowerUpMap::getCompositeData(&data);
    const int selectIndex = CCBScenePowerUpMap::getSelectIndex();
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        CCSize view = _ccbScrollView->getViewSize();
        if (height == 480.f) {
            view.height = 240.f;
        } else if (height == 512.f) {
            view.height = 270.f;
        }
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->initList(this, false, kSortMode, kListKind);
        powerup_screen::restoreMaterialScroll(_ccbScrollView);
        for (int id : data.materialInventoryIds) {
            const int tag = id < 0 ? -1 : _ccbScrollView->getTagByInventoryId(id);
            if (tag == -1) {
                continue;
            }
            if (selectIndex == -1) {
                addThumbnailCountSprite(tag);
            }
            if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tag)) {
                icon->setIconColor(kGrey);
                icon->setBlackLayerVisible(false);
                icon->setTapEnable(selectIndex == -1);
            }
        }
    }
    refresh();
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
    setTouchEnabled(false);
    if (auto* sort = dynamic_cast<CCControlButton*>(_ccbSortButton)) {
        sort->setEnabled(true);
    }
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setDelegate(this);
    }
    if (selectIndex != -1 && _ccbFrame && _ccbFrame->getParent()) {
        _ccbFrame->getParent()->setVisible(false);
    }
}

void CCBScenePowerUpMatSelectMap::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBScenePowerUpMatSelectMap::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBScenePowerUpMatSelectMap::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBScenePowerUpMatSelectMap::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Picks ----

void CCBScenePowerUpMatSelectMap::updateMaterialData()
{
    MapPowerUpCompositeData data;
    CCBScenePowerUpMap::getCompositeData(&data);
    const std::vector<int>& tags = getSelectedTags();
    for (int slot = 0; slot < 5; ++slot) {
        CCSpriteMonsterIcon* icon = slot < static_cast<int>(tags.size()) ? _ccbScrollView->getThumbnailByTag(tags[slot])
                                                                         : nullptr;
        data.materialInventoryIds[slot] = icon ? icon->getInventoryId() : -1;
    }
    CCBScenePowerUpMap::setCompositeData(data);
}

void CCBScenePowerUpMatSelectMap::addThumbnailCountSprite(int tag)
{
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->addThumbnailCountSprite(tag, false);
    if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tag)) {
        icon->setBlackLayerVisible(false);
    }
}

void CCBScenePowerUpMatSelectMap::removeThumbnailCountSprite(int tag)
{
    if (_ccbScrollView) {
        _ccbScrollView->removeThumbnailCountSprite(tag);
    }
}

void CCBScenePowerUpMatSelectMap::refreshThumbnailCountSprite()
{
    if (!_ccbScrollView) {
        return;
    }
    const std::vector<int>& tags = getSelectedTags();
    for (size_t i = 0; i < tags.size(); ++i) {
        if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tags[i])) {
            _ccbScrollView->markPicked(icon, static_cast<int>(i) + 1);
            icon->setBlackLayerVisible(false);
        }
    }
    _ccbScrollView->shadeUnpicked(false);
}

void CCBScenePowerUpMatSelectMap::refresh()
{
    refreshThumbnailCountSprite();
    if (_ccbLabelAddExp) {
        char text[32];
        std::snprintf(text, sizeof text, "%d", CCBScenePowerUpMap::calcGetExp());
        _ccbLabelAddExp->setString(text);
    }
}

bool CCBScenePowerUpMatSelectMap::gridReady() const
{
    return _ccbScrollView && _ccbScrollView->isTouchEnabled() && !_ccbScrollView->getMoveFlag() &&
           !_ccbScrollView->getTouchLockFlag();
}

void CCBScenePowerUpMatSelectMap::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !_ccbScrollView) {
        return;
    }
    if (icon->getInventoryId() == m_dragFirstId) {
        m_dragFirstId = -1;
        return;
    }
    if (!gridReady() || icon->getUnselected()) {
        return;
    }
    const int selectIndex = CCBScenePowerUpMap::getSelectIndex();
    if (selectIndex == -1) {
        const int tag = icon->getTag();
        const std::vector<int>& tags = getSelectedTags();
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) {
            playSE("se_00001");
            removeThumbnailCountSprite(tag);
        } else {
            addThumbnailCountSprite(tag);
        }
        updateMaterialData();
        refresh();
        return;
    }
    if (selectIndex < 0 || selectIndex > 4) {
        return;
    }
    MapPowerUpCompositeData data;
    CCBScenePowerUpMap::getCompositeData(&data);
    data.materialInventoryIds[selectIndex] = icon->getInventoryId();
    CCBScenePowerUpMap::setCompositeData(data);
    pressedOK(nullptr, 0);
}

// ---- The scroll lock and drag picking ----

void CCBScenePowerUpMatSelectMap::eventTouchBegan(CCObject* sender, CCTouch* touch)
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
    auto* node = dynamic_cast<CCNode*>(sender);
    if (node && node->getTag() == kScrollLockTag && !dynamic_cast<CCSpriteMonsterIcon*>(sender)) {
        toggleScrollLock();
    }
}

void CCBScenePowerUpMatSelectMap::toggleScrollLock()
{
    m_scrollLock = !m_scrollLock;
    if (_ccbScrollView) {
        _ccbScrollView->setScrollLock(m_scrollLock);
    }
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setTexture(m_scrollLock ? "images/layout/scroll_button_on.png"
                                                      : "images/layout/scroll_button_off.png");
    }
}

CCSpriteMonsterIcon* CCBScenePowerUpMatSelectMap::iconAt(const CCPoint& location) const
{
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    if (!icons) {
        return nullptr;
    }
    const float lift = _ccbScrollView->getContentOffset().y + kDragLift;
    for (unsigned int i = 0; i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon || icon->getNo() < 0) {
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

void CCBScenePowerUpMatSelectMap::ccTouchesMoved(CCSet* touches, CCEvent* event)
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

void CCBScenePowerUpMatSelectMap::ccTouchesEnded(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
    if (m_scrollLock) {
        m_dragLastId = -1;
        m_dragFirstId = -1;
    }
}

// ---- Buttons ----

void CCBScenePowerUpMatSelectMap::pressedClear(CCObject* sender, CCControlEvent event)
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

void CCBScenePowerUpMatSelectMap::pressedOK(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00002");
    backScene();
}

void CCBScenePowerUpMatSelectMap::backScene()
{
    changeScene(kPowerUpScene);
}

void CCBScenePowerUpMatSelectMap::pressedFooterMenu(CCObject* target)
{
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (tutorial->getFirstVentureStep() == 1) {
        tutorial->setFirstVentureStep(0);
    }
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBScenePowerUpMatSelectMap::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    if (CCBAnimationManager* timelines = getAnimationManager()) {
        timelines->runAnimationsForSequenceNamed(m_nextSceneName == "CCBSceneQuest.ccbi" ? "SceneOutQuest"
                                                                                         : "SceneOut");
    }
    setTouchEnabled(false);
    if (auto* sort = dynamic_cast<CCControlButton*>(_ccbSortButton)) {
        sort->setEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

// ---- Sorting and dialogs ----

void CCBScenePowerUpMatSelectMap::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogMode = save()->getSaveOptionData().listArrangement != 0;
    m_sortDialogFlag = m_sortDialogMode;
    playSE("se_00001");
    if (m_sortDialogMode) {
        openExtMapSortDialog();
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView) {
        applySortImage(_ccbScrollView->toggleListExtraMap());
        refresh();
    }
}

void CCBScenePowerUpMatSelectMap::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBScenePowerUpMatSelectMap::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (getAnimationManager()) {
            getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
        }
        return;
    }
    if (name.compare(0, 12, "dialog_sort_") != 0) {
        return;
    }
    for (int index = 0; index < 5; ++index) {
        if (name == kSortButtons[index]) {
            applySortImage(index);
            refresh();
        }
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    setButtonEnables(true);
}

void CCBScenePowerUpMatSelectMap::keyBackClicked()
{
    CCBSceneIconList::keyBackClicked();
    setKeypadEnabled(false);
}

void CCBScenePowerUpMatSelectMap::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        powerup_screen::saveMaterialScroll(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}
