#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleMenu.h"

#include <cstdint>
#include <vector>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "data/StateManager.h"
#include "platform/android/Achievement.h"

using namespace engine;

CCPoint CCBScenePvpRankLeagueBattleMenu::m_ContentOffset;
bool CCBScenePvpRankLeagueBattleMenu::m_bScrollSaveFlag = false;

namespace {

constexpr int kFooterAnimation = 4;
constexpr int kPvpRankLeagueBattleMenuCaptionIcon = 65;
using pvpmenu::kRowStep;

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

CCBScenePvpRankLeagueBattleMenu::~CCBScenePvpRankLeagueBattleMenu() = default;

void CCBScenePvpRankLeagueBattleMenu::onEnter()
{
    enterMenu();
    setKeypadEnabled(false);
    Achievement::clear();
    watchFooter("MS_F_PVP_LEAGUE_BATTLE_MAIN_MENU", kFooterAnimation);
    setUpCaption("CCBSCENEPARTSCAPTION_169_0_135", kPvpRankLeagueBattleMenuCaptionIcon,
                 menu_selector(CCBScenePvpRankLeagueBattleMenu::pressedBack));
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
    setListViewHeight();
    createMenuList();
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    raiseChromeAbove(_ccbScrollView, _ccbCaption);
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
    layOutList(m_rowCount * kRowStep, &m_ContentOffset, &m_bScrollSaveFlag);
}

void CCBScenePvpRankLeagueBattleMenu::pressedButton(CCObject* sender, CCControlEvent)
{
    CCNode* button = pressedRow(sender);
    if (!button) {
        return;
    }
    for (const MenuEntry& row : kRows) {
        if (row.itemId == button->getTag()) {
            changeScene(row.scene);
        }
    }
    saveOffset(m_ContentOffset, m_bScrollSaveFlag);
}

void CCBScenePvpRankLeagueBattleMenu::pressedFooterMenu(CCObject* target) { leaveByFooter(target); }

void CCBScenePvpRankLeagueBattleMenu::pressedBack(CCObject*)
{
    if (m_busy) {
        return;
    }
    playSE("se_00003");
    setKeypadEnabled(false);
    leaveByFooter(reinterpret_cast<CCObject*>(const_cast<char*>(kPvpTop)));
}

void CCBScenePvpRankLeagueBattleMenu::keyBackClicked() { pressedBack(nullptr); }
