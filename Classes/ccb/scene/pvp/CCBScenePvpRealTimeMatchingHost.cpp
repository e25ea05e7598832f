#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingHost.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/CCBDialogConditionObj.h"
#include "ccb/dialog/DialogFrameObj.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogItemCondition.h"
#include "ccb/dialog/DialogItemOptionToggleGroupObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogItemToggleBox.h"
#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpResponseData.h"
#include "data/PvpInfo.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

#define HOST_KEY(n) "CCBSCENEPVPREALTIMEMATCHINGHOST_" n "_135"

const PvpRealTimeMatchingScene::TextKeys CCBScenePvpRealTimeMatchingHost::kTextKeys = {
    HOST_KEY("1269_00"), HOST_KEY("1270_0"),  HOST_KEY("1663_00"), HOST_KEY("2896_00"), HOST_KEY("2925_01"),
    HOST_KEY("2925_03"), HOST_KEY("2930_01"), HOST_KEY("2930_02"), HOST_KEY("2932_01"), HOST_KEY("2932_02"),
    HOST_KEY("2934_01"), HOST_KEY("2963_00"), HOST_KEY("2966_0"),  HOST_KEY("2970_0"),  HOST_KEY("2971_0"),
};

namespace {

const char* const kCaptionKey = "CCBSCENEPARTSCAPTION_145_0_135";
constexpr int kDialogCaptionIcon = 90;
const char* const kPartySelect = "DIALOG_BUTTON_PARTY_SELECT";
const char* const kStartSearch = "DIALOG_BUTTON_START_SEARCH_FRIEND";
const char* const kCodeCancel = "key_getbattle_code_cancle";
const char* const kToggleIds[3] = {"toggle1", "toggle2", "toggle3"};
const char* const kToggleKeys[3] = {HOST_KEY("1738_0"), HOST_KEY("1743_0"), HOST_KEY("1748_0")};
const float kToggleX[3] = {-80.f, -70.f, -80.f};
constexpr float kBoxX = -80.f;
const ccColor3B kBlue{0, 0, 255};
constexpr int kAlignLeft = 0;

PvpSetupManager* session() { return PvpSetupManager::getInstance(); }

float winHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

} // namespace

// The host is told of a match by a vibration unless he turned it off.
CCBScenePvpRealTimeMatchingHost::CCBScenePvpRealTimeMatchingHost() : PvpRealTimeMatchingScene(kTextKeys)
{
    m_vibrate = true;
}

void CCBScenePvpRealTimeMatchingHost::enterRole()
{
    auto* parameter = dynamic_cast<CCInteger*>(getSceneParameter());
    const int entry = parameter ? parameter->getValue() : -1;
    if (entry == 0) {
        setDefaultOptions_();
        if (_ccbCaption) {
            _ccbCaption->setCaptionText(text(kCaptionKey).c_str());
        }
        selectParentSide_();
    } else if (entry == 1) {
        // Back from the party choice: the rules chosen before stay.
        if (_ccbCaption) {
            _ccbCaption->setCaptionText(text(kCaptionKey).c_str());
        }
        pressedDialogButtonName(kStartSearch);
    }
}

void CCBScenePvpRealTimeMatchingHost::selectParentSide_()
{
    m_busy = false;
    if (PvpSetupManager* setup = session()) {
        setup->setBattleStyle(2);
        setup->setIsAttackerSide(true);
    }
    selectButton_(nullptr, "OPEN_BATTLE_OPTION_SETTING", nullptr);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_PVP_FRIEND_BATTLE_RECRUIT");
    }
    setFooterDisable();
}

void CCBScenePvpRealTimeMatchingHost::placeDialog(DialogObj* dialog)
{
    const float height = winHeight();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCPoint place(win.width / 2, win.height / 2);
    if (height == 480.f) {
        place = CCPoint(160.f, 220.f);
    } else if (height == 568.f) {
        place = CCPoint(160.f, 264.f);
    } else if (height == 512.f) {
        place = CCPoint(160.f, 236.f);
    }
    dialog->setPosition(place);
}

// ---- The rules dialog ----

