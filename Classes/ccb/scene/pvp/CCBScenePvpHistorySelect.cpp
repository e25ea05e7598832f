#include "ccb/scene/pvp/CCBScenePvpHistorySelect.h"

#include "battle/pvp/PvpReplayInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHint.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/LocalizedText.h"
#include "data/MessageManager.h"
#include "data/FriendHelpList.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kPvpHistorySelectCaptionIcon = 85;
constexpr int kCaptionZ = 9;
constexpr int kHeaderZ = 10;
const ccColor3B kRed = {255, 0, 0};

struct ModeLook {
    const char* back;        // null: no scene change
    const char* secondLine;  // null: none
};

ModeLook lookOf(int mode)
{
    switch (mode) {
    case 1:
        return {"pvp/CCBScenePvpRealTimeBattleMenu.ccbi", "CCBSCENEPVPHISTORYSELECT_2113_0_135"};
    case 2:
    case 3:
    case 4:
        return {"pvp/CCBScenePvpFreeBattleMenu.ccbi", "CCBSCENEPVPHISTORYSELECT_2109_0_135"};
    case 5:
    case 6:
    case 7:
        return {"pvp/CCBScenePvpDailyBattleMenu.ccbi", "CCBSCENEPVPHISTORYSELECT_2119_0_135"};
    default:
        return {nullptr, nullptr};
    }
}

} // namespace

ForceKeyManager& CCBScenePvpHistorySelect::forceKeyManager()
{
    static ForceKeyManager manager;
    return manager;
}

CCBScenePvpHistorySelect::~CCBScenePvpHistorySelect()
{
    if (m_ccbScrollView && m_ccbScrollView->getDelegate() == this) {
        m_ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
    // The scene's own dialog slots hold a reference of their own, open or not.
    for (DialogObj** slot : {&m_noRecordDialog, &m_versusDialog}) {
        dropDialog(*slot);
    }
}

BoundMembers CCBScenePvpHistorySelect::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbPopHint", _ccbPopHint),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccb_ChangeHistoryRoot", _ccb_ChangeHistoryRoot),
        boundMember("_ccb_ChangeFriendRoot", _ccb_ChangeFriendRoot),
        boundMember("_ccb_ChangeFreeRoot", _ccb_ChangeFreeRoot),
        boundMember("_ccb_ChangeRankMatchRoot", _ccb_ChangeRankMatchRoot),
    };
}

bool CCBScenePvpHistorySelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    if (CCBSceneButtonList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    return setLabel2NodeFromMessageLabel_("_text_FriendNum", "MESSAGE_FRIENDNUM", &messages, pTarget,
                                          pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpHistorySelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePvpHistorySelect::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMonster:", CCBScenePvpHistorySelect::pressedButtonMonster);
    return CCBSceneButtonList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCBScenePartsListPvpHistoryList* CCBScenePvpHistorySelect::getList() const
{
    return m_ccbScrollView ? dynamic_cast<CCBScenePartsListPvpHistoryList*>(m_ccbScrollView->getContainer()) : nullptr;
}

// ---- Entry and the record list ----

void CCBScenePvpHistorySelect::onEnter()
{
    CCBSceneButtonList::onEnter();
    setKeypadEnabled(false);
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (auto* mode = dynamic_cast<CCInteger*>(getSceneParameter())) {
        m_historyMode = mode->getValue();
        if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
            pvp->historyKind = m_historyMode;
        }
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpHistorySelect::pressedFooterMenu));
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
        _ccbFooter->setMarqueeText("MS_F_PVP_FRIEND_BATTLE_HISTORY");
    }
    if (CCBScenePartsListPvpHistoryList* list = getList()) {
        list->setDelegate(this);
    }
    m_nextTimelineName = "SceneIn";
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpHistorySelect::pressedCaptionBack),
                                     menu_selector(CCBScenePvpHistorySelect::pressedCaptionBack), nullptr);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setDelegate(this);
        CCSize view = m_ccbScrollView->getViewSize();
        view.height = kListHeight;
        m_ccbScrollView->setViewSize(view);
    }
    setListTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_141_0_135").c_str());
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setCaptionIcon(kPvpHistorySelectCaptionIcon);
        _ccbCaption->setGuideVisible(false);
        _ccbCaption->sceneIn();
        if (_ccbCaption->getParent()) {
            _ccbCaption->getParent()->reorderChild(_ccbCaption, kCaptionZ);
        }
    }
    if (_ccbHeader && _ccbHeader->getParent()) {
        _ccbHeader->getParent()->reorderChild(_ccbHeader, kHeaderZ);
    }
    runTimeline("SceneDataLoad");
    if (_ccbWorldViewNode) {
        if (CCSprite* background = CCSprite::create("images/layout/bg_arena.png")) {
            const CCSize win = CCDirector::sharedDirector()->getWinSize();
            background->setPosition(_ccbWorldViewNode->convertToNodeSpace(CCPoint(win.width / 2, win.height / 2)));
            _ccbWorldViewNode->addChild(background);
        }
    }
}

