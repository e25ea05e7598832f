#include "ccb/scene/pvp/CCBScenePvpFriendsSearch.h"

#include <cstdlib>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/friend/CCBSceneFriendsSearch.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MonsterParameter.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

const char* const CCBScenePvpFriendsSearch::kFile = "pvp/CCBScenePvpFriendsSearch.ccbi";

namespace {

const char* const kEditBoxId = "_edit_box_input_user_id";
const char* const kFreeSetting = "pvp/CCBScenePvpFreeSetting.ccbi";
const char* const kFreeBattleMenu = "pvp/CCBScenePvpFreeBattleMenu.ccbi";
constexpr int kEditBoxDecimal = 5;
constexpr int kDialogZ = 2147483647;
constexpr int kFreeSettingParameter = 10;
constexpr int kPvpTab = 4;
constexpr int kNotANumber = 6;
constexpr int kOwnId = 7;
const ccColor3B kTitleYellow{255, 255, 0};

int ownUserId()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.usrId;
}

std::string commentOrStock(const std::string& comment)
{
    return comment.empty() ? text("PVPBATTLEINFODATASTRUCT_127_0_135") : comment;
}

} // namespace

CCBScenePvpFriendsSearch::~CCBScenePvpFriendsSearch()
{
    for (DialogObj** slot : {&m_inputDialog, &m_messageDialog, &m_foundDialog}) {
        dropDialog(*slot);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpFriendsSearch::boundMembers()
{
    return {
        boundMember("m_ccbReview", m_ccbReview),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbSearchMessageWindow", _ccbSearchMessageWindow),
    };
}

bool CCBScenePvpFriendsSearch::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpFriendsSearch::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePvpFriendsSearch::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedReview:", CCBScenePvpFriendsSearch::pressedReview);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedHintClose:", CCBScenePvpFriendsSearch::pressedHintClose);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePvpFriendsSearch::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpFriendsSearch::pressedFooterMenu));
        _ccbFooter->setAnimation(kPvpTab);
        _ccbFooter->setMarqueeText("MS_F_PVP_FREE_BATTLE_ID_SELECT");
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpFriendsSearch::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_133_0_135").c_str());
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(83);
        _ccbCaption->setGuideText("MS_T_PVP_FREE_BATTLE_ID_SEARCH");
        _ccbCaption->setGuideVisible(true);
    }
    createEditDialog();
    if (m_ccbReview) {
        m_ccbReview->setVisible(false);
    }
}

