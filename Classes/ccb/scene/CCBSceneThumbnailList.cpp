#include "ccb/scene/CCBSceneThumbnailList.h"

#include <vector>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"
#include "data/KvSaveDataManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

const char* const kOptNames[7] = {"_ccbSpriteOptAll",  "_ccbSpriteOptGi",  "_ccbSpriteOptGo",  "_ccbSpriteOptShoku",
                                  "_ccbSpriteOptKan",  "_ccbSpriteOptGun", "_ccbSpriteOptItem"};

// The dialog's buttons: name, title in sort target mode 1, title in the other modes; the
// last is offered in mode 1 only.
struct SortButton {
    const char* name;
    const char* modeOneTitle;
    const char* title;
};
const SortButton kSortButtons[9] = {
    {"dialog_sort_okini", "CCBSCENETHUMBNAILLIST_634_0", "CCBSCENETHUMBNAILLIST_648_0"},
    {"dialog_sort_get", "CCBSCENETHUMBNAILLIST_635_0", "CCBSCENETHUMBNAILLIST_649_0"},
    {"dialog_sort_region", "CCBSCENETHUMBNAILLIST_636_0", "CCBSCENETHUMBNAILLIST_650_0"},
    {"dialog_sort_hp", "CCBSCENETHUMBNAILLIST_637_0", "CCBSCENETHUMBNAILLIST_651_0"},
    {"dialog_sort_atk", "CCBSCENETHUMBNAILLIST_638_0", "CCBSCENETHUMBNAILLIST_652_0"},
    {"dialog_sort_heal", "CCBSCENETHUMBNAILLIST_639_0", "CCBSCENETHUMBNAILLIST_653_0"},
    {"dialog_sort_rarity", "CCBSCENETHUMBNAILLIST_640_0", "CCBSCENETHUMBNAILLIST_654_0"},
    {"dialog_sort_heisyu", "CCBSCENETHUMBNAILLIST_641_0", "CCBSCENETHUMBNAILLIST_655_0"},
    {"dialog_sort_item", "CCBSCENETHUMBNAILLIST_642_0", nullptr},
};

// The dialog buttons bound to a sort target.
struct BoundTarget {
    const char* name;
    int target;
};
const BoundTarget kBoundTargets[5] = {
    {"dialog_sort_okini", 0}, {"dialog_sort_get", 2}, {"dialog_sort_hp", 7}, {"dialog_sort_atk", 9},
    {"dialog_sort_rarity", 5}};

} // namespace

CCBSceneThumbnailList::~CCBSceneThumbnailList()
{
    releaseBoundMembers(boundMembers());
    if (m_sortDialog) {
        m_sortDialog->setDelegate(nullptr);
        m_sortDialog->release();
    }
}

BoundMembers CCBSceneThumbnailList::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbSpriteSortGet", _ccbSpriteSortGet),
        boundMember("_ccbSpriteSortRegion", _ccbSpriteSortRegion),
        boundMember("_ccbSpriteSortHp", _ccbSpriteSortHp),
        boundMember("_ccbSpriteSortAtk", _ccbSpriteSortAtk),
        boundMember("_ccbSpriteSortHeal", _ccbSpriteSortHeal),
        boundMember("_ccbSpriteSortFavorite", _ccbSpriteSortFavorite),
        boundMember("_ccbSpriteSortItem", _ccbSpriteSortItem),
        boundMember("_ccbSpriteSortRarity", _ccbSpriteSortRarity),
        boundMember("_ccbSpriteSortCharatype", _ccbSpriteSortCharatype),
        boundMember("_ccbSortButton", _ccbSortButton),
        boundMember("_ccbDialogNode", _ccbDialogNode),
    };
    addBoundMembers(table, kOptNames, _ccbSpriteOpt);
    return table;
}

bool CCBSceneThumbnailList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneThumbnailList::onEnter()
{
    CCBSceneLayer::onEnter();
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
}

void CCBSceneThumbnailList::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbSortButton) {
        _ccbSortButton->setTouchEnabled(enabled);
        _ccbSortButton->setEnabled(enabled);
    }
}

