#include "ccb/scene/friend/CCBSceneFriendsMailbox.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstring>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvMacro.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "common/ServerNumbers.h"
#include "data/BadgeData.h"
#include "data/ExtraQuestData.h"
#include "data/FriendList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterExtraQuestData.h"
#include "data/MonsterParameter.h"
#include "data/QuestTicketDataList.h"
#include "data/SaveItemData.h"
#include "data/SaveLibraryData.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/Achievement.h"
#include "platform/android/KvMailView.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;
using friendrows::intValue;
using friendrows::textValue;

const char* const CCBSceneFriendsMailbox::kFile = "CCBSceneFriendsMailbox.ccbi";
std::vector<MailData> CCBSceneFriendsMailbox::m_MailList;

namespace {

const char* const kHubFile = "CCBSceneFriends.ccbi";
const char* const kStatusFile = "CCBSceneStatus.ccbi";
const char* const kStrong = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kBlue = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
const char* const kBlack = "interface/dialog/CCBDialogBtnBlackObj.ccbi";
constexpr int kFriendsMailboxCaptionIcon = 13;
constexpr int kReplyByteMax = 198;
constexpr int kReplyLineMax = 12;
constexpr int kLineBytes = 35;
constexpr int kLetterPieceCharacters = 35;
constexpr int kMaxDialogZ = 999;
constexpr int kMessageDialogZ = 10;
const char* const kLogTag = "mail";

picojson::object mailBody(const picojson::object& mail)
{
    picojson::object body;
    body["mail"] = picojson::value(mail);
    return body;
}

picojson::value idArray(const std::vector<std::string>& ids)
{
    picojson::array list;
    for (const std::string& id : ids) {
        list.emplace_back(id);
    }
    return picojson::value(list);
}

bool contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int rowIndexOf(CCObject* icon)
{
    auto* node = dynamic_cast<CCNode*>(icon);
    return node ? static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())) : -1;
}

CCDictionary* userOf(CCDictionary* row)
{
    return row ? dynamic_cast<CCDictionary*>(row->objectForKey("user")) : nullptr;
}

} // namespace

CCBSceneFriendsMailbox::~CCBSceneFriendsMailbox()
{
    KvMailView::unregisterDelegater(this);
    for (DialogObj** slot : {&m_dialog, &m_messageDialog, &m_maxDialog, &m_noMailDialog}) {
        dropDialog(*slot);
    }
    CC_SAFE_RELEASE(m_statusParameter);
    CC_SAFE_RELEASE(m_row);
    releaseBoundMembers(boundMembers());
}

// ---- Text helpers ----

int CCBSceneFriendsMailbox::count(const char* s) { return s ? static_cast<int>(std::strlen(s)) : 0; }

int CCBSceneFriendsMailbox::countReturns(const std::string& s)
{
    int lines = 0;
    size_t from = 0;
    for (size_t cut = s.find('\n'); cut != std::string::npos; cut = s.find('\n', from)) {
        const int bytes = static_cast<int>(cut - from);
        lines += bytes < kLineBytes ? 1 : 1 + bytes / kLineBytes;
        from = cut + 1;
    }
    const bool counted = lines > 0;
    if (counted) {
        ++lines;
    }
    const int rest = static_cast<int>(s.size() - from);
    if (rest > 0 && ((rest > kLineBytes && rest % kLineBytes != 0) || !counted)) {
        ++lines;
    }
    return lines;
}

std::string CCBSceneFriendsMailbox::replaceReturn(const std::string& s) { return replaceText(s, "\\n", "\n"); }

std::string CCBSceneFriendsMailbox::replaceText(const std::string& s, const std::string& from, const std::string& to)
{
    std::string result = s;
    if (!from.empty()) {
        KvCommon::strReplace(result, from, to);
    }
    return result;
}

// ---- Rewards ----

void CCBSceneFriendsMailbox::applyReward(const picojson::object& reward, bool receiveAll)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (const auto& member : JsonRead::object(reward, "monster")) {
        const picojson::value& m = member.second;
        savemonsterdata monster;
        save->initMonsterData(&monster);
        monster.serialid = std::atoi(JsonRead::str(m, "serialid").c_str());
        monster.lv = JsonRead::num(m, "lv");
        monster.exp = JsonRead::num(m, "exp");
        monster.hpPlus = JsonRead::num(m, "hpPlus");
        monster.mpPlus = JsonRead::num(m, "mpPlus");
        monster.atkPlus = JsonRead::num(m, "atkPlus");
        monster.defPlus = JsonRead::num(m, "defPlus");
        monster.spdPlus = JsonRead::num(m, "spdPlus");
        monster.intPlus = JsonRead::num(m, "intPlus");
        monster.gettime = JsonRead::num(m, "gettime");
        monster.favorite = JsonRead::num(m, "favorite") != 0;
        monster.getnew = JsonRead::num(m, "getnew") != 0;
        save->CalcMonsterSkillForMail(&monster);
        save->setMonsterDataFromInventoryId(std::atoi(member.first.c_str()), &monster);
    }
    for (const auto& member : JsonRead::object(reward, "item")) {
        SaveItemData item;
        item.serialid = JsonRead::str(member.second, "serialid");
        item.gettime = JsonRead::num(member.second, "gettime");
        item.favorite = JsonRead::num(member.second, "favorite") != 0;
        save->setItemDataFromInventoryId(std::atoi(member.first.c_str()), &item);
    }
    for (const auto& member : JsonRead::object(reward, "magic_map")) {
        ExtraQuestData map;
        map.serialid = std::atoi(JsonRead::str(member.second, "serialid").c_str());
        map.rarity = JsonRead::num(member.second, "rarity");
        map.getnew = JsonRead::num(member.second, "getnew");
        map.gettime = JsonRead::num(member.second, "gettime");
        save->setExtraQuestData(std::atoi(member.first.c_str()), &map);
        MasterExtraQuestData master;
        if (KvMasterDataManager::sharedMasterDataManager()->getExtraQuestData(map.serialid, &master)) {
            const std::string id = std::to_string(master.monster_id);
            SaveMonsterLibraryData library;
            save->getMonsterLibraryData(id, &library);
            library.state = 2;
            save->setMonsterLibraryData(id, &library);
        }
    }
    const picojson::object& ticket = JsonRead::object(reward, "quest_ticket");
    if (ticket.size() > 1) {
        QuestTicketDataList::addQuestTicketCount(JsonRead::str(ticket, "serial_id"), JsonRead::num(ticket, "count"));
    }
    SavePlayerData player;
    save->getPlayerData(&player);
    player.coin = ServerNumbers::grant(player.coin, JsonRead::num(reward, "gold"), ServerNumbers::kGoldCap);
    Achievement::unlockAchievementGold(player.coin);
    player.fstone = ServerNumbers::grant(player.fstone, JsonRead::num(reward, "coin"));
    const int points = JsonRead::num(reward, "friendpt");
    // Receiving all leaves the friend points of a letter that would pass the cap.
    if (!receiveAll || ServerNumbers::sum(player.friendPt, points) <= ServerNumbers::kFriendPointCap) {
        player.friendPt = ServerNumbers::grant(player.friendPt, points, ServerNumbers::kFriendPointCap);
    }
    save->setPlayerData(&player);
}

