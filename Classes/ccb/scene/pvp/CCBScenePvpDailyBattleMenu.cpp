#include "ccb/scene/pvp/CCBScenePvpDailyBattleMenu.h"

#include <vector>

#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectKami.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingResult.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/core/CCTouch.h"
#include "platform/android/Achievement.h"

using namespace engine;

namespace {

constexpr int kFooterAnimation = 4;
constexpr int kPvpDailyBattleMenuCaptionIcon = 66;
using pvpmenu::kRowStep;
constexpr int kNavigatorMessage = 77;

struct MenuEntry {
    int itemId;
    const char* caption;
    const char* icon;
    const char* scene;  // null: the rank-up dialog
};
const MenuEntry kRows[] = {
    {0, "CCBSCENEPARTSCAPTION_151_0_135", "images/menu/icon_menu_48.png", nullptr},
    {1, "CCBSCENEPARTSCAPTION_154_0_135", "images/menu/icon_menu_72.png", "pvp/CCBScenePvpLeagueShowRanking.ccbi"},
    {2, "CCBSCENEPARTSCAPTION_152_0_135", "images/menu/icon_menu_56.png", "pvp/CCBScenePvpGachaMenu.ccbi"},
    {3, "CCBSCENEPARTSCAPTION_153_0_135", "images/menu/icon_menu_54.png", "pvp/CCBScenePvpGachaDetail.ccbi"},
    {4, "CCBSCENEPARTSCAPTION_172_0_135", "images/menu/icon_menu_46.png", "pvp/CCBScenePvpLeagueHelp.ccbi"},
    {5, "CCBSCENEPARTSCAPTION_141_0_135", "images/menu/icon_menu_47.png", CCBScenePvpDailyBattleMenu::kHistory},
};
// The order the rows are collected in.
const int kRowOrder[] = {0, 2, 5, 3, 4, 1};

const CCBScenePvpDailyBattleMenu::Layout kLayouts[8] = {
    {120, 0, 110}, {245, 515, 140}, {315, 585, 175}, {315, 585, 180},
    {190, 0, 45},  {310, 580, 80},  {380, 650, 115}, {380, 650, 120},
};

std::string localized(const char* key) { return CCLocalizedString(key, ""); }

struct RankingStage {
    bool exists = false;
    bool qualifies = false;
    bool collecting = false;
    int stage = 0;
};

RankingStage rankingStage(const PvpRankLeagueInfoManager* league)
{
    RankingStage s;
    if (!league) {
        return s;
    }
    const int status = league->getEventStatus();
    s.qualifies = league->isValidateRanking();
    s.exists = status == 1 || (status == 2 && s.qualifies);
    s.collecting = status == 2 && s.qualifies;
    if (s.exists) {
        s.stage = !s.qualifies ? 1 : (s.collecting ? 3 : 2);
    }
    return s;
}

} // namespace

CCBScenePvpDailyBattleMenu::~CCBScenePvpDailyBattleMenu()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_rankupDialog);
    CC_SAFE_RELEASE(m_rankupNotice);
}

BoundMembers CCBScenePvpDailyBattleMenu::boundMembers()
{
    return {
        boundMember("_backGround", _backGround),
        boundMember("_EffectRankingResult", _EffectRankingResult),
        boundMember("_EffectKami", _EffectKami),
    };
}

bool CCBScenePvpDailyBattleMenu::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return PvpMenuListScene::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

int CCBScenePvpDailyBattleMenu::layoutState()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    const int stage = rankingStage(league).stage;
    return (league && league->rankupEnable ? 4 : 0) + stage;
}

CCBScenePvpDailyBattleMenu::Layout CCBScenePvpDailyBattleMenu::layoutOf(int state)
{
    return state >= 0 && state < 8 ? kLayouts[state] : kLayouts[0];
}

