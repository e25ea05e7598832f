#include "ccb/scene/pvp/CCBScenePvpFreeBattleMenu.h"

#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/StateManager.h"
#include "engine/base/CCValue.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"

using namespace engine;

CCPoint CCBScenePvpFreeBattleMenu::m_ContentOffset;
bool CCBScenePvpFreeBattleMenu::m_bScrollSaveFlag = false;

namespace {

constexpr int kPvpFreeBattleMenuCaptionIcon = 73;
constexpr int kChromeZ = 255;
using pvpmenu::kRowStep;

enum RowTag { kQuickBattle = 0, kMatching = 1, kFriends = 2, kSearchById = 3, kHistoryRow = 4 };

struct MenuEntry {
    int tag;
    const char* caption;
    const char* icon;
};
const MenuEntry kRows[] = {
    {kQuickBattle, "CCBSCENEPARTSCAPTION_131_0_135", "images/menu/icon_menu_52.png"},
    {kMatching, "CCBSCENEPARTSCAPTION_132_0_135", "images/menu/icon_menu_43.png"},
    {kFriends, "CCBSCENEPARTSCAPTION_134_0_135", "images/menu/icon_menu_49.png"},
    {kSearchById, "CCBSCENEPARTSCAPTION_133_0_135", "images/menu/icon_menu_45.png"},
    {kHistoryRow, "CCBSCENEPARTSCAPTION_141_0_135", "images/menu/icon_menu_47.png"},
};
constexpr int kRowKinds = sizeof(kRows) / sizeof(kRows[0]);

// A free battle of the kind, fought by the player.
PvpSetupManager* setFreeBattle(int kind, bool instantly)
{
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    pvp->setIsAttackerSide(true);
    pvp->setBattleStyle(1);
    pvp->battleKind = kind;
    pvp->setIsInstantly(instantly);
    return pvp;
}

} // namespace

CCBScenePvpFreeBattleMenu::~CCBScenePvpFreeBattleMenu() = default;

void CCBScenePvpFreeBattleMenu::onEnter()
{
    enterMenu();
    Achievement::sendAchievementSkill();
    Achievement::sendAchievement();
    setTouchEnabled(false);
    setKeypadEnabled(false);
    setFooterUsable(false);
    for (CCNode* chrome : {static_cast<CCNode*>(_ccbFooter), static_cast<CCNode*>(_ccbHeader)}) {
        if (chrome) {
            chrome->setZOrder(kChromeZ);
        }
    }
    watchFooter("MS_F_PVP_FREE_BATTLE_MENU", CCBScenePartsFooter::kPvp);
    setUpCaption("CCBSCENEPARTSCAPTION_161_0_135", kPvpFreeBattleMenuCaptionIcon, menu_selector(CCBScenePvpFreeBattleMenu::pressedBack));
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
    setListViewHeight();
    if (!PvpRewardManager::getInstance()) {
        PvpRewardManager::createInstance();
    }
    if (!PvpGachaManager::getInstance()) {
        PvpGachaManager::createInstance();
    }
    if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->setLevelSyncFlag(0);
        initMenuList();
        raiseChrome();
        return;
    }
    PvpSetupManager::deleteInstance();
    PvpSetupManager::createInstance();
    sendPvpInfo(firstPvpState(), callfuncND_selector(CCBScenePvpFreeBattleMenu::onHttpRequestPvpInfo));
}

void CCBScenePvpFreeBattleMenu::raiseChrome()
{
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    raiseChromeAbove(_ccbScrollView, _ccbCaption);
}

// ---- Loading the PvP session ----

void CCBScenePvpFreeBattleMenu::onHttpRequestPvpInfo(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!acceptPvpInfo(reply)) {
        return;
    }
    requestPartyList(reply, callfuncND_selector(CCBScenePvpFreeBattleMenu::onHttpRequestPvpStart));
}