std::string CCBSceneFriendsMailbox::summaryText(int mails, int gold, int friendPoints, int coins, int maps,
                                                int monsters, int tickets)
{
    struct Line {
        const char* key;
        int number;
        bool shown;
    };
    const Line lines[] = {
        {"CCBSCENEFRIENDSMAILBOX_2044_0", mails, true},
        {"CCBSCENEFRIENDSMAILBOX_2049_0", gold, gold > 0},
        {"CCBSCENEFRIENDSMAILBOX_2054_0", friendPoints, friendPoints > 0},
        {"CCBSCENEFRIENDSMAILBOX_2059_0", coins, coins > 0},
        {"CCBSCENEFRIENDSMAILBOX_2064_0", maps, maps != 0},
        {"CCBSCENEFRIENDSMAILBOX_2069_0", monsters, monsters != 0},
        {"CCBSCENEFRIENDSMAILBOX_2074_0", tickets, tickets >= 1},
    };
    std::string summary;
    for (const Line& line : lines) {
        if (line.shown) {
            summary += (summary.empty() ? "" : "\n") + KvMacro::countStr(line.key, line.number);
        }
    }
    return summary;
}

// ---- Scene file ----

BoundMembers CCBSceneFriendsMailbox::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneFriendsMailbox::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    if (CCBSceneButtonList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneFriendsMailbox::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneFriendsMailbox::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSoat:", CCBSceneFriendsMailbox::pressedSoat);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllDelete:", CCBSceneFriendsMailbox::pressedAllDelete);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllReceive:", CCBSceneFriendsMailbox::pressedAllReceive);
    return CCBSceneButtonList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCBScenePartsListFriendsMailbox* CCBSceneFriendsMailbox::getList() const
{
    return m_ccbScrollView ? dynamic_cast<CCBScenePartsListFriendsMailbox*>(m_ccbScrollView->getContainer()) : nullptr;
}

CCNode* CCBSceneFriendsMailbox::getScrollViewContainer() { return getList(); }

// ---- Entry ----

void CCBSceneFriendsMailbox::onEnter()
{
    CCBSceneButtonList::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    m_leaving = false;
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_FRIEND_MAIL_VIEW");
        _ccbFooter->setAnimation(5);
    }
    std::setlocale(LC_CTYPE, "ja_JP.UTF-8");  // without that locale nothing changes
    if (CCBScenePartsListFriendsMailbox* list = getList()) {
        list->setDelegate(this);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setDelegate(this);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneFriendsMailbox::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setAllDeleteCallback(this, menu_selector(CCBSceneFriendsMailbox::pressedCaptionAllDelete));
        _ccbCaption->setAllReceiveCallback(this, menu_selector(CCBSceneFriendsMailbox::pressedCaptionAllReceive));
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_44_0").c_str());
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kFriendsMailboxCaptionIcon);
        _ccbCaption->setAllDeleteButton();
        _ccbCaption->setAllReceiveVisible(true);
        _ccbCaption->setGuideText("MS_T_FRIEND_MAIL_READ");
        _ccbCaption->setGuideVisible(true);
    }
    setTouchEnabled(false, false);
    if (m_ccbScrollView) {
        CCSize view = m_ccbScrollView->getViewSize();
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f) {
            view.height = 275.f;
        } else if (height == 512.f) {
            view.height = 305.f;
        }
        m_ccbScrollView->setViewSize(view);
    }
    requestList();
}

void CCBSceneFriendsMailbox::onExit()
{
    if (CCBScenePartsListFriendsMailbox* list = getList()) {
        list->setDelegate(nullptr);
    }
    for (DialogObj* dialog : {m_dialog, m_messageDialog, m_maxDialog, m_noMailDialog}) {
        if (dialog) {
            dialog->setDelegate(nullptr);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneButtonList::onExit();
}

void CCBSceneFriendsMailbox::cleanup()
{
    KvMailView::unregisterDelegater(this);
    CCBSceneButtonList::cleanup();
}

void CCBSceneFriendsMailbox::sendRequest(const char* path, const picojson::object& body, SEL_CallFuncND completion)
{
    m_pendingPath = path;
    httpRequest(path, &body, this, completion);
}

void CCBSceneFriendsMailbox::requestList()
{
    picojson::object body;
    body["count"] = picojson::value(static_cast<double>(kMailMax));
    sendRequest("load/maillist", body, callfuncND_selector(CCBSceneFriendsMailbox::onHttpRequestCompleted));
}

void CCBSceneFriendsMailbox::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setTouchEnabled(true, false);
        return;
    }
    updateServerData(&reply);
    const picojson::value& root = reply.getRoot();
    m_GuestList.clear();
    KvCommon::parseGuestUserData(m_GuestList, JsonRead::object(root, "friendlist"));
    FriendList::setFriendlist(m_GuestList);
    FriendList::is_forceUpdate = false;
    m_serverMailCount = JsonRead::num(root, "count");
    m_MailList.clear();
    const picojson::object& mails = JsonRead::object(root, "maillist");
    KvCommon::parseMailData(m_MailList, mails);
    m_mailCount = static_cast<int>(mails.size());
    setSceneStart();
    Log::writef(LogLevel::Info, kLogTag, "mailbox of %d mails, %d unread", m_mailCount,
                BadgeData::getNewMailCount());
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneFriendsMailbox::pressedFooterMenu));
    }
    setTouchEnabled(true, false);
    if (_ccbCaption && (m_MailList.empty() || m_mailCount >= kMailMax)) {
        _ccbCaption->setAllDeleteEnabled(false);
        _ccbCaption->setAllReceiveEnabled(false);
    }
    m_pendingPath.clear();
    setKeypadEnabled(true);
}

// ---- The screen ----

