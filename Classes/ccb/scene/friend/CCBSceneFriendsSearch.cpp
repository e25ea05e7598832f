#include "ccb/scene/friend/CCBSceneFriendsSearch.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/BrowserLauncher.h"

using namespace engine;

const char* const CCBSceneFriendsSearch::kFile = "CCBSceneFriendsSearch.ccbi";

namespace {

constexpr int kEditBoxNumeric = 5;

int ownUserId()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.usrId;
}

// Title and text of each message dialog.
const char* const kMessages[][2] = {
    {"CCBSCENEFRIENDSSEARCH_693_0", "CCBSCENEFRIENDSSEARCH_694_0"},
    {"CCBSCENEFRIENDSSEARCH_698_0", "CCBSCENEFRIENDSSEARCH_699_0"},
    {"CCBSCENEFRIENDSSEARCH_703_0", "CCBSCENEFRIENDSSEARCH_704_0"},
    {"CCBSCENEFRIENDSSEARCH_708_0", "CCBSCENEFRIENDSSEARCH_709_0"},
    {"CCBSCENEFRIENDSSEARCH_713_0", "CCBSCENEFRIENDSSEARCH_714_0"},
    {"CCBSCENEFRIENDSSEARCH_718_0", "CCBSCENEFRIENDSSEARCH_719_0"},
    {"CCBSCENEFRIENDSSEARCH_723_0", "CCBSCENEFRIENDSSEARCH_724_0"},
    {"CCBSCENEFRIENDSSEARCH_728_0", "CCBSCENEFRIENDSSEARCH_729_0"},
    {"CCBSCENEFRIENDSSEARCH_733_0", "CCBSCENEFRIENDSSEARCH_734_0"},
    {"CCBSCENEFRIENDSSEARCH_738_0", "CCBSCENEFRIENDSSEARCH_739_0"},
};

// The message dialog of a friend request's result code.
int requestMessageOf(int code)
{
    switch (code) {
    case 25:
        return 1;
    case 45:
        return 2;
    case 46:
        return 5;
    case 47:
        return 3;
    case 64:
        return 4;
    case 65:
        return 9;
    default:
        return 6;
    }
}

picojson::object userIdBody(const std::string& id)
{
    picojson::object named;
    named["usrId"] = picojson::value(id);
    picojson::object body;
    body["friend"] = picojson::value(named);
    return body;
}

} // namespace

CCBSceneFriendsSearch::~CCBSceneFriendsSearch()
{
    for (DialogObj** slot : {&m_inputDialog, &m_requestDialog, &m_messageDialog}) {
        dropDialog(*slot);
    }
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

std::string CCBSceneFriendsSearch::getUsrIdFormat(int userId)
{
    std::string digits = std::to_string(userId);
    if (digits.size() < 9) {
        digits.insert(0, 9 - digits.size(), '0');
    }
    return digits.substr(0, 3) + " " + digits.substr(3, 3) + " " + digits.substr(6, 3);
}

BoundMembers CCBSceneFriendsSearch::boundMembers()
{
    return {
        boundMember("m_ccbReview", m_ccbReview),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbSearchMessageWindow", _ccbSearchMessageWindow),
    };
}

bool CCBSceneFriendsSearch::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneFriendsSearch::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneFriendsSearch::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedReview:", CCBSceneFriendsSearch::pressedReview);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedHintClose:", CCBSceneFriendsSearch::pressedHintClose);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneFriendsSearch::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneFriendsSearch::pressedFooterMenu));
        _ccbFooter->setAnimation(5);
        _ccbFooter->setMarqueeText("MS_F_FRIEND_SEARCH");
    }
    if (m_ccbReview) {
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f) {
            m_ccbReview->setPositionY(-80.f);
        } else if (height == 512.f) {
            m_ccbReview->setPositionY(-75.f);
        }
        m_ccbReview->setVisible(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneFriendsSearch::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_43_0").c_str());
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(12);
        _ccbCaption->setGuideText("MS_T_FRIEND_SEARCH");
        _ccbCaption->setGuideVisible(true);
    }
    if (m_requestDialog && m_requestDialog->isOpen()) {
        // Back from the pushed status scene: the request dialog stays.
        m_state = kCovered;
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneOut");
        return;
    }
    openInputDialog();
}

