#include "ccb/scene/friend/CCBSceneFriendsList.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemSortGroupObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/BadgeData.h"
#include "data/FriendHelpList.h"
#include "data/FriendList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

const char* const CCBSceneFriendsList::kFile = "CCBSceneFriendsList.ccbi";
int CCBSceneFriendsList::keepSortTarget = 0;

namespace {

const char* const kStatusFile = "CCBSceneStatus.ccbi";
const char* const kHubFile = "CCBSceneFriends.ccbi";
constexpr int kFriendsListSortImageSet = 1;
constexpr int kFriendsListCaptionIcon = 11;
constexpr int kPopCaptionIcon = 54;
constexpr int kDialogZOrder = 101;
constexpr float kFavoriteTextSize = 8.f;

const DialogBtnSeting kSortButtons[] = {
    {"CCBSCENEFRIENDSLIST_1830_0", "dialog_sort_favorite"}, {"CCBSCENEFRIENDSLIST_1831_0", "dialog_sort_play"},
    {"CCBSCENEFRIENDSLIST_1832_0", "dialog_sort_regist"},   {"CCBSCENEFRIENDSLIST_1833_0", "dialog_sort_userLevel"},
    {"CCBSCENEFRIENDSLIST_1834_0", "dialog_sort_monsterLevel"},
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

GuestUserData* guestOf(int userId)
{
    auto& list = CCBSceneFriendsList::m_GuestList;
    auto it = std::find_if(list.begin(), list.end(), [userId](const GuestUserData& g) { return g.userId == userId; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

CCBSceneFriendsList::~CCBSceneFriendsList()
{
    for (DialogObj** slot : {&m_messageDialog, &m_deleteDialog, &m_sortDialog}) {
        dropDialog(*slot);
    }
}

picojson::object CCBSceneFriendsList::createFavoritePostData(int userId, bool release)
{
    picojson::object named;
    named[std::to_string(userId)] = picojson::value(release ? "0" : "1");
    picojson::object body;
    body["friend"] = picojson::value(named);
    return body;
}

int CCBSceneFriendsList::toggledFavorite(int favorite) { return favorite == 0 ? 1 : 0; }

// ---- Scene file ----

SEL_CCControlHandler CCBSceneFriendsList::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneFriendsList::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneFriendsList::pressedSort);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMonster:", CCBSceneFriendsList::pressedButtonMonster);
    return CCBSceneButtonList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCBScenePartsListFriendList* CCBSceneFriendsList::getList() const
{
    return m_ccbScrollView ? dynamic_cast<CCBScenePartsListFriendList*>(m_ccbScrollView->getContainer()) : nullptr;
}

CCNode* CCBSceneFriendsList::getScrollViewContainer() { return getList(); }

// ---- Entry ----

void CCBSceneFriendsList::onEnter()
{
    CCBSceneButtonList::onEnter();
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    m_leaving = false;
    m_ready = false;
    enterRows(this, "MS_F_FRIEND_LIST");
    if (CCBScenePartsListFriendList* list = getList()) {
        list->setDelegate(this);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneFriendsList::pressedCaptionBack),
                                     menu_selector(CCBSceneFriendsList::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_42_0").c_str());
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(true);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kFriendsListCaptionIcon);
        _ccbCaption->setGuideText("MS_T_FRIEND_LIST");
        _ccbCaption->setGuideVisible(true);
    }
    fitRowsView(280.f, 310.f, -1.f);
    setListTouchEnabled(false);
    m_sortTarget = keepSortTarget;
    if (FriendList::is_update()) {
        m_newFriendIds.clear();
        for (const GuestUserData& g : FriendList::getFriendlist()) {
            if (g.newfriend == 1) {
                m_newFriendIds.push_back(g.userId);
            }
        }
        updateCountLabel();
        setKeypadEnabled(false);
        requestList();
    } else {
        m_GuestList = FriendList::getFriendlist();
        sceneInFirst();
        setKeypadEnabled(true);
    }
    if (m_ccbScrollView) {
        const float content = m_ccbScrollView->getContentSize().height;
        const float view = m_ccbScrollView->getViewSize().height;
        if (StateManager::scroll_stateSaveFlag) {
            StateManager::adjustScrollPosition(content);  // moves the saved offset by the change of height
            m_ccbScrollView->setContentOffset(StateManager::scroll_stateContentOffset);
            StateManager::scroll_stateSaveFlag = false;
        } else {
            m_ccbScrollView->setContentOffset(StateManager::init_StateContenOffset(content, view));
        }
    }
    m_sortDialogMode = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
}

void CCBSceneFriendsList::onExit()
{
    if (CCBScenePartsListFriendList* list = getList()) {
        list->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneButtonList::onExit();
}

void CCBSceneFriendsList::requestList()
{
    const picojson::object body;
    httpRequest("load/friendlist", &body, this, callfuncND_selector(CCBSceneFriendsList::onHttpRequestCompleted));
}

void CCBSceneFriendsList::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        updateCountLabel();
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kFriendsListSortImageSet, m_sortTarget);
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
    const picojson::object& friends = JsonRead::object(reply.getRoot(), "friendlist");
    m_GuestList.clear();
    KvCommon::parseGuestUserData(m_GuestList, friends);
    for (GuestUserData& g : m_GuestList) {
        if (std::find(m_newFriendIds.begin(), m_newFriendIds.end(), g.userId) != m_newFriendIds.end()) {
            g.newfriend = 1;
        }
    }
    FriendList::setFriendlist(m_GuestList);
    FriendList::is_forceUpdate = false;
    sceneInFirst();
}

void CCBSceneFriendsList::sceneInFirst()
{
    if (m_GuestList.empty()) {
        updateCountLabel();
        openMessageDialog(text("CCBSCENEFRIENDSLIST_975_0"), text("CCBSCENEFRIENDSLIST_977_0"),
                          "CCBSCENEFRIENDSLIST_984_0", "_message_dialog_none_friends_ok");
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kFriendsListSortImageSet, m_sortTarget);
        }
        setTouchEnabled(true);
        setKeypadEnabled(false);
        m_ready = true;
        return;
    }
    if (CCBScenePartsListFriendList* list = getList()) {
        list->reloadContainer();
        // New rows stay hidden until their scene-in.
        list->callMenuSceneIn(0);
    }
    sortList();
    attachScrollBar();
    updateCountLabel();
    runTimeline("SceneIn");
    m_ready = true;
}