void CCBScenePvpHistorySelect::onExit()
{
    if (CCBScenePartsListPvpHistoryList* list = getList()) {
        list->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneButtonList::onExit();
}

void CCBScenePvpHistorySelect::onHttpRequestCompletedFirst(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        m_listShown = true;
        setTouchEnabled(true);
        setListTouchEnabled(true);
        return;
    }
    picojson::object assets;
    reply.getObject(assets, "assetsList");
    CCBSceneAssetsDownload::loadAssetsList(assets);
    CCBSceneAssetsDownload::setPackId(1);
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        return;
    }
    if (!forceKeyManager().checkForceKey(0)) {
        createMasterDateChanged();
        return;
    }
    updateServerData(&reply);
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    if (reply.getResultCode() == 35 || JsonRead::array(root, "pvp_battle").empty() || !pvp ||
        !pvp->setHistoryListData(reply)) {
        openNoRecordDialog();
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setEnabledFooterAll(true);
    }
    runTimeline("SceneIdle");
    setTouchEnabled(true);
}

void CCBScenePvpHistorySelect::buildList()
{
    CCBScenePartsListPvpHistoryList* list = getList();
    if (list) {
        list->reloadContainer();
    }
    if (m_ccbScrollBar && m_ccbScrollView) {
        m_ccbScrollBar->init(m_ccbScrollView);
        m_scrollBarReady = true;
    }
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        const std::string count =
            std::to_string(FriendHelpList::guestList.size()) + " / " + std::to_string(player.friendMax);
        _ccbLabelHaveCnt->setString(count.c_str());
    }
    if (list) {
        list->callMenuSceneIn(0);
    }
    m_listShown = true;
    const int rows = list ? list->getButtonNum() : 0;
    Log::writef(LogLevel::Info, "pvp", "history of mode %d: %d rows", m_historyMode, rows);
    if (rows == 0) {
        openNoRecordDialog();
        return;
    }
    setKeypadEnabled(true);
    setTouchEnabled(true);
    setListTouchEnabled(true);
}

void CCBScenePvpHistorySelect::setListTouchEnabled(bool enabled)
{
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(enabled);
        m_ccbScrollView->setTouchPriority(1);
    }
    if (CCBScenePartsListPvpHistoryList* list = getList()) {
        list->setButtonsTouchEnabled(enabled);
    }
}

void CCBScenePvpHistorySelect::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Timelines and leaving ----

void CCBScenePvpHistorySelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneDataLoad") {
        setTouchEnabled(false);
        if (_ccbFooter) {
            _ccbFooter->setEnabledFooterAll(false);
        }
        picojson::object body;
        if (const PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
            pvp->createHistoryReqObj(body);
        }
        httpRequest("pvp/battle/getRecordList", &body, this,
                    callfuncND_selector(CCBScenePvpHistorySelect::onHttpRequestCompletedFirst));
    } else if (timeline == "SceneIdle") {
        buildList();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (m_historySelected) {
            m_historySelected = false;
            openVersusDialog();
            return;
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

const char* CCBScenePvpHistorySelect::backTarget() const { return lookOf(m_historyMode).back; }

void CCBScenePvpHistorySelect::pressedBack(CCObject*, CCControlEvent)
{
    m_nextTimelineName = "SceneIn";
    if (const char* target = backTarget()) {
        setSeneOut(target);
    }
    playSE("se_00003");
}

void CCBScenePvpHistorySelect::pressedButtonMonster(CCObject*, CCControlEvent) {}

void CCBScenePvpHistorySelect::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (m_noRecordDialog && m_noRecordDialog->isOpen()) {
        pressedDialogButtonName("no_record_ok");
        return;
    }
    pressedBack(nullptr, 0);
}

void CCBScenePvpHistorySelect::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setKeypadEnabled(false);
    setTouchEnabled(false);
    setListTouchEnabled(false);
    CCBSceneButtonList::setSeneOut(sceneFile);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (CCBScenePartsListPvpHistoryList* list = getList()) {
        list->callMenuSceneOut(0);
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBScenePvpHistorySelect::pressedFooterMenu(CCObject* target)
{
    if (m_listShown) {
        // The footer posts the file name as a plain character string.
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

// ---- Dialogs ----

void CCBScenePvpHistorySelect::openNoRecordDialog()
{
    DialogObj* dialog = newBaseDialog(m_noRecordDialog);
    dialog->setPosition(CCPoint(160.f, 240.f));
    dialog->addItemTitleString(text("CCBSCENEPVPHISTORYSELECT_2101_00_135"), ccYELLOW, "title");
    dialog->addItemString(text("CCBSCENEPVPHISTORYSELECT_2102_0_135"), kRed, "info_1");
    if (const char* second = lookOf(m_historyMode).secondLine) {
        dialog->addItemString(text(second), ccWHITE, "info_2");
    }
    const DialogCustomBtnSeting ok[] = {{"OK", "no_record_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    setTouchEnabled(false);
    dialog->open();
}

void CCBScenePvpHistorySelect::selectBattle(const SelectedBattle& battle)
{
    m_selected = battle;
    m_historySelected = true;
}

void CCBScenePvpHistorySelect::openVersusDialog()
{
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (!pvp) {
        return;
    }
    DialogObj* dialog = newBaseDialog(m_versusDialog);
    dialog->addItemTitleString(text("CCBSCENEPVPHISTORYSELECT_2157_00_135"), ccYELLOW, "title");
    const auto bar = [&](const pvpbattledata::pvpbattleuserinfo& user, int leaderId, int level) {
        auto* leader = new MonsterParameter();
        leader->autorelease();
        leader->getMonsterParameterFromSerialId(leaderId, level);
        dialog->addItemPVPUserInfoBar(user, level, 0, 0, leader, nullptr, "info_1", pvp->getLevelSyncFlag() != 0,
                                      pvp->getIsFirstMatch());
    };
    bar(pvp->defenderUserInfo, m_selected.defenderLeaderId, m_selected.defenderLeaderLevel);
    if (CCSprite* vs = CCSprite::create("images/layout/icon_vs.png")) {
        dialog->addPvpVSSprite(vs, "vs");
    }
    bar(pvp->attackerUserInfo, m_selected.attackerLeaderId, m_selected.attackerLeaderLevel);
    dialog->addItemString(text("CCBSCENEPVPHISTORYSELECT_2185_0_135"), ccWHITE, "info_2");
    const DialogCustomBtnSeting buttons[] = {
        {text("CCBSCENEPVPHISTORYSELECT_2194_0_135"), "confirm_no", kBlueButton},
        {text("CCBSCENEPVPHISTORYSELECT_2195_0_135"), "confirm_yes", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
}

void CCBScenePvpHistorySelect::onHttpRequestRecord(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        setTouchEnabled(false);
        setListTouchEnabled(false);
        return;
    }
    updateServerData(&reply);
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (!pvp) {
        return;
    }
    pvp->setRecordBattleInfo(reply);
    PvpReplayInfoManager::deleteInstance();
    PvpReplayInfoManager::createInstance()->getBattleLogInfo(reply, pvp->attackerTeam, pvp->defenderTeam);
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), "SceneIn",
                                                        CCInteger::create(m_historyMode));
}

void CCBScenePvpHistorySelect::pressedDialogButtonName(const std::string& name)
{
    playSE("se_00001");
    CCBSceneButtonList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        setTouchEnabled(true);
        setListTouchEnabled(true);
        closeConnectionDialog();
        m_nextTimelineName = "SceneIn";
        setSeneOut(kPvpTop);
    } else if (name == "no_record_ok") {
        setTouchEnabled(true);
        setListTouchEnabled(true);
        dropDialog(m_noRecordDialog);
        m_nextTimelineName = "SceneIn";
        if (const char* target = backTarget()) {
            setSeneOut(target);
        }
    } else if (name == "confirm_no") {
        dropDialog(m_versusDialog);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->setVisible(true);
        }
        if (CCBScenePartsListPvpHistoryList* list = getList()) {
            list->callMenuSceneIn(0);
        }
    } else if (name == "confirm_yes") {
        dropDialog(m_versusDialog);
        m_nextSceneName = kVersusIntro;
        picojson::object body;
        if (const PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
            pvp->createHistoryDataRequestObject(body, m_selected.battleId);
        }
        httpRequest("pvp/battle/getRecord", &body, this, callfuncND_selector(CCBScenePvpHistorySelect::onHttpRequestRecord));
    }
}