void CCBSceneFriendsSearch::onExit()
{
    for (DialogObj* dialog : {m_inputDialog, m_requestDialog, m_messageDialog}) {
        if (dialog) {
            dialog->setDelegate(nullptr);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneFriendsSearch::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
    }
}

void CCBSceneFriendsSearch::setInputShown(bool shown)
{
    if (m_inputDialog) {
        m_inputDialog->setVisible(shown);
    }
}

void CCBSceneFriendsSearch::closeDialog(DialogObj*& slot)
{
    if (slot && slot->isOpen()) {
        slot->close();
    }
}

// ---- Dialogs ----

void CCBSceneFriendsSearch::openInputDialog()
{
    m_text.clear();
    DialogObj* dialog = newBaseDialog(m_inputDialog);
    dialog->setTag(kInputDialogTag);
    dialog->addItemString(text("CCBSCENEFRIENDSSEARCH_579_0"), "info_1");
    dialog->addItemString(getUsrIdFormat(ownUserId()), "info_2");
    if (DialogItemTextObj* rule = dialog->addItemString(std::string(25, ' '), "info_3")) {
        rule->setLineVisible(true);
    }
    dialog->addItemString(text("CCBSCENEFRIENDSSEARCH_594_0"), "info_4");
    dialog->addItemString("", "info_5");
    dialog->addItemEditBoxWithInputMode(CCSize(260.f, 32.f), 9, "", "_edit_box_input_user_id", kEditBoxNumeric, false);
    DialogCustomBtnSeting search[] = {{text("CCBSCENEFRIENDSSEARCH_601_0"), "_button_search", kStrongButton}};
    dialog->addItemButtonGroupSetings(search, 1, "button");
    dialog->open();
}

void CCBSceneFriendsSearch::openRequestDialog()
{
    const GuestUserData& found = m_found.front();
    DialogObj* dialog = newBaseDialog(m_requestDialog);
    dialog->addItemTitleString(text("CCBSCENEFRIENDSSEARCH_631_0"), "title");
    dialog->addItemString(getUsrIdFormat(found.userId), "info_1");
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromSerialId(found.leader.serialid);
    dialog->addItemUserInfoBarWithFriendCount(found.rank, found.friendType, found.point, found.name, found.message,
                                              leader, this, "info_2", found.friend_count, found.friend_max);
    dialog->addItemString(text("CCBSCENEFRIENDSSEARCH_655_0"), "info_3");
    dialog->addItemString("", "info_4");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "_button_request_no", kBlueButton},
        {text("DIALOGITEMTEXT_131_0"), "_button_request_yes", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    setTouchEnabled(false);
    setFooterEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
}

void CCBSceneFriendsSearch::openMessageDialog(int type)
{
    m_messageType = type;
    DialogObj* dialog = newBaseDialog(m_messageDialog);
    dialog->addItemTitleString(text(kMessages[type][0]), "title");
    std::string body = text(kMessages[type][1]);
    if (type == 9 && !m_found.empty()) {
        body = m_found.front().name + body;
    }
    dialog->addItemString(body, "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "_button_message_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
    setInputShown(false);
    setTouchEnabled(false);
    setFooterEnabled(false);
}

void CCBSceneFriendsSearch::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    auto* closed = dynamic_cast<DialogObj*>(dialog);
    if (closed && closed == m_inputDialog && closed->getTag() == kInputDialogTag) {
        dropDialog(m_inputDialog);
    }
}

void CCBSceneFriendsSearch::editBoxItemReturn(const std::string& value, const std::string& itemId)
{
    if (itemId == "_edit_box_input_user_id" && value != m_text) {
        m_text = value;
    }
}

// ---- Buttons ----

void CCBSceneFriendsSearch::restoreAfterMessage()
{
    setTouchEnabled(true);
    setFooterEnabled(true);
    m_state = kIdle;
    playSE("se_00001");
    if (!m_inputDialog) {
        openInputDialog();
        runTimeline("SceneIn");
    }
    setInputShown(true);
}

void CCBSceneFriendsSearch::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "_button_search") {
        if (m_state != kIdle) {
            return;
        }
        if (m_text == std::to_string(ownUserId())) {
            m_state = kCovered;
            openMessageDialog(8);
            return;
        }
        playSE("se_00001");
        if (!KvCommon::isNumber(m_text)) {
            m_state = kCovered;
            openMessageDialog(7);
            return;
        }
        m_state = kSearching;
        closeDialog(m_inputDialog);
        setTouchEnabled(false);
        setFooterEnabled(false);
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
        runTimeline("SceneOut");
    } else if (name == "_button_request_yes") {
        setTouchEnabled(false);
        setFooterEnabled(false);
        closeDialog(m_requestDialog);
        m_state = kRequesting;
        playSE("se_00001");
        if (!m_found.empty()) {
            const picojson::object body = userIdBody(std::to_string(m_found.front().userId));
            httpRequest("friend/request", &body, this,
                        callfuncND_selector(CCBSceneFriendsSearch::onHttpRequestRequestCompleted));
        }
    } else if (name == "_button_request_no") {
        closeDialog(m_requestDialog);
        setTouchEnabled(true);
        setFooterEnabled(true);
        m_state = kIdle;
        openInputDialog();
        playSE("se_00001");
        runTimeline("SceneIn");
    } else if (name == "_button_message_ok") {
        closeDialog(m_messageDialog);
        restoreAfterMessage();
    } else if (name == "http_errdig_ok") {
        setKeypadEnabled(true);
        restoreAfterMessage();
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
    }
}