void CCBSceneFriendsList::updateCountLabel() { showFriendCount(static_cast<int>(m_GuestList.size())); }

void CCBSceneFriendsList::sortList()
{
    CCBScenePartsListFriendList* list = getList();
    if (list && !m_GuestList.empty()) {
        list->sortList(m_sortTarget);
    }
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kFriendsListSortImageSet, m_sortTarget);
    }
}

// ---- Switches ----

void CCBSceneFriendsList::setListTouchEnabled(bool enabled)
{
    m_listTouch = enabled;
    if (CCBScenePartsListFriendList* list = getList()) {
        list->setButtonsTouchEnabled(enabled);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(enabled);
    }
}

void CCBSceneFriendsList::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneFriendsList::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        if (m_ccbScrollView) {
            StateManager::scroll_stateSaveFlag = true;
            StateManager::scroll_stateContentOffset = m_ccbScrollView->getContentOffset();
            StateManager::pre_scroll_stateContentSize = m_ccbScrollView->getContentSize().height;
        }
    }
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneToStatus") {
        dropDialog(m_messageDialog);
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            m_statusParameter);
    } else if (timeline == "SceneToFriendDetail") {
        m_popShown = true;
        runPopTimeline(m_selectedFavorite ? favoritePopUp() : _ccbScenePartsPopStatus, "ScenePopIn");
        if (_ccbCaption) {
            _ccbCaption->setCaptionIcon(kPopCaptionIcon);
            _ccbCaption->setSortVisible(false);
            _ccbCaption->sceneIn();
        }
        m_popButtons = true;
    } else if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (m_ready) {
            setTouchEnabled(!(m_deleteDialog && m_deleteDialog->isOpen()));
            setListTouchEnabled(!m_popShown);
        }
    } else if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    }
}

// ---- Leaving ----

void CCBSceneFriendsList::clearNewMarks()
{
    BadgeData::setNewFriendsCount(0);
    for (GuestUserData& g : m_GuestList) {
        g.newfriend = 0;
    }
    FriendList::setFriendlist(m_GuestList);
    BadgeData::setNewFriendsCount(0);
}

void CCBSceneFriendsList::setSeneOut(const char* sceneFile)
{
    if (!leaveOnce(sceneFile)) {
        return;
    }
    setTouchEnabled(false);
    setListTouchEnabled(false);
}

void CCBSceneFriendsList::pressedFooterMenu(CCObject* target)
{
    if (!m_ready) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
    clearNewMarks();
}

