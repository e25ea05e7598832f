#include "ccb/scene/gacha/CCBSceneGachaBox.h"

#include <algorithm>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/GachaDrawParts.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "common/JsonRead.h"
#include "data/GachaResultData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/QuestTicketDataList.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;
using gacha_draw::Arg;
using gacha_draw::text;

namespace {

const char* const kGachaMenu = "CCBSceneGacha.ccbi";
const char* const kBoxScene = "CCBSceneGachaBox.ccbi";
const char* const kBoxResult = "CCBSceneGachaBoxResult.ccbi";
const char* const kStageScene = "CCBSceneGachaRareStage.ccbi";
const ccColor3B kGachaBoxYellow = {255, 240, 0};
constexpr int kShownGemCap = 9999999;
constexpr int kResultBoxDraw = 3;  // GachaResultData::type of a box draw

picojson::object layoutRequest()
{
    picojson::array cmd{picojson::value("gachalayout"), picojson::value("savedata")};
    return picojson::object{{"cmd", picojson::value(cmd)}};
}

const picojson::object* objectAt(const picojson::value& root, const char* key)
{
    const picojson::value* value = JsonRead::get(root, key);
    return value && value->is<picojson::object>() ? &value->get<picojson::object>() : nullptr;
}

} // namespace

std::string CCBSceneGachaBox::ticketName(int type, int serialId)
{
    return std::to_string(type) + "0" + std::to_string(serialId);
}

void CCBSceneGachaBox::readLayout(CCDictionary* layout)
{
    m_boxItemCount = layout->intForKey("box_gacha_item_cnt");
    m_boxResetCost = layout->intForKey("box_gacha_reset_cost");
    m_boxMaxItemCount = layout->intForKey("box_gacha_max_item_count");
}

// ---- The dialogs ----

void CCBSceneGachaBox::openRareGachaDialog()
{
    CCNode* parent = dialogParent();
    dropDialog(m_drawDialog);
    m_drawDialog = DialogObj::dialogWithFrameNode(parent, 1, kDialogAnimeSlideFromRight);
    m_drawDialog->retain();
    m_drawDialog->setDelegate(this);
    m_drawDialog->setPosition(CCPoint(160.f, 240.f));
    m_drawDialog->addItemTitleString(m_buttonName, kGachaBoxYellow, "title");
    m_drawDialog->addItemString(
        text("DIALOGITEMTEXT_121_0", {Arg{std::min<int64_t>(m_gemTotal, kShownGemCap)}}), "info_1");
    m_drawDialog->addItemString(m_cost < 1 ? text("CCBSCENEGACHARAREWARRIOR_297_0")
                                           : text("DIALOGITEMTEXT_116_0", {Arg{int64_t{m_cost}}}),
                                "info_2");
    m_drawDialog->addItemString(text("DIALOGITEMTEXT_126_0", {Arg{int64_t{m_boxItemCount}}}), kGachaBoxYellow, "infor_3");
    m_drawDialog->addItemString(text("DIALOGITEMTEXT_127_0", {Arg{int64_t{m_boxResetCost}}}), kGachaBoxYellow, "info_3");
    DialogCustomBtnSeting buttons[] = {
        {text("CCBSCENEGACHARAREWARRIOR_337_0"), "gacha_button_ok", kStrongButton},
        {text("CCBSCENEGACHARAREWARRIOR_338_0"), "gacha_button_reset", kStrongButton},
    };
    m_drawDialog->addItemButtonGroupSetings(buttons, 2, "button");
    m_drawDialog->setButtonEnable("gacha_button_reset", m_boxItemCount != m_boxMaxItemCount);
    m_drawDialog->setButtonEnable("gacha_button_ok", m_boxItemCount != 0);
    parent->addChild(m_drawDialog);
    m_drawDialog->open();
}

void CCBSceneGachaBox::openGachaResetConfirmDialog()
{
    CCNode* parent = dialogParent();
    dropDialog(m_confirmDialog);
    m_confirmDialog = DialogObj::dialogWithFrameNode(parent, 1, kDialogAnimeSlideFromRight);
    m_confirmDialog->retain();
    m_confirmDialog->setDelegate(this);
    m_confirmDialog->setPosition(CCPoint(160.f, 240.f));
    m_confirmDialog->addItemTitleString(text("CCBSCENEGACHARAREWARRIOR_675_0"), kGachaBoxYellow, "title");
    m_confirmDialog->addItemString(text("DIALOGITEMTEXT_129_0", {Arg{int64_t{m_boxResetCost}}}), kGachaBoxYellow, "info_1");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "gacha_reset_confirm_button_no", kBlueButton},
        {text("DIALOGITEMTEXT_131_0"), "gacha_reset_confirm_button_yes", kStrongButton},
    };
    m_confirmDialog->addItemButtonGroupSetings(buttons, 2, "button");
    gacha_draw::colourButton(m_confirmDialog, "gacha_reset_confirm_button_yes");
    parent->addChild(m_confirmDialog);
    m_confirmDialog->open();
}