void CCBSceneFriendsMailbox::setTouchEnabled(bool enabled, bool)
{
    m_touch = enabled;
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
        _ccbCaption->setEnabled(enabled);
    }
    CCBSceneButtonList::setTouchEnabled(!enabled);
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchLockFlag(!enabled);
        m_ccbScrollView->setTouchEnabled(enabled);
        m_ccbScrollView->setTouchPriority(1);
    }
    if (CCBScenePartsListFriendsMailbox* list = getList()) {
        list->setButtonsTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneFriendsMailbox::reloadList()
{
    if (CCBScenePartsListFriendsMailbox* list = getList()) {
        list->reloadContainer();
        if (m_ccbScrollBar && m_ccbScrollView) {
            m_ccbScrollBar->init(m_ccbScrollView);
            m_scrollBarReady = true;
        }
        list->callMenuSceneIn(0);
    }
}

void CCBSceneFriendsMailbox::setSceneStart()
{
    if (m_MailList.empty()) {
        openNoMailDialog();
    } else {
        reloadList();
        runTimeline("SceneIn");
    }
    updateNewMailCount();
}

void CCBSceneFriendsMailbox::updateNewMailCount()
{
    const auto unread =
        std::count_if(m_MailList.begin(), m_MailList.end(), [](const MailData& m) { return m.newmail != 0; });
    BadgeData::setNewMailCount(static_cast<int>(unread));
}

void CCBSceneFriendsMailbox::openNoMailDialog()
{
    DialogObj* dialog = newWindow(m_noMailDialog);
    dialog->addItemTitleString(text("DIALOGITEMTEXT_35_0"), ccc3(255, 255, 0), "title");
    dialog->addItemString(text("DIALOGITEMTEXT_78_0"), ccWHITE, "info_1");
    const DialogCustomBtnSeting ok[] = {{"OK", "_button_no_friend_ok", kStrong}};
    addButtons(dialog, ok, 1);
    dialog->open();
    m_openDialog = kDialogNoMail;
    setTouchEnabled(false, false);
}

void CCBSceneFriendsMailbox::maxMailCountCheck(int n)
{
    if (n < kMailMax || m_maxDialog || m_messageDialog) {
        return;
    }
    DialogObj* dialog = newWindow(m_maxDialog);
    dialog->setZOrder(kMaxDialogZ);
    dialog->addItemTitleString(text("CCBSCENEFRIENDSMAILBOX_3455_0"), ccc3(255, 255, 0), "title");
    dialog->addItemString(text(m_serverMailCount != 0 ? "CCBSCENEFRIENDSMAILBOX_3463_0" : "CCBSCENEFRIENDSMAILBOX_3459_0"),
                          ccWHITE, "info_1");
    const DialogCustomBtnSeting ok[] = {{"OK", "_button_message_max_ok", kStrong}};
    addButtons(dialog, ok, 1);
    dialog->open();
    m_maxDialogShown = true;
    setTouchEnabled(false, true);
}

// ---- Leaving ----

void CCBSceneFriendsMailbox::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    const std::string file = sceneFile ? sceneFile : "";
    CCBSceneButtonList::setSeneOut(file.c_str());
    setTouchEnabled(false, false);
    m_nextSceneName = file;
    closeDialog(m_noMailDialog);
    runTimeline(sceneOutTimeline(file));
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    updateNewMailCount();
}

void CCBSceneFriendsMailbox::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneFriendsMailbox::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }
void CCBSceneFriendsMailbox::pressedCaptionAllDelete(CCObject* sender) { pressedAllDelete(sender, 0); }
void CCBSceneFriendsMailbox::pressedCaptionAllReceive(CCObject* sender) { pressedAllReceive(sender, 0); }

void CCBSceneFriendsMailbox::pressedBack(CCObject*, CCControlEvent)
{
    if (!m_touch) {
        return;
    }
    playSE("se_00003");
    setSeneOut(kHubFile);
}

void CCBSceneFriendsMailbox::pressedSoat(CCObject*, CCControlEvent) { playSE("se_00001"); }

void CCBSceneFriendsMailbox::keyBackClicked()
{
    if (m_mailView && m_mailView->isOpen()) {
        return;
    }
    switch (m_openDialog) {
    case kDialogAllReceive:
        pressedDialogButtonName("_button_allreveive_no");
        return;
    case kDialogDeleteCheck:
        pressedDialogButtonName("_button_delete_check_no");
        return;
    case kDialogAccept:
    case kDialogDecline:
        pressedDialogButtonName("_button_request_no");
        return;
    case kDialogAllDelete:
        pressedDialogButtonName("_button_alldelete_no");
        return;
    default:
        pressedBack(nullptr, 0);
    }
}

void CCBSceneFriendsMailbox::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        maxMailCountCheck(m_mailCount);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        setTouchEnabled(false, false);
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneToStatus") {
        setTouchEnabled(false, false);
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            m_statusParameter);
    }
}

// ---- A sender's monster ----

savemonsterdata CCBSceneFriendsMailbox::getSaveCharacterDataByCharData(CCObject* icon)
{
    CCBScenePartsListFriendsMailbox* list = getList();
    CCBScenePartsButtonMail* row = list ? list->getButtonTag(rowIndexOf(icon)) : nullptr;
    CCDictionary* user = userOf(row ? row->getUserInfo() : nullptr);
    return friendrows::leaderRecord(user ? dynamic_cast<CCDictionary*>(user->objectForKey("leader")) : nullptr);
}

void CCBSceneFriendsMailbox::sceneChangeToStatus(CCObject* icon)
{
    CCBScenePartsListFriendsMailbox* list = getList();
    CCBScenePartsButtonMail* row = list ? list->getButtonTag(rowIndexOf(icon)) : nullptr;
    if (!row) {
        return;
    }
    CCDictionary* dict = row->getUserInfo();
    const savemonsterdata leader = getSaveCharacterDataByCharData(icon);
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromMonsterData(leader, kFile, "SceneIdle");
    m_statusParameter->retain();
    if (intValue(dict, "type") == 3) {
        m_statusParameter->setObject(CCInteger::create(leader.serialid), "serialId");
    } else {
        m_statusParameter->setObject(CCInteger::create(intValue(userOf(dict), "userId")), "friendId");
    }
    m_nextSceneName = kStatusFile;
    m_nextTimelineName = "SceneIn";
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchEnabled(false);
    }
    list->setButtonsTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneToStatus");
}

void CCBSceneFriendsMailbox::eventLongTimeTouch(CCObject* sender)
{
    CCBScenePartsListFriendsMailbox* list = getList();
    CCBScenePartsButtonMail* row = list ? list->getButtonTag(rowIndexOf(sender)) : nullptr;
    if (!row || !m_ccbScrollView || !m_ccbScrollView->isTouchEnabled() || intValue(row->getUserInfo(), "type") == 1 ||
        m_ccbScrollView->getMoveFlag() || m_ccbScrollView->isDragging()) {
        return;
    }
    playSE("se_00001");
    sceneChangeToStatus(sender);
}

void CCBSceneFriendsMailbox::thumbnailTapEvent(CCObject* sender, CCTouch*)
{
    CCBScenePartsListFriendsMailbox* list = getList();
    if (!m_touch || !list || (m_ccbScrollView && m_ccbScrollView->getMoveFlag())) {
        return;
    }
    CCBScenePartsButtonMail* row = list->getButtonTag(rowIndexOf(sender));
    if (!row) {
        return;
    }
    playSE("se_00001");
    pressedListButton(row);
}

void CCBSceneFriendsMailbox::thumbnailLongTapEvent(CCObject*, CCTouch*) { playSE("se_00001"); }

