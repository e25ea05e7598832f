#include "ccb/scene/friend/CCBSceneFriendsSendMail.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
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
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/KvMailView.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using friendrows::intValue;
using friendrows::textValue;

const char* const CCBSceneFriendsSendMail::kFile = "CCBSceneFriendsSendMail.ccbi";
std::vector<GuestUserData>& CCBSceneFriendsSendMail::m_GuestList = FriendList::mailList;
int CCBSceneFriendsSendMail::keepSortTarget = 0;

namespace {

const char* const kHubFile = "CCBSceneFriends.ccbi";
const char* const kStrong = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kBlue = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
constexpr int kFriendsSendMailCaptionIcon = 14;
constexpr int kMailByteMax = 198;
constexpr int kMailLineMax = 12;
constexpr int kLongLineBytes = 18;
constexpr int kRestLineBytes = 19;
constexpr float kFavoriteTextSize = 8.f;

GuestUserData* guestOf(int userId)
{
    auto& list = CCBSceneFriendsSendMail::m_GuestList;
    auto it = std::find_if(list.begin(), list.end(), [userId](const GuestUserData& g) { return g.userId == userId; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

CCBSceneFriendsSendMail::~CCBSceneFriendsSendMail()
{
    KvMailView::unregisterDelegater(this);
    for (DialogObj** slot : {&m_sentDialog, &m_errorDialog, &m_messageDialog, &m_deleteDialog}) {
        dropDialog(*slot);
    }
}

int CCBSceneFriendsSendMail::countReturns(const std::string& s)
{
    int lines = 0;
    size_t from = 0;
    for (size_t cut = s.find('\n'); cut != std::string::npos; cut = s.find('\n', from)) {
        lines += cut - from > static_cast<size_t>(kLongLineBytes) ? 2 : 1;
        from = cut + 1;
    }
    const bool counted = lines > 0;
    if (counted) {
        ++lines;
    }
    const size_t rest = s.size() - from;
    if (rest > 0 && ((rest > static_cast<size_t>(kRestLineBytes) && rest % kRestLineBytes != 0) || !counted)) {
        ++lines;
    }
    return lines;
}

// ---- Scene file ----

SEL_CCControlHandler CCBSceneFriendsSendMail::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneFriendsSendMail::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMonster:", CCBSceneFriendsSendMail::pressedButtonMonster);
    return CCBSceneButtonList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCBScenePartsListFriendsSendMail* CCBSceneFriendsSendMail::getList() const
{
    return m_ccbScrollView ? dynamic_cast<CCBScenePartsListFriendsSendMail*>(m_ccbScrollView->getContainer()) : nullptr;
}

CCNode* CCBSceneFriendsSendMail::getScrollViewContainer() { return getList(); }

// ---- Entry ----

void CCBSceneFriendsSendMail::onEnter()
{
    CCBSceneButtonList::onEnter();
    setAnimationManager(getUserObject(), this);
    m_leaving = false;
    m_listReady = false;
    enterRows(this, "MS_F_FRIEND_MAIL_SEND");
    if (CCBScenePartsListFriendsSendMail* list = getList()) {
        list->setDelegate(this);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneFriendsSendMail::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_45_0").c_str());
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kFriendsSendMailCaptionIcon);
        _ccbCaption->setGuideText("MS_T_FRIEND_MAIL_SEND");
        _ccbCaption->setGuideVisible(true);
    }
    fitRowsView(310.f, 340.f, 396.f);
    setListTouchEnabled(false);
    std::setlocale(LC_CTYPE, "ja_JP.UTF-8");  // without that locale nothing changes
    if (FriendList::is_update()) {
        updateCountLabel();
        const picojson::object body;
        httpRequest("load/friendlist", &body, this, callfuncND_selector(CCBSceneFriendsSendMail::onHttpRequestCompleted));
        setKeypadEnabled(false);
        return;
    }
    m_GuestList = FriendList::getFriendlist();
    sceneInFirst();
}

void CCBSceneFriendsSendMail::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setTouchEnabled(true, false);
        m_listReady = true;
        return;
    }
    CCBSceneAssetsDownload::setPackId(1);
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        return;
    }
    updateServerData(&reply);
    m_GuestList.clear();
    KvCommon::parseGuestUserData(m_GuestList, JsonRead::object(reply.getRoot(), "friendlist"));
    FriendList::setFriendlist(m_GuestList);
    FriendList::is_forceUpdate = false;
    sceneInFirst();
    setKeypadEnabled(true);
}

