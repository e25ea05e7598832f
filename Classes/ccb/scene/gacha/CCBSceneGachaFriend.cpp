#include "ccb/scene/gacha/CCBSceneGachaFriend.h"

#include <algorithm>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scene/gacha/GachaDrawParts.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaResultData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;
using gacha_draw::Arg;
using gacha_draw::text;

int CCBSceneGachaFriend::sNextFreeSeconds = 0;

namespace {

const char* const kGachaMenu = "CCBSceneGacha.ccbi";
const char* const kTutorialGacha = "CCBSceneTutorialGacha.ccbi";
const char* const kStageScene = "CCBSceneGachaFriendStage.ccbi";
const char* const kStrongButton = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kSmallButton = "interface/dialog/CCBDialogBtnSmallStrongObj.ccbi";
const char* const kBlueButton = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
const ccColor3B kYellow = {255, 240, 0};
const ccColor3B kRed = {255, 0, 52};
constexpr int kFooterTab = 3;
constexpr int kCaptionIcon = 28;
constexpr int kFriendKind = 1;        // the free-draw state of the friend-point gacha
constexpr int kResultFriendDraw = 0;  // GachaResultData::type of a friend-point draw
constexpr int kDrawCap = 10;
constexpr int kGachaTutorialType = 4;
constexpr int kTutorialDone = 100;

picojson::value number(int64_t v) { return picojson::value(static_cast<double>(v)); }

} // namespace

CCBSceneGachaFriend::~CCBSceneGachaFriend()
{
    CC_SAFE_RELEASE(m_ccbDialogNode);
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(m_drawDialog);
    CC_SAFE_RELEASE(m_confirmDialog);
}

bool CCBSceneGachaFriend::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbDialogNode", CCNode, m_ccbDialogNode);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    return false;
}

SEL_CCControlHandler CCBSceneGachaFriend::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    if (pTarget == this && std::string(pSelectorName) == "pressedBack:") {
        return static_cast<SEL_CCControlHandler>(
            static_cast<void (CCBSceneGachaFriend::*)(CCObject*, CCControlEvent)>(&CCBSceneGachaFriend::pressedBack));
    }
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

int CCBSceneGachaFriend::drawableCount(int cost, int friendPoints)
{
    if (cost < 1) {
        return 1;
    }
    return std::min(std::max(friendPoints, 0) / cost, kDrawCap);
}

int CCBSceneGachaFriend::pluralPrice() const
{
    return static_cast<int>(static_cast<double>(m_drawableCount) * m_cost * m_tenTimeDiscount);
}

void CCBSceneGachaFriend::readFreeDraws()
{
    if (DungeonClearInfo::getIsChangedGacha(kFriendKind)) {
        m_nextValidTime = DungeonClearInfo::getNextFreeTime(kFriendKind);
        m_leftFreeTimes = DungeonClearInfo::getFreeTimes(kFriendKind);
    }
}

void CCBSceneGachaFriend::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    CriManager* sound = CriManager::sharedCriManager();
    if (!sound->playingBGM()) {
        sound->playADXBGM("bg_0023", true, 1.f);
    }
    setAnimationManager(getUserObject(), this);

    if (CCDictionary* layout = CCBSceneGacha::selectedGachaLayout) {
        m_buttonType = layout->intForKey("buttonType");
        m_cost = layout->intForKey("cost");
        m_buttonName = layout->stringForKey("buttonName");
        m_gachaId = layout->stringForKey("gachaid");
        m_nextValidTime = layout->stringForKey("next_valid_time");
        m_leftFreeTimes = layout->intForKey("left_free_times");
        m_tenTimeDiscount = layout->doubleForKey("ten_time_discount", 1.0);
        if (m_tenTimeDiscount == 0.0) {
            m_tenTimeDiscount = 1.0;
        }
    } else {
        engine::Log::writef(engine::LogLevel::Error, "CCBSceneGachaFriend", "no gacha layout selected");
    }

    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGachaFriend::pressedFooterMenu));
        _ccbFooter->setAnimation(kFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_67_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneGachaFriend::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kCaptionIcon);
    }

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    m_boxMapMax = player.boxMapMax;
    m_friendPoints = player.friendPt;
    m_drawableCount = drawableCount(m_cost, m_friendPoints);

    if (save->getExtraQuestDataNum() < m_boxMapMax) {
        readFreeDraws();
        sNextFreeSeconds = gacha_draw::secondsUntil(m_nextValidTime);
        openFriendGachaDialog();
    } else {
        setSeneOut(kGachaMenu);
    }
}

void CCBSceneGachaFriend::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    unschedule(schedule_selector(CCBSceneGachaFriend::setLeftTime));
    CCBSceneLayer::onExit();
}

// ---- The dialogs ----