void CCBScenePvpRealTimeMatchingHost::openDialogOption()
{
    setButtonsEnable(false);
    DialogObj* dialog = newSlideDialog(m_rulesDialog);
    placeDialog(dialog);
    dialog->addItemString(text(HOST_KEY("1701_00")), kAlignLeft, kAlignLeft, ccWHITE, "info_1");
    PvpSetupManager* setup = session();
    if (setup) {
        setup->setTimerCounter(30.f);
        setup->setLevelSyncVal(10.f);
    }
    m_timeItem = dialog->addItemCondition("info_1_1");
    m_timeItem->setMyType(kDialogConditionTimer);
    if (CCBDialogConditionObj* arrows = m_timeItem->getConditionObj()) {
        arrows->setCcbTextVal(
            DataTextFormat::format(text(HOST_KEY("1720_00")), {int64_t{30}, text(HOST_KEY("1720_02"))}).c_str());
    }
    dialog->addItemOptionToggleGroupSetings_2(text(HOST_KEY("1731_00")), "group_1", 25.f);
    for (int i = 0; i < 3; ++i) {
        m_toggles[i] = dialog->addItemToggleBoxSetingsPading(text(kToggleKeys[i]), kToggleIds[i], 15.f, "group_1", i == 0);
        m_toggles[i]->setDelegate(this);
    }
    if (setup) {
        setup->setLevelSyncFlag(0);
    }
    m_levelItem = dialog->addItemCondition("info_3");
    m_levelItem->setMyType(kDialogConditionLevel);
    m_levelItem->disbaleAllArrow();
    if (CCBDialogConditionObj* arrows = m_levelItem->getConditionObj()) {
        arrows->setCcbTextVal(DataTextFormat::format("%s%d", {text(HOST_KEY("2934_02")), int64_t{10}}).c_str());
    }
    m_levelItem->setselectLv(false);
    dialog->addItemOptionToggleGroupSetings_2_NoLine("", "group_2", 20.f);
    const double twiceHp = setup ? setup->adjustHp / 100.0 : 1.0;
    DialogItemCheckBox** boxes[3] = {&m_twiceHpBox, &m_duplicateBox, &m_friendsBox};
    const std::string titles[3] = {DataTextFormat::format(text(HOST_KEY("1793_0")), {twiceHp}),
                                   text(HOST_KEY("1808_0")), text(HOST_KEY("1822_0"))};
    for (int i = 0; i < 3; ++i) {
        *boxes[i] = dialog->addItemCheckBoxSetings(titles[i], "group_2", "group_2", false);
        (*boxes[i])->setDelegate(this);
        if (setup) {
            setup->setBlockNonFriend((*boxes[i])->getCheck());
        }
    }
    m_twiceHpBox->setVisible(false);
    const DialogCustomBtnSeting party[] = {
        {text(HOST_KEY("1836_00")), kPartySelect, "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    dialog->addItemButtonGroupSetings(party, 1, "button");
    dialog->open();
    for (int i = 0; i < 3; ++i) {
        m_toggles[i]->setPositionX(kToggleX[i]);
        (*boxes[i])->setPositionX(kBoxX);
    }
    const bool small = winHeight() == 480.f;
    const CCSize frame = dialog->getFrameSize();
    dialog->setFrameSize(CCSize(frame.width, frame.height - (small ? 75.f : 60.f)));
    for (DialogItemBaseObj* item : dialog->getContents()) {
        item->setPositionY(item->getPositionY() + (small ? -36.f : -30.f));
    }
    // The second toggle stands beside the first; the rows below it close up, and those below the
    // hidden box close its row too.
    moveDialogNodeBy(m_toggles[1], 110.f, 42.5f);
    for (CCNode* node : {static_cast<CCNode*>(m_toggles[2]), static_cast<CCNode*>(m_levelItem),
                         static_cast<CCNode*>(dialog->getObjFromitemId("group_2"))}) {
        moveDialogNodeBy(node, 0.f, 40.f);
    }
    for (CCNode* node : {static_cast<CCNode*>(m_duplicateBox), static_cast<CCNode*>(m_friendsBox),
                         static_cast<CCNode*>(dialog->getObjFromitemId("button"))}) {
        moveDialogNodeBy(node, 0.f, 69.5f);
    }
    showDialogChrome(kCaptionKey, kDialogCaptionIcon, true);
}

void CCBScenePvpRealTimeMatchingHost::pressedDialogToggleBox(CCObject* box)
{
    if (!m_rulesDialog || !m_levelItem) {
        return;
    }
    m_levelItem->setselectLv(false);
    for (DialogItemToggleBox* toggle : m_toggles) {
        toggle->setCheck(false);
    }
    for (int i = 0; i < 3; ++i) {
        if (static_cast<CCObject*>(m_toggles[i]->getBox()) != box) {
            continue;
        }
        if (i == 2) {
            m_levelItem->setLevelArrow();
        } else {
            m_levelItem->disbaleAllArrow();
        }
        m_toggles[i]->setCheck(true);
        if (PvpSetupManager* setup = session()) {
            setup->setLevelSyncFlag(i);
        }
    }
}

void CCBScenePvpRealTimeMatchingHost::pressedDialogCheckBox(CCObject* box)
{
    auto pressed = [box](DialogItemCheckBox* item) {
        return item && static_cast<CCObject*>(item->getBox()) == box;
    };
    PvpSetupManager* setup = session();
    if (m_rulesDialog && setup) {
        if (pressed(m_twiceHpBox)) {
            setup->setTwiceHPFlag(m_twiceHpBox->getCheck());
        } else if (pressed(m_duplicateBox)) {
            setup->setBlockDupulicateMonster(m_duplicateBox->getCheck());
        } else if (pressed(m_friendsBox)) {
            setup->setBlockNonFriend(m_friendsBox->getCheck());
        }
    }
    if (m_codeDialog && pressed(m_vibrateBox)) {
        m_vibrate = m_vibrateBox->getCheck();
    }
}

// ---- The code ----

void CCBScenePvpRealTimeMatchingHost::RequestPvpGetBattleCode()
{
    setBackButton(false);
    picojson::object body;  // the code request adds no keys of its own
    httpRequest("pvp/load/getBattleCode", &body, this,
                callfuncND_selector(CCBScenePvpRealTimeMatchingHost::onHttpRequestPvpGetBattleCode));
}

void CCBScenePvpRealTimeMatchingHost::onHttpRequestPvpGetBattleCode(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!codeReplyUsable(reply)) {
        return;
    }
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    m_battleCode = JsonRead::str(root, "battle_code");
    m_channelAddress = JsonRead::str(root, "url");
    m_friendIds = PvpRealTimeMessage::readIdList(root, "friend_list");
    m_matchedIds = PvpRealTimeMessage::readIdList(root, "matched_list");
    requestBattleCode();
}

void CCBScenePvpRealTimeMatchingHost::requestBattleCode()
{
    openChannelWith(PvpRealTimeMessage::createRequestBattleCodeData(m_battleCode, m_friendIds));
}

bool CCBScenePvpRealTimeMatchingHost::roleMessage(const std::string& uri, const picojson::object& message)
{
    if (uri != "receivedbattlecode") {
        return false;
    }
    codeReceived(message);
    return true;
}

void CCBScenePvpRealTimeMatchingHost::codeReceived(const picojson::object& message)
{
    setBackButton(true);
    closeConnectionDialogWithBtn();
    const PvpRealTimeMessage::ReceivedBattleCode code = PvpRealTimeMessage::readReceivedBattleCode(message);
    m_battleCode = code.battlecode;
    m_codeValidity = static_cast<float>(code.expiretime) * 1000.f;
    m_expiryWatch = true;
    openDialogGetbattleCode(m_battleCode, code.expiredate);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_PVP_FRIEND_BATTLE_RECRUIT_WAIT");
    }
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    const std::string bytes = picojson::value(message).serialize();
    connection->setPingParameter(bytes.data(), bytes.size());
    connection->setcheckPingTimeOut(false);
    connection->pingNode();
}