void CCBSceneFriendsSearch::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (m_ccbReview) {
        m_ccbReview->setVisible(false);
    }
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (m_state == kSearching) {
            setKeypadEnabled(false);
            setTouchEnabled(false);
            setFooterEnabled(false);
            const picojson::object body = userIdBody(m_text);
            httpRequest("friend/idsearch", &body, this,
                        callfuncND_selector(CCBSceneFriendsSearch::onHttpRequestSearchCompleted));
        } else if (m_state != kCovered) {
            setTouchEnabled(true);
            setFooterEnabled(true);
            CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
        }
        if (m_requestDialog) {
            m_requestDialog->setDelegate(this);
        }
    } else if (timeline == "SceneIn") {
        setTouchEnabled(true);
    }
}

void CCBSceneFriendsSearch::onHttpRequestSearchCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    // The base passes result code 35 back to this scene.
    if (checkResponseError(&reply)) {
        return;
    }
    const bool noSuchPlayer = reply.getResultCode() == 35;
    updateServerData(&reply);
    setKeypadEnabled(true);
    m_found.clear();
    if (const picojson::value* found = JsonRead::get(reply.getRoot(), "friend"); found && !noSuchPlayer) {
        picojson::object wrapped;
        wrapped["0"] = *found;
        KvCommon::parseGuestUserData(m_found, wrapped);
    }
    // A reply without a usable player reads as no such player.
    if (m_found.empty() || m_found.front().userId <= 0) {
        m_found.clear();
        m_state = kCovered;
        openMessageDialog(0);
        return;
    }
    openRequestDialog();
}

void CCBSceneFriendsSearch::onHttpRequestRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    // The refusals this scene explains (25, 45, 46, 47, 64, 65) pass the base's check.
    if (checkResponseError(&reply)) {
        setTouchEnabled(true);
        setFooterEnabled(true);
        return;
    }
    updateServerData(&reply);
    m_state = kCovered;
    openMessageDialog(requestMessageOf(reply.getResultCode()));
    setKeypadEnabled(true);
}

void CCBSceneFriendsSearch::thumbnailTapEvent(ThumbnailSprite*, CCTouch*)
{
    if (m_found.empty()) {
        return;
    }
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromMonsterData(m_found.front().leader, kFile, "SceneOut");
    m_statusParameter->setObject(CCInteger::create(1), "scenePop");
    m_statusParameter->retain();
    m_nextSceneName = "CCBSceneStatus.ccbi";
    CCBSceneManager::sharedCCBSceneManager()->pushScene("CCBSceneStatus.ccbi", nullptr, m_statusParameter);
    playSE("se_00001");
}

void CCBSceneFriendsSearch::thumbnailLongTapEvent(ThumbnailSprite*, CCTouch*) {}

// ---- Leaving ----

void CCBSceneFriendsSearch::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    const std::string file = sceneFile ? sceneFile : "";
    runTimeline(sceneOutTimeline(file));
    m_text.clear();
    closeDialog(m_inputDialog);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    m_nextSceneName = file;
    setTouchEnabled(false);
    setFooterEnabled(false);
    m_state = kIdle;
}

void CCBSceneFriendsSearch::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneFriendsSearch::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    setSeneOut("CCBSceneFriends.ccbi");
}

void CCBSceneFriendsSearch::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneFriendsSearch::pressedReview(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    BrowserLauncher::launchUrl(GAME_WEB_SITE_URL);
}

void CCBSceneFriendsSearch::pressedHintClose(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (_ccbSearchMessageWindow) {
        _ccbSearchMessageWindow->setVisible(false);
    }
}

void CCBSceneFriendsSearch::keyBackClicked()
{
    setKeypadEnabled(false);
    if (m_requestDialog && m_requestDialog->isOpen()) {
        pressedDialogButtonName("_button_request_no");
    } else if (m_messageDialog && m_messageDialog->isOpen()) {
        pressedDialogButtonName("_button_message_ok");
    } else {
        pressedBack(nullptr, 0);
    }
    setKeypadEnabled(true);
}