void CCBSceneGachaFriend::openFriendGachaDialog()
{
    CCNode* parent = m_ccbDialogNode ? m_ccbDialogNode : static_cast<CCNode*>(this);
    dropDialog(m_drawDialog);
    m_freeLine = nullptr;
    m_countdownLine = nullptr;
    m_drawDialog = DialogObj::dialogWithFrameNode(parent, 1, kDialogAnimeSlideFromRight);
    m_drawDialog->retain();
    m_drawDialog->setDelegate(this);
    m_drawDialog->setPosition(CCPoint(160.f, 240.f));
    m_drawDialog->addItemTitleString(m_buttonName, kYellow, "title");
    m_drawDialog->addItemString(text("DIALOGITEMTEXT_115_0", {Arg{int64_t{m_friendPoints}}}), "info_1");
    m_drawDialog->addItemString(text("DIALOGITEMTEXT_117_0", {Arg{int64_t{m_cost}}}), "info_2");

    // Waiting: no free draw can be taken now.
    const bool waiting = sNextFreeSeconds > 0 || m_leftFreeTimes < 1;
    const DialogCustomBtnSeting free = {text("CCBSCENEGACHAFRIEND_3"), "gacha_button_free", kSmallButton};
    bool countdown = waiting && m_leftFreeTimes > 0;
    bool lowLines = false;
    std::vector<DialogCustomBtnSeting> buttons;
    if (m_drawableCount >= 2) {
        m_drawDialog->addItemString(
            text("DIALOGITEMTEXT_119_0", {Arg{int64_t{m_drawableCount}}, Arg{int64_t{pluralPrice()}}}), kYellow,
            "info_3");
        buttons.push_back(waiting ? DialogCustomBtnSeting{text("CCBSCENEGACHAFRIEND_302_0"), "gacha_button_ok",
                                                          kStrongButton}
                                  : DialogCustomBtnSeting{free.title, free.name, kStrongButton});
        buttons.push_back({text("DIALOGITEMTEXT_139_0", {Arg{int64_t{m_drawableCount}}}), "gacha_button_plural_ok",
                           kStrongButton});
    } else if (m_drawableCount == 1) {
        buttons.push_back(waiting ? DialogCustomBtnSeting{text("CCBSCENEGACHAFRIEND_288_0"), "gacha_button_ok",
                                                          kSmallButton}
                                  : free);
    } else if (waiting) {
        m_drawDialog->addItemString(text("DIALOGITEMTEXT_53_0"), kRed, "info_3");
        countdown = true;
        lowLines = true;
    } else {
        buttons.push_back(free);
    }
    m_drawDialog->addItemString(DIALOG_SPACER_MARKER, "info_4");
    m_drawDialog->addItemString(DIALOG_SPACER_MARKER, "info_5");
    if (!buttons.empty()) {
        m_drawDialog->addItemButtonGroupSetings(buttons.data(), static_cast<int>(buttons.size()), "button");
        gacha_draw::colourButton(m_drawDialog, "gacha_button_plural_ok");
    }
    if (countdown && !m_countdown) {
        schedule(schedule_selector(CCBSceneGachaFriend::setLeftTime), 1.f);
        m_countdown = true;
    }

    const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
    m_freeLine = CCLabelBMFont::create("", font.c_str());
    m_countdownLine = CCLabelBMFont::create("", font.c_str());
    if (m_freeLine && m_countdownLine) {
        // Below the red line when nothing can be drawn.
        m_freeLine->setPosition(CCPoint(0.f, lowLines ? -40.f : -15.f));
        m_countdownLine->setPosition(CCPoint(0.f, lowLines ? -55.f : -30.f));
        m_drawDialog->addChild(m_freeLine);
        m_drawDialog->addChild(m_countdownLine);
        setFreeLines();
    }
    parent->addChild(m_drawDialog);
    m_drawDialog->open();
}

void CCBSceneGachaFriend::setFreeLines()
{
    if (!m_freeLine || !m_countdownLine) {
        return;
    }
    m_freeLine->setString(text("CCBSCENEGACHAFRIEND_1", {Arg{int64_t{m_leftFreeTimes}}}).c_str());
    if (sNextFreeSeconds > 0) {
        const int64_t s = sNextFreeSeconds;
        m_countdownLine->setString(
            text("CCBSCENEGACHAFRIEND_2", {Arg{s / 3600}, Arg{s / 60 % 60}, Arg{s % 60}}).c_str());
    } else {
        m_countdownLine->setString("");
    }
}

void CCBSceneGachaFriend::setLeftTime(float)
{
    readFreeDraws();
    sNextFreeSeconds = gacha_draw::secondsUntil(m_nextValidTime);
    setFreeLines();
    if (sNextFreeSeconds <= 0) {
        unschedule(schedule_selector(CCBSceneGachaFriend::setLeftTime));
        m_countdown = false;
        openFriendGachaDialog();
    }
}

