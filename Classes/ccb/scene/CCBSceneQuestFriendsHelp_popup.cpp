// The helper selection's rows, its helper pop-up and its buttons, the trips to the status
// page, the friend deletion and the dialogs (sort, delete question, no friends, box full).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "common/LocalizedText.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MonsterParameter.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kQuestFriendsHelpPopupSceneFile = "CCBSceneQuestFriendsHelp.ccbi";
const char* const kStatusFile = "CCBSceneStatus.ccbi";
constexpr int kPopZOrder = 100;

// The sort dialog's buttons; a button's index is its sort target.
const DialogBtnSeting kSortButtons[] = {
    {"CCBSCENEQUESTFRIENDSHELP_2033_0", "dialog_sort_favorite"}, {"CCBSCENEQUESTFRIENDSHELP_2034_0", "dialog_sort_login"},
    {"CCBSCENEQUESTFRIENDSHELP_2035_0", "dialog_sort_level"},    {"CCBSCENEQUESTFRIENDSHELP_2036_0", "dialog_sort_mtype"},
    {"CCBSCENEQUESTFRIENDSHELP_2037_0", "dialog_sort_rank"},     {"CCBSCENEQUESTFRIENDSHELP_2038_0", "dialog_sort_type"},
    {"HP", "dialog_sort_hp"},                                    {"MP", "dialog_sort_mp"},
    {"CCBSCENEQUESTFRIENDSHELP_2041_0", "dialog_sort_atk"},      {"CCBSCENEQUESTFRIENDSHELP_2042_0", "dialog_sort_def"},
    {"CCBSCENEQUESTFRIENDSHELP_2043_0", "dialog_sort_spd"},      {"CCBSCENEQUESTFRIENDSHELP_2044_0", "dialog_sort_int"},
};
constexpr int kSortButtonCount = sizeof kSortButtons / sizeof kSortButtons[0];

int sortTargetOf(const std::string& name)
{
    for (int i = 0; i < kSortButtonCount; ++i) {
        if (name == kSortButtons[i].name) {
            return i;
        }
    }
    return -1;
}

int rowInt(CCDictionary* dict, const char* key) { return friendrows::intValue(dict, key); }

// The helper's leader as the pop-up and the delete question show it: named by its nickname
// when it has one.
bool leaderOf(const GuestUserData& helper, MonsterParameter* leader)
{
    if (!leader->getMonsterParameterFromSaveData(helper.leader)) {
        return false;
    }
    std::string name = helper.leader.nick_name;
    if (name.empty()) {
        MasterMonsterData master;
        KvMasterDataManager::sharedMasterDataManager()->getMonsterData(helper.leader.serialid, &master);
        name = master.name;
    }
    leader->setName(CCString::create(name));
    return true;
}

} // namespace

// ---- Rows ----

CCDictionary* CCBSceneQuestFriendsHelp::selectedRowInfo() const
{
    CCBScenePartsListFriendHelp* list = getList();
    CCBScenePartsButtonFriend* row = list ? list->getButtonTag(m_nThumbnailTag) : nullptr;
    return row ? row->getUserInfo() : nullptr;
}

void CCBSceneQuestFriendsHelp::selectFriendList(CCBScenePartsListButton* row)
{
    if (!m_ccbScrollView || m_ccbScrollView->getTouchLockFlag() || m_ccbScrollView->getMoveFlag() || !m_listTouch) {
        return;
    }
    openHelperPopUp(row);
}

void CCBSceneQuestFriendsHelp::eventTouchBegan(CCObject* sender) { (void)sender; }

void CCBSceneQuestFriendsHelp::eventTouchMoved(CCObject* sender) { (void)sender; }

void CCBSceneQuestFriendsHelp::eventTouchEnd(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    CCBScenePartsListFriendHelp* list = getList();
    if (!icon || !list || !isTouchEnabled() || m_reloading || (_ccbScenePartsPopHelp && _ccbScenePartsPopHelp->isEnabled()) ||
        icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    const int index = static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData()));
    if (CCBScenePartsButtonFriend* row = list->getButtonTag(index)) {
        openHelperPopUp(row);
    }
}