void CCBSceneFriendsSendMail::onExit()
{
    m_GuestList.clear();
    if (CCBScenePartsListFriendsSendMail* list = getList()) {
        list->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneButtonList::onExit();
}

void CCBSceneFriendsSendMail::cleanup()
{
    KvMailView::unregisterDelegater(this);
    CCBSceneButtonList::cleanup();
}

void CCBSceneFriendsSendMail::buildList()
{
    CCBScenePartsListFriendsSendMail* list = getList();
    if (!list) {
        return;
    }
    list->reloadContainer();
    if (!m_GuestList.empty()) {
        list->sortList(0);
    }
}

void CCBSceneFriendsSendMail::sceneInFirst()
{
    if (m_GuestList.empty()) {
        updateCountLabel();
        openWindow(m_messageDialog, text("CCBSCENEFRIENDSSENDMAIL_997_0"), text("CCBSCENEFRIENDSSENDMAIL_999_0"),
                   "CCBSCENEFRIENDSSENDMAIL_1007_0", "_message_dialog_none_friends_ok", 240.f);
    } else {
        buildList();
        attachScrollBar();
        updateCountLabel();
        runTimeline("SceneIn");
        if (CCBScenePartsListFriendsSendMail* list = getList()) {
            list->callMenuSceneIn(0);
        }
        if (StateManager::scroll_stateSaveFlag && m_ccbScrollView) {
            const float height = m_ccbScrollView->getContentSize().height;
            StateManager::adjustScrollPosition(height);  // moves the saved offset by the change of height
            m_ccbScrollView->setContentOffset(StateManager::scroll_stateContentOffset, false);
            StateManager::scroll_stateSaveFlag = false;
        }
    }
    setTouchEnabled(true, false);
    m_listReady = true;
}

void CCBSceneFriendsSendMail::updateCountLabel() { showFriendCount(static_cast<int>(m_GuestList.size())); }

// ---- Switches ----

void CCBSceneFriendsSendMail::setTouchEnabled(bool enabled, bool)
{
    CCBSceneButtonList::setTouchEnabled(enabled);
    m_touch = enabled;
    setListTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneFriendsSendMail::setListTouchEnabled(bool enabled)
{
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(enabled);
        m_ccbScrollView->setTouchPriority(1);
    }
    if (CCBScenePartsListFriendsSendMail* list = getList()) {
        list->setButtonsTouchEnabled(enabled);
    }
}

// ---- Leaving ----

void CCBSceneFriendsSendMail::setSeneOut(const char* sceneFile)
{
    leaveOnce(sceneFile);
}

void CCBSceneFriendsSendMail::clearNewMarks()
{
    BadgeData::setNewFriendsCount(0);
    for (GuestUserData& g : m_GuestList) {
        g.newfriend = 0;
    }
    FriendList::setFriendlist(m_GuestList);
}

void CCBSceneFriendsSendMail::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneFriendsSendMail::pressedBack(CCObject*, CCControlEvent)
{
    if (!m_touch) {
        return;
    }
    m_nextTimelineName = "SceneIn";
    setSeneOut(kHubFile);
    if (m_messageDialog && m_messageDialog->isOpen()) {
        m_messageDialog->close();
    }
    setTouchEnabled(false, false);
    clearNewMarks();
    playSE("se_00003");
}

void CCBSceneFriendsSendMail::keyBackClicked()
{
    if (m_mailView && m_mailView->isOpen()) {
        return;
    }
    pressedBack(nullptr, 0);
}

void CCBSceneFriendsSendMail::pressedFooterMenu(CCObject* target)
{
    if (!m_listReady || !m_touch) {
        return;
    }
    m_nextTimelineName = "SceneIn";
    setTouchEnabled(false, false);
    clearNewMarks();
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneFriendsSendMail::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        if (m_listReady) {
            setTouchEnabled(true, false);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneToStatus") {
        if (m_ccbScrollView) {
            StateManager::scroll_stateSaveFlag = true;
            StateManager::scroll_stateContentOffset = m_ccbScrollView->getContentOffset();
            StateManager::pre_scroll_stateContentSize = m_ccbScrollView->getContentSize().height;
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            m_statusParameter);
    }
}

// ---- Rows ----

CCBScenePartsListButton* CCBSceneFriendsSendMail::rowOfIcon(CCObject* icon) const
{
    auto* node = dynamic_cast<CCNode*>(icon);
    CCBScenePartsListFriendsSendMail* list = getList();
    return node && list ? list->getButtonTag(static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()))) : nullptr;
}