void CCBScenePvpDailyBattleMenu::onEnter()
{
    enterMenu();
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
        _ccbFooter->setZOrder(255);
    }
    watchFooter("MS_F_PVP_LEAGUE_BATTLE_MENU", kFooterAnimation);
    if (_ccbHeader) {
        _ccbHeader->setZOrder(255);
    }
    setUpCaption("CCBSCENEPARTSCAPTION_166_0_135", kPvpDailyBattleMenuCaptionIcon, menu_selector(CCBScenePvpDailyBattleMenu::pressedBack));
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->setZOrder(254);
    }
    for (CCNode* effect : {static_cast<CCNode*>(_EffectRankingResult), static_cast<CCNode*>(_EffectKami)}) {
        if (effect) {
            effect->setVisible(false);
        }
    }
    if (!PvpRewardManager::getInstance()) {
        PvpRewardManager::createInstance();
    }
    setListViewHeight();
    if (_ccbScrollView) {
        _ccbScrollView->setZOrder(253);
    }
    if (_EffectKami) {
        _EffectKami->setPositionY(141.f);
    }
    if (_EffectRankingResult) {
        _EffectRankingResult->setPositionY(30.f);
    }
    if (!PvpRankLeagueInfoManager::getInstance()) {
        PvpRankLeagueInfoManager::createInstance();
    }
    if (!PvpGachaManager::getInstance()) {
        PvpGachaManager::createInstance();
    }
    if (!PvpMessageManager::getInstance()) {
        PvpMessageManager::createInstance();
    }
    if (PvpSetupManager::getInstance()) {
        if (PvpRankLeagueInfoManager::getInstance()->getEventStatus() == 4) {
            startRankingResult();
        } else {
            menuStart();
        }
        return;
    }
    PvpSetupManager::createInstance();
    sendPvpInfo(firstPvpState(), callfuncND_selector(CCBScenePvpDailyBattleMenu::onPvpInfoCompleted));
}

void CCBScenePvpDailyBattleMenu::onExit()
{
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    unscheduleUpdate();
    PvpMenuListScene::onExit();
}

void CCBScenePvpDailyBattleMenu::onPvpInfoCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!acceptPvpInfo(reply)) {
        return;
    }
    PvpRankLeagueInfoManager::deleteInstance();
    PvpRankLeagueInfoManager::createInstance();
    requestPartyList(reply, callfuncND_selector(CCBScenePvpDailyBattleMenu::onPartyListCompleted));
}

void CCBScenePvpDailyBattleMenu::onPartyListCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!acceptPartyList(reply)) {
        return;
    }
    const int listZ = _ccbScrollView ? _ccbScrollView->getZOrder() : 0;
    for (CCNode* chrome : {static_cast<CCNode*>(_ccbCaption), static_cast<CCNode*>(_ccbFooter),
                           static_cast<CCNode*>(_ccbHeader)}) {
        if (chrome) {
            chrome->setZOrder(listZ + 1);
        }
    }
    menuStart();
}

void CCBScenePvpDailyBattleMenu::menuStart()
{
    Achievement::sendAchievementSkill();
    Achievement::sendAchievement();
    if (PvpRankLeagueInfoManager::getInstance()->getFirstUpdate()) {
        buildMenu();
        runTimeline("SceneIn");
        return;
    }
    picojson::object body;
    httpRequest("pvp/load/getLeagueBattleInfo", &body, this,
                callfuncND_selector(CCBScenePvpDailyBattleMenu::onLeagueInfoCompleted));
}

void CCBScenePvpDailyBattleMenu::onLeagueInfoCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    league->setRankLeagueInfo(reply);
    league->setFirstUpdate(true);
    picojson::object info;
    reply.getObject(info, "leaguebattle_info");
    PvpGachaManager* gacha = PvpGachaManager::getInstance();
    gacha->setPvpOneGachaUsePoint(JsonRead::num(info, "use_gacha_point"));
    gacha->setPvpGachaPoint(JsonRead::num(info, "now_user_gacha_point"));
    gacha->setPvpNowGachaId(JsonRead::num(info, "now_open_gacha"));
    picojson::object messages;
    if (reply.getObject(messages, "navigate_message")) {
        PvpMessageManager::getInstance()->parseFraxelMessage(messages);
    }
    if (league->getEventStatus() == 4) {
        startRankingResult();
        return;
    }
    for (CCNode* effect : {static_cast<CCNode*>(_EffectRankingResult), static_cast<CCNode*>(_EffectKami)}) {
        if (effect) {
            effect->setVisible(false);
        }
    }
    buildMenu();
    runTimeline("SceneIn");
}