void CCBSceneGachaFriend::openGachaDrawingConfirmDialog()
{
    CCNode* parent = m_ccbDialogNode ? m_ccbDialogNode : static_cast<CCNode*>(this);
    dropDialog(m_confirmDialog);
    m_confirmDialog = DialogObj::dialogWithFrameNode(parent, 1, kDialogAnimeSlideFromRight);
    m_confirmDialog->retain();
    m_confirmDialog->setDelegate(this);
    m_confirmDialog->setPosition(CCPoint(160.f, 240.f));
    m_confirmDialog->addItemTitleString(text("CCBSCENEGACHAFRIEND_617_0"), kYellow, "title");
    const int64_t points = static_cast<int64_t>(m_drawCount) * m_cost;
    m_confirmDialog->addItemString(text("DIALOGITEMTEXT_125_0", {Arg{points}, Arg{int64_t{m_drawCount}}}), "info_1");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "gacha_confirm_button_no", kBlueButton},
        {text("DIALOGITEMTEXT_131_0"), "gacha_confirm_button_yes", kStrongButton},
    };
    m_confirmDialog->addItemButtonGroupSetings(buttons, 2, "button");
    gacha_draw::colourButton(m_confirmDialog, "gacha_confirm_button_yes");
    parent->addChild(m_confirmDialog);
    m_confirmDialog->open();
}

void CCBSceneGachaFriend::pressedDialogButtonName(const std::string& name)
{
    if (name == "gacha_button_ok" || name == "gacha_button_free") {
        singleDraw();
    } else if (name == "gacha_button_plural_ok") {
        m_drawCount = m_drawableCount;
        playSE("se_00001");
        setTouchEnabled(true);
        openGachaDrawingConfirmDialog();
        dropDialog(m_drawDialog);
    } else if (name == "gacha_confirm_button_yes") {
        drawingGacha();
        dropDialog(m_confirmDialog);
        m_isDrawing = true;
        setTouchEnabled(false);
        playSE("se_00133");
    } else if (name == "gacha_confirm_button_no") {
        dropDialog(m_confirmDialog);
        openFriendGachaDialog();
        m_isDrawing = false;
        setTouchEnabled(true);
        playSE("se_00003");
    } else if (name == "http_errdig_ok") {
        setSeneOut("CCBSceneTop.ccbi");
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneGachaFriend::singleDraw()
{
    if (!m_isDrawing) {
        m_drawCount = 1;
        playSE("se_00133");
        setTouchEnabled(false);
    }
    m_isDrawing = true;
    drawingGacha();
    dropDialog(m_drawDialog);
}

// ---- The draw ----

void CCBSceneGachaFriend::drawingGacha()
{
    if (m_isRequesting) {
        return;
    }
    m_isRequesting = true;
    setKeypadEnabled(false);
    picojson::object body;
    httpRequest("tool/checkalive", &body, this, callfuncND_selector(CCBSceneGachaFriend::checkAliveDataCompleted));
}

void CCBSceneGachaFriend::checkAliveDataCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    if (gacha_draw::drawAssetsMissing()) {
        openAssetsUpdateDialog();
        return;
    }
    updateServerData(&reply);
    picojson::object body;
    body["gacha"] = picojson::value("friend");
    body["count"] = number(m_drawCount);
    body["gachaid"] = picojson::value(m_gachaId);
    httpRequest("gacha/exec", &body, this, callfuncND_selector(CCBSceneGachaFriend::onHttpRequestCompleted));
}

void CCBSceneGachaFriend::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    if (gacha_draw::drawAssetsMissing()) {
        openAssetsUpdateDialog();
        return;
    }
    updateServerData(&reply);
    const picojson::value& root = reply.getRoot();
    gacha_draw::storeDrawResult(root, kResultFriendDraw, m_drawCount);
    gacha_draw::storeFreeDraws(kFriendKind, m_gachaId, JsonRead::str(root, "next_valid_time"),
                               JsonRead::num(root, "left_free_times"));

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    player.friendPt = JsonRead::numOr(JsonRead::object(root, "summary"), "after_friendpt", player.friendPt);
    save->setPlayerData(&player);
    engine::Log::writef(engine::LogLevel::Info, "gacha", "friend draw %d, %zu map(s), points %d -> %d", m_drawCount,
                        GachaResultData::mapDataList.size(), m_friendPoints, player.friendPt);
    setSeneOut(kStageScene);
}

// ---- Leaving ----

void CCBSceneGachaFriend::pressedBack(CCObject*)
{
    playSE("se_00003");
    if (m_confirmDialog) {
        pressedDialogButtonName("gacha_confirm_button_no");
        setKeypadEnabled(true);
        return;
    }
    const bool tutorialDone =
        KvSaveDataManager::sharedSaveDataManager()->getFirstTutorialState(kGachaTutorialType) == kTutorialDone;
    setSeneOut(tutorialDone ? kGachaMenu : kTutorialGacha);
    setKeypadEnabled(false);
}