void CCBScenePvpFriendsSearch::onExit()
{
    for (DialogObj* dialog : {m_inputDialog, m_messageDialog, m_foundDialog}) {
        if (dialog) {
            dialog->setDelegate(nullptr);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpFriendsSearch::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBScenePvpFriendsSearch::closeDialog(DialogObj* dialog)
{
    if (dialog && dialog->isOpen()) {
        dialog->close();
    }
}

void CCBScenePvpFriendsSearch::clearEditBox()
{
    auto* box = m_inputDialog ? dynamic_cast<DialogItemEditBoxObj*>(m_inputDialog->getObjFromitemId(kEditBoxId))
                              : nullptr;
    if (box) {
        box->setText("");
    }
}

// ---- Dialogs ----

void CCBScenePvpFriendsSearch::createEditDialog()
{
    m_typedId.clear();
    DialogObj* dialog = newBaseDialog(m_inputDialog);
    dialog->setTag(kInputDialogTag);
    dialog->m_backLayerVisible = false;
    dialog->addItemString(text("CCBSCENEPVPFRIENDSSEARCH_715_0"), "info_1");
    dialog->addItemString(CCBSceneFriendsSearch::getUsrIdFormat(ownUserId()), "info_2");
    dialog->addItemString(std::string(25, ' '), "info_3")->setLineVisible(true);
    dialog->addItemString(text("CCBSCENEPVPFRIENDSSEARCH_730_0"), "info_4");
    dialog->addItemString("", "info_5");
    dialog->addItemEditBoxWithInputMode(CCSize(260.f, 32.f), 9, "", kEditBoxId, kEditBoxDecimal, false);
    dialog->addIconSpriteWithPoint("images/layout/icon_monster_4.png", CCPoint(120.f, -73.f));
    DialogCustomBtnSeting search[] = {{text("CCBSCENEPVPFRIENDSSEARCH_737_0"), "_button_search", kStrongButton}};
    dialog->addItemButtonGroupSetings(search, 1, "button");
    dialog->open();
}

void CCBScenePvpFriendsSearch::createMessageDialog(int type)
{
    m_messageType = type;
    const bool ownId = type == kOwnId;
    DialogObj* dialog = newBaseDialog(m_messageDialog);
    dialog->addItemTitleString(text(ownId ? "CCBSCENEPVPFRIENDSSEARCH_874_0" : "CCBSCENEPVPFRIENDSSEARCH_869_0"),
                               kTitleYellow, "title");
    dialog->addItemString(text(ownId ? "CCBSCENEPVPFRIENDSSEARCH_875_0" : "CCBSCENEPVPFRIENDSSEARCH_870_0"), "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "_button_message_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    if (m_inputDialog) {
        m_inputDialog->setVisible(false);
    }
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    dialog->open();
}

void CCBScenePvpFriendsSearch::openDialogSearch(const picojson::object& found)
{
    m_foundPartySlot = JsonRead::num(found, "partyslot");
    m_foundComment = JsonRead::str(found, "comment");
    PvpSetupManager* pvp = PvpSetupManager::createInstance();
    pvp->defenderUserInfo.comment = commentOrStock(m_foundComment);

    dropDialog(m_foundDialog);
    m_foundDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_foundDialog->retain();
    m_foundDialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_foundDialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_foundDialog->addItemTitleString(text("CCBSCENEPVPFRIENDSSEARCH_1070_0"), kTitleYellow, "title");
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromSerialId(JsonRead::num(found, "leader_sid"), 1);
    m_foundDialog->addItemPVPUserInfoBar(JsonRead::str(found, "name"), JsonRead::num(found, "rank"),
                                         JsonRead::num(found, "leader_level"), JsonRead::num(found, "leader_mon_step"),
                                         1, 0, leader, nullptr, "info_1", pvp->defenderUserInfo.comment,
                                         JsonRead::num(found, "pvp_rank"), JsonRead::num(found, "average_mon_level"),
                                         false, pvp->getIsFirstMatch());
    m_foundDialog->addItemString(text("CCBSCENEPVPFRIENDSSEARCH_1095_0"), 0, 1, ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {
        {text("CCBSCENEPVPFRIENDSSEARCH_1102_0"), "key_search_cancel", kBlueButton},
        {text("CCBSCENEPVPFRIENDSSEARCH_1103_0"), "key_search_ok", kStrongButton},
    };
    m_foundDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_foundDialog, kDialogZ);
    setTouchEnabled(false);
    m_foundDialog->open();
}

void CCBScenePvpFriendsSearch::editBoxItemEditingDidBegin(const std::string&, const std::string&)
{
    m_editing = true;
}

void CCBScenePvpFriendsSearch::editBoxItemEditingDidEnd(const std::string&, const std::string&)
{
    m_editing = false;
}

void CCBScenePvpFriendsSearch::editBoxItemReturn(const std::string& value, const std::string& itemId)
{
    if (itemId == kEditBoxId && value != m_typedId) {
        m_typedId = value;
    }
}

// ---- Buttons ----

void CCBScenePvpFriendsSearch::searchPressed()
{
    if (m_searchState != kIdle || m_editing) {
        return;
    }
    playSE("se_00001");
    if (m_typedId == std::to_string(ownUserId())) {
        m_searchState = kMessage;
        createMessageDialog(kOwnId);
        return;
    }
    clearEditBox();
    closeDialog(m_inputDialog);
    if (!KvCommon::isNumber(m_typedId)) {
        m_searchState = kMessage;
        createMessageDialog(kNotANumber);
        return;
    }
    m_searchState = kSearching;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    PvpSetupManager* pvp = PvpSetupManager::createInstance();
    pvp->setSearchTargetId(std::atoi(m_typedId.c_str()));
    picojson::object body;
    pvp->createFriendIdReqObj(body);
    httpRequest("pvp/friend/get_friend_id", &body, this,
                callfuncND_selector(CCBScenePvpFriendsSearch::onHttpRequestSearchCompleted));
}

void CCBScenePvpFriendsSearch::restartInput()
{
    setTouchEnabled(true);
    setKeypadEnabled(true);
    m_searchState = kIdle;
    playSE("se_00001");
    createEditDialog();
    runTimeline("SceneIn");
}

void CCBScenePvpFriendsSearch::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "_button_search") {
        searchPressed();
    } else if (name == "key_search_ok") {
        playSE("se_00001");
        setTouchEnabled(true);
        setKeypadEnabled(true);
        PvpSetupManager* pvp = PvpSetupManager::createInstance();
        pvp->setRivalLeaderInfo(std::atoi(m_typedId.c_str()));
        pvp->defenderUserInfo.comment = commentOrStock(m_foundComment);
        pvp->defenderUserInfo.partySlot = m_foundPartySlot;
        closeDialog(m_foundDialog);
        setSeneOut(kFreeSetting);
    } else if (name == "key_search_cancel") {
        closeDialog(m_foundDialog);
        restartInput();
    } else if (name == "_button_message_ok") {
        closeDialog(m_messageDialog);
        restartInput();
        if (m_inputDialog) {
            m_inputDialog->setVisible(true);
        }
    } else if (name == "http_errdig_ok") {
        restartInput();
    } else {
        playSE("se_00001");
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setSeneOut(kFile);
    }
}

void CCBScenePvpFriendsSearch::onHttpRequestSearchCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseErrorMode(&reply, kCheckModePvp)) {
        return;
    }
    const picojson::array& found = JsonRead::array(JsonRead::asObject(reply.getRoot()), "pvp_friend_list");
    if (found.empty()) {
        m_searchState = kMessage;
        createMessageDialog(kNotANumber);
        return;
    }
    updateServerData(&reply);
    PvpSetupManager::createInstance()->setFriendListData(reply);
    openDialogSearch(JsonRead::asObject(found.front()));
}