void CCBSceneThumbnailList::forEachSortImage(void (*apply)(CCSprite*))
{
    CCSprite* images[] = {_ccbSpriteSortGet,      _ccbSpriteSortRegion, _ccbSpriteSortHp,
                          _ccbSpriteSortAtk,      _ccbSpriteSortHeal,   _ccbSpriteSortFavorite,
                          _ccbSpriteSortItem,     _ccbSpriteSortRarity, _ccbSpriteSortCharatype};
    for (CCSprite* image : images) {
        if (image) {
            apply(image);
        }
    }
}

void CCBSceneThumbnailList::setToggleImage(int target)
{
    forEachSortImage([](CCSprite* image) { image->setVisible(false); });
    CCSprite* shown = nullptr;
    switch (target) {
    case 0: shown = _ccbSpriteSortFavorite; break;
    case 2: shown = _ccbSpriteSortGet; break;
    case 5: shown = _ccbSpriteSortRarity; break;
    case 7: shown = _ccbSpriteSortHp; break;
    case 9: shown = _ccbSpriteSortAtk; break;
    default: break;
    }
    if (shown) {
        shown->setVisible(true);
    }
}

void CCBSceneThumbnailList::selectSortList(int target)
{
    if (CCBScenePartsThumbnailListView* list = getScrollView()) {
        setToggleImage(list->selectSortList(target));
    }
}

int CCBSceneThumbnailList::getSortTargetIndex()
{
    switch (KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTarget) {
    case 2: return 1;
    case 5: return 6;
    case 7: return 3;
    case 9: return 4;
    default: return 0;
    }
}

void CCBSceneThumbnailList::setToggleTutorialMode()
{
    forEachSortImage([](CCSprite* image) { image->setColor(ccc3(128, 128, 128)); });
}

void CCBSceneThumbnailList::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    if (event != CCControlEventTouchUpInside) {
        return;
    }
    playSE("se_00003");
    backScene();
}

void CCBSceneThumbnailList::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    CCBScenePartsThumbnailListView* list = getScrollView();
    if (!list) {
        return;
    }
    if (m_sortDialogFlag) {
        openSortDialog();
        return;
    }
    // Sorts again by the saved target.
    selectSortList(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTarget);
}

void CCBSceneThumbnailList::removeSortDialog()
{
    if (m_sortDialog) {
        m_sortDialog->setDelegate(nullptr);
        m_sortDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_sortDialog);
        m_sortGroup = nullptr;
    }
}

void CCBSceneThumbnailList::openSortDialog()
{
    CCBScenePartsThumbnailListView* list = getScrollView();
    removeSortDialog();
    m_sortDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_sortDialog->retain();
    m_sortDialog->setDelegate(this);
    m_sortDialog->setPosition(CCPoint(160.f, 240.f));
    const bool modeOne = list && list->getSortTargetMode() == 1;
    std::vector<DialogBtnSeting> buttons;
    for (const SortButton& button : kSortButtons) {
        const char* title = modeOne ? button.modeOneTitle : button.title;
        if (title) {
            buttons.push_back({title, button.name});
        }
    }
    m_sortGroup = m_sortDialog->addItemSortButtonGroupSetings(buttons.data(), static_cast<int>(buttons.size()),
                                                               getSortTargetIndex(), "button");
    m_sortDialog->addItemString("", "space");
    DialogCustomBtnSeting close[] = {
        {"CCBSCENETHUMBNAILLIST_665_0", "dialog_sort_close", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_sortDialog->addItemButtonGroupSetings(close, 1, "button2");
    (_ccbDialogNode ? _ccbDialogNode : static_cast<CCNode*>(this))->addChild(m_sortDialog);
    setTouchEnabled(false);
    m_sortDialog->open();
}

void CCBSceneThumbnailList::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "dialog_sort_close") {
        if (m_sortDialog && m_sortDialog->isOpen()) {
            m_sortDialog->close();
        }
        setTouchEnabled(true);
    }
    for (const BoundTarget& bound : kBoundTargets) {
        if (name == bound.name) {
            selectSortList(bound.target);
            if (m_sortGroup) {
                m_sortGroup->setSelect(getSortTargetIndex());
            }
        }
    }
}
