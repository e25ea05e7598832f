#include "ccb/scene/CCBSceneQuestFriendsHelp.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/BattleManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBQuestArea.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHint.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/DataManagers.h"
#include "data/MessageManager.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "data/GachaLayoutDataManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterQuestData.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestData.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

int CCBSceneQuestFriendsHelp::m_nThumbnailTag = -1;
bool CCBSceneQuestFriendsHelp::m_bPopFlag = false;
bool CCBSceneQuestFriendsHelp::m_isLoad = false;
int CCBSceneQuestFriendsHelp::s_bSelectEnablePT[5] = {0, 0, 0, 0, 0};
int CCBSceneQuestFriendsHelp::keepSortTarget = 0;

namespace {

const char* const kStatusFile = "CCBSceneStatus.ccbi";
const char* const kQuestFile = "CCBSceneQuest.ccbi";
const char* const kDepartureFile = "CCBSceneQuestStart.ccbi";
const char* const kGachaResultFile = "CCBSceneGachaFriendResult.ccbi";
const char* const kLogTag = "helper";
constexpr int kQuestFriendsHelpSortImageSet = 3;
constexpr int kQuestFriendsHelpCaptionIcon = 32;
constexpr float kAreaMapScale = 0.75f;
constexpr int kNewWorldArea = 15;
constexpr int kNewWorldQuest = 10150501;
constexpr int kNewWorldLastFloorQuest = 10150502;

bool isMagicMapArea(int area) { return area >= 900 && area <= 999; }

SaveQuestInfoData savedQuest()
{
    SaveQuestInfoData quest;
    save()->getQuestInfoData(&quest);
    return quest;
}

int64_t wallNow() { return static_cast<int64_t>(Clock::wallSeconds()); }

void setShown(CCNode* node, bool shown)
{
    if (node) {
        node->setVisible(shown);
    }
}

void setButtonEnabled(CCNode* node, bool enabled)
{
    if (auto* button = dynamic_cast<CCControlButton*>(node)) {
        button->setEnabled(enabled);
    }
}

} // namespace

CCBSceneQuestFriendsHelp::~CCBSceneQuestFriendsHelp()
{
    for (DialogObj** slot : {&m_noFriendsDialog, &m_deleteDialog, &m_sortDialog, &m_boxFullDialog}) {
        dropDialog(*slot);
    }
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

// ---- The list's data ----

picojson::object CCBSceneQuestFriendsHelp::createListPostData()
{
    int maxLv = 1;
    for (int slot = 0; slot < 5; ++slot) {
        SaveTeamData team;
        if (!save()->getTeamDataFromSlotId(slot, &team)) {
            continue;
        }
        for (int id : {team.leader, team.member1, team.member2, team.member3, team.member4}) {
            savemonsterdata m;
            if (id != -1 && save()->getMonsterDataFromInventoryId(id, &m, false)) {
                maxLv = std::max(maxLv, m.lv);
            }
        }
    }
    SaveQuestInfoData quest;
    const int questId = save()->getQuestInfoData(&quest) ? quest.quest : -1;
    picojson::object body;
    body["maxLv"] = picojson::value(static_cast<double>(maxLv));
    body["quest_id"] = picojson::value(static_cast<double>(questId));
    return body;
}

bool CCBSceneQuestFriendsHelp::isListFetchDue(bool force, int64_t now)
{
    if (!m_isLoad && FriendHelpList::getJointStruggleCount() <= 2) {
        return true;
    }
    return force || now - static_cast<int64_t>(FriendHelpList::lastReloadTime) >= kListReloadSeconds;
}

void CCBSceneQuestFriendsHelp::applyListReply(const picojson::object& reply)
{
    FriendHelpList::reload(static_cast<int>(KvCommon::m_serverTime), picojson::object(),
                           JsonRead::object(reply, "userlist"));
    readSelectEnable(JsonRead::object(reply, "ex_enable"));
}

void CCBSceneQuestFriendsHelp::readSelectEnable(const picojson::object& exEnable)
{
    const int parties = std::min(static_cast<int>(exEnable.size()), 5);
    for (int k = 1; k <= parties; ++k) {
        s_bSelectEnablePT[k - 1] = JsonRead::num(exEnable, "party" + std::to_string(k));
    }
}

bool CCBSceneQuestFriendsHelp::isReloadCoolDownOver(int64_t reloadTime, int64_t now)
{
    return now - reloadTime >= kReloadCoolDownSeconds;
}

const GuestUserData* CCBSceneQuestFriendsHelp::findHelper(int userId)
{
    auto helper = std::find_if(FriendHelpList::guestList.begin(), FriendHelpList::guestList.end(),
                               [userId](const GuestUserData& g) { return g.userId == userId; });
    return helper == FriendHelpList::guestList.end() ? nullptr : &*helper;
}

bool CCBSceneQuestFriendsHelp::chooseHelper(int userId, int friendType)
{
    const GuestUserData* helper = findHelper(userId);
    if (!helper) {
        return false;
    }
    BattleManager::sharedBattleManager()->setSupportFriendID(userId);
    SaveQuestInfoData quest = savedQuest();
    quest.selectFriend = userId;
    quest.selectFriendType = friendType;
    save()->setQuestInfoData(&quest);

    SaveFriendData record;
    record.usrId = helper->userId;
    record.name = helper->name;
    record.region = helper->region;
    record.rank = helper->rank;
    record.friendMax = helper->friend_max;
    record.tutorial = 100;
    record.speed = 0;
    record.leader = helper->leader;
    save()->setFriendData(userId, &record);
    save()->getFriendData(std::to_string(userId), &record, true);
    Log::writef(LogLevel::Info, kLogTag, "helper %d chosen, friend type %d", userId, friendType);
    return true;
}

std::string CCBSceneQuestFriendsHelp::getBackSceneFile()
{
    const std::string back = QuestFriendsHelpSubInfo::getBackScene();
    if (back != kDepartureFile) {
        return back;
    }
    return isMagicMapArea(savedQuest().area) ? "CCBSceneExtraMapList.ccbi" : kQuestFile;
}

// ---- Scene file ----

BoundMembers CCBSceneQuestFriendsHelp::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbScenePartsPopHelp", _ccbScenePartsPopHelp),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbPopHint", _ccbPopHint),
        boundMember("_ccbWorldViewNode", _ccbWorldViewNode),
        boundMember("_ccbReloadButton", _ccbReloadButton),
    };
}