void CCBSceneQuestFriendsHelp::openHelperPopUp(CCBScenePartsListButton* row)
{
    if (!row || !_ccbScenePartsPopHelp) {
        return;
    }
    playSE("se_00001");
    m_nThumbnailTag = row->getTag();
    m_selectedUserId = rowInt(row->getUserInfo(), "userId");
    Log::writef(LogLevel::Info, "helper", "pop-up of helper %d", m_selectedUserId);
    MonsterParameter leader;
    if (const GuestUserData* helper = findHelper(m_selectedUserId)) {
        leaderOf(*helper, &leader);
    }
    _ccbScenePartsPopHelp->setParameter(&leader, row->getUserInfo());
    if (CCNode* parent = _ccbScenePartsPopHelp->getParent()) {
        parent->reorderChild(_ccbScenePartsPopHelp, kPopZOrder);
    }
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    _ccbScenePartsPopHelp->setPositionY(height == 480.f ? -60.f : -30.f);
    runPopTimeline(_ccbScenePartsPopHelp, "ScenePopIn");
    setListTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    setCaptionButtonsEnabled(false);
    setListShown(false);
    m_bPopFlag = true;
}

namespace {

// The icon's row among the list's rows.
CCBScenePartsButtonFriend* rowOfIcon(CCBScenePartsListFriendHelp* list, CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !list) {
        return nullptr;
    }
    return list->getButtonTag(static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData())));
}


} // namespace

void CCBSceneQuestFriendsHelp::thumbnailTapEvent(CCObject* sender, CCTouch* touch)
{
    if (!m_listTouch || (touch && isTouchSortButton(touch)) || (m_ccbScrollView && m_ccbScrollView->getMoveFlag()) ||
        (m_sortDialog && m_sortDialog->isOpen())) {
        return;
    }
    CCBScenePartsButtonFriend* row = rowOfIcon(getList(), sender);
    if (!row) {
        return;
    }
    auto* leader = dynamic_cast<CCDictionary*>(row->getUserInfo()->objectForKey("leader"));
    CCDictionary* parameter = CCBSceneStatus::createParameterFromMonsterData(friendrows::leaderRecord(leader),
                                                                             "CCBSceneFriendsList.ccbi", "SceneIn");
    parameter->setObject(CCInteger::create(1), "scenePop");
    setListTouchEnabled(false);
    m_returnedFromStatus = true;
    playSE("se_00001");
    pushStatusScene(parameter);
}

void CCBSceneQuestFriendsHelp::thumbnailLongTapEvent(CCObject* sender, CCTouch* touch)
{
    thumbnailTapEvent(sender, touch);
}

void CCBSceneQuestFriendsHelp::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!m_ccbScrollView || !m_ccbScrollView->isTouchEnabled() || m_ccbScrollView->getMoveFlag() || !icon ||
        icon->getKind() == CCSpriteMonsterIcon::kKindEmpty) {
        return;
    }
    CCBScenePartsButtonFriend* row = rowOfIcon(getList(), sender);
    if (!row) {
        return;
    }
    m_nThumbnailTag = row->getTag();
    CCDictionary* parameter =
        CCBSceneStatus::createParameterFromFriendId(rowInt(row->getUserInfo(), "userId"), kQuestFriendsHelpPopupSceneFile, "SceneIn");
    parameter->setObject(CCInteger::create(1), "scenePop");
    m_nextSceneName = kStatusFile;
    m_returnedFromStatus = true;
    pushStatusScene(parameter);
    playSE("se_00001");
}

void CCBSceneQuestFriendsHelp::pushStatusScene(CCDictionary* parameter)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = parameter;
    m_statusParameter->retain();
    CCBSceneManager::sharedCCBSceneManager()->pushScene(kStatusFile, nullptr, m_statusParameter);
}

