#include "ccb/scene/CCBSceneIconList.h"

#include <vector>

#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

// The buttons of each sort dialog in dialog order; a button's index is its sort target.
const std::vector<DialogBtnSeting>& monsterButtons()
{
    static const std::vector<DialogBtnSeting> buttons = {
        {"CCBSCENEPARTSCAPTION_119_0", "dialog_sort_favorite"}, {"CCBSCENEPARTSCAPTION_120_0", "dialog_sort_no"},
        {"CCBSCENEPARTSCAPTION_121_0", "dialog_sort_get"},      {"CCBSCENEPARTSCAPTION_122_0", "dialog_sort_level"},
        {"CCBSCENEPARTSCAPTION_133_0", "dialog_sort_mtype"},    {"CCBSCENEPARTSCAPTION_123_0", "dialog_sort_rarity"},
        {"CCBSCENEPARTSCAPTION_124_0", "dialog_sort_type"},     {"HP", "dialog_sort_hp"},
        {"MP", "dialog_sort_mp"},                               {"CCBSCENEPARTSCAPTION_127_0", "dialog_sort_atk"},
        {"CCBSCENEPARTSCAPTION_128_0", "dialog_sort_def"},      {"CCBSCENEPARTSCAPTION_129_0", "dialog_sort_spd"},
        {"CCBSCENEPARTSCAPTION_130_0", "dialog_sort_int"},
    };
    return buttons;
}

std::vector<DialogBtnSeting> buttonsOf(CCBSceneIconList::SortDialogKind kind)
{
    std::vector<DialogBtnSeting> buttons;
    switch (kind) {
    case CCBSceneIconList::kSortMonster:
        return monsterButtons();
    case CCBSceneIconList::kSortPowerUpMat:
        buttons = monsterButtons();
        buttons.push_back({"EXP", "dialog_sort_get_exp"});
        return buttons;
    case CCBSceneIconList::kSortMonsterSell:
        buttons = monsterButtons();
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
            for (const DialogBtnSeting& button : monsterButtons()) {
                if (button.name == name) {
                    buttons.push_back(button);
                }
            }
        }
        return buttons;
    case CCBSceneIconList::kSortRefinement:
        return {{"CCBSCENETUTORIALICONLIST_662_0", "dialog_ref_all"},   {"CCBSCENETUTORIALICONLIST_663_0", "dialog_ref_gi"},
                {"CCBSCENETUTORIALICONLIST_664_0", "dialog_ref_go"},    {"CCBSCENETUTORIALICONLIST_665_0", "dialog_ref_syoku"},
                {"CCBSCENETUTORIALICONLIST_666_0", "dialog_ref_kan"},   {"CCBSCENETUTORIALICONLIST_667_0", "dialog_ref_gun"},
                {"CCBSCENETUTORIALICONLIST_668_0", "dialog_ref_item"}};
    default:
        return buttons;
    }
}

} // namespace

CCBSceneIconList::~CCBSceneIconList()
{
    CCObject* members[] = {_ccbSpriteSortFavorite, _ccbSpriteSortNo,  _ccbSpriteSortGet, _ccbSpriteSortRarity,
                           _ccbSpriteSortMonsterType, _ccbSpriteSortHp, _ccbSpriteSortMp, _ccbSpriteSortAtk,
                           _ccbSpriteSortDef,      _ccbSpriteSortSpd, _ccbDialogNode,    _ccbSortButton};
    for (CCObject* member : members) {
        CC_SAFE_RELEASE(member);
    }
    if (m_sortDialog) {
        m_sortDialog->setDelegate(nullptr);
        m_sortDialog->release();
    }
}

bool CCBSceneIconList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortFavorite", CCSprite, _ccbSpriteSortFavorite);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortNo", CCSprite, _ccbSpriteSortNo);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortGet", CCSprite, _ccbSpriteSortGet);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortRarity", CCSprite, _ccbSpriteSortRarity);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortMonsterType", CCSprite, _ccbSpriteSortMonsterType);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortHp", CCSprite, _ccbSpriteSortHp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortMp", CCSprite, _ccbSpriteSortMp);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortAtk", CCSprite, _ccbSpriteSortAtk);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortDef", CCSprite, _ccbSpriteSortDef);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSpriteSortSpd", CCSprite, _ccbSpriteSortSpd);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbDialogNode", CCNode, _ccbDialogNode);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbSortButton", CCNode, _ccbSortButton);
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
    if (m_sortDialog) {
        m_sortDialog->setDelegate(nullptr);
        m_sortDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_sortDialog);
        m_sortGroup = nullptr;
    }
    m_sortDialogKind = kind;
    m_sortDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_sortDialog->retain();
    m_sortDialog->setDelegate(this);
    std::vector<DialogBtnSeting> buttons = buttonsOf(kind);
    int selected = savedTargetOf(kind);
    if (selected < 0 || selected >= static_cast<int>(buttons.size())) {
        selected = 0;
    }
    m_sortGroup = m_sortDialog->addItemSortButtonGroupSetings(buttons.data(), static_cast<int>(buttons.size()),
                                                               selected, "button");
    if (kind == kSortRefinement) {
        m_sortDialog->addItemString("", "space");
        DialogCustomBtnSeting close[] = {
            {"CCBSCENETUTORIALICONLIST_677_0", "dialog_refinement_close", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
        m_sortDialog->addItemButtonGroupSetings(close, 1, "button");
    } else {
        m_sortDialog->addItemString("\n", "space");
        if (kind == kSortMonsterSell) {
            DialogCustomBtnSeting close[] = {{"Close", "dialog_sort_close", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
            m_sortDialog->addItemButtonGroupSetings(close, 1, "button");
        }
    }
    m_sortDialog->setExtraFrameSize(CCSize(10.f, 10.f));
    m_sortDialog->useOutOfButtonTouches();
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    bool tallFrame = CCEGLView::sharedOpenGLView()->getFrameSize().height != 480.f;
    if (kind == kSortRefinement) {
        m_sortDialog->setPosition(CCPoint(160.f, 240.f));
    } else if (kind == kSortMonster || kind == kSortPowerUpMat) {
        m_sortDialog->setPosition(CCPoint(160.f, win.height - (tallFrame ? 210.f : 206.f)));
    } else {
        m_sortDialog->setPosition(CCPoint(160.f, win.height - 210.f));
    }
    (_ccbDialogNode ? _ccbDialogNode : static_cast<CCNode*>(this))->addChild(m_sortDialog);
    setTouchEnabled(false);
    m_sortDialog->open();
}

bool CCBSceneIconList::isSortDialogOpen() const
{
    return m_sortDialog && m_sortDialog->isOpen();
}

void CCBSceneIconList::closeSortDialog()
{
    if (isSortDialogOpen()) {
        m_sortDialog->close();
    }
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
    m_sortGroup->setSelect(target);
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
