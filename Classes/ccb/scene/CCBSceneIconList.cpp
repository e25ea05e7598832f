#include "ccb/scene/CCBSceneIconList.h"

#include <vector>

#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/IconListDialog.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"

using namespace engine;

namespace {

// The buttons of each sort dialog in dialog order; a button's index is its sort target.
std::vector<DialogBtnSeting> buttonsOf(CCBSceneIconList::SortDialogKind kind)
{
    std::vector<DialogBtnSeting> buttons;
    switch (kind) {
    case CCBSceneIconList::kSortMonster:
        return IconListDialog::monsterSortButtons();
    case CCBSceneIconList::kSortPowerUpMat:
        buttons = IconListDialog::monsterSortButtons();
        buttons.push_back({"EXP", "dialog_sort_get_exp"});
        return buttons;
    case CCBSceneIconList::kSortMonsterSell:
        buttons = IconListDialog::monsterSortButtons();
        buttons.push_back({"CCBSCENEPARTSCAPTION_132_0", "dialog_sort_get_gold"});
        return buttons;
    case CCBSceneIconList::kSortExtMap:
        return {{"CCBSCENEPARTSCAPTION_138_0", "dialog_sort_map_rank"},
                {"CCBSCENEPARTSCAPTION_121_0", "dialog_sort_map_get_time"},
                {"CCBSCENEPARTSCAPTION_133_0", "dialog_sort_map_mtype"},
                {"CCBSCENEPARTSCAPTION_141_0", "dialog_sort_map_type"},
                {"CCBSCENEPARTSCAPTION_142_0", "dialog_sort_map_lib"}};
    case CCBSceneIconList::kSortEtcRef:
        for (const char* name : {"dialog_sort_no", "dialog_sort_mtype", "dialog_sort_rarity", "dialog_sort_type",
                                 "dialog_sort_hp", "dialog_sort_mp", "dialog_sort_atk", "dialog_sort_def",
                                 "dialog_sort_spd", "dialog_sort_int"}) {
            for (const DialogBtnSeting& button : IconListDialog::monsterSortButtons()) {
                if (button.name == name) {
                    buttons.push_back(button);
                }
            }
        }
        return buttons;
    case CCBSceneIconList::kSortRefinement:
        return IconListDialog::refinementButtons();
    default:
        return buttons;
    }
}

} // namespace

CCBSceneIconList::~CCBSceneIconList()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(listPartSlots());
}

BoundMembers CCBSceneIconList::listPartSlots()
{
    return {boundMember("_ccbCaption", _ccbCaption), boundMember("m_ccbScrollBar", m_ccbScrollBar),
            boundMember("_ccbSpriteScrollLock", _ccbSpriteScrollLock)};
}

BoundMembers CCBSceneIconList::boundMembers()
{
    return {
        boundMember("_ccbSpriteSortFavorite", _ccbSpriteSortFavorite),
        boundMember("_ccbSpriteSortNo", _ccbSpriteSortNo),
        boundMember("_ccbSpriteSortGet", _ccbSpriteSortGet),
        boundMember("_ccbSpriteSortRarity", _ccbSpriteSortRarity),
        boundMember("_ccbSpriteSortMonsterType", _ccbSpriteSortMonsterType),
        boundMember("_ccbSpriteSortHp", _ccbSpriteSortHp),
        boundMember("_ccbSpriteSortMp", _ccbSpriteSortMp),
        boundMember("_ccbSpriteSortAtk", _ccbSpriteSortAtk),
        boundMember("_ccbSpriteSortDef", _ccbSpriteSortDef),
        boundMember("_ccbSpriteSortSpd", _ccbSpriteSortSpd),
        boundMember("_ccbDialogNode", _ccbDialogNode),
        boundMember("_ccbSortButton", _ccbSortButton),
    };
}

bool CCBSceneIconList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneIconList::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    m_sortDialogFlag = false;
}

void CCBSceneIconList::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (auto* grid = dynamic_cast<CCLayer*>(getScrollView())) {
        grid->setTouchEnabled(enabled);
    }
}

void CCBSceneIconList::keyBackClicked()
{
    if (isSortDialogOpen()) {
        closeSortDialog();
    } else {
        pressedBack(nullptr, 0);
    }
}