void CCBSceneFriendsSendMail::selectFriendList(CCBScenePartsListButton* row)
{
    if (!row || !m_ccbScrollView || !m_ccbScrollView->isTouchEnabled() || m_ccbScrollView->getMoveFlag()) {
        return;
    }
    playSE("se_00001");
    openComposer(row);
}

void CCBSceneFriendsSendMail::thumbnailTapEvent(CCObject* sender, CCTouch* touch)
{
    CCBScenePartsListButton* row = rowOfIcon(sender);
    if (!row || !m_touch || (m_ccbScrollView && m_ccbScrollView->getMoveFlag()) || (touch && isTouchSortButton(touch))) {
        return;
    }
    playSE("se_00001");
    openComposer(row);
}

void CCBSceneFriendsSendMail::thumbnailLongTapEvent(CCObject* sender, CCTouch* touch)
{
    CCBScenePartsListButton* row = rowOfIcon(sender);
    if (!row || !m_touch || (m_ccbScrollView && m_ccbScrollView->getMoveFlag()) || (touch && isTouchSortButton(touch))) {
        return;
    }
    playSE("se_00001");
    auto* leader = dynamic_cast<CCDictionary*>(row->getUserInfo()->objectForKey("leader"));
    openStatus(CCBSceneStatus::createParameterFromMonsterData(friendrows::leaderRecord(leader), kFile, "SceneIdle"),
               true);
}

void CCBSceneFriendsSendMail::openComposer(CCBScenePartsListButton* row)
{
    CCDictionary* info = row->getUserInfo();
    m_recipientId = intValue(info, "userId");
    openWindow(m_sentDialog, "", "", "OK", "_button_sendmail_ok", 270.f);
    m_sentDialog->setVisible(false);  // shown once the mail went
    if (!m_mailView) {
        m_mailView = KvMailView::sharedMailView();
    }
    m_mailView->setDelegater(this);
    setTouchEnabled(true, false);
    m_mailView->open(textValue(info, "name").c_str());
}

void CCBSceneFriendsSendMail::mailViewPressedCancel()
{
    playSE("se_00003");
    if (m_mailView) {
        m_mailView->close();
    }
    dropDialog(m_sentDialog);
    setTouchEnabled(true, false);
}

void CCBSceneFriendsSendMail::openErrorWindow(const char* title, const char* line1, const char* line2)
{
    DialogObj* dialog = newBaseDialog(m_errorDialog);
    dialog->setPosition(CCPoint(160.f, 270.f));
    dialog->addItemTitleString(text(title), ccc3(255, 255, 0), "title");
    dialog->addItemString(text(line1), ccWHITE, "info_1");
    if (line2) {
        dialog->addItemString(text(line2), ccWHITE, "info_2");
    }
    const DialogCustomBtnSeting ok[] = {{"OK", "_error_button_ok", kStrong}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
}

void CCBSceneFriendsSendMail::mailViewPressedSend(std::string body)
{
    playSE("se_00001");
    if (body.empty()) {
        return;
    }
    if (m_mailView) {
        m_mailView->close();
    }
    if (std::strlen(body.c_str()) > static_cast<size_t>(kMailByteMax)) {
        openRowErrorDialog();
        m_rowErrorOpen = true;
    } else if (body.find('=') != std::string::npos) {
        openErrorWindow("CCBSCENEFRIENDSSENDMAIL_1957_0", "CCBSCENEFRIENDSSENDMAIL_822_0", nullptr);
    } else if (countReturns(body) >= kMailLineMax) {
        openErrorWindow("CCBSCENEFRIENDSSENDMAIL_1982_0", "CCBSCENEFRIENDSSENDMAIL_829_0",
                        "CCBSCENEFRIENDSSENDMAIL_829_1");
    } else {
        picojson::object mail;
        mail["usrId"] = picojson::value(static_cast<double>(m_recipientId));
        mail["message"] = picojson::value(body + "\n");
        picojson::object request;
        request["mail"] = picojson::value(mail);
        httpRequest("friend/sendmail", &request, this, callfuncND_selector(CCBSceneFriendsSendMail::onSendMailCompleted));
        setTouchEnabled(false, false);
        setKeypadEnabled(false);
        return;
    }
    setTouchEnabled(true, false);
}

void CCBSceneFriendsSendMail::onSendMailCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        if (m_mailView) {
            m_mailView->close();
        }
        // A forbidden word keeps input off until the base's window is answered.
        if (reply.getResultCode() != 42) {
            setTouchEnabled(true, false);
        }
        setKeypadEnabled(true);
        return;
    }
    updateServerData(&reply);
    openWindow(m_sentDialog, "", text("CCBSCENEFRIENDSSENDMAIL_1069_0"), "OK", "_button_sendmail_ok", 270.f);
    setTouchEnabled(false, false);
    setListTouchEnabled(false);
}