bool CCBSceneQuestFriendsHelp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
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

SEL_CCControlHandler CCBSceneQuestFriendsHelp::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneQuestFriendsHelp::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneQuestFriendsHelp::pressedSort);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedReload:", CCBSceneQuestFriendsHelp::pressedReload);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMonster:", CCBSceneQuestFriendsHelp::pressedButtonMonster);
    return CCBSceneButtonList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCBScenePartsListFriendHelp* CCBSceneQuestFriendsHelp::getList() const
{
    return m_ccbScrollView ? dynamic_cast<CCBScenePartsListFriendHelp*>(m_ccbScrollView->getContainer()) : nullptr;
}

CCNode* CCBSceneQuestFriendsHelp::getScrollViewContainer() { return getList(); }

// ---- Entry ----

void CCBSceneQuestFriendsHelp::onEnter()
{
    CCBSceneButtonList::onEnter();
    setKeypadEnabled(false);
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    m_leaving = false;
    m_ready = false;
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneQuestFriendsHelp::pressedFooterMenu));
        _ccbFooter->setAnimation(1);
        _ccbFooter->setMarqueeText(isMagicMapArea(savedQuest().area) ? "MS_F_MAGICMAP_NOTICE" : "MS_F_QUEST_FRIEND");
    }
    if (CCBScenePartsListFriendHelp* list = getList()) {
        list->setDelegate(this);
        list->setButtonsTouchEnabled(false);
    }
    if (_ccbScenePartsPopHelp) {
        _ccbScenePartsPopHelp->setDelegate(this);
        _ccbScenePartsPopHelp->setEnabled(false);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneQuestFriendsHelp::pressedCaptionBack),
                                     menu_selector(CCBSceneQuestFriendsHelp::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_63_0", ""));
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(true);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setCaptionIcon(kQuestFriendsHelpCaptionIcon);
        _ccbCaption->setGuideText("MS_T_QUEST_HELPER_SELECT");
        _ccbCaption->setGuideVisible(true);
    }
    const SaveOptionData& option = save()->getSaveOptionData();
    m_helpSortTarget = option.sortTargetFriend;
    keepSortTarget = m_helpSortTarget;
    m_sortDialogMode = option.listArrangement != 0;
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kQuestFriendsHelpSortImageSet, m_helpSortTarget);
        _ccbCaption->sceneIn();
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setDelegate(this);
        CCSize view = m_ccbScrollView->getViewSize();
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f) {
            view.height = 275.f;
        } else if (height == 512.f) {
            view.height = 305.f;
        }
        m_ccbScrollView->setViewSize(view);
    }
    setListTouchEnabled(false);
    setShown(_ccbReloadButton, false);
    startCheck(QuestFriendsHelpSubInfo::getBackScene() == kQuestFile && !m_returnedFromStatus);
    createAreaMap();
    m_isLoad = true;
}