void CCBSceneFriendsMailbox::scrollViewDidScroll(CCScrollView* view)
{
    if (m_msgBoxScrollBar && view != m_ccbScrollView) {
        m_msgBoxScrollBar->scrollViewDidScroll(view);
    } else if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Rows ----

MailData* CCBSceneFriendsMailbox::mailAt(int index)
{
    return index >= 0 && index < static_cast<int>(m_MailList.size()) ? &m_MailList[index] : nullptr;
}

void CCBSceneFriendsMailbox::pressedListButton(CCBScenePartsListButton* button)
{
    auto* row = dynamic_cast<CCBScenePartsButtonMail*>(button);
    if (!row || !m_touch || (m_ccbScrollView && m_ccbScrollView->getMoveFlag())) {
        return;
    }
    closeMessageWindows();
    CCDictionary* dict = row->getUserInfo();
    CC_SAFE_RETAIN(dict);
    CC_SAFE_RELEASE(m_row);
    m_row = dict;
    m_rowIndex = intValue(dict, "index");
    const int type = intValue(dict, "type");
    if (type == 3) {
        answerRequest(dict, row->getPressedDecision());
        return;
    }
    readRow(dict, type);
}

void CCBSceneFriendsMailbox::readRow(CCDictionary* dict, int type)
{
    MailData* mail = mailAt(m_rowIndex);
    if (!mail || (type != 1 && type != 2)) {
        return;
    }
    playSE("se_00001");
    const bool rowUnread = intValue(dict, "newmail") != 0;
    const bool unread = type == 2 ? rowUnread : rowUnread && mail->newmail != 0;
    m_rowProtect = intValue(dict, "protect");
    setTouchEnabled(false, false);
    if (unread) {
        setKeypadEnabled(false);
        picojson::object mailId;
        mailId["mail_id"] = picojson::value(mail->mail_id);
        m_currentMailId = mail->mail_id;
        sendRequest("friend/readmail", mailBody(mailId),
                    callfuncND_selector(CCBSceneFriendsMailbox::onReadMailCompleted));
        BadgeData::setNewMailCount(std::max(0, BadgeData::getNewMailCount() - 1));
    } else if (type == 2) {
        openFriendLetterDialog(mail->user.userId, mail->user.name, mail->text, mail->mail_id);
    } else {
        openManageLetterDialog(mail->text, mail->mail_id, mail->reward, false);
    }
    mail->newmail = 0;
    CCBScenePartsListFriendsMailbox* list = getList();
    if (CCBScenePartsButtonMail* row = list ? list->getButtonTag(m_rowIndex) : nullptr) {
        if (row->m_ccbNewNode) {
            row->m_ccbNewNode->setVisible(false);
        }
    }
}

void CCBSceneFriendsMailbox::onReadMailCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_pendingPath.clear();
        setTouchEnabled(true, false);
        return;
    }
    updateServerData(&reply);
    MailData* mail = mailAt(m_rowIndex);
    if (!mail) {
        setTouchEnabled(true, false);
        return;
    }
    m_rowProtect = intValue(m_row, "protect");
    if (mail->type == 1) {
        openManageLetterDialog(mail->text, mail->mail_id, mail->reward, true);
    } else {
        openFriendLetterDialog(mail->user.userId, mail->user.name, mail->text, mail->mail_id);
    }
    mail->newmail = 0;
    if (m_ccbScrollView) {
        m_ccbScrollView->setColor(ccWHITE);
    }
    updateNewMailCount();
    const picojson::value* reward = JsonRead::get(reply.getRoot(), "reward");
    if (mail->type == 1 && mail->reward > 0 && reward && reward->is<picojson::object>()) {
        applyReward(reward->get<picojson::object>(), false);
        if (_ccbFooter) {
            _ccbFooter->createCount();
        }
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        Log::writef(LogLevel::Info, kLogTag, "notice %s read with its reward: gold %d, friend points %d, gems %d",
                    mail->mail_id.c_str(), player.coin, player.friendPt, player.fstone);
    }
    KvSaveDataManager::sharedSaveDataManager()->serialize();
}

// ---- Windows ----

DialogObj* CCBSceneFriendsMailbox::newWindow(DialogObj*& slot)
{
    if (&slot == &m_dialog) {
        // The message box goes with the window it was in.
        m_msgBoxLabel = nullptr;
        m_msgBoxScrollBar = nullptr;
    }
    return newBaseDialog(slot);
}

void CCBSceneFriendsMailbox::addButtons(DialogObj* dialog, const DialogCustomBtnSeting* buttons, int n)
{
    dialog->addItemButtonGroupSetings(buttons, n, "button");
}

void CCBSceneFriendsMailbox::setDialogPosition(DialogObj* dialog)
{
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    dialog->setPosition(CCPoint(160.f, height == 480.f ? 210.f : height == 512.f ? 256.f : 284.f));
}

void CCBSceneFriendsMailbox::addProtectButton(DialogObj* dialog, bool isProtected)
{
    const DialogCustomBtnSeting protect[] = {
        isProtected ? DialogCustomBtnSeting{text("DIALOGITEMTEXT_156_0"), "_button_mail_protectcancel",
                                            "interface/dialog/CCBDialogBtnUnProtectObj.ccbi"}
                    : DialogCustomBtnSeting{text("DIALOGITEMTEXT_155_0"), "_button_mail_protect",
                                            "interface/dialog/CCBDialogBtnProtectObj.ccbi"}};
    const float y = CCDirector::sharedDirector()->getWinSize().height == 480.f ? 86.f : 98.f;
    CCNode* item = dialog->addItemButtonGroupSetingsWithSize(protect, 1, "protectbutton", CCSize(60.f, 15.f));
    if (item) {
        item->setPosition(CCPoint(item->getPositionX() - 5.f, y));
    }
}

void CCBSceneFriendsMailbox::addMsgBoxToDialog(const std::string& body, int lines, DialogObj* dialog)
{
    DialogItemTextObj* frame = dialog->addItemStringBox("", CCSize(255.f, 102.f), "info_1");
    const float width = CCDirector::sharedDirector()->getWinSize().width * 0.8f;
    m_msgBoxLabel = CCLabelTTF::create(body.c_str(), "Helvetica-Bold", 12.f, CCSize(width, 0.f), kCCTextAlignmentLeft);
    m_msgBoxLabel->setAnchorPoint(CCPoint(0.f, 0.f));
    auto* box = CCBScenePartsListScrollView::create();
    box->setViewSize(CCSize(240.f, 85.f));
    box->setPosition(CCPoint(-122.f, -42.f));
    box->setContentSize(CCSize(240.f, m_msgBoxLabel->getContentSize().height));
    box->getContainer()->addChild(m_msgBoxLabel);
    box->setContentOffset(box->minContainerOffset());
    box->setDelegate(this);
    if (frame) {
        frame->addChild(box);
    }
    m_msgBoxScrollBar = nullptr;
    if (lines > 6 && frame) {
        m_msgBoxScrollBar = CCBScrollbarObj::createFromFileWithInit(box);
        if (m_msgBoxScrollBar) {
            m_msgBoxScrollBar->setPosition(CCPoint(122.f, -42.f));
            frame->addChild(m_msgBoxScrollBar, 100);
        }
    }
}

std::string CCBSceneFriendsMailbox::getMessageBoxText() const
{
    return m_msgBoxLabel && m_dialog && m_dialog->isOpen() ? m_msgBoxLabel->getString() : "";
}