void CCBSceneFriendsList::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }
void CCBSceneFriendsList::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBSceneFriendsList::pressedBack(CCObject*, CCControlEvent)
{
    if (m_popShown) {
        pressedButtonBottom(nullptr, 0);
        return;
    }
    if (!isTouchEnabled()) {
        return;
    }
    m_nextTimelineName = "SceneIn";
    setSeneOut(kHubFile);
    closeDialog(m_messageDialog);
    setTouchEnabled(false);
    clearNewMarks();
    playSE("se_00003");
}

void CCBSceneFriendsList::keyBackClicked()
{
    setKeypadEnabled(false);
    if (m_sortDialog && m_sortDialog->isOpen()) {
        closeSortDialog();
    } else if (m_messageDialog && m_messageDialog->isOpen() && !m_GuestList.empty()) {
        pressedDialogButtonName("_message_confirm_ok");
    } else if (m_deleteDialog && m_deleteDialog->isOpen()) {
        pressedDialogButtonName("_deleteQuestionNo");
    } else {
        pressedBack(nullptr, 0);
    }
    setKeypadEnabled(true);
}

// ---- Sorting ----

void CCBSceneFriendsList::pressedSort(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    StateManager::resetScrollState();
    if (m_ccbScrollView) {
        m_ccbScrollView->setContentOffset(StateManager::init_StateContenOffset(
            m_ccbScrollView->getContentSize().height, m_ccbScrollView->getViewSize().height));
    }
    m_sortDialogMode = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    if (m_sortDialogMode) {
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
        openSortDialog();
        return;
    }
    m_sortTarget = getFriendSortTargetNext(m_sortTarget);
    keepSortTarget = m_sortTarget;
    sortList();
}

void CCBSceneFriendsList::openSortDialog()
{
    dropDialog(m_sortDialog);
    m_sortDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_sortDialog->retain();
    m_sortDialog->setDelegate(this);
    const int selected = m_sortTarget >= 0 && m_sortTarget < kSortButtonCount ? m_sortTarget : 0;
    m_sortGroup = m_sortDialog->addItemSortButtonGroupSetings(kSortButtons, kSortButtonCount, selected, "button");
    m_sortDialog->addItemString("\n", "space");
    m_sortDialog->setPosition(CCPoint(160.f, CCDirector::sharedDirector()->getWinSize().height - 210.f));
    addChild(m_sortDialog, kDialogZOrder);
    m_sortDialog->useOutOfButtonTouches();
    m_sortDialog->open();
    setListTouchEnabled(false);
    setFooterEnabled(false);
}

void CCBSceneFriendsList::closeSortDialog()
{
    if (!m_sortDialog || !m_sortDialog->isOpen()) {
        return;
    }
    m_sortDialog->close();
    setTouchEnabled(true);
    setListTouchEnabled(true);
    setFooterEnabled(true);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

// ---- Rows and the pop-up ----

CCBScenePartsButtonFriend* CCBSceneFriendsList::rowOfUser(int userId) const
{
    for (CCBScenePartsButtonFriend* row : friendrows::rowsOf(getList())) {
        if (rowInt(row->getUserInfo(), "userId") == userId) {
            return row;
        }
    }
    return nullptr;
}

CCBScenePartsPopFriendStatus* CCBSceneFriendsList::favoritePopUp() const
{
    return _ccbScenePartsPopOkiniStatus ? _ccbScenePartsPopOkiniStatus : _ccbScenePartsPopStatus;
}

void CCBSceneFriendsList::selectFriendList(CCBScenePartsListButton* row)
{
    if (m_popShown || !m_listTouch) {
        return;
    }
    openPopUp(row);
}

void CCBSceneFriendsList::eventTouchEnd(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    CCBScenePartsListFriendList* list = getList();
    if (!icon || !list || !isTouchEnabled() || m_popShown || icon->getKind() == CCSpriteMonsterIcon::kKindRemove ||
        (m_ccbScrollView && m_ccbScrollView->getMoveFlag())) {
        return;
    }
    openPopUp(list->getButtonTag(static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData()))));
}