void CCBSceneQuestFriendsHelp::startCheck(bool force)
{
    if (!m_isLoad && FriendHelpList::getJointStruggleCount() <= 2) {
        runTimeline("SceneDataLoad");
        return;
    }
    if (m_isLoad) {
        setShown(_ccbReloadButton, false);
    }
    runTimeline(isListFetchDue(force, wallNow()) ? "SceneDataLoad" : "SceneIn");
}

void CCBSceneQuestFriendsHelp::createAreaMap()
{
    if (m_background) {
        m_background->removeFromParentAndCleanup(true);
        m_background = nullptr;
    }
    if (!_ccbWorldViewNode) {
        return;
    }
    const SaveQuestInfoData quest = savedQuest();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCPoint centre(win.width / 2, win.height / 2);
    if (isMagicMapArea(quest.area)) {
        CCSprite* picture = CCSprite::create("images/layout/GachaSteag_bg_back.png");
        if (picture) {
            picture->setPosition(centre);
            _ccbWorldViewNode->addChild(picture);
            m_background = picture;
        }
        return;
    }
    char path[64];
    std::snprintf(path, sizeof path, "interface/worldmap/CCBMapArea%03d.ccbi", quest.area);
    auto* map = dynamic_cast<CCBQuestArea*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(path));
    if (!map) {
        return;
    }
    map->setAnchorPoint(CCPointZero);
    map->setScale(kAreaMapScale);
    const CCPoint point = map->getQuestPoint(quest.quest);
    MasterQuestData master;
    KvMasterDataManager::sharedMasterDataManager()->getQuestData(quest.quest, &master);
    map->setPosition(CCPoint(centre.x - kAreaMapScale * point.x + static_cast<float>(master.adjust_x),
                             centre.y - kAreaMapScale * point.y + static_cast<float>(master.adjust_y)));
    _ccbWorldViewNode->addChild(map);
    m_background = map;
    SaveQuestData cleared;
    const bool newWorldCleared = save()->getQuestData(kNewWorldQuest, &cleared) && cleared.state == 2;
    map->runActionSceneIdle(quest.area == kNewWorldArea && newWorldCleared ? kNewWorldLastFloorQuest : quest.quest);
}

void CCBSceneQuestFriendsHelp::onExit()
{
    if (CCBScenePartsListFriendHelp* list = getList()) {
        list->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneButtonList::onExit();
}

// ---- Switches ----

void CCBSceneQuestFriendsHelp::runPopTimeline(CCNode* pop, const char* name)
{
    if (auto* manager = pop ? dynamic_cast<CCBAnimationManager*>(pop->getUserObject()) : nullptr) {
        manager->runAnimationsForSequenceNamed(name);
    }
}

void CCBSceneQuestFriendsHelp::setListTouchEnabled(bool enabled)
{
    m_listTouch = enabled;
    if (CCBScenePartsListFriendHelp* list = getList()) {
        list->setButtonsTouchEnabled(enabled);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(enabled);
    }
}

void CCBSceneQuestFriendsHelp::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneQuestFriendsHelp::setCaptionButtonsEnabled(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setEnabled(enabled);
    }
}

void CCBSceneQuestFriendsHelp::setListShown(bool shown)
{
    setShown(m_ccbScrollView, shown);
    setShown(_ccbReloadButton, shown);
}

void CCBSceneQuestFriendsHelp::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarAttached && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- The list request ----

void CCBSceneQuestFriendsHelp::requestList()
{
    setTouchEnabled(false);
    setListTouchEnabled(false);
    setKeypadEnabled(false);
    const picojson::object body = createListPostData();
    httpRequest("load/userfriendlist", &body, this, callfuncND_selector(CCBSceneQuestFriendsHelp::onHttpRequestCompleted));
}