// ---- The pop-ups ----

void CCBSceneQuestFriendsHelp::completedPopStatusAnimationSequenceNamed(const char* name)
{
    m_popBusy = false;
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        m_popTouch = false;
        setFooterEnabled(!(m_deleteDialog && m_deleteDialog->isOpen()));
    } else if (timeline == "ScenePopIn") {
        m_popTouch = true;
        if (_ccbScenePartsPopHelp) {
            _ccbScenePartsPopHelp->setEnabled(true);
        }
        setFooterEnabled(true);
    } else if (timeline == "ScenePopOut") {
        if (_ccbScenePartsPopHelp) {
            _ccbScenePartsPopHelp->setEnabled(false);
        }
        // A scene on its way out keeps its list and caption off.
        setFooterEnabled(!m_leaving);
        if (!m_deleting && !m_leaving) {
            setTouchEnabled(true);
            setListTouchEnabled(true);
            if (_ccbCaption) {
                _ccbCaption->setBackEnabled(true);
            }
            setCaptionButtonsEnabled(true);
        }
    }
    if (timeline == "SceneIn" || timeline == "SceneIdle" || timeline == "ScenePopOut") {
        setKeypadEnabled(true);
    }
}

bool CCBSceneQuestFriendsHelp::takePopPress()
{
    // One press per pop-up timeline: the next timeline end clears the busy mark.
    if (m_popBusy) {
        return false;
    }
    m_popBusy = true;
    if (!m_popTouch) {
        return false;
    }
    m_popTouch = false;
    return true;
}

void CCBSceneQuestFriendsHelp::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!takePopPress()) {
        return;
    }
    m_bPopFlag = false;
    m_isLoad = false;
    chooseHelper(m_selectedUserId, rowInt(selectedRowInfo(), "friend_type"));
    setSeneOut("CCBSceneQuestStart.ccbi");
    playSE("se_00001");
}

void CCBSceneQuestFriendsHelp::pressedButtonMiddle(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    runPopTimeline(_ccbScenePartsPopStatus, "ScenePopOut");
    // The open helper pop-up goes out too: the scene leaves behind it.
    runPopTimeline(_ccbScenePartsPopHelp, "ScenePopOut");
    m_bPopFlag = false;
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromFriendId(m_selectedUserId, kQuestFriendsHelpPopupSceneFile, "SceneIn");
    m_statusParameter->retain();
    m_nextSceneName = kStatusFile;
    m_nextTimelineName = "SceneIn";
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (CCBScenePartsListFriendHelp* list = getList()) {
        list->callMenuSceneOut(0);
    }
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void CCBSceneQuestFriendsHelp::pressedButtonMonster(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    CCDictionary* parameter = CCBSceneStatus::createParameterFromFriendId(m_selectedUserId, kQuestFriendsHelpPopupSceneFile, "SceneIdle");
    parameter->setObject(CCInteger::create(1), "scenePop");
    m_returnedFromStatus = true;
    if (_ccbScenePartsPopHelp) {
        _ccbScenePartsPopHelp->setEnabled(false);
    }
    pushStatusScene(parameter);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    playSE("se_00001");
}

void CCBSceneQuestFriendsHelp::pressedButtonBottom(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!takePopPress()) {
        return;
    }
    runPopTimeline(_ccbScenePartsPopHelp, "ScenePopOut");
    m_bPopFlag = false;
    m_nThumbnailTag = -1;
    playSE("se_00003");
    setListShown(true);
}

void CCBSceneQuestFriendsHelp::pressedButtonThird(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (!m_popTouch) {
        return;
    }
    m_popTouch = false;
    m_bPopFlag = false;
    runPopTimeline(_ccbScenePartsPopStatus, "ScenePopOut");
    // The helper pop-up leaves too, or it would stay up, untouchable, over the question.
    runPopTimeline(_ccbScenePartsPopHelp, "ScenePopOut");
    m_deleting = true;
    playSE("se_00001");
    openDeleteDialog();
}

