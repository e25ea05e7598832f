#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingClient.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/LocalizedText.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpResponseData.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

#define CLIENT_KEY(n) "CCBSCENEPVPREALTIMEMATCHINGCLIENT_" n "_135"

const PvpRealTimeMatchingScene::TextKeys CCBScenePvpRealTimeMatchingClient::kTextKeys = {
    CLIENT_KEY("1247_00"), CLIENT_KEY("1248_0"),  CLIENT_KEY("1641_00"), CLIENT_KEY("2864_00"), CLIENT_KEY("2893_01"),
    CLIENT_KEY("2893_03"), CLIENT_KEY("2898_01"), CLIENT_KEY("2898_02"), CLIENT_KEY("2900_01"), CLIENT_KEY("2900_02"),
    CLIENT_KEY("2902_01"), CLIENT_KEY("2931_00"), CLIENT_KEY("2934_0"),  CLIENT_KEY("2938_0"),  CLIENT_KEY("2939_0"),
};

const char* const CCBScenePvpRealTimeMatchingClient::kEditBoxId = "_codeInputDialogTagEditBox";

namespace {

const char* const kSearch = "key_codeinput_search_rivals";
const char* const kCancel = "key_codeinput_cancel";
constexpr int kDecimalInput = 5;
constexpr int kCodeLength = 8;

} // namespace

void CCBScenePvpRealTimeMatchingClient::enterRole()
{
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_164_0_135").c_str());
    }
    if (PvpSetupManager::getInstance()) {
        setDefaultOptions_();
    }
    selectChildSide_();
}

void CCBScenePvpRealTimeMatchingClient::selectChildSide_()
{
    m_busy = false;
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        setup->setBattleStyle(2);
        setup->setIsAttackerSide(false);
    }
    selectButton_(nullptr, "pvp/CCBScenePvpBattlePlayerConfirm.ccbi", nullptr);
    setFooterDisable();
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_PVP_CODE_INPUT");
    }
}

void CCBScenePvpRealTimeMatchingClient::openDialogInputCode()
{
    setButtonsEnable(false);
    DialogObj* dialog = newSlideDialog(m_codeInputDialog);
    dialog->setPosition(CCPoint(160.f, 240.f));
    dialog->addItemTitleString(text(CLIENT_KEY("1270_00")), ccColor3B{255, 255, 0}, "title");
    dialog->addItemString(text(CLIENT_KEY("1273_00")), "info_1");
    dialog->addItemEditBoxWithInputMode(CCSize(260.f, 32.f), kCodeLength, "", kEditBoxId, kDecimalInput, false);
    const DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_128_0"), kCancel, "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
        {text(CLIENT_KEY("1282_0")), kSearch, "interface/dialog/CCBDialogBtnStrongObj.ccbi"},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    showDialogChrome("CCBSCENEPARTSCAPTION_146_0_135", 79, true);
}

void CCBScenePvpRealTimeMatchingClient::roleButton(const std::string& name)
{
    if (name == kSearch) {
        auto* box = m_codeInputDialog ? dynamic_cast<DialogItemEditBoxObj*>(m_codeInputDialog->getObjFromitemId(kEditBoxId))
                                      : nullptr;
        if (!box) {
            return;
        }
        const std::string typed = box->getText() ? box->getText() : "";
        playSE("se_00002");
        if (typed.empty()) {
            closeDialog(m_codeInputDialog);
            openDialogError(text(CLIENT_KEY("982_0")).c_str());
            return;
        }
        m_battleCode = typed;
        setBackButton(false);
        closeDialog(m_codeInputDialog);
        picojson::object body;
        body["battle_code"] = picojson::value(static_cast<double>(PvpRealTimeMessage::battleCodeValue(typed)));
        httpRequest("pvp/load/inputBattleCode", &body, this,
                    callfuncND_selector(CCBScenePvpRealTimeMatchingClient::onHttpRequestPvpInputBattleCode));
    } else if (name == kCancel) {
        playSE("se_00003");
        closeAllDialog();
        setButtonsEnable(true);
        setTouchEnabled(true);
        m_busy = false;
        ConnectionStateManager::getinstance()->finishSocketProcess();
        changeScene(kBattleMenuFile);
    }
}

void CCBScenePvpRealTimeMatchingClient::onHttpRequestPvpInputBattleCode(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!codeReplyUsable(reply)) {
        return;
    }
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    m_channelAddress = JsonRead::str(root, "url");
    if (JsonRead::num(root, "battle_code_enable") == 1) {
        m_matchedIds = PvpRealTimeMessage::readIdList(root, "matched_list");
        sendBattleCode();
    } else {
        ConnectionStateManager::getinstance()->finishSocketProcess();
        openDialogError(text(CLIENT_KEY("2246_0")).c_str());
    }
}

void CCBScenePvpRealTimeMatchingClient::sendBattleCode()
{
    openChannelWith(PvpRealTimeMessage::createCheckBattleCodeData(m_battleCode));
}

void CCBScenePvpRealTimeMatchingClient::matchedRole(const picojson::object& message)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup) {
        return;
    }
    const PvpRealTimeMessage::MatchedBattleCode matched = PvpRealTimeMessage::readMatchedBattleCode(message);
    setup->setTimerCounter(static_cast<float>(matched.waittime));
    setup->battleKind = matched.battleKind / 100;
    setup->setLevelSyncFlag(matched.battleKind % 100);
    setup->setLevelSyncVal(static_cast<float>(matched.limitLevel));
}