void CCBSceneFriendsMailbox::openManageLetterDialog(const std::string& body, const std::string& mailId, int reward,
                                                    bool firstReading)
{
    std::string normalised = body;
    KvCommon::strReplaceEndLineCode(normalised, "\n");
    DialogObj* dialog = newWindow(m_dialog);
    setDialogPosition(dialog);
    dialog->addItemTitleString(text("DIALOGITEMTEXT_37_0"), ccWHITE, "mailboxtitle");
    const bool isProtected = m_rowProtect != 0;
    addProtectButton(dialog, isProtected);
    if (reward != 0 && !firstReading) {
        dialog->addItemString(text("DIALOGITEMTEXT_80_0"), ccc3(255, 255, 0), "info_reward");
    }
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    const std::string shown = replaceText(replaceReturn(normalised), "[USERNAME]", player.name);
    addMsgBoxToDialog(shown, std::max(3, countReturns(normalised)), dialog);
    const DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_152_0"), "_button_mail_delete", isProtected ? kBlack : kBlue},
        {"OK", "_button_mail_ok", kStrong},
    };
    addButtons(dialog, buttons, 2);
    m_currentMailId = mailId;
    setTouchEnabled(false, false);
    m_openDialog = kDialogNotice;
    dialog->openByMailBox();
}

void CCBSceneFriendsMailbox::openFriendLetterDialog(int senderId, const std::string& senderName,
                                                    const std::string& body, const std::string& mailId)
{
    DialogObj* dialog = newWindow(m_dialog);
    setDialogPosition(dialog);
    dialog->addItemTitleString(senderName, ccWHITE, "mailboxtitle");
    const bool isProtected = m_rowProtect != 0;
    addProtectButton(dialog, isProtected);
    std::string wrapped;
    size_t from = 0;
    while (from <= body.size()) {
        size_t cut = body.find('\n', from);
        std::string line = body.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
        const int characters = KvCommon::mblenWordWith3ByteChara(line);
        for (int at = 0; at < characters || (at == 0 && characters == 0); at += kLetterPieceCharacters) {
            wrapped += KvCommon::mbSubstrWith3ByteChara(line, at, kLetterPieceCharacters) + "\n";
            if (characters == 0) {
                break;
            }
        }
        if (cut == std::string::npos) {
            break;
        }
        from = cut + 1;
    }
    addMsgBoxToDialog(wrapped, std::max(3, countReturns(body)), dialog);
    if (CCBScenePartsListFriendsMailbox::friendCheck(senderId)) {
        const DialogCustomBtnSeting buttons[] = {
            {text("DIALOGITEMTEXT_152_0"), "_button_mail_delete",
             isProtected ? "interface/dialog/CCBDialogBtnBlackObjS.ccbi" : "interface/dialog/CCBDialogBtnBlueObjS.ccbi"},
            {text("DIALOGITEMTEXT_154_0"), "_button_mail_replay", "interface/dialog/CCBDialogBtnObjS.ccbi"},
            {"OK", "_button_mail_ok", "interface/dialog/CCBDialogBtnObjS.ccbi"},
        };
        addButtons(dialog, buttons, 3);
    } else {
        const DialogCustomBtnSeting buttons[] = {
            {text("DIALOGITEMTEXT_152_0"), "_button_mail_delete", isProtected ? kBlack : kBlue},
            {"OK", "_button_mail_ok", kStrong},
        };
        addButtons(dialog, buttons, 2);
    }
    m_otherUserId = senderId;
    m_otherName = senderName;
    m_currentMailId = mailId;
    setTouchEnabled(false, false);
    m_openDialog = kDialogLetter;
    dialog->openByMailBox();
}

void CCBSceneFriendsMailbox::openRequestDialog(int mode, CCDictionary* user, const std::string& mailId)
{
    DialogObj* dialog = newWindow(m_dialog);
    dialog->addItemTitleString(text(mode == 0 ? "CCBSCENEFRIENDSMAILBOX_3090_0" : "CCBSCENEFRIENDSMAILBOX_3097_0"),
                               ccc3(255, 255, 0), "title");
    auto* leaderDict = user ? dynamic_cast<CCDictionary*>(user->objectForKey("leader")) : nullptr;
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromSerialId(intValue(leaderDict, "serialid"), intValue(leaderDict, "lv"));
    dialog->addItemUserInfoBar(intValue(user, "rank"), intValue(user, "friend_type"),
                               friendrows::longValue(user, "friend_active"), textValue(user, "name"), leader, nullptr,
                               "inro_1");
    dialog->addItemString(text(mode == 0 ? "CCBSCENEFRIENDSMAILBOX_3091_0" : "CCBSCENEFRIENDSMAILBOX_3098_0"), ccWHITE,
                          "info_2");
    const DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "_button_request_no", kBlue},
        {text("DIALOGITEMTEXT_131_0"), "_button_request_ok", kStrong},
    };
    addButtons(dialog, buttons, 2);
    dialog->open();
    m_openDialog = mode == 0 ? kDialogAccept : kDialogDecline;
    m_otherUserId = intValue(user, "userId");
    m_currentMailId = mailId;
    setTouchEnabled(false, false);
}

void CCBSceneFriendsMailbox::openAcceptedDialog()
{
    DialogObj* dialog = newWindow(m_dialog);
    dialog->addItemTitleString(text("CCBSCENEFRIENDSMAILBOX_3060_0"), ccc3(255, 255, 0), "title");
    dialog->addItemString(text("CCBSCENEFRIENDSMAILBOX_3062_0"), ccWHITE, "info_1");
    const DialogCustomBtnSeting ok[] = {{text("DIALOGITEMTEXT_131_0"), "_button_accepted_ok", kStrong}};
    addButtons(dialog, ok, 1);
    dialog->open();
    setTouchEnabled(false, false);
}

void CCBSceneFriendsMailbox::openDeleteCheckDialog()
{
    DialogObj* dialog = newWindow(m_dialog);
    dialog->addItemTitleString(text("DIALOGITEMTEXT_36_0"), ccc3(255, 255, 0), "title");
    dialog->addItemString(text("DIALOGITEMTEXT_79_0"), ccWHITE, "info_1");
    const DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "_button_delete_check_no", kBlue},
        {text("DIALOGITEMTEXT_131_0"), "_button_delete_check_ok", kStrong},
    };
    addButtons(dialog, buttons, 2);
    dialog->open();
    m_openDialog = kDialogDeleteCheck;
    setTouchEnabled(false, false);
}

void CCBSceneFriendsMailbox::openAllDeleteConfirmDialog()
{
    DialogObj* dialog = newWindow(m_dialog);
    dialog->addItemTitleString(text("DIALOGITEMTEXT_38_0"), ccc3(255, 255, 0), "title");
    dialog->addItemString(text("DIALOGITEMTEXT_81_0"), ccWHITE, "info_1");
    const DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "_button_alldelete_no", kBlue},
        {text("DIALOGITEMTEXT_131_0"), "_button_alldelete_yes", kStrong},
    };
    addButtons(dialog, buttons, 2);
    dialog->open();
    m_openDialog = kDialogAllDelete;
    setTouchEnabled(false, false);
}