void CCBSceneFriendsList::openPopUp(CCBScenePartsListButton* row)
{
    if (!row || !_ccbScenePartsPopStatus) {
        return;
    }
    playSE("se_00001");
    CCDictionary* info = row->getUserInfo();
    m_selectedUserId = rowInt(info, "userId");
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromFriendId(m_selectedUserId);
    m_selectedFavorite = rowInt(info, "favorite") != 0;
    CCBScenePartsPopFriendStatus* pop = m_selectedFavorite ? favoritePopUp() : _ccbScenePartsPopStatus;
    pop->setFavoriteFace(m_selectedFavorite);
    pop->setMonsterEnabled(!m_selectedFavorite);
    pop->setEnabled(true);
    pop->setParameter(leader, info);
    const int wins = rowInt(info, "wincount");
    pop->setWinLoseHistory(friendrows::textValue(info, "name").c_str(), wins, rowInt(info, "battlecount") - wins);
    setListTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneToFriendDetail");
}

void CCBSceneFriendsList::completedPopStatusAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    CCBScenePartsPopFriendStatus* pop = m_selectedFavorite ? favoritePopUp() : _ccbScenePartsPopStatus;
    if (timeline == "ScenePopIn") {
        if (pop) {
            pop->setEnabled(true);
        }
    } else if (timeline == "ScenePopOut") {
        if (pop) {
            pop->setEnabled(false);
            pop->resetPage();
        }
        if (_ccbCaption) {
            _ccbCaption->setTouchEnabled(true);
            _ccbCaption->setCaptionIcon(kFriendsListCaptionIcon);
            _ccbCaption->setBackVisible(true);
            _ccbCaption->setSortVisible(true);
            _ccbCaption->setResetVisible(false);
            _ccbCaption->sceneIn();
        }
        runTimeline("SceneIn");
        m_popShown = false;
    }
}

void CCBSceneFriendsList::closePopUp()
{
    CCBScenePartsPopFriendStatus* pop = m_selectedFavorite ? favoritePopUp() : _ccbScenePartsPopStatus;
    if (pop) {
        pop->setEnabled(false);
    }
    runPopTimeline(pop, "ScenePopOut");
}

void CCBSceneFriendsList::pressedButtonTop(CCObject*, CCControlEvent)
{
    if (!m_popButtons) {
        return;
    }
    m_popButtons = false;
    if (CCBScenePartsPopFriendStatus* pop = m_selectedFavorite ? favoritePopUp() : _ccbScenePartsPopStatus) {
        pop->setEnabled(false);
    }
    playSE("se_00001");
    const picojson::object body = createFavoritePostData(m_selectedUserId, m_selectedFavorite);
    httpRequest("friend/favorite", &body, this, callfuncND_selector(CCBSceneFriendsList::onHttpRequestFavoriteCompleted));
    setKeypadEnabled(false);
    setTouchEnabled(false);
}