void CCBSceneGachaBox::pressedDialogButtonName(const std::string& name)
{
    setTouchEnabled(false);
    if (name == "gacha_button_ok") {
        if (m_drawableCount < 1) {
            startPublisherPayment();
        } else {
            singleDraw();
        }
    } else if (name == "gacha_button_reset") {
        if (m_gemTotal < m_boxResetCost) {
            startPublisherPayment();
        } else if (m_boxItemCount == m_boxMaxItemCount) {
            return;
        } else {
            dropDialog(m_drawDialog);
            openGachaResetConfirmDialog();
        }
    } else if (name == "gacha_reset_confirm_button_no" || name == "gacha_confirm_button_no") {
        dropDialog(m_confirmDialog);
        openRareGachaDialog();
        m_isDrawing = false;
        setTouchEnabled(true);
        playSE("se_00003");
    } else if (name == "gacha_reset_confirm_button_yes") {
        sendReset();
    } else if (name == "buttonGemPurchaseError") {
        playSE("se_00001");
        setSeneOut(kGachaMenu);
        dropDialog(m_errorDialog);
    } else if (name == "http_errdig_ok") {
        setSeneOut("CCBSceneShop.ccbi");
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

// ---- The refill ----

void CCBSceneGachaBox::sendReset()
{
    GachaResultData::clear();
    setTouchEnabled(false);
    picojson::object body;
    createPostData(body);
    ConnectStatus* guard = getConnectStatus();
    if (!guard || guard->getFlag()) {
        return;
    }
    guard->setFlag(true);
    guard->setError(false);
    guard->setResultCode(0);
    httpRequest("gacha/box_gacha_reset", &body, this,
                callfuncND_selector(CCBSceneGachaBox::onHttpRequestResetFinishCompleted));
    dropDialog(m_confirmDialog);
    m_isDrawing = true;
    setTouchEnabled(false);
    playSE("se_00133");
}

void CCBSceneGachaBox::onHttpRequestResetFinishCompleted(CCNode*, void* response)
{
    if (ConnectStatus* guard = getConnectStatus()) {
        guard->setFlag(false);
        guard->setError(false);
    }
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    const picojson::value& root = reply.getRoot();
    if (const picojson::object* summary = objectAt(root, "summary")) {
        KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
        SavePlayerData player;
        save->initPlayerData(&player);
        save->getPlayerData(&player);
        player.stone = JsonRead::numOr(*summary, "after_coin", player.stone);
        player.fstone = JsonRead::numOr(*summary, "after_fcoin", player.fstone);
        m_gemTotal = static_cast<int64_t>(player.stone) + player.fstone;
        save->setPlayerData(&player);
    }
    const picojson::object* box = objectAt(root, "gachalayout2");
    CCDictionary* layout = CCBSceneGacha::selectedGachaLayout;
    if (!box || !layout) {
        // Nothing to reopen the box with: back to the menu rather than a scene without touch.
        engine::Log::writef(engine::LogLevel::Warn, "gacha", "box refill reply without gachalayout2");
        setSeneOut(kGachaMenu);
        return;
    }
    for (const char* key : {"box_gacha_item_cnt", "box_gacha_reset_cost", "box_gacha_max_item_count"}) {
        layout->setObject(CCInteger::create(JsonRead::num(*box, key)), key);
    }
    layout->setObject(CCString::create(JsonRead::str(*box, "description")), "description");
    setSeneOut(kBoxScene);
}

// ---- The draw ----

void CCBSceneGachaBox::drawReplied(const picojson::value& root)
{
    // No bonus message; maps only for a map prize.
    GachaResultData::initGachaState(kResultBoxDraw, m_drawCount,
                                    JsonRead::num(JsonRead::object(root, "info"), "stage"));
    storeFreeDraws(root);
    const picojson::object* item = objectAt(root, "info_item");
    if (!item) {
        engine::Log::writef(engine::LogLevel::Warn, "gacha", "box draw reply without info_item");
        setSeneOut(kGachaMenu);
        return;
    }
    GachaResultData::parseBoxItemData(GachaResultData::boxItemDataList, *item);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    const picojson::object& summary = JsonRead::object(root, "summary");
    player.stone = JsonRead::numOr(summary, "after_coin", player.stone);
    player.fstone = JsonRead::numOr(summary, "after_fcoin", player.fstone);
    player.coin = JsonRead::numOr(summary, "after_gold", player.coin);
    save->setPlayerData(&player);

    const int type = JsonRead::num(*item, "type");
    engine::Log::writef(engine::LogLevel::Info, "gacha", "box prize type %d, %d left", type, m_boxItemCount);
    switch (type) {
    case kPrizeGold:
    case kPrizeGem:
        setSeneOut(kBoxResult);
        break;
    case kPrizeMap:
        if (const picojson::object* maps = objectAt(root, "magicmap")) {
            GachaResultData::parseMapData(GachaResultData::mapDataList, *maps);
        }
        setSeneOut(kStageScene);
        break;
    case kPrizeKey:
        QuestTicketDataList::setQuestTicketCount(ticketName(type, JsonRead::num(*item, "serialid")),
                                                 JsonRead::num(summary, "after_key"));
        setSeneOut(kBoxResult);
        break;
    default:
        engine::Log::writef(engine::LogLevel::Warn, "gacha", "box prize of unknown type %d", type);
        setSeneOut(kGachaMenu);
        break;
    }
}

// ---- Leaving ----

void CCBSceneGachaBox::pressedBack(CCObject*)
{
    if (m_confirmDialog) {
        pressedDialogButtonName("gacha_confirm_button_no");
        setKeypadEnabled(true);
        return;
    }
    setKeypadEnabled(false);
    setTouchEnabled(false);
    picojson::object body = layoutRequest();
    httpRequest("gacha/getgachalayout", &body, this, callfuncND_selector(CCBSceneGachaBox::onLayoutCompleted));
}

void CCBSceneGachaBox::onLayoutCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    if (!gacha_draw::storeLayoutReply(reply.getRoot())) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return;
    }
    // The menu fetches any missing package itself, so the scene leaves either way.
    if (!m_isDrawing) {
        playSE("se_00003");
        setSeneOut(kGachaMenu);
    }
}

void CCBSceneGachaBox::setSeneOut(const char* file)
{
    if (isLeaving() || !file) {
        return;
    }
    CCBSceneGachaRareWarrior::setSeneOut(file);
    dropDialog(m_confirmDialog);
}