void CCBScenePvpRealTimeMatchingHost::openDialogGetbattleCode(const std::string& code, int64_t expireDate)
{
    setButtonsEnable(false);
    DialogObj* dialog = newSlideDialog(m_codeDialog);
    placeDialog(dialog);
    const std::string lines[2] = {text(HOST_KEY("1547_0")), DataTextFormat::format("%12s", {code})};
    const ccColor3B colours[2] = {ccWHITE, ccYELLOW};
    dialog->addItemStringsGroupSetings(lines, colours, 2, "info_1");
    dialog->addItemString(std::string(25, ' '), kBlue, "line")->setLineVisible(true);
    const std::tm expiry = Clock::localTime(static_cast<time_t>(expireDate));
    dialog->addItemString(DataTextFormat::format(text(HOST_KEY("1580_0")),
                                                 {int64_t{expiry.tm_hour}, int64_t{expiry.tm_min}}),
                          ccWHITE, "info_2");
    const DialogCustomBtnSeting cancel[] = {
        {text(HOST_KEY("1587_0")), kCodeCancel, "interface/dialog/CCBDialogBtnBlueObj.ccbi"}};
    dialog->addItemButtonGroupSetings(cancel, 1, "button");
    m_vibrateBox = dialog->addItemCheckBoxSetings(text(HOST_KEY("1593_0")), "group_checkbox", "group_checkbox", true);
    m_vibrateBox->setDelegate(this);
    m_vibrate = true;
    PvpInfo::setMasterUser(true);
    setTouchEnabled(false);
    dialog->open();
    m_vibrateBox->setPositionX(kBoxX);
    showDialogChrome(kCaptionKey, kDialogCaptionIcon, false);
    setFooterDisable();
}

void CCBScenePvpRealTimeMatchingHost::watchRole()
{
    if (!m_expiryWatch || KvCommon::getTimeMilliSeconds() - m_codeRequestTime <= m_codeValidity) {
        return;
    }
    closeDialog(m_codeDialog);
    m_expiryWatch = false;
    openDialogError(text(HOST_KEY("3161_0")).c_str());
}

// ---- Buttons ----

void CCBScenePvpRealTimeMatchingHost::roleButton(const std::string& name)
{
    if (name == kPartySelect) {
        playSE("se_00002");
        closeDialog(m_rulesDialog);
        changeScene(kPartyConfirmFile);
    } else if (name == kStartSearch) {
        playSE("se_00002");
        RequestPvpGetBattleCode();
        m_codeRequestTime = KvCommon::getTimeMilliSeconds();
    } else if (name == kCodeCancel) {
        playSE("se_00003");
        closeDialog(m_codeDialog);
        setButtonsEnable(true);
        setTouchEnabled(true);
        m_busy = false;
        ConnectionStateManager::getinstance()->finishSocketProcess();
        changeScene(kBattleMenuFile);
    }
}