void CCBSceneFriendsList::onHttpRequestFavoriteCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    setKeypadEnabled(true);
    const int code = reply.getResultCode();
    if (code == 25 || code == 46 || code == 45) {
        // The pop-up stays under the message; its OK sends it out.
        if (CCBScenePartsPopFriendStatus* pop = m_selectedFavorite ? favoritePopUp() : _ccbScenePartsPopStatus) {
            pop->setEnabled(false);
        }
        const char* keys[][2] = {{"CCBSCENEFRIENDSLIST_1055_0", "CCBSCENEFRIENDSLIST_1056_0"},
                                 {"CCBSCENEFRIENDSLIST_1060_0", "CCBSCENEFRIENDSLIST_1061_0"},
                                 {"CCBSCENEFRIENDSLIST_1070_0", "CCBSCENEFRIENDSLIST_1071_0"}};
        const int type = code == 25 ? 0 : code == 46 ? 1 : 2;
        openMessageDialog(text(keys[type][0]), text(keys[type][1]), nullptr, "_message_dialog_ok");
        return;
    }
    if (checkResponseError(&reply)) {
        closePopUp();
        runTimeline("SceneIn");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        FriendList::is_forceUpdate = true;
        return;
    }
    updateServerData(&reply);
    std::string name;
    if (GuestUserData* g = guestOf(m_selectedUserId)) {
        g->favorite = toggledFavorite(g->favorite);
        name = g->name;
    }
    FriendList::setFriendlist(m_GuestList);
    const CCPoint offset = m_ccbScrollView ? m_ccbScrollView->getContentOffset() : CCPoint();
    if (CCBScenePartsListFriendList* list = getList()) {
        list->reloadContainer();
        list->callMenuSceneIdle();
    }
    sortList();
    if (m_ccbScrollView) {
        m_ccbScrollView->setContentOffset(offset);
    }
    closePopUp();
    if (m_selectedFavorite) {
        openMessageDialog(text("CCBSCENEFRIENDSLIST_1186_0"), name + text("CCBSCENEFRIENDSLIST_1187_0"), nullptr,
                          "_message_confirm_ok");
    } else {
        openMessageDialog(text("CCBSCENEFRIENDSLIST_1135_0"), name + text("CCBSCENEFRIENDSLIST_1136_0"), nullptr,
                          "_message_confirm_ok", kFavoriteTextSize);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneFriendsList::pressedButtonMiddle(CCObject*, CCControlEvent)
{
    if (!m_popButtons) {
        return;
    }
    closePopUp();
    MonsterParameter leader;
    leader.getMonsterParameterFromFriendId(m_selectedUserId);
    if (leader.getSerialID() <= 0) {
        return;
    }
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromFriendId(m_selectedUserId, kFile, "SceneIdle");
    m_statusParameter->retain();
    m_nextSceneName = kStatusFile;
    m_nextTimelineName = "SceneIn";
    setTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void CCBSceneFriendsList::pressedButtonThird(CCObject*, CCControlEvent)
{
    if (!m_popButtons) {
        return;
    }
    m_popButtons = false;
    if (CCBScenePartsPopFriendStatus* pop = m_selectedFavorite ? favoritePopUp() : _ccbScenePartsPopStatus) {
        pop->setEnabled(false);
    }
    playSE("se_00001");
    openDeleteDialog();
}

void CCBSceneFriendsList::pressedButtonBottom(CCObject*, CCControlEvent)
{
    if (!m_popButtons) {
        return;
    }
    m_popButtons = false;
    closePopUp();
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    playSE("se_00003");
}

void CCBSceneFriendsList::pressedButtonDetail(CCObject*, CCControlEvent) { runTimeline("SceneOut"); }

void CCBSceneFriendsList::openStatus(CCDictionary* parameter)
{
    keepStatusParameter(parameter);
    setListTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void CCBSceneFriendsList::pressedButtonMonster(CCObject*, CCControlEvent)
{
    openStatus(CCBSceneStatus::createParameterFromFriendId(m_selectedUserId, kFile, "SceneIdle"));
}

void CCBSceneFriendsList::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    CCBScenePartsListFriendList* list = getList();
    if (!icon || !list || icon->getKind() == CCSpriteMonsterIcon::kKindEmpty ||
        (m_ccbScrollView && m_ccbScrollView->getMoveFlag())) {
        return;
    }
    CCBScenePartsButtonFriend* row = list->getButtonTag(static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData())));
    if (!row) {
        return;
    }
    openStatus(CCBSceneStatus::createParameterFromFriendId(rowInt(row->getUserInfo(), "userId"), kFile, "SceneIdle"));
}

void CCBSceneFriendsList::thumbnailTapEvent(CCObject* sender, CCTouch* touch)
{
    if (!m_listTouch || (touch && isTouchSortButton(touch)) || (m_ccbScrollView && m_ccbScrollView->getMoveFlag()) ||
        (m_sortDialog && m_sortDialog->isOpen())) {
        return;
    }
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    CCBScenePartsListFriendList* list = getList();
    CCBScenePartsButtonFriend* row =
        icon && list ? list->getButtonTag(static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData()))) : nullptr;
    if (!row) {
        return;
    }
    auto* leader = dynamic_cast<CCDictionary*>(row->getUserInfo()->objectForKey("leader"));
    openStatus(CCBSceneStatus::createParameterFromMonsterData(friendrows::leaderRecord(leader), kFile, "SceneIdle"));
}

void CCBSceneFriendsList::thumbnailLongTapEvent(CCObject* sender, CCTouch* touch) { thumbnailTapEvent(sender, touch); }

// ---- Dialogs ----

void CCBSceneFriendsList::closeDialog(DialogObj*& slot)
{
    if (slot && slot->isOpen()) {
        slot->close();
    }
}

