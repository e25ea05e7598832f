#include "ccb/scene/powerupmap/CCBScenePowerUpMatSelectMap.h"

#include <algorithm>
#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/powerup/PowerUpScreen.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectMapList.h"
#include "common/CCLocalizedString.h"
#include "data/DataManagers.h"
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
constexpr int kPowerUpMatSelectMapSortMode = 0;
constexpr int kPowerUpMatSelectMapSortImageSet = 2;
constexpr int kPowerUpMatSelectMapCaptionIcon = 51;
constexpr int kPowerUpMatSelectMapFooterTab = 2;
const ccColor3B kGrey = {128, 128, 128};
const char* const kSortButtons[] = {"dialog_sort_map_rank", "dialog_sort_map_get_time", "dialog_sort_map_mtype",
                                    "dialog_sort_map_type", "dialog_sort_map_lib"};

} // namespace

CCBScenePowerUpMatSelectMap::CCBScenePowerUpMatSelectMap() : PowerUpMatSelectScreen(110.f) {}

bool CCBScenePowerUpMatSelectMap::isOwnGrid(CCNode* node) const
{
    return dynamic_cast<CCBScenePartsPowerUpMatSelectMapList*>(node) != nullptr;
}

CCBScenePartsPowerUpMatSelectMapList* CCBScenePowerUpMatSelectMap::getGrid() const
{
    return static_cast<CCBScenePartsPowerUpMatSelectMapList*>(_ccbScrollView);
}

bool CCBScenePowerUpMatSelectMap::assignOwnMember(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    MessageManager messages;
    setLabel2NodeFromMessageLabel_("_text_GetExp", "MESSAGE_SCENE_POWERUP_GETEXP", &messages, pTarget,
                                   pMemberVariableName, pNode);
    return true;
}

bool CCBScenePowerUpMatSelectMap::isDraggable(CCSpriteMonsterIcon* icon) const { return icon->getNo() >= 0; }

void CCBScenePowerUpMatSelectMap::applySortImage(int target)
{
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kPowerUpMatSelectMapSortImageSet, target);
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
        _ccbFooter->setAnimation(kPowerUpMatSelectMapFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MAGIC_MAP_POWERUP_02");
    }
    applySortImage(save()->getSaveOptionData().sortTargetExtraMap);
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUpMatSelectMap::pressedCaptionBack),
                                     menu_selector(CCBScenePowerUpMatSelectMap::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_28_0", ""));
        _ccbCaption->setCaptionIcon(kPowerUpMatSelectMapCaptionIcon);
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
        _ccbScrollView->initList(this, false, kPowerUpMatSelectMapSortMode, kListKind);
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
    attachScrollBar();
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

// ---- Buttons ----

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

void CCBScenePowerUpMatSelectMap::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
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