void CCBSceneFriendsMailbox::openAllReceiveConfirmDialog()
{
    DialogObj* dialog = newWindow(m_dialog);
    dialog->addItemTitleString(text("DIALOGITEMTEXT_39_0"), ccc3(255, 255, 0), "title");
    dialog->addItemString(m_summary, ccWHITE, "info_1");
    dialog->addItemString(text("DIALOGITEMTEXT_84_0"), ccWHITE, "info_2");
    const DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "_button_allreveive_no", kBlue},
        {text("DIALOGITEMTEXT_131_0"), "_button_allreveive_yes", kStrong},
    };
    addButtons(dialog, buttons, 2);
    dialog->open();
    m_openDialog = kDialogAllReceive;
    setTouchEnabled(false, false);
}

void CCBSceneFriendsMailbox::openMessageDialog(MessageKind kind)
{
    static const char* const kTexts[][2] = {
        {nullptr, "CCBSCENEFRIENDSMAILBOX_2951_0"},
        {"CCBSCENEFRIENDSMAILBOX_2955_0", "CCBSCENEFRIENDSMAILBOX_2956_0"},
        {"CCBSCENEFRIENDSMAILBOX_2960_0", "CCBSCENEFRIENDSMAILBOX_2961_0"},
        {"CCBSCENEFRIENDSMAILBOX_2965_0", "CCBSCENEFRIENDSMAILBOX_2966_0"},
        {"CCBSCENEFRIENDSMAILBOX_2970_0", "CCBSCENEFRIENDSMAILBOX_2971_0"},
        {"DIALOGITEMTEXT_38_0", "DIALOGITEMTEXT_82_0"},
        {"DIALOGITEMTEXT_38_0", "DIALOGITEMTEXT_83_0"},
        {"DIALOGITEMTEXT_39_0", nullptr},
        {"DIALOGITEMTEXT_39_0", "DIALOGITEMTEXT_86_0"},
    };
    DialogObj* dialog = newWindow(m_messageDialog);
    dialog->setZOrder(kMessageDialogZ);
    if (const char* title = kTexts[kind][0]) {
        dialog->addItemTitleString(text(title), ccc3(255, 255, 0), "title");
    }
    if (kind == kMessageReceiving) {
        dialog->addItemString(m_summary, ccWHITE, "info_1");
        dialog->addItemString(text("DIALOGITEMTEXT_85_0"), ccWHITE, "info_2");
    } else {
        dialog->addItemString(text(kTexts[kind][1]), ccWHITE, "info_1");
    }
    const DialogCustomBtnSeting ok[] = {{"OK", "_button_message_ok", kStrong}};
    addButtons(dialog, ok, 1);
    dialog->open();
    if (kind == kMessageProtected || kind == kMessageUnprotected) {
        m_openDialog = kind == kMessageProtected ? kDialogProtected : kDialogUnprotected;
    }
    setTouchEnabled(false, false);
}

void CCBSceneFriendsMailbox::closeDialog(DialogObj*& slot)
{
    if (slot && slot->isOpen()) {
        slot->close();
    }
}

void CCBSceneFriendsMailbox::closeMessageWindows()
{
    dropDialog(m_messageDialog);
    if (m_maxDialog) {
        closeDialog(m_maxDialog);
    }
}

// ---- Dialog buttons ----

void CCBSceneFriendsMailbox::pressedDialogButtonName(const std::string& name)
{
    CCBSceneButtonList::pressedDialogButtonName(name);
    if (name == "_button_mail_ok") {
        closeLetter();
    } else if (name == "_button_mail_delete") {
        if (m_rowProtect != 0) {
            return;
        }
        playSE("se_00001");
        closeDialog(m_dialog);
        openDeleteCheckDialog();
    } else if (name == "_button_mail_replay") {
        playSE("se_00001");
        closeDialog(m_dialog);
        m_openDialog = kDialogNone;
        openComposer();
    } else if (name == "_button_mail_protect" || name == "_button_mail_protectcancel") {
        protectLetter(name == "_button_mail_protect");
    } else if (name == "_button_delete_check_ok") {
        deleteLetter();
    } else if (name == "_button_delete_check_no") {
        playSE("se_00003");
        closeDialog(m_dialog);
        m_openDialog = kDialogNone;
        setSceneStart();
        setTouchEnabled(true, false);
    } else if (name == "_button_alldelete_yes") {
        deleteAllRead();
    } else if (name == "_button_alldelete_no") {
        playSE("se_00003");
        closeDialog(m_dialog);
        m_openDialog = kDialogNone;
        setTouchEnabled(true, false);
    } else if (name == "_button_allreveive_yes") {
        receiveAll();
    } else if (name == "_button_allreveive_no") {
        playSE("se_00003");
        setKeypadEnabled(true);
        closeDialog(m_dialog);
        m_openDialog = kDialogNone;
        setTouchEnabled(true, false);
    } else if (name == "_button_request_ok") {
        answerRequest();
    } else if (name == "_button_request_no") {
        playSE("se_00001");
        closeDialog(m_dialog);
        m_openDialog = kDialogNone;
        setTouchEnabled(true, false);
    } else if (name == "_button_accepted_ok") {
        closeDialog(m_dialog);
        setTouchEnabled(true, false);
        setKeypadEnabled(true);
    } else if (name == "_button_message_ok") {
        closeMessage();
    } else if (name == "_button_message_max_ok") {
        playSE("se_00001");
        closeDialog(m_maxDialog);
        m_openDialog = kDialogNone;
        m_maxDialogShown = false;
        setTouchEnabled(true, false);
    } else if (name == "_button_no_friend_ok") {
        playSE("se_00001");
        closeDialog(m_noMailDialog);
        BadgeData::setNewMailCount(0);
        setSeneOut(kHubFile);
    } else if (name == "http_errdig_ok" && m_refusalOpen) {
        // A refused reply's dialog: the player stays with the letters.
        m_refusalOpen = false;
        playSE("se_00001");
        closeConnectionErrorDialog();
        setTouchEnabled(true, false);
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSeneOut(kHubFile);
    }
}

void CCBSceneFriendsMailbox::closeLetter()
{
    playSE("se_00001");
    closeDialog(m_dialog);
    m_msgBoxScrollBar = nullptr;
    m_openDialog = kDialogNone;
    if (m_pendingPath == "friend/readmail") {
        m_pendingPath.clear();
        setSceneStart();
    }
    setTouchEnabled(true, false);
    setKeypadEnabled(true);
}