void CCBSceneIconList::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    backScene();
}

void CCBSceneIconList::pressedRefinement(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    auto* grid = dynamic_cast<CCBScenePartsIconListView*>(getScrollView());
    if (!grid) {
        return;
    }
    playSE("se_00001");
    if (m_useDialogs) {
        openRefinementDialog();
    } else {
        recreateList(grid->toggleRefinementList());
    }
}

// ---- The sort dialogs ----

void CCBSceneIconList::openSortDialog()
{
    openDialogOfKind(kSortMonster);
}

void CCBSceneIconList::openPowerUpMatSortDialog()
{
    openDialogOfKind(kSortPowerUpMat);
}

void CCBSceneIconList::openMonsterSellSortDialog()
{
    openDialogOfKind(kSortMonsterSell);
}

void CCBSceneIconList::openExtMapSortDialog()
{
    openDialogOfKind(kSortExtMap);
}

void CCBSceneIconList::openEtcRefSortDialog()
{
    openDialogOfKind(kSortEtcRef);
}

void CCBSceneIconList::openRefinementDialog()
{
    openDialogOfKind(kSortRefinement);
}

int CCBSceneIconList::savedTargetOf(SortDialogKind kind)
{
    SaveOptionData& option = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    auto* grid = dynamic_cast<CCBScenePartsIconListView*>(getScrollView());
    switch (kind) {
    case kSortExtMap: return option.sortTargetExtraMap;
    case kSortRefinement: return option.refinementTarget;
    case kSortPowerUpMat: return option.sortTargetPowerUpMat;
    case kSortMonsterSell: return option.sortTargetMonsterSell;
    case kSortEtcRef: return option.sortTargetEtcRef;
    default: return grid ? grid->getSavedSortTarget() : option.sortTarget;
    }
}