// ---- Dialogs ----

void CCBSceneQuestFriendsHelp::closeDialog(DialogObj*& slot)
{
    if (slot && slot->isOpen()) {
        slot->close();
    }
}

void CCBSceneQuestFriendsHelp::openSortDialog()
{
    dropDialog(m_sortDialog);
    m_sortDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_sortDialog->retain();
    m_sortDialog->setDelegate(this);
    const int selected = m_helpSortTarget >= 0 && m_helpSortTarget < kSortButtonCount ? m_helpSortTarget : 0;
    m_sortGroup = m_sortDialog->addItemSortButtonGroupSetings(kSortButtons, kSortButtonCount, selected, "button");
    m_sortDialog->addItemString("\n", "space");
    m_sortDialog->setPosition(CCPoint(160.f, CCDirector::sharedDirector()->getWinSize().height - 210.f));
    addChild(m_sortDialog, kPopZOrder + 1);
    m_sortDialog->useOutOfButtonTouches();
    m_sortDialog->open();
}

void CCBSceneQuestFriendsHelp::closeSortDialog()
{
    if (!m_sortDialog || !m_sortDialog->isOpen()) {
        return;
    }
    m_sortDialog->close();
    setListTouchEnabled(true);
    setFooterEnabled(true);
    setCaptionButtonsEnabled(true);
}

void CCBSceneQuestFriendsHelp::openDeleteDialog()
{
    CCDictionary* row = selectedRowInfo();
    dropDialog(m_deleteDialog);
    m_deleteDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_deleteDialog->retain();
    m_deleteDialog->setDelegate(this);
    m_deleteDialog->setPosition(CCPoint(160.f, 240.f));
    m_deleteDialog->addItemTitleString(text("CCBSCENEQUESTFRIENDSHELP_1185_0"), "title");
    // The bar keeps the parameter: an engine object of its own.
    auto* leader = new MonsterParameter();
    leader->autorelease();
    if (const GuestUserData* helper = findHelper(rowInt(row, "userId"))) {
        leaderOf(*helper, leader);
    }
    m_deleteDialog->addItemUserInfoBar(rowInt(row, "rank"), rowInt(row, "friend_type"), rowInt(row, "friend_active"),
                                       friendrows::textValue(row, "name"), leader, nullptr, "info_1");
    m_deleteDialog->addItemString(text("CCBSCENEQUESTFRIENDSHELP_1194_0"), ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_131_0"), "_deleteQuestionYes", kStrongButton},
        {text("DIALOGITEMTEXT_132_0"), "_deleteQuestionNo", kBlueButton},
    };
    m_deleteDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_deleteDialog, kPopZOrder + 1);
    m_deleteDialog->open();
    setFooterEnabled(false);
}

void CCBSceneQuestFriendsHelp::returnFromDeleteQuestion()
{
    setTouchEnabled(true);
    setListTouchEnabled(true);
    setFooterEnabled(true);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    setCaptionButtonsEnabled(true);
    setListShown(true);
}

void CCBSceneQuestFriendsHelp::openNoFriendsDialog()
{
    if (!m_noFriendsDialog) {
        m_noFriendsDialog = DialogObj::dialogWithFrameNode(this, 1);
        m_noFriendsDialog->retain();
        m_noFriendsDialog->setDelegate(this);
        m_noFriendsDialog->setPosition(CCPoint(160.f, 240.f));
        m_noFriendsDialog->addItemTitleString(text("CCBSCENEQUESTFRIENDSHELP_1151_0"), "title");
        m_noFriendsDialog->addItemString(text("CCBSCENEQUESTFRIENDSHELP_1153_0"), ccWHITE, "info_1");
        DialogBtnSeting ok[] = {{"OK", "_message_dialog_none_friends_ok"}};
        m_noFriendsDialog->addItemButtonGroupSetings(ok, 1, "button");
        addChild(m_noFriendsDialog, kPopZOrder + 1);
    }
    m_noFriendsDialog->open();
    m_noFriendsDialog->setButtonEnable("_message_dialog_none_friends_ok", true);
}