void CCBSceneFriendsMailbox::protectLetter(bool protect)
{
    setTouchEnabled(false, false);
    playSE("se_00001");
    closeDialog(m_dialog);
    MailData* mail = mailAt(m_rowIndex);
    if (mail) {
        mail->protect = protect ? 1 : 0;
    }
    setKeypadEnabled(false);
    picojson::object body;
    body["mail_id"] = picojson::value(textValue(m_row, "mail_id"));
    body["protect"] = picojson::value(static_cast<double>(protect ? 2 : 1));
    sendRequest("friend/protect", mailBody(body), callfuncND_selector(CCBSceneFriendsMailbox::onProtectCompleted));
    setSceneStart();
    setTouchEnabled(false, false);
}

void CCBSceneFriendsMailbox::deleteLetter()
{
    playSE("se_00002");
    closeDialog(m_dialog);
    setKeypadEnabled(false);
    setTouchEnabled(false, false);
    m_deleteIds = {m_currentMailId};
    m_allDelete = false;
    picojson::object body;
    body["mail_id"] = idArray(m_deleteIds);
    sendRequest("friend/deletemail", mailBody(body), callfuncND_selector(CCBSceneFriendsMailbox::onDeleteCompleted));
}

void CCBSceneFriendsMailbox::deleteAllRead()
{
    playSE("se_00002");
    closeDialog(m_dialog);
    m_openDialog = kDialogNone;
    setKeypadEnabled(false);
    m_deleteIds.clear();
    for (const MailData& mail : m_MailList) {
        if (mail.newmail == 0 && mail.protect == 0) {
            m_deleteIds.push_back(mail.mail_id);
        }
    }
    if (m_deleteIds.empty()) {
        openMessageDialog(kMessageNothingToDelete);
        return;
    }
    m_allDelete = true;
    setTouchEnabled(false, false);
    picojson::object body;
    body["mail_id"] = idArray(m_deleteIds);
    sendRequest("friend/deletemail", mailBody(body), callfuncND_selector(CCBSceneFriendsMailbox::onDeleteCompleted));
}

void CCBSceneFriendsMailbox::receiveAll()
{
    playSE("se_00002");
    closeDialog(m_dialog);
    m_openDialog = kDialogNone;
    setKeypadEnabled(false);
    const std::vector<std::string> ids = unreadRewardIds();
    if (ids.empty()) {
        openMessageDialog(kMessageNothingToReceive);
        return;
    }
    reloadList();
    setTouchEnabled(false, false);
    picojson::object body;
    body["mail_id"] = idArray(ids);
    sendRequest("friend/receive_all_mail", mailBody(body),
                callfuncND_selector(CCBSceneFriendsMailbox::onReceiveAllCompleted));
    openMessageDialog(kMessageReceiving);
}

void CCBSceneFriendsMailbox::answerRequest()
{
    if (m_openDialog != kDialogAccept && m_openDialog != kDialogDecline) {
        return;
    }
    playSE("se_00001");
    closeDialog(m_dialog);
    setKeypadEnabled(false);
    setTouchEnabled(false, false);
    m_acceptRequest = m_openDialog == kDialogAccept;
    if (!m_acceptRequest && m_dialog) {
        m_dialog->setDelegate(nullptr);
    }
    picojson::object friendBody;
    friendBody["usrId"] = picojson::value(static_cast<double>(m_otherUserId));
    friendBody["reply"] = picojson::value(m_acceptRequest ? "1" : "2");
    picojson::object body;
    body["friend"] = picojson::value(friendBody);
    sendRequest("friend/reply", body, callfuncND_selector(CCBSceneFriendsMailbox::onReplyCompleted));
}

void CCBSceneFriendsMailbox::closeMessage()
{
    playSE("se_00001");
    dropDialog(m_messageDialog);
    m_summary.clear();
    m_openDialog = kDialogNone;
    setTouchEnabled(true, false);
    setKeypadEnabled(true);
    if (m_reloadAfterMessage) {
        m_reloadAfterMessage = false;
        CCBSceneManager::sharedCCBSceneManager()->openScene(kFile, nullptr, nullptr);
    } else if (m_MailList.empty()) {
        openNoMailDialog();
    }
}

void CCBSceneFriendsMailbox::onProtectCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_pendingPath.clear();
    if (checkResponseError(&reply)) {
        if (m_mailView) {
            m_mailView->close();
        }
        setTouchEnabled(true, false);
        return;
    }
    updateServerData(&reply);
    MailData* mail = mailAt(m_rowIndex);
    openMessageDialog(mail && mail->protect ? kMessageProtected : kMessageUnprotected);
}

bool CCBSceneFriendsMailbox::stopped(KvHttpResponseData& reply)
{
    if (checkResponseError(&reply)) {
        setTouchEnabled(true, false);
        return true;
    }
    return false;
}

void CCBSceneFriendsMailbox::onDeleteCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (stopped(reply)) {
        return;
    }
    m_pendingPath.clear();
    CCBSceneAssetsDownload::setPackId(1);
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        setTouchEnabled(true, false);
        return;
    }
    updateServerData(&reply);
    m_MailList.erase(std::remove_if(m_MailList.begin(), m_MailList.end(),
                                    [this](const MailData& m) { return contains(m_deleteIds, m.mail_id); }),
                     m_MailList.end());
    m_openDialog = kDialogNone;
    reloadList();
    if (m_allDelete) {
        openMessageDialog(kMessageDeleted);
    } else if (m_MailList.empty()) {
        openNoMailDialog();
    } else {
        setTouchEnabled(true, false);
        setKeypadEnabled(true);
    }
}

// ---- Receiving all ----

std::vector<std::string> CCBSceneFriendsMailbox::unreadRewardIds() const
{
    std::vector<std::string> ids;
    for (const MailData& mail : m_MailList) {
        if (mail.newmail != 0 && mail.type != 3) {
            ids.push_back(mail.mail_id);
        }
    }
    return ids;
}

void CCBSceneFriendsMailbox::pressedAllDelete(CCObject*, CCControlEvent)
{
    if (!m_touch || m_MailList.empty()) {
        return;
    }
    playSE("se_00001");
    openAllDeleteConfirmDialog();
}

void CCBSceneFriendsMailbox::pressedAllReceive(CCObject*, CCControlEvent)
{
    if (!m_touch) {
        return;
    }
    setTouchEnabled(false, false);
    playSE("se_00001");
    const bool anyUnread =
        std::any_of(m_MailList.begin(), m_MailList.end(), [](const MailData& m) { return m.newmail != 0; });
    m_summary.clear();
    m_receiveIds.clear();
    const std::vector<std::string> ids = unreadRewardIds();
    if (!anyUnread || ids.empty()) {
        openMessageDialog(kMessageNothingToReceive);
        return;
    }
    picojson::object body;
    body["mail_id"] = idArray(ids);
    sendRequest("friend/rewardlist", mailBody(body), callfuncND_selector(CCBSceneFriendsMailbox::onRewardListCompleted));
    setKeypadEnabled(false);
}