// ---- Windows ----

void CCBSceneFriendsSendMail::openWindow(DialogObj*& slot, const std::string& title, const std::string& body,
                                         const char* buttonTitle, const char* buttonName, float y, float textSize)
{
    DialogObj* dialog = newBaseDialog(slot);
    dialog->setPosition(CCPoint(160.f, y));
    dialog->addItemTitleString(title, ccc3(255, 255, 0), "title");
    if (textSize > 0.f) {
        dialog->addItemString(body, kCCTextAlignmentCenter, kDialogItemAlignCenter, ccWHITE, "info_1", textSize);
    } else {
        dialog->addItemString(body, ccWHITE, "info_1");
    }
    const std::string label = std::strcmp(buttonTitle, "OK") == 0 ? "OK" : text(buttonTitle);
    const DialogCustomBtnSeting ok[] = {{label, buttonName, kStrong}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
}

void CCBSceneFriendsSendMail::pressedDialogButtonName(const std::string& name)
{
    CCBSceneButtonList::pressedDialogButtonName(name);
    if (name == "_button_sendmail_ok") {
        playSE("se_00001");
        dropDialog(m_sentDialog);
        setTouchEnabled(true, false);
        setListTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (name == "_error_button_ok") {
        playSE("se_00001");
        dropDialog(m_errorDialog);
        setTouchEnabled(true, false);
    } else if (name == "_message_confirm_ok") {
        m_requestPending = false;
        dropDialog(m_messageDialog);
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(false);
        }
        setListTouchEnabled(true);
        m_touch = true;
        setKeypadEnabled(true);
        playSE("se_00001");
    } else if (name == "_message_dialog_none_friends_ok") {
        m_requestPending = false;
        dropDialog(m_messageDialog);
        setSeneOut(kHubFile);
        playSE("se_00001");
    } else if (name == "_deleteQuestionYes") {
        if (m_deleteDialog) {
            m_deleteDialog->close();
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(false);
        }
        playSE("se_00001");
        picojson::object named;
        named["usrId"] = picojson::value(static_cast<double>(m_friendId));
        picojson::object body;
        body["friend"] = picojson::value(named);
        httpRequest("friend/delete", &body, this, callfuncND_selector(CCBSceneFriendsSendMail::onDeleteCompleted));
        m_requestPending = true;
        setKeypadEnabled(false);
    } else if (name == "_deleteQuestionNo") {
        m_requestPending = false;
        if (m_deleteDialog) {
            m_deleteDialog->close();
        }
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(false);
        }
        setListTouchEnabled(true);
        playSE("se_00001");
    } else if (name == "http_errdig_ok" && m_rowErrorOpen) {
        m_rowErrorOpen = false;
        playSE("se_00001");
        closeConnectionErrorDialog();
        setTouchEnabled(true, false);
    } else if (name == "http_errdig_ok") {
        setSeneOut(kHubFile);
    }
}

void CCBSceneFriendsSendMail::completeDialogClose(CCObject* dialog)
{
    CCBSceneButtonList::completeDialogClose(dialog);
    if (dialog == m_deleteDialog) {
        dropDialog(m_deleteDialog);
    }
}

// ---- The pop-up ----