void CCBSceneQuestFriendsHelp::openBoxFullDialog()
{
    CCBSceneQuest::fillInventoryOverDialog(newBaseDialog(m_boxFullDialog, kDialogAnimeSlideFromRight));
    setListTouchEnabled(false);
    setTouchEnabled(false);
}

void CCBSceneQuestFriendsHelp::pressedDialogButtonName(const std::string& name)
{
    CCBSceneButtonList::pressedDialogButtonName(name);
    if (name == "_deleteQuestionYes") {
        closeDialog(m_deleteDialog);
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(false);
        }
        playSE("se_00002");
        m_deletedUserId = rowInt(selectedRowInfo(), "userId");
        setKeypadEnabled(false);
        m_deleting = true;
        picojson::object named;
        named["usrId"] = picojson::value(static_cast<double>(m_deletedUserId));
        picojson::object body;
        body["friend"] = picojson::value(named);
        httpRequest("friend/delete", &body, this, callfuncND_selector(CCBSceneQuestFriendsHelp::onHttpRequestDeleteCompleted));
    } else if (name == "_deleteQuestionNo") {
        m_deleting = false;
        closeDialog(m_deleteDialog);
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(false);
        }
        returnFromDeleteQuestion();
        playSE("se_00003");
    } else if (name == "_message_dialog_none_friends_ok") {
        closeDialog(m_noFriendsDialog);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneFriends.ccbi", "SceneIn", nullptr);
    } else if (name == "http_errdig_ok") {
        if (isConnectionErrorReload()) {
            return;
        }
        m_deleting = false;
        setTouchEnabled(false);
        setListTouchEnabled(false);
        setKeypadEnabled(false);
        requestList();
    } else if (name == "buttonExpansionBox" || name == "buttonPowerUp" || name == "buttonSell") {
        playSE("se_00001");
        dropDialog(m_boxFullDialog);
        setSeneOut(name == "buttonExpansionBox" ? "CCBSceneShopExpansionBox.ccbi"
                   : name == "buttonPowerUp"    ? "CCBScenePowerUpBaseSelect.ccbi"
                                                : "CCBSceneWarriorSell.ccbi");
    } else if (const int target = sortTargetOf(name); target >= 0 && m_sortDialog && m_sortDialog->isOpen()) {
        m_helpSortTarget = target;
        playSE("se_00001");
        keepSortTarget = target;
        if (m_sortGroup) {
            m_sortGroup->setSelect(target);
        }
        sortList();
        closeSortDialog();
    } else {
        closeSortDialog();
    }
}

void CCBSceneQuestFriendsHelp::onHttpRequestDeleteCompleted(CCNode* sender, void* response)
{
    (void)sender;
    closeConnectionDialog();
    m_deleting = false;
    returnFromDeleteQuestion();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    // A refused deletion leaves the friend where it was: the cached lists are not touched.
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    std::vector<GuestUserData> friends = FriendList::getFriendlist();
    friends.erase(std::remove_if(friends.begin(), friends.end(),
                                 [this](const GuestUserData& g) { return g.userId == m_deletedUserId; }),
                  friends.end());
    FriendList::setFriendlist(friends);
    FriendHelpList::usedFriendDelete(m_deletedUserId);
    CCBScenePartsListFriendHelp* list = getList();
    if (list) {
        list->reloadContainer();
    }
    sortList();
    if (FriendHelpList::guestList.empty()) {
        sceneInFirst();
    } else {
        // The rebuilt rows start hidden: they show at once, in their idle pose.
        if (list) {
            list->callMenuSceneIdle();
        }
        setListTouchEnabled(true);
    }
    setKeypadEnabled(false);
}