// ---- Leaving ----

void CCBScenePvpFriendsSearch::setSeneOut(const char* sceneFile)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    const std::string file = sceneFile ? sceneFile : "";
    runTimeline(sceneOutTimeline(file));
    if (m_inputDialog && m_inputDialog->isOpen()) {
        clearEditBox();
        m_inputDialog->close();
    }
    m_nextSceneName = file;
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_searchState = kIdle;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBScenePvpFriendsSearch::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (!m_leaving) {
            return;
        }
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        if (m_nextSceneName == kFreeSetting) {
            manager->openScene(m_nextSceneName.c_str(), nullptr, CCInteger::create(kFreeSettingParameter));
        } else {
            setTouchEnabled(true);
            manager->openScene(m_nextSceneName.c_str(), "SceneIn", nullptr);
        }
    }
}

void CCBScenePvpFriendsSearch::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBScenePvpFriendsSearch::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setSeneOut(kFreeBattleMenu);
}

void CCBScenePvpFriendsSearch::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBScenePvpFriendsSearch::pressedReview(CCObject*, CCControlEvent) {}

void CCBScenePvpFriendsSearch::pressedHintClose(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (_ccbSearchMessageWindow) {
        _ccbSearchMessageWindow->setVisible(false);
    }
}

void CCBScenePvpFriendsSearch::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (m_messageDialog && m_messageDialog->isOpen()) {
        pressedDialogButtonName("_button_message_ok");
    } else {
        pressedBack(nullptr, 0);
    }
}