void CCBSceneQuestFriendsHelp::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kQuestFriendsHelpSortImageSet, m_helpSortTarget);
        }
        setTouchEnabled(true);
        m_ready = true;
        return;
    }
    CCBSceneAssetsDownload::setPackId(1);
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        return;
    }
    updateServerData(&reply);
    if (reply.getRoot().is<picojson::object>()) {
        applyListReply(reply.getRoot().get<picojson::object>());
    }
    Log::writef(LogLevel::Info, kLogTag, "helper list of %d, %d of them not friends",
                static_cast<int>(FriendHelpList::guestList.size()), FriendHelpList::getJointStruggleCount());
    if (CCBScenePartsListFriendHelp* list = getList()) {
        list->reloadContainer();
    }
    runTimeline("SceneIdle");
}

void CCBSceneQuestFriendsHelp::onHttpRequestFavoriteCompleted(CCNode* sender, void* response)
{
    // No favourite request is sent from this scene.
    (void)sender;
    (void)response;
}

// ---- Timeline ends ----

void CCBSceneQuestFriendsHelp::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneDataLoad") {
        requestList();
    } else if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        setShown(_ccbReloadButton, true);
    } else if (timeline == "SceneIdle") {
        sceneIdle();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        m_isLoad = false;
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            m_statusParameter);
    }
}

void CCBSceneQuestFriendsHelp::sceneIdle()
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    if (player.boxMax < save()->getMonsterDataNum()) {
        openBoxFullDialog();
        return;
    }
    if (m_returnedFromStatus) {
        m_returnedFromStatus = false;
        setTouchEnabled(true);
        setListTouchEnabled(true);
        setKeypadEnabled(true);
        if (m_bPopFlag && _ccbScenePartsPopHelp) {
            _ccbScenePartsPopHelp->setEnabled(true);
            m_popTouch = true;
            if (_ccbCaption) {
                _ccbCaption->setBackEnabled(false);
            }
            setCaptionButtonsEnabled(false);
            setListShown(false);
        }
        if (CCBScenePartsListFriendHelp* list = getList()) {
            for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(list)) {
                if (CCSpriteMonsterIcon* icon = friendrows::iconOf(row)) {
                    icon->setDelegate(list);
                }
            }
        }
        m_ready = true;
        return;
    }
    sceneInFirst();
}

void CCBSceneQuestFriendsHelp::sceneInFirst()
{
    if (FriendHelpList::guestList.empty()) {
        openNoFriendsDialog();
        setButtonEnabled(_ccbReloadButton, false);
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kQuestFriendsHelpSortImageSet, m_helpSortTarget);
        }
        setTouchEnabled(true);
    } else {
        CCBScenePartsListFriendHelp* list = getList();
        if (list) {
            list->reloadContainer();
        }
        sortList();
        if (m_ccbScrollBar && m_ccbScrollView) {
            m_ccbScrollBar->init(m_ccbScrollView);
            m_scrollBarAttached = true;
        }
        if (list) {
            list->callMenuSceneIn(1);
        }
        setShown(_ccbReloadButton, true);
    }
    setKeypadEnabled(true);
    m_ready = true;
    m_reloading = false;
    const bool reopen = m_nThumbnailTag != -1 && m_bPopFlag;
    if (!reopen) {
        setListTouchEnabled(true);
        return;
    }
    if (CCBScenePartsListFriendHelp* list = getList()) {
        if (CCBScenePartsButtonFriend* row = list->getButtonTag(m_nThumbnailTag)) {
            openHelperPopUp(row);
        }
    }
}

void CCBSceneQuestFriendsHelp::sortList()
{
    CCBScenePartsListFriendHelp* list = getList();
    if (!list || FriendHelpList::guestList.empty()) {
        return;
    }
    list->sortList(m_helpSortTarget);
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kQuestFriendsHelpSortImageSet, m_helpSortTarget);
    }
}

// ---- Caption and reload ----

void CCBSceneQuestFriendsHelp::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneQuestFriendsHelp::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneQuestFriendsHelp::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    if (m_sortDialogMode) {
        openSortDialog();
        setCaptionButtonsEnabled(false);
        return;
    }
    m_helpSortTarget = getFriendHelpSortTargetNext(m_helpSortTarget);
    keepSortTarget = m_helpSortTarget;
    sortList();
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kQuestFriendsHelpSortImageSet, m_helpSortTarget);
    }
}