void CCBScenePvpDailyBattleMenu::buildMenu()
{
    if (!_ccbScrollView) {
        return;
    }
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    const RankingStage stage = rankingStage(league);
    m_layoutState = layoutState();
    const Layout layout = layoutOf(m_layoutState);
    std::vector<const MenuEntry*> rows;
    for (int id : kRowOrder) {
        if (id != kRankupRow || league->rankupEnable) {
            rows.push_back(&kRows[id]);
        }
    }
    m_rowCount = static_cast<int>(rows.size());
    _ccbScrollView->initListItem();
    m_infoPanel = nullptr;
    m_rankingPanel = nullptr;
    m_panelButton = nullptr;

    auto* panel = dynamic_cast<CCBScenePartsPvpRankLeagueInfoPanel*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(CCBScenePartsPvpRankLeagueInfoPanel::kFile));
    if (panel) {
        panel->setPosition(CCPoint(160.f, layout.infoPanelY));
        _ccbScrollView->addListItem(panel);
        panel->initialize(league);
        panel->setDialogButtonDelegate(this, "decide_button_tag");
        m_panelButton = panel->getPanelButton();
        m_infoPanel = panel;
    }
    if (stage.stage >= 1) {
        m_rankingPanel = CCBScenePartsPvpRankingInfoPanel::create();
        m_rankingPanel->setPosition(CCPoint(160.f, layout.rankingPanelY));
        _ccbScrollView->addListItem(m_rankingPanel);
        m_rankingPanel->make(stage.exists, stage.qualifies, stage.collecting, pvp ? pvp->getRankingStartTime() : 0,
                             pvp ? pvp->getRankingEndTime() : 0, pvp ? pvp->getRankingCalcCompleteTime() : 0,
                             league->getLimitRank(), league->getRanking(), league->getWinCount(),
                             league->getLoseCount(), league->getAvgTurn(), league->dailyResult);
    }
    for (const MenuEntry* row : rows) {
        CCBObjButtonXL* button = pvpmenu::addRow(
            _ccbScrollView, this, cccontrol_selector(CCBScenePvpDailyBattleMenu::pressedButton), row->caption,
            row->icon, CCPoint(170.f, (m_rowCount - row->itemId) * kRowStep + layout.rowBase - 30.f), row->itemId);
        if (!button) {
            continue;
        }
        if (row->itemId == kRankupRow && button->getLabel()) {
            button->getLabel()->setColor(ccYELLOW);
        }
        if (row->itemId == kGachaRow) {
            const PvpGachaManager* gacha = PvpGachaManager::getInstance();
            const int cost = gacha ? gacha->getPvpOneGachaUsePoint() : 0;
            button->setNewMonsterCount(cost > 0 ? gacha->getPvpGachaPoint() / cost : 0);
        }
    }
    if (pvp) {
        pvp->updateServerTime();
    }

    const float extra = stage.exists ? (stage.qualifies ? 7.5f : 6.5f) : 4.5f;
    layOutList((m_rowCount + extra) * kRowStep);
    _ccbScrollView->setTouchLockFlag(false);

    setBackEnabled(true);
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(true);
    }
}

// ---- The ranking result show ----

void CCBScenePvpDailyBattleMenu::startRankingResult()
{
    if (_EffectKami) {
        _EffectKami->setVisible(false);
    }
    if (_EffectRankingResult) {
        _EffectRankingResult->setPosition(CCPoint(0.f, 0.f));
        _EffectRankingResult->setVisible(true);
        _EffectRankingResult->sceneIn();
    }
    m_waitingForEffects = true;
    scheduleUpdate();
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
    setListTouch(false);
    scheduleOnce(schedule_selector(CCBScenePvpDailyBattleMenu::showSecondEffect), 2.0f);
}