void CCBSceneFriendsMailbox::onRewardListCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (stopped(reply)) {
        return;
    }
    updateServerData(&reply);
    int mails = 0, gold = 0, points = 0, coins = 0, maps = 0, monsters = 0, tickets = 0;
    for (const auto& member : JsonRead::object(reply.getRoot(), "rewards")) {
        const picojson::object& reward = JsonRead::asObject(member.second);
        if (reward.empty()) {
            continue;
        }
        m_receiveIds.push_back(member.first);
        ++mails;
        monsters += static_cast<int>(JsonRead::object(reward, "monster").size());
        maps += static_cast<int>(JsonRead::object(reward, "magic_map").size());
        const picojson::object& ticket = JsonRead::object(reward, "quest_ticket");
        if (!ticket.empty()) {
            tickets = ServerNumbers::grant(tickets, JsonRead::num(ticket, "count"));
        }
        gold = ServerNumbers::grant(gold, JsonRead::num(reward, "gold"));
        points = ServerNumbers::grant(points, JsonRead::num(reward, "friendpt"));
        coins = ServerNumbers::grant(coins, JsonRead::num(reward, "coin"));
    }
    m_summary = summaryText(mails, gold, points, coins, maps, monsters, tickets);
    openAllReceiveConfirmDialog();
    setKeypadEnabled(true);
}

void CCBSceneFriendsMailbox::onReceiveAllCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (stopped(reply)) {
        return;
    }
    updateServerData(&reply);
    for (MailData& mail : m_MailList) {
        if (mail.newmail != 0 && mail.type != 3 && contains(m_receiveIds, mail.mail_id)) {
            mail.newmail = 0;
        }
    }
    m_reloadAfterMessage = true;
    updateNewMailCount();
    for (const auto& member : JsonRead::object(reply.getRoot(), "rewards")) {
        applyReward(JsonRead::asObject(member.second), true);
    }
    if (_ccbFooter) {
        _ccbFooter->createCount();
    }
    KvSaveDataManager::sharedSaveDataManager()->serialize();
    reloadList();
    if (m_MailList.empty()) {
        openNoMailDialog();
    }
}

// ---- Friend requests ----

void CCBSceneFriendsMailbox::answerRequest(CCDictionary* row, int decision)
{
    if (decision == CCBScenePartsButtonMail::kDecisionAccept) {
        setTouchEnabled(false, false);
        playSE("se_00001");
        if (FriendList::is_update()) {
            picojson::object body;
            body["count"] = picojson::value(static_cast<double>(kMailMax));
            setKeypadEnabled(false);
            sendRequest("load/friendlist", body, callfuncND_selector(CCBSceneFriendsMailbox::onFriendListCompleted));
            return;
        }
        continueAccept();
    } else if (decision == CCBScenePartsButtonMail::kDecisionDeny) {
        setTouchEnabled(false, false);
        playSE("se_00001");
        openRequestDialog(1, userOf(row), textValue(row, "mail_id"));
        BadgeData::setNewMailCount(std::max(0, BadgeData::getNewMailCount() - 1));
    }
}

void CCBSceneFriendsMailbox::continueAccept()
{
    const int sender = intValue(userOf(m_row), "userId");
    if (CCBScenePartsListFriendsMailbox::friendCheck(sender)) {
        setKeypadEnabled(false);
        openAcceptedDialog();
        return;
    }
    setKeypadEnabled(true);
    openRequestDialog(0, userOf(m_row), textValue(m_row, "mail_id"));
    BadgeData::setNewMailCount(std::max(0, BadgeData::getNewMailCount() - 1));
}

void CCBSceneFriendsMailbox::onFriendListCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_pendingPath.clear();
    if (stopped(reply)) {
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
    continueAccept();
}

void CCBSceneFriendsMailbox::addFriend(GuestUserData user)
{
    if (user.userId <= 0 || std::any_of(m_GuestList.begin(), m_GuestList.end(),
                                        [&user](const GuestUserData& g) { return g.userId == user.userId; })) {
        return;
    }
    user.friendType = 1;
    user.leader.friendType = 1;
    user.newfriend = 1;
    m_GuestList.push_back(user);
}

void CCBSceneFriendsMailbox::onReplyCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (stopped(reply)) {
        return;
    }
    m_pendingPath.clear();
    const int code = reply.getResultCode();
    if (code == 25 || code == 45) {
        openMessageDialog(code == 25 ? kMessageRefused25 : kMessageRefused45);
        return;
    }
    updateServerData(&reply);
    auto answered = std::find_if(m_MailList.begin(), m_MailList.end(),
                                 [this](const MailData& m) { return m.mail_id == m_currentMailId; });
    if (m_acceptRequest) {
        // The shared list is what the home page counts; the friend screens reload it in full.
        if (answered != m_MailList.end()) {
            addFriend(answered->user);
        }
        FriendList::is_forceUpdate = true;
    }
    m_MailList.erase(std::remove_if(m_MailList.begin(), m_MailList.end(),
                                    [this](const MailData& m) { return m.mail_id == m_currentMailId; }),
                     m_MailList.end());
    reloadList();
    m_openDialog = kDialogNone;
    if (m_MailList.empty()) {
        openNoMailDialog();
        return;
    }
    setTouchEnabled(true, false);
    setKeypadEnabled(true);
}

// ---- Replying ----

void CCBSceneFriendsMailbox::openComposer()
{
    if (!m_mailView) {
        m_mailView = KvMailView::sharedMailView();
    }
    m_mailView->setDelegater(this);
    m_mailView->open(m_otherName.c_str());
}

void CCBSceneFriendsMailbox::mailViewPressedCancel()
{
    playSE("se_00003");
    if (m_mailView) {
        m_mailView->close();
    }
    setTouchEnabled(true, false);
}

void CCBSceneFriendsMailbox::mailViewPressedSend(std::string body)
{
    playSE("se_00001");
    if (body.empty()) {
        return;
    }
    if (m_mailView) {
        m_mailView->close();
    }
    const bool tooLong = count(body.c_str()) > kReplyByteMax;
    const bool forbidden = !tooLong && body.find('=') != std::string::npos;
    if (tooLong || forbidden || countReturns(body) >= kReplyLineMax) {
        if (tooLong) {
            openRowErrorDialog();
        } else if (forbidden) {
            openNGWardErrorDialog();
        } else {
            openColErrorDialog();
        }
        m_refusalOpen = true;
        setTouchEnabled(true, false);
        return;
    }
    m_openDialog = kDialogNone;
    setTouchEnabled(false, false);
    setKeypadEnabled(false);
    picojson::object mail;
    mail["usrId"] = picojson::value(static_cast<double>(m_otherUserId));
    mail["message"] = picojson::value(body + "\n");
    sendRequest("friend/sendmail", mailBody(mail), callfuncND_selector(CCBSceneFriendsMailbox::onSendMailCompleted));
}

void CCBSceneFriendsMailbox::onSendMailCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_pendingPath.clear();
    if (checkResponseError(&reply)) {
        if (m_mailView) {
            m_mailView->close();
        }
        // A forbidden word keeps input off until the base's window is answered.
        if (reply.getResultCode() != 42) {
            setTouchEnabled(true, false);
        }
        return;
    }
    updateServerData(&reply);
    reloadList();
    openMessageDialog(kMessageSent);
}