void CCBSceneFriendsList::openMessageDialog(const std::string& title, const std::string& body, const char* buttonKey,
                                            const char* buttonName, float textSize)
{
    DialogObj* dialog = newBaseDialog(m_messageDialog);
    dialog->addItemTitleString(title, "title");
    if (textSize > 0.f) {
        dialog->addItemString(body, kCCTextAlignmentCenter, kDialogItemAlignCenter, ccWHITE, "info_1", textSize);
    } else {
        dialog->addItemString(body, ccWHITE, "info_1");
    }
    const std::string label = buttonKey ? text(buttonKey) : "OK";
    DialogCustomBtnSeting ok[] = {{label, buttonName, kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
    setTouchEnabled(false);
}

void CCBSceneFriendsList::openDeleteDialog()
{
    CCBScenePartsButtonFriend* row = rowOfUser(m_selectedUserId);
    CCDictionary* info = row ? row->getUserInfo() : nullptr;
    newBaseDialog(m_deleteDialog);
    m_deleteDialog->addItemTitleString(text("CCBSCENEFRIENDSLIST_1013_0"), "title");
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromFriendId(m_selectedUserId);
    m_deleteDialog->addItemUserInfoBar(rowInt(info, "rank"), 1, rowInt(info, "friend_active"),
                                       friendrows::textValue(info, "name"), leader, nullptr, "info_1");
    m_deleteDialog->addItemString(text("CCBSCENEFRIENDSLIST_1024_0"), ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "_deleteQuestionNo", kBlueButton},
        {text("DIALOGITEMTEXT_131_0"), "_deleteQuestionYes", kStrongButton},
    };
    m_deleteDialog->addItemButtonGroupSetings(buttons, 2, "button");
    m_deleteDialog->open();
}

void CCBSceneFriendsList::pressedDialogButtonName(const std::string& name)
{
    CCBSceneButtonList::pressedDialogButtonName(name);
    if (const int target = sortTargetOf(name); target >= 0 && m_sortDialog && m_sortDialog->isOpen()) {
        playSE("se_00001");
        m_sortTarget = target;
        keepSortTarget = target;
        if (m_sortGroup) {
            m_sortGroup->setSelect(target);
        }
        sortList();
        return;
    }
    closeSortDialog();
    if (name == "_deleteQuestionYes") {
        setListTouchEnabled(false);
        closeDialog(m_deleteDialog);
        playSE("se_00002");
        picojson::object named;
        named["usrId"] = picojson::value(static_cast<double>(m_selectedUserId));
        picojson::object body;
        body["friend"] = picojson::value(named);
        httpRequest("friend/delete", &body, this, callfuncND_selector(CCBSceneFriendsList::onHttpRequestDeleteCompleted));
        closePopUp();
        setKeypadEnabled(false);
    } else if (name == "_deleteQuestionNo") {
        closeDialog(m_deleteDialog);
        setListTouchEnabled(true);
        setTouchEnabled(true);
        playSE("se_00003");
        closePopUp();
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
    } else if (name == "_message_dialog_ok") {
        closeDialog(m_messageDialog);
        setListTouchEnabled(true);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        closePopUp();
        runTimeline("SceneIn");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        playSE("se_00001");
    } else if (name == "_message_confirm_ok") {
        closeDialog(m_messageDialog);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        playSE("se_00001");
    } else if (name == "http_errdig_ok") {
        setListTouchEnabled(false);
        setSeneOut(kHubFile);
        playSE("se_00001");
    } else if (name == "_message_dialog_none_friends_ok") {
        closeDialog(m_messageDialog);
        setSeneOut(kHubFile);
        playSE("se_00001");
    }
}

void CCBSceneFriendsList::onHttpRequestDeleteCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    setKeypadEnabled(true);
    setTouchEnabled(true);
    if (checkResponseError(&reply)) {
        FriendList::is_forceUpdate = true;
        setListTouchEnabled(true);
        return;
    }
    updateServerData(&reply);
    const int removed = m_selectedUserId;
    auto it = std::find_if(m_GuestList.begin(), m_GuestList.end(),
                           [removed](const GuestUserData& g) { return g.userId == removed; });
    bool wasNew = false;
    if (it != m_GuestList.end()) {
        wasNew = it->newfriend == 1;
        m_GuestList.erase(it);
    }
    const int badge = BadgeData::getNewFriendsCount();
    FriendList::setFriendlist(m_GuestList);
    // The badge counts what the player still sees as new, not what the server flags.
    BadgeData::setNewFriendsCount(std::max(0, badge - (wasNew ? 1 : 0)));
    if (_ccbFooter) {
        _ccbFooter->createCount();
    }
    FriendHelpList::usedFriendDelete(removed);
    if (CCBScenePartsListFriendList* list = getList()) {
        list->reloadContainer();
        list->callMenuSceneIdle();
    }
    sortList();
    if (m_GuestList.empty()) {
        sceneInFirst();
    } else {
        updateCountLabel();
        setListTouchEnabled(true);
    }
}