void CCBSceneIconList::openDialogOfKind(SortDialogKind kind)
{
    m_sortDialogKind = kind;
    std::vector<DialogBtnSeting> buttons = buttonsOf(kind);
    int selected = savedTargetOf(kind);
    if (selected < 0 || selected >= static_cast<int>(buttons.size())) {
        selected = 0;
    }
    DialogObj* dialog = m_dialog.build(this, buttons, selected);
    if (kind == kSortRefinement) {
        m_dialog.addRefinementClose();
    } else {
        dialog->addItemString("\n", "space");
        if (kind == kSortMonsterSell) {
            DialogCustomBtnSeting close[] = {{"Close", "dialog_sort_close", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
            dialog->addItemButtonGroupSetings(close, 1, "button");
        }
    }
    dialog->useOutOfButtonTouches();
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    bool tallFrame = CCEGLView::sharedOpenGLView()->getFrameSize().height != 480.f;
    CCPoint at(160.f, win.height - 210.f);
    if (kind == kSortRefinement) {
        at = CCPoint(160.f, 240.f);
    } else if ((kind == kSortMonster || kind == kSortPowerUpMat) && !tallFrame) {
        at.y = win.height - 206.f;
    }
    m_dialog.show(this, _ccbDialogNode, at);
}

bool CCBSceneIconList::isSortDialogOpen() const
{
    return m_dialog.isOpen();
}

void CCBSceneIconList::closeSortDialog()
{
    m_dialog.close();
    setTouchEnabled(true);
}

int CCBSceneIconList::indexInOpenDialog(const std::string& name) const
{
    if (!isSortDialogOpen()) {
        return -1;
    }
    std::vector<DialogBtnSeting> buttons = buttonsOf(m_sortDialogKind);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CCBSceneIconList::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "dialog_sort_close" || name == "dialog_refinement_close") {
        if (isSortDialogOpen()) {
            playSE("se_00001");
            closeSortDialog();
        }
        return;
    }
    // Only the names of the dialog this base opened are its own: other dialogs of the
    // scene use the same prefix with their own orders.
    int target = indexInOpenDialog(name);
    if (target < 0) {
        return;
    }
    playSE("se_00001");
    auto* grid = dynamic_cast<CCBScenePartsIconListView*>(getScrollView());
    if (m_sortDialogKind == kSortExtMap) {
        if (grid) {
            grid->selectExtMapSortList(target);
        }
    } else if (m_sortDialogKind == kSortRefinement) {
        if (grid) {
            grid->selectRefinementList(target);
        }
        recreateList(target);
    } else {
        selectSortList(target);
    }
    m_dialog.group()->setSelect(target);
    closeSortDialog();
}

void CCBSceneIconList::selectSortList(int target)
{
    if (auto* grid = dynamic_cast<CCBScenePartsIconListView*>(getScrollView())) {
        grid->selectSortList(target);
    }
}

void CCBSceneIconList::setToggleTutorialMode()
{
    CCSprite* sprites[] = {_ccbSpriteSortFavorite, _ccbSpriteSortNo,  _ccbSpriteSortGet, _ccbSpriteSortRarity,
                           _ccbSpriteSortMonsterType, _ccbSpriteSortHp, _ccbSpriteSortMp, _ccbSpriteSortAtk,
                           _ccbSpriteSortDef,      _ccbSpriteSortSpd};
    for (CCSprite* sprite : sprites) {
        if (sprite) {
            sprite->setColor(ccColor3B{128, 128, 128});
        }
    }
}

void CCBSceneIconList::sortToNextTarget(CCBScenePartsIconListView* list, CCBScenePartsCaption* caption)
{
    const int target = list->toggleList();
    list->setIconParts();
    if (caption) {
        caption->setToggleImage(0, target);
    }
}

// ---- The grid screens' shared parts ----

CCBScenePartsIconListView* CCBSceneIconList::iconGrid()
{
    return dynamic_cast<CCBScenePartsIconListView*>(getScrollView());
}

CCBScenePartsIconListView* CCBSceneIconList::iconGrid() const
{
    return const_cast<CCBSceneIconList*>(this)->iconGrid();
}

bool CCBSceneIconList::gridReady() const
{
    CCBScenePartsIconListView* grid = iconGrid();
    return grid && grid->isTouchEnabled() && !grid->getMoveFlag() && !grid->getTouchLockFlag();
}

void CCBSceneIconList::setFooterMenuEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneIconList::holdInputForSortDialog()
{
    if (_ccbCaption) {
        _ccbCaption->setEnabled(false);
    }
    if (CCBScenePartsIconListView* grid = iconGrid()) {
        grid->setTouchEnabled(false);
    }
    setFooterMenuEnabled(false);
}

void CCBSceneIconList::claimGuideTouches()
{
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
}

void CCBSceneIconList::leaveTouchesAndFooter()
{
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
}

void CCBSceneIconList::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBSceneIconList::attachScrollBar()
{
    if (CCBScenePartsIconListView* grid = iconGrid()) {
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(grid);
        }
    }
    m_scrollBarReady = true;
}

void CCBSceneIconList::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneIconList::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

bool CCBSceneIconList::sortOrOpenSortDialog()
{
    CCBScenePartsIconListView* grid = iconGrid();
    box_scene::scrollToTop(grid);
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    if (m_sortDialogFlag) {
        openSortDialog();
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (grid) {
        sortToNextTarget(grid, _ccbCaption);
    }
    playSE("se_00001");
    return m_sortDialogFlag;
}

void CCBSceneIconList::toggleScrollLock()
{
    m_scrollLock = !m_scrollLock;
    if (CCBScenePartsIconListView* grid = iconGrid()) {
        grid->setScrollLock(m_scrollLock);
    }
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setTexture(m_scrollLock ? "images/layout/scroll_button_on.png"
                                                      : "images/layout/scroll_button_off.png");
    }
}

void CCBSceneIconList::runToStatus(CCDictionary* parameter)
{
    CC_SAFE_RETAIN(parameter);
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = parameter;
    m_nextSceneName = "CCBSceneStatus.ccbi";
    if (CCBScenePartsIconListView* grid = iconGrid()) {
        grid->setTouchEnabled(false);
    }
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void CCBSceneIconList::openStatusPage(int inventoryId, const char* sceneFile)
{
    runToStatus(CCBSceneStatus::createParameterFromInventoryId(inventoryId, sceneFile, "SceneIdle", false));
}