CCBScenePartsPopFriendStatus* CCBSceneFriendsSendMail::shownPopUp() const
{
    return m_favouritePopup && _ccbScenePartsPopOkiniStatus ? _ccbScenePartsPopOkiniStatus : _ccbScenePartsPopStatus;
}

void CCBSceneFriendsSendMail::eventTouchEnd(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    CCBScenePartsListButton* row = rowOfIcon(sender);
    if (!icon || !row || !m_touch || !m_ccbScrollView || !m_ccbScrollView->isTouchEnabled()) {
        return;
    }
    m_rowIndex = row->getTag();
    m_friendId = intValue(row->getUserInfo(), "userId");
    if (m_ccbScrollView->getMoveFlag() || m_ccbScrollView->isDragging() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    playSE("se_00001");
    openPopUp(row);
}

void CCBSceneFriendsSendMail::openPopUp(CCBScenePartsListButton* row)
{
    CCDictionary* info = row->getUserInfo();
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromFriendId(m_friendId);
    m_favouritePopup = intValue(info, "favorite") != 0;
    CCBScenePartsPopFriendStatus* pop = shownPopUp();
    if (!pop) {
        return;
    }
    pop->setFavoriteFace(m_favouritePopup);
    if (m_favouritePopup) {
        pop->setDeleteEnabled(false);
    }
    pop->setEnabled(true);
    pop->setParameter(leader, info);
    const int wins = intValue(info, "wincount");
    pop->setWinLoseHistory(textValue(info, "name").c_str(), wins, intValue(info, "battlecount") - wins);
    runPopTimeline(pop, "ScenePopIn");
    m_popupTouchEnabled = true;
    setTouchEnabled(true, false);
    m_popupOpening = true;
}

void CCBSceneFriendsSendMail::completedPopStatusAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(!(m_deleteDialog && m_deleteDialog->isOpen()));
        }
    } else if (timeline == "ScenePopIn") {
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(true);
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(m_popupOpening);
        }
        m_popupOpening = false;
    } else if (timeline == "ScenePopOut") {
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(false);
        }
        setTouchEnabled(true, false);
    }
}

void CCBSceneFriendsSendMail::pressedButtonTop(CCObject*, CCControlEvent)
{
    if (!m_popupTouchEnabled) {
        return;
    }
    m_popupTouchEnabled = false;
    playSE("se_00001");
    if (CCBScenePartsPopFriendStatus* pop = shownPopUp()) {
        pop->setEnabled(false);
    }
    const GuestUserData* guest = guestOf(m_friendId);
    const bool release = guest && guest->favorite != 0;
    const picojson::object body = CCBSceneFriendsList::createFavoritePostData(m_friendId, release);
    httpRequest("friend/favorite", &body, this, callfuncND_selector(CCBSceneFriendsSendMail::onFavoriteCompleted));
    m_requestPending = true;
    setTouchEnabled(false, false);
    setKeypadEnabled(false);
}

void CCBSceneFriendsSendMail::onFavoriteCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_requestPending = true;
        runPopTimeline(shownPopUp(), "ScenePopOut");
        setKeypadEnabled(true);
        return;
    }
    closeConnectionDialog();
    updateServerData(&reply);
    const int code = reply.getResultCode();
    if (code == 25 || code == 46 || code == 45) {
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setEnabled(false);
        }
        openWindow(m_sentDialog, "", "", "OK", "_button_sendmail_ok", 270.f);
        return;
    }
    std::string name;
    if (GuestUserData* g = guestOf(m_friendId)) {
        g->favorite = CCBSceneFriendsList::toggledFavorite(g->favorite);
        name = g->name;
    }
    FriendList::setFriendlist(m_GuestList);
    buildList();
    runPopTimeline(shownPopUp(), "ScenePopOut");
    if (m_favouritePopup) {
        openWindow(m_messageDialog, text("CCBSCENEFRIENDSSENDMAIL_1136_0"), name + text("CCBSCENEFRIENDSSENDMAIL_1137_0"),
                   "OK", "_message_confirm_ok", 270.f, kFavoriteTextSize);
    } else {
        openWindow(m_messageDialog, text("CCBSCENEFRIENDSSENDMAIL_1093_0"), name + text("CCBSCENEFRIENDSSENDMAIL_1094_0"),
                   "OK", "_message_confirm_ok", 270.f, kFavoriteTextSize);
    }
    m_touch = false;
}