void CCBScenePvpFreeBattleMenu::onHttpRequestPvpStart(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!acceptPartyList(reply)) {
        return;
    }
    setKeypadEnabled(true);
    runTimeline("SceneIn");
    initMenuList();
    raiseChrome();
}

// ---- The list ----

void CCBScenePvpFreeBattleMenu::initMenuList()
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    setTouchEnabled(true);
    setFooterUsable(true);
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->initListItem();
    m_rowCount = PvpSetupManager::getInstance() ? kRowKinds : 0;
    for (int i = 0; i < m_rowCount; ++i) {
        pvpmenu::addRow(_ccbScrollView, this, cccontrol_selector(CCBScenePvpFreeBattleMenu::pressedButton),
                        kRows[i].caption, kRows[i].icon, CCPoint(170.f, (m_rowCount - i) * kRowStep - kRowStep / 2.f),
                        kRows[i].tag);
    }
    resetPosition();
}

void CCBScenePvpFreeBattleMenu::resetPosition()
{
    layOutList(m_rowCount * kRowStep, &m_ContentOffset, &m_bScrollSaveFlag);
}

// ---- Rows ----

void CCBScenePvpFreeBattleMenu::pressedButton(CCObject* sender, CCControlEvent)
{
    CCNode* button = pressedRow(sender);
    if (!button) {
        return;
    }
    const int tag = button->getTag();
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (tag == kHistoryRow) {
        if (pvp) {
            pvp->setBattleStyle(11);
        }
        selectButton_(kHistory);
    } else if (pvp && !pvp->isAllEmptyParty()) {
        switch (tag) {
        case kQuickBattle:
            selectBattle_();
            break;
        case kMatching:
            selectMatching_();
            break;
        case kFriends:
            selectFriendList_();
            break;
        case kSearchById:
            selectFriendSearch_();
            break;
        default:
            break;
        }
    }
    saveOffset(m_ContentOffset, m_bScrollSaveFlag);
}

void CCBScenePvpFreeBattleMenu::selectBattle_()
{
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    // The leader's rank of the registered party; a slot without one leaves the record cleared.
    MasterMonsterData leader;
    if (pvp->partySlot >= 0 && pvp->partySlot < 5) {
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(
            pvp->playerParties[pvp->partySlot].members[0].serialid, &leader);
    }
    for (int& value : pvp->freeMatchCondition) {
        value = 0;
    }
    pvp->freeMatchCondition[6] = leader.rarity;
    setFreeBattle(4, true);
    selectButton_(kRivalList);
}

void CCBScenePvpFreeBattleMenu::selectMatching_()
{
    setFreeBattle(4, false);
    selectButton_(kMatchCondition);
}

void CCBScenePvpFreeBattleMenu::selectFriendList_()
{
    setFreeBattle(2, false)->setIsIDSearch(false);
    selectButton_(kRivalList);
}

void CCBScenePvpFreeBattleMenu::selectFriendSearch_()
{
    setFreeBattle(3, false);
    selectButton_(kSearch);
}

// ---- Leaving ----

void CCBScenePvpFreeBattleMenu::pressedBack(CCObject*)
{
    playSE("se_00003");
    setKeypadEnabled(false);
    pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(kBack)));
}

void CCBScenePvpFreeBattleMenu::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpFreeBattleMenu::pressedFooterMenu(CCObject* target)
{
    if (!takeFooterScene(target)) {
        return;
    }
    runSceneOut(m_nextScene, _ccbCaption);
}

void CCBScenePvpFreeBattleMenu::openNextScene()
{
    if (m_nextScene == kHistory) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), "SceneIn",
                                                            CCInteger::create(kHistoryMode));
    } else {
        PvpMenuListScene::openNextScene();
    }
}

void CCBScenePvpFreeBattleMenu::pressedDialogButtonName(const std::string& name)
{
    // The footer menu comes back with the PvP error's OK only.
    if (!leaveOnErrorDialog(name, false)) {
        CCBSceneLayer::pressedDialogButtonName(name);
    }
}
