#include "ccb/scene/gacha/CCBSceneGachaRareWarrior.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/GachaDrawParts.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaResultData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/pdkt.h"

using namespace engine;

namespace {

const char* const kGachaMenu = "CCBSceneGacha.ccbi";
const char* const kStageScene = "CCBSceneGachaRareStage.ccbi";
const ccColor3B kGachaRareWarriorYellow = {255, 240, 0};
constexpr int kGemKind = 2;          // the free-draw state of the gem gacha
constexpr int kResultGemDraw = 1;    // GachaResultData::type of a gem draw
constexpr int kShownGemCap = 9999999;
constexpr int kDrawCap = 10;
constexpr int kClientType = 2;

using Arg = gacha_draw::Arg;
using gacha_draw::colourButton;
using gacha_draw::decimalSeconds;
using gacha_draw::text;

picojson::value number(int64_t v) { return picojson::value(static_cast<double>(v)); }

} // namespace

CCBSceneGachaRareWarrior::~CCBSceneGachaRareWarrior()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_drawDialog);
    CC_SAFE_RELEASE(m_confirmDialog);
    CC_SAFE_RELEASE(m_errorDialog);
}

BoundMembers CCBSceneGachaRareWarrior::boundMembers()
{
    return {
        boundMember("m_ccbBackButton", m_ccbBackButton),
        boundMember<CCNode>("m_ccbDialogNode", m_ccbDialogNode),
        boundMember<CCBScenePartsCaption>("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneGachaRareWarrior::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneGachaRareWarrior::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    if (pTarget == this && std::string(pSelectorName) == "pressedBack:") {
        return static_cast<SEL_CCControlHandler>(
            static_cast<void (CCBSceneGachaRareWarrior::*)(CCObject*, CCControlEvent)>(
                &CCBSceneGachaRareWarrior::pressedBack));
    }
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

int CCBSceneGachaRareWarrior::drawableCount(int cost, double tenTimeDiscount, int64_t gems)
{
    if (cost < 1) {
        return 1;
    }
    // A discount that truncates the price to nothing counts as none.
    int64_t t = static_cast<int64_t>(cost * tenTimeDiscount);
    if (t <= 0) {
        t = cost;
    }
    int64_t n = gems / t;
    if (n <= 9) {
        n = gems / cost;
    }
    return static_cast<int>(std::min<int64_t>(n, INT32_MAX));
}

int CCBSceneGachaRareWarrior::tenDrawPrice() const
{
    return static_cast<int>(m_cost * 10 * m_tenTimeDiscount);
}

int CCBSceneGachaRareWarrior::freeDrawKind() const { return kGemKind; }

void CCBSceneGachaRareWarrior::onEnter()
{
    enterDrawScene();
    if (CCDictionary* layout = CCBSceneGacha::selectedGachaLayout) {
        readDrawLayout(layout);
        readLayout(layout);
    } else {
        engine::Log::writef(engine::LogLevel::Error, "CCBSceneGachaRareWarrior", "no gacha layout selected");
    }

    showCaptionAndFooter();

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    m_boxMapMax = player.boxMapMax;
    m_gemTotal = static_cast<int64_t>(player.stone) + player.fstone;

    m_drawableCount = drawableCount(m_cost, m_tenTimeDiscount, m_gemTotal);
    GachaResultData::sDrowLimitedGacha = false;
    if (m_gachaId.compare(0, 3, "GA5") == 0) {
        GachaResultData::sDrowLimitedGacha = true;
        m_drawableCount = std::min(m_drawableCount, 1);
    } else {
        m_drawableCount = std::min(m_drawableCount, kDrawCap);
    }
    openDrawDialogOrLeave();
}

// ---- The dialogs ----

void CCBSceneGachaRareWarrior::openRareGachaDialog()
{
    CCNode* parent = dialogParent();
    m_freeLine = nullptr;
    m_countdownLine = nullptr;
    newDrawDialog(m_drawDialog, m_buttonName);
    m_drawDialog->addItemString(
        text("DIALOGITEMTEXT_121_0", {Arg{std::min<int64_t>(m_gemTotal, kShownGemCap)}}), "info_1");
    m_drawDialog->addItemString(m_cost < 1 ? text("CCBSCENEGACHARAREWARRIOR_297_0")
                                           : text("DIALOGITEMTEXT_116_0", {Arg{int64_t{m_cost}}}),
                                "info_2");
    m_drawDialog->addItemString(text("DIALOGITEMTEXT_118_0", {Arg{int64_t{10}}, Arg{int64_t{tenDrawPrice()}}}),
                                kGachaRareWarriorYellow, "info_3");

    const std::string plural = text("DIALOGITEMTEXT_139_0", {Arg{int64_t{10}}});
    DialogCustomBtnSeting buttons[] = {
        {text("CCBSCENEGACHARAREWARRIOR_337_0"), "gacha_button_ok", kStrongButton},
        {plural, "gacha_button_plural_ok", kStrongButton},
    };
    const bool freeDraws = decimalSeconds(m_nextValidTime) != 0 || m_leftFreeTimes != 0;
    if (freeDraws) {
        m_drawDialog->addItemString(DIALOG_SPACER_MARKER, "info_4");
        m_drawDialog->addItemString(DIALOG_SPACER_MARKER, "info_5");
        if (sNextFreeSeconds > 0) {
            scheduleCountdown();
        } else {
            buttons[0] = {text("CCBSCENEGACHAFRIEND_3"), "gacha_button_free", kStrongButton};
        }
    }
    m_drawDialog->addItemButtonGroupSetings(buttons, 2, "button");
    colourButton(m_drawDialog, "gacha_button_plural_ok");
    if (freeDraws) {
        const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
        m_freeLine = CCLabelBMFont::create("", font.c_str());
        m_countdownLine = CCLabelBMFont::create("", font.c_str());
        if (m_freeLine && m_countdownLine) {
            m_freeLine->setPosition(CCPoint(0.f, -15.f));
            m_countdownLine->setPosition(CCPoint(0.f, -30.f));
            m_drawDialog->addChild(m_freeLine);
            m_drawDialog->addChild(m_countdownLine);
            setFreeLines();
        }
    }
    parent->addChild(m_drawDialog);
    m_drawDialog->open();
}

void CCBSceneGachaRareWarrior::openGachaDrawingConfirmDialog()
{
    openConfirmDialog(text("CCBSCENEGACHARAREWARRIOR_675_0"),
                      text("DIALOGITEMTEXT_124_0", {Arg{int64_t{tenDrawPrice()}}, Arg{int64_t{m_drawCount}}}));
}

void CCBSceneGachaRareWarrior::openPaymentErrorDialog()
{
    DialogObj* dialog = newBaseDialog(m_errorDialog);
    dialog->addItemString(text("DIALOGITEMTEXT_69_0"), "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "buttonGemPurchaseError", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
}

void CCBSceneGachaRareWarrior::paymentCompleted() { setSeneOut(kGachaMenu); }

void CCBSceneGachaRareWarrior::pressedDialogButtonName(const std::string& name)
{
    setTouchEnabled(false);
    if (name == "gacha_button_ok") {
        if (m_drawableCount > 0) {
            singleDraw();
        } else {
            startPublisherPayment();
        }
    } else if (name == "gacha_button_free") {
        singleDraw();
    } else if (name == "gacha_button_plural_ok") {
        if (m_drawableCount > 9) {
            m_drawCount = kDrawCap;
            playSE("se_00001");
            setTouchEnabled(true);
            openGachaDrawingConfirmDialog();
        } else {
            startPublisherPayment();
        }
        dropDialog(m_drawDialog);
    } else if (name == "buttonGemPurchaseError") {
        playSE("se_00001");
        setSeneOut(kGachaMenu);
        dropDialog(m_errorDialog);
    } else if (name == "http_errdig_ok") {
        setSeneOut("CCBSceneShop.ccbi");
    } else {
        pressedConfirmButton(name);
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

// ---- The draw ----

void CCBSceneGachaRareWarrior::createPostData(picojson::object& body) const
{
    body["gacha"] = picojson::value("rare");
    body["count"] = number(m_drawCount);
    body["gachaid"] = picojson::value(m_gachaId);
    body["item_id"] = number(KvSettings::getNumber(KvSetting::PublisherItemId));
    body["access_token"] = picojson::value(pdkt::getLoginToken());
    body["platform"] = number(pdkt::getPlatform());
    body["client_type"] = number(kClientType);
    body["app_id"] = number(KvSettings::getNumber(KvSetting::PublisherAppId));
    body["uid"] = picojson::value(KvCommon::getUserId());
}

void CCBSceneGachaRareWarrior::storeFreeDraws(const picojson::value& root)
{
    gacha_draw::storeFreeDraws(kGemKind, m_gachaId, JsonRead::str(root, "next_valid_time"),
                               JsonRead::num(root, "left_free_times"));
}

void CCBSceneGachaRareWarrior::drawReplied(const picojson::value& root)
{
    gacha_draw::storeDrawResult(root, kResultGemDraw, m_drawCount);
    storeFreeDraws(root);

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    const picojson::object& summary = JsonRead::object(root, "summary");
    player.stone = JsonRead::numOr(summary, "after_coin", player.stone);
    player.fstone = JsonRead::numOr(summary, "after_fcoin", player.fstone);
    save->setPlayerData(&player);
    engine::Log::writef(engine::LogLevel::Info, "gacha", "drew %d, %zu %s, gems %lld -> %lld", m_drawCount,
                        GachaResultData::mapDataList.size(), GachaResultData::mapDataList.size() == 1 ? "map" : "maps", static_cast<long long>(m_gemTotal),
                        static_cast<long long>(player.stone) + player.fstone);
    setSeneOut(kStageScene);
}

// ---- Leaving ----

void CCBSceneGachaRareWarrior::pressedBack(CCObject*)
{
    if (m_confirmDialog) {
        pressedDialogButtonName("gacha_confirm_button_no");
        setKeypadEnabled(true);
        return;
    }
    if (!m_isDrawing) {
        playSE("se_00003");
        setSeneOut(kGachaMenu);
    }
    setKeypadEnabled(false);
}