void CCBScenePvpDailyBattleMenu::showSecondEffect(float)
{
    if (_EffectKami) {
        _EffectKami->setVisible(true);
        _EffectKami->sceneIn();
    }
}

void CCBScenePvpDailyBattleMenu::update(float)
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    if (!m_waitingForEffects || !league || league->getEventStatus() != 4) {
        return;
    }
    const bool first = !_EffectRankingResult || _EffectRankingResult->m_isFinished;
    const bool second = !_EffectKami || _EffectKami->m_isFinished;
    if (first && second) {
        m_waitingForEffects = false;
        unscheduleUpdate();
        scheduleOnce(schedule_selector(CCBScenePvpDailyBattleMenu::bringInNavigator), 0.4f);
    }
}

void CCBScenePvpDailyBattleMenu::bringInNavigator(float)
{
    if (!m_navigator) {
        m_navigator = dynamic_cast<CCBScenePartsSupportMessage*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
                "interface/sceneparts/CCBScenePartsSupportMessage.ccbi"));
        if (!m_navigator) {
            return;
        }
        const CCSize window = CCDirector::sharedDirector()->getWinSize();
        m_navigator->setPosition(CCPoint(1.5f * window.width, 123.f));
        m_navigator->setAnchorPoint(CCPoint(0.f, 0.f));
        addChild(m_navigator, 999);
        const float design = CCEGLView::sharedOpenGLView()->getDesignResolutionSize().width;
        m_navigator->runAction(CCMoveBy::create(0.3f, CCPoint(-design, 0.f)));
    }
    m_navigator->setVisible(true);
    m_navigator->showMessage(kNavigatorMessage);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
}

bool CCBScenePvpDailyBattleMenu::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!m_navigator || !m_navigator->isVisible() || m_navigator->nextMessage()) {
        return false;
    }
    setBackEnabled(true);
    m_navigator->setVisible(false);
    setListTouch(true);
    for (CCNode* effect : {static_cast<CCNode*>(_EffectRankingResult), static_cast<CCNode*>(_EffectKami)}) {
        if (effect) {
            effect->setVisible(false);
        }
    }
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    menuStart();
    return false;
}

// ---- Presses and dialogs ----

void CCBScenePvpDailyBattleMenu::pressedButton(CCObject* sender, CCControlEvent)
{
    CCNode* button = pressedRow(sender);
    if (!button) {
        return;
    }
    const int tag = button->getTag();
    if (tag < 0 || tag > 5) {
        return;
    }
    playSE("se_00001");
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (tag == kRankupRow) {
        openRankupDialog();
    } else {
        selectButton_(kRows[tag].scene);
    }
}

DialogObj* CCBScenePvpDailyBattleMenu::newDialog(DialogObj*& slot)
{
    if (slot && slot->isOpen()) {
        setTouchEnabled(false);
        return nullptr;
    }
    if (slot) {
        slot->removeFromParent();
        CC_SAFE_RELEASE_NULL(slot);
    }
    m_busy = true;
    playSE("se_00001");
    setListTouch(false);
    setTouchEnabled(false);
    setBackEnabled(false);
    slot = DialogObj::dialogWithFrameNode(this, 1);
    slot->retain();
    slot->setDelegate(this);
    slot->setPosition(CCPoint(160.f, 220.f));
    addChild(slot, 10000);
    return slot;
}

