#include "ccb/scene/tutorial/CCBSceneTutorialIconList.h"

#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "common/CriManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

// The sort dialog's targets in dialog order: rarity stands before monster type.
const int kSortDialogTargets[] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12};
constexpr int kSortDialogSize = sizeof(kSortDialogTargets) / sizeof(kSortDialogTargets[0]);
constexpr int kLastRefinementTarget = CCBSceneTutorialIconList::kRefinementItem;

std::vector<DialogBtnSeting> sortDialogButtons()
{
    std::vector<DialogBtnSeting> buttons;
    for (int target : kSortDialogTargets) {
        buttons.push_back(IconListDialog::monsterSortButtons()[target]);
    }
    return buttons;
}

SaveOptionData& options()
{
    return KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
}

} // namespace

CCBSceneTutorialIconList::~CCBSceneTutorialIconList() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTutorialIconList::boundMembers()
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

bool CCBSceneTutorialIconList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneTutorialIconList::onEnter()
{
    CCBSceneLayer::onEnter();
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    }
}

void CCBSceneTutorialIconList::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (auto* sort = dynamic_cast<CCLayer*>(_ccbSortButton)) {
        sort->setTouchEnabled(enabled);
    }
}

void CCBSceneTutorialIconList::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    backScene();
}

void CCBSceneTutorialIconList::pressedRefinement(CCObject* sender, CCControlEvent event)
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
        return;
    }
    const int target = grid->toggleRefinementList();
    setToggleRefinementImage();
    recreateList(target);
}

void CCBSceneTutorialIconList::selectSortList(int target)
{
    if (auto* grid = dynamic_cast<CCBScenePartsIconListView*>(getScrollView())) {
        grid->selectSortList(target);
    }
    setToggleImage(target);
}

void CCBSceneTutorialIconList::selectRefinementList(int target)
{
    if (auto* grid = dynamic_cast<CCBScenePartsIconListView*>(getScrollView())) {
        grid->selectRefinementList(target);
    }
    setToggleRefinementImage();
    recreateList(target);
}

int CCBSceneTutorialIconList::getSortTargetIndex() const
{
    const int stored = options().sortTarget;
    for (int i = 1; i < kSortDialogSize; ++i) {
        if (kSortDialogTargets[i] == stored) {
            return i;
        }
    }
    return 0;
}

int CCBSceneTutorialIconList::getRefinementTargetIndex() const
{
    const int stored = options().refinementTarget;
    return stored >= 1 && stored <= kLastRefinementTarget ? stored : 0;
}

int CCBSceneTutorialIconList::sortTargetOfButton(const std::string& name)
{
    const std::vector<DialogBtnSeting>& buttons = IconListDialog::monsterSortButtons();
    for (size_t target = 0; target < buttons.size(); ++target) {
        if (buttons[target].name == name) {
            return static_cast<int>(target);
        }
    }
    return -1;
}

void CCBSceneTutorialIconList::openSortDialog()
{
    DialogObj* dialog = m_dialog.build(this, sortDialogButtons(), getSortTargetIndex());
    dialog->addItemString("\n", "space");
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_dialog.show(this, _ccbDialogNode, CCPoint(160.f, win.height - 210.f));
}

void CCBSceneTutorialIconList::openRefinementDialog()
{
    m_dialog.build(this, IconListDialog::refinementButtons(), getRefinementTargetIndex());
    m_dialog.addRefinementClose();
    m_dialog.show(this, _ccbDialogNode, CCPoint(160.f, 240.f));
}

void CCBSceneTutorialIconList::closeDialog()
{
    m_dialog.close();
    setTouchEnabled(true);
}

void CCBSceneTutorialIconList::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "dialog_sort_close") {
        playSE("se_00001");
    } else if (const int target = sortTargetOfButton(name); target >= 0) {
        playSE("se_00001");
        selectSortList(target);
        if (getSortGroup()) {
            getSortGroup()->setSelect(getSortTargetIndex());
        }
    }
    // Any other name (a refinement button, the refinement close) only closes the dialog.
    closeDialog();
}

void CCBSceneTutorialIconList::setToggleTutorialMode()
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
