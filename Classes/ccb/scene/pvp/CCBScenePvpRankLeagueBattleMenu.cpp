#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleMenu.h"

#include <cstdint>
#include <vector>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/StateManager.h"
#include "platform/android/Achievement.h"

using namespace engine;

CCPoint CCBScenePvpRankLeagueBattleMenu::m_ContentOffset;
bool CCBScenePvpRankLeagueBattleMenu::m_bScrollSaveFlag = false;

namespace {

constexpr int kFooterAnimation = 4;
constexpr int kCaptionIcon = 65;
using pvpmenu::kRowStep;
using pvpmenu::kViewHeight;

struct MenuEntry {
    int itemId;
    const char* caption;
    const char* icon;
    const char* scene;
};
const MenuEntry kRows[] = {
    {0, "CCBSCENEPARTSCAPTION_166_0_135", "images/menu/icon_menu_48.png", CCBScenePvpRankLeagueBattleMenu::kLeagueTop},
    {1, "CCBSCENEPARTSCAPTION_161_0_135", "images/menu/icon_menu_41.png",
     CCBScenePvpRankLeagueBattleMenu::kFreeBattle},
};

} // namespace

CCBScenePvpRankLeagueBattleMenu::~CCBScenePvpRankLeagueBattleMenu()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpRankLeagueBattleMenu::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBScenePvpRankLeagueBattleMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePvpRankLeagueBattleMenu::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setKeypadEnabled(false);
    Achievement::clear();
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpRankLeagueBattleMenu::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_LEAGUE_BATTLE_MAIN_MENU");
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_169_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpRankLeagueBattleMenu::pressedBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionIcon(kCaptionIcon);
    }
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = kViewHeight;
        _ccbScrollView->setViewSize(view);
    }
    createMenuList();
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    raiseChromeAbove(_ccbScrollView, _ccbCaption);
}

void CCBScenePvpRankLeagueBattleMenu::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpRankLeagueBattleMenu::createMenuList()
{
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->initListItem();
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    std::vector<const MenuEntry*> rows;
    if (pvp) {
        for (const MenuEntry& row : kRows) {
            rows.push_back(&row);
        }
    }
    m_rowCount = static_cast<int>(rows.size());
    bool allEmpty = false;
    if (pvp) {
        pvp->updateServerTime();
        allEmpty = pvp->isAllEmptyParty();
    }
    for (const MenuEntry* row : rows) {
        CCBObjButtonXL* button = pvpmenu::addRow(
            _ccbScrollView, this, cccontrol_selector(CCBScenePvpRankLeagueBattleMenu::pressedButton), row->caption,
            row->icon, CCPoint(170.f, (m_rowCount - row->itemId) * kRowStep - kRowStep / 2.f), row->itemId);
        if (!button) {
            continue;
        }
        if (allEmpty) {
            button->setButtonEnable(false);
        }
        if (row->itemId == 0) {
            std::vector<std::string> files;
            std::vector<int64_t> seconds;
            pvp->getCpPopupList(files, seconds);
            if (!files.empty()) {
                button->createCpPopUp(files, seconds);
            }
        }
    }

    pvpmenu::layOut(_ccbScrollView, m_ccbScrollBar, this, m_rowCount * kRowStep);
    m_scrollBarReady = true;
    if (m_bScrollSaveFlag) {
        _ccbScrollView->setContentOffset(m_ContentOffset);
        m_bScrollSaveFlag = false;
    }
}

CCBObjButtonXL* CCBScenePvpRankLeagueBattleMenu::getMenuButton(int itemId) const
{
    CCNode* content = _ccbScrollView ? _ccbScrollView->getContainer() : nullptr;
    return content ? dynamic_cast<CCBObjButtonXL*>(content->getChildByTag(itemId)) : nullptr;
}

void CCBScenePvpRankLeagueBattleMenu::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBScenePvpRankLeagueBattleMenu::pressedButton(CCObject* sender, CCControlEvent)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (m_busy || !button || !_ccbScrollView || _ccbScrollView->isDragging() || _ccbScrollView->isTouchMoved()) {
        return;
    }
    for (const MenuEntry& row : kRows) {
        if (row.itemId == button->getTag()) {
            selectButton_(row.scene);
        }
    }
    m_ContentOffset = _ccbScrollView->getContentOffset();
    m_bScrollSaveFlag = true;
}

void CCBScenePvpRankLeagueBattleMenu::selectButton_(const char* file)
{
    if (m_busy) {
        return;
    }
    m_busy = true;
    playSE("se_00001");
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextScene = file;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOut");
}

void CCBScenePvpRankLeagueBattleMenu::leave(const std::string& file)
{
    if (m_busy) {
        return;
    }
    m_busy = true;
    m_nextScene = file;
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(file));
}

void CCBScenePvpRankLeagueBattleMenu::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    leave(file ? file : "");
}

void CCBScenePvpRankLeagueBattleMenu::pressedBack(CCObject*)
{
    if (m_busy) {
        return;
    }
    playSE("se_00003");
    setKeypadEnabled(false);
    leave(kPvpTop);
}

void CCBScenePvpRankLeagueBattleMenu::keyBackClicked() { pressedBack(nullptr); }

void CCBScenePvpRankLeagueBattleMenu::completedAnimationSequenceNamed(const char* name)
{
    if (menuTimelineEnded(name) == SceneTimeline::kOut) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}