void CCBSceneQuestFriendsHelp::pressedReload(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if ((_ccbScenePartsPopHelp && _ccbScenePartsPopHelp->isEnabled()) || m_leaving) {
        return;
    }
    playSE("se_00001");
    if (CCBScenePartsListFriendHelp* list = getList()) {
        list->callMenuSceneOut(0);
    }
    setButtonEnabled(_ccbReloadButton, false);
    setListTouchEnabled(false);
    setFooterEnabled(false);
    closeDialog(m_noFriendsDialog);
    startCheck(true);
    schedule(schedule_selector(CCBSceneQuestFriendsHelp::checkReloadTime), 1.f);
    m_reloading = true;
    m_reloadTime = wallNow();
}

void CCBSceneQuestFriendsHelp::checkReloadTime(float dt)
{
    (void)dt;
    if (!isReloadCoolDownOver(m_reloadTime, wallNow())) {
        return;
    }
    setButtonEnabled(_ccbReloadButton, true);
    stopReloadCheck();
}

void CCBSceneQuestFriendsHelp::stopReloadCheck()
{
    unschedule(schedule_selector(CCBSceneQuestFriendsHelp::checkReloadTime));
}

// ---- Back and leaving ----

void CCBSceneQuestFriendsHelp::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_nextTimelineName = "SceneIn";
    setButtonEnabled(_ccbReloadButton, false);
    stopReloadCheck();
    const std::string back = QuestFriendsHelpSubInfo::getBackScene();
    if (back == kGachaResultFile) {
        setListTouchEnabled(false);
        if (m_connectStatus && !m_connectStatus->getFlag()) {
            m_connectStatus->setFlag(true);
            m_connectStatus->setError(false);
            m_connectStatus->setResultCode(0);
            picojson::array cmd = {picojson::value("gachalayout"), picojson::value("savedata")};
            picojson::object body;
            body["cmd"] = picojson::value(cmd);
            httpRequest("gacha/getgachalayout", &body, this,
                        callfuncND_selector(CCBSceneQuestFriendsHelp::onHttpRequestBackGachaCompleted));
        }
    } else {
        const std::string file = getBackSceneFile();
        // A selection opened with no way back goes to the quests.
        setSeneOut(file.empty() ? kQuestFile : file.c_str());
    }
    playSE("se_00003");
}

void CCBSceneQuestFriendsHelp::onHttpRequestBackGachaCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    // The guard comes down either way: a failed fetch must not block the next back press.
    if (m_connectStatus) {
        m_connectStatus->setFlag(false);
    }
    if (checkResponseError(&reply)) {
        setListTouchEnabled(true);
        return;
    }
    picojson::object layout;
    reply.getObject(layout, "gachalayout");
    GachaLayoutDataManager* manager = GachaLayoutDataManager::sharedGachaLayoutManager();
    manager->parseGachaLayoutData(layout);
    if (manager->checkVersion()) {
        setSeneOut("CCBSceneGacha.ccbi");
    } else {
        setListTouchEnabled(true);
    }
}

void CCBSceneQuestFriendsHelp::keyBackClicked()
{
    if (_ccbScenePartsPopHelp && _ccbScenePartsPopHelp->isEnabled()) {
        pressedButtonBottom(nullptr, 0);
        return;
    }
    if (m_sortDialog && m_sortDialog->isOpen()) {
        closeSortDialog();
        return;
    }
    setKeypadEnabled(false);
    pressedBack(nullptr, 0);
}

void CCBSceneQuestFriendsHelp::pressedFooterMenu(CCObject* target)
{
    if (m_ready) {
        // The footer posts the file name as a plain character string.
        setSeneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneQuestFriendsHelp::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    const std::string file = sceneFile ? sceneFile : "";
    setTouchEnabled(false);
    setListTouchEnabled(false);
    setFooterEnabled(false);
    CCBSceneButtonList::setSeneOut(file.c_str());
    if (file != kStatusFile) {
        m_nThumbnailTag = -1;
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (CCBScenePartsListFriendHelp* list = getList()) {
        list->callMenuSceneOut(0);
    }
    if (file == kStatusFile) {
        runTimeline("SceneToStatus");
    } else if (file == kQuestFile) {
        runTimeline(QuestFriendsHelpSubInfo::getBackScene() == kQuestFile ? "SceneOut" : "SceneOutQuest");
    } else {
        runTimeline("SceneOut");
    }
    if (_ccbScenePartsPopHelp && _ccbScenePartsPopHelp->isEnabled()) {
        runPopTimeline(_ccbScenePartsPopHelp, "ScenePopOut");
    }
    m_nextSceneName = file;
}