void CCBSceneFriendsSendMail::openStatus(CCDictionary* parameter, bool listOnly)
{
    keepStatusParameter(parameter);
    if (listOnly) {
        setListTouchEnabled(false);
    } else {
        setTouchEnabled(false, false);
    }
    runTimeline("SceneToStatus");
}

void CCBSceneFriendsSendMail::pressedButtonMiddle(CCObject*, CCControlEvent)
{
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    runPopTimeline(_ccbScenePartsPopStatus, "ScenePopOut");
    MonsterParameter leader;
    leader.getMonsterParameterFromFriendId(m_friendId);
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithMonsterParameter(&leader, nullptr, false);
    if (!icon || icon->getKind() == CCSpriteMonsterIcon::kKindEmpty) {
        return;
    }
    openStatus(CCBSceneStatus::createParameterFromFriendId(m_friendId, kFile, "SceneIdle"), false);
    playSE("se_00001");
}

void CCBSceneFriendsSendMail::pressedButtonMonster(CCObject*, CCControlEvent)
{
    openStatus(CCBSceneStatus::createParameterFromFriendId(m_friendId, kFile, "SceneIdle"), true);
    playSE("se_00001");
}

void CCBSceneFriendsSendMail::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    CCBScenePartsListButton* row = rowOfIcon(sender);
    if (!icon || !row || !m_ccbScrollView || !m_ccbScrollView->isTouchEnabled() || m_ccbScrollView->isDragging() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindEmpty) {
        return;
    }
    m_rowIndex = row->getTag();
    m_friendId = intValue(row->getUserInfo(), "userId");
    openStatus(CCBSceneStatus::createParameterFromFriendId(m_friendId, kFile, "SceneIdle"), false);
    playSE("se_00001");
}

void CCBSceneFriendsSendMail::pressedButtonThird(CCObject*, CCControlEvent)
{
    if (!m_popupTouchEnabled) {
        return;
    }
    m_popupTouchEnabled = false;
    runPopTimeline(_ccbScenePartsPopStatus, "ScenePopOut");
    m_requestPending = true;
    playSE("se_00001");
    const GuestUserData* guest = guestOf(m_friendId);
    DialogObj* dialog = newBaseDialog(m_deleteDialog);
    dialog->addItemTitleString(text("CCBSCENEFRIENDSSENDMAIL_1869_0"), ccc3(255, 255, 0), "title");
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromFriendId(m_friendId);
    dialog->addItemUserInfoBar(guest ? guest->rank : 0, 1, guest ? guest->friend_active : 0, guest ? guest->name : "",
                               leader, nullptr, "info_1");
    dialog->addItemString(text("CCBSCENEFRIENDSSENDMAIL_1880_0"), ccWHITE, "info_2");
    const DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "_deleteQuestionNo", kBlue},
        {text("DIALOGITEMTEXT_131_0"), "_deleteQuestionYes", kStrong},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
}

void CCBSceneFriendsSendMail::pressedButtonBottom(CCObject*, CCControlEvent)
{
    if (!m_popupTouchEnabled) {
        return;
    }
    if (CCBScenePartsPopFriendStatus* pop = shownPopUp()) {
        pop->setEnabled(false);
        runPopTimeline(pop, "ScenePopOut");
    }
    playSE("se_00001");
}

void CCBSceneFriendsSendMail::onDeleteCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        FriendList::is_forceUpdate = true;
        return;
    }
    closeConnectionDialog();
    m_requestPending = false;
    setListTouchEnabled(true);
    setKeypadEnabled(true);
    updateServerData(&reply);
    const int removed = m_friendId;
    m_GuestList.erase(std::remove_if(m_GuestList.begin(), m_GuestList.end(),
                                     [removed](const GuestUserData& g) { return g.userId == removed; }),
                      m_GuestList.end());
    FriendList::setFriendlist(m_GuestList);
    FriendHelpList::usedFriendDelete(removed);
    if (CCBScenePartsListFriendsSendMail* list = getList()) {
        list->stopAllActions();
    }
    if (m_GuestList.empty()) {
        sceneInFirst();
        return;
    }
    updateCountLabel();
    buildList();
    setListTouchEnabled(true);
}