void CCBScenePvpDailyBattleMenu::openRankupDialog()
{
    if (m_panelButton) {
        m_panelButton->setEnable(false);
    }
    DialogObj* dialog = newDialog(m_rankupDialog);
    if (!dialog) {
        return;
    }
    dialog->addItemTitleString(localized("CCBSCENEPVPDAILYBATTLEMENU_1577_00_135"), ccYELLOW, "title");
    dialog->addItemString(localized("CCBSCENEPVPDAILYBATTLEMENU_1578_0_135"), 0, 0, ccWHITE, "info_1");
    dialog->addItemString(localized("CCBSCENEPVPDAILYBATTLEMENU_1580_0_135"), 0, 0, ccYELLOW, "info_2");
    DialogCustomBtnSeting buttons[] = {
        {localized("DIALOGITEMTEXT_132_0"), "key_party_rankup_no", "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
        {localized("DIALOGITEMTEXT_131_0"), "key_party_rankup_yes", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->setExtraFrameSize(CCSize(30.f, 0.f));
    dialog->open();
}

void CCBScenePvpDailyBattleMenu::openRankupNotice()
{
    DialogObj* dialog = newDialog(m_rankupNotice);
    if (!dialog) {
        return;
    }
    dialog->addItemTitleString(localized("CCBSCENEPVPDAILYBATTLEMENU_1728_00_135"), ccYELLOW, "title");
    dialog->addItemString(localized("CCBSCENEPVPDAILYBATTLEMENU_1729_0_135"), ccWHITE, "info_1");
    dialog->addItemString(localized("CCBSCENEPVPDAILYBATTLEMENU_1731_0_135"), ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {
        {"OK", "key_attend_with_rankup_yes", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->setExtraFrameSize(CCSize(30.f, 0.f));
    dialog->open();
}

void CCBScenePvpDailyBattleMenu::closeDialog(DialogObj* dialog)
{
    if (dialog && dialog->isOpen()) {
        dialog->close();
    }
}

void CCBScenePvpDailyBattleMenu::pressedDialogButtonName(const std::string& name)
{
    if (leaveOnErrorDialog(name, true)) {
        return;
    }
    if (name == "key_party_rankup_yes") {
        closeDialog(m_rankupDialog);
        playSE("se_00001");
        startBattle(7);
    } else if (name == "key_party_rankup_no") {
        closeDialog(m_rankupDialog);
        if (m_panelButton) {
            m_panelButton->setEnable(true);
        }
        playSE("se_00003");
        unlock();
    } else if (name == "key_attend_with_rankup_yes") {
        closeDialog(m_rankupNotice);
        playSE("se_00001");
        startBattle(6);
    } else if (name == "key_attend_with_rankup_no") {
        closeDialog(m_rankupNotice);
        playSE("se_00003");
        unlock();
    } else if (name == "decide_button_tag") {
        const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
        if (league && league->rankupEnable) {
            openRankupNotice();
        } else {
            startBattle(6);
        }
    } else {
        CCBSceneLayer::pressedDialogButtonName(name);
    }
}

void CCBScenePvpDailyBattleMenu::startBattle(int kind)
{
    m_busy = true;
    playSE("se_00001");
    setListTouch(false);
    setTouchEnabled(false);
    if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->setBattleStyle(kind);
        pvp->battleKind = kind;
        pvp->setIsAttackerSide(true);
        pvp->setLevelSyncFlag(0);
    }
    leave(kOfflineConfirm);
}

void CCBScenePvpDailyBattleMenu::unlock()
{
    m_busy = false;
    setTouchEnabled(true);
    setBackEnabled(true);
    setListTouch(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBScenePvpDailyBattleMenu::setListTouch(bool enabled)
{
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

void CCBScenePvpDailyBattleMenu::setBackEnabled(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
}

void CCBScenePvpDailyBattleMenu::pressedFooterMenu(CCObject* target) { leave(footerFile(target)); }

void CCBScenePvpDailyBattleMenu::pressedBack(CCObject*)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    leave(kBattleMenu);
}

void CCBScenePvpDailyBattleMenu::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (m_rankupDialog && m_rankupDialog->isOpen()) {
        pressedDialogButtonName("key_party_rankup_no");
    } else if (m_rankupNotice && m_rankupNotice->isOpen()) {
        pressedDialogButtonName("key_attend_with_rankup_no");
    } else {
        pressedBack(nullptr);
    }
}

void CCBScenePvpDailyBattleMenu::openNextScene()
{
    if (m_nextScene == kHistory) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), "SceneIn", CCInteger::create(6));
    } else if (m_nextScene == kOfflineConfirm) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, CCInteger::create(10));
    } else {
        PvpMenuListScene::openNextScene();
    }
}
