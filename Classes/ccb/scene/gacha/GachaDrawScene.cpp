#include "ccb/scene/gacha/GachaDrawScene.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBScenePaymentLayer.h"
#include "ccb/scene/gacha/GachaDrawParts.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;
using gacha_draw::Arg;
using gacha_draw::text;

namespace {

const char* const kGachaMenu = "CCBSceneGacha.ccbi";
const ccColor3B kGachaDrawSceneYellow = {255, 240, 0};
constexpr int kGachaDrawSceneFooterTab = 3;
constexpr int kGachaDrawSceneCaptionIcon = 28;

} // namespace

// ---- Entry and exit ----

template <class Base>
void GachaDrawScene<Base>::enterDrawScene()
{
    CCBSceneLayer::onEnter();
    this->setKeypadEnabled(false);
    CriManager* sound = CriManager::sharedCriManager();
    if (!sound->playingBGM()) {
        sound->playADXBGM("bg_0023", true, 1.f);
    }
    this->setAnimationManager(this->getUserObject(), this);
}

template <class Base>
void GachaDrawScene<Base>::readDrawLayout(CCDictionary* layout)
{
    m_cost = layout->intForKey("cost");
    m_buttonName = layout->stringForKey("buttonName");
    m_gachaId = layout->stringForKey("gachaid");
    m_nextValidTime = layout->stringForKey("next_valid_time");
    m_leftFreeTimes = layout->intForKey("left_free_times");
    m_tenTimeDiscount = layout->doubleForKey("ten_time_discount", 1.0);
}

template <class Base>
void GachaDrawScene<Base>::showCaptionAndFooter()
{
    if (this->_ccbFooter) {
        this->_ccbFooter->registerObserver(this, callfuncO_selector(GachaDrawScene::pressedFooterMenu));
        this->_ccbFooter->setAnimation(kGachaDrawSceneFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_67_0", ""));
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(GachaDrawScene::pressedCaptionBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kGachaDrawSceneCaptionIcon);
    }
}

template <class Base>
void GachaDrawScene<Base>::openDrawDialogOrLeave()
{
    if (KvSaveDataManager::sharedSaveDataManager()->getExtraQuestDataNum() < m_boxMapMax) {
        readFreeDraws();
        sNextFreeSeconds = gacha_draw::secondsUntil(m_nextValidTime);
        openDrawDialog();
    } else {
        setSeneOut(kGachaMenu);
    }
}

template <class Base>
void GachaDrawScene<Base>::onExit()
{
    if (this->_ccbFooter) {
        this->_ccbFooter->unregisterObserver(this);
    }
    this->unschedule(schedule_selector(GachaDrawScene::setLeftTime));
    CCBSceneLayer::onExit();
}

// ---- The dialogs ----

template <class Base>
CCNode* GachaDrawScene<Base>::dialogParent()
{
    return m_ccbDialogNode ? m_ccbDialogNode : static_cast<CCNode*>(this);
}

template <class Base>
DialogObj* GachaDrawScene<Base>::newDrawDialog(DialogObj*& slot, const std::string& title)
{
    this->dropDialog(slot);
    slot = DialogObj::dialogWithFrameNode(dialogParent(), 1, kDialogAnimeSlideFromRight);
    slot->retain();
    slot->setDelegate(this);
    slot->setPosition(CCPoint(160.f, 240.f));
    slot->addItemTitleString(title, kGachaDrawSceneYellow, "title");
    return slot;
}

template <class Base>
void GachaDrawScene<Base>::openConfirmDialog(const std::string& title, const std::string& line)
{
    DialogObj* dialog = newDrawDialog(m_confirmDialog, title);
    dialog->addItemString(line, "info_1");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "gacha_confirm_button_no", kBlueButton},
        {text("DIALOGITEMTEXT_131_0"), "gacha_confirm_button_yes", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    gacha_draw::colourButton(dialog, "gacha_confirm_button_yes");
    dialogParent()->addChild(dialog);
    dialog->open();
}

template <class Base>
bool GachaDrawScene<Base>::pressedConfirmButton(const std::string& name)
{
    if (name == "gacha_confirm_button_yes") {
        drawingGacha();
        this->dropDialog(m_confirmDialog);
        m_isDrawing = true;
        setTouchEnabled(false);
        this->playSE("se_00133");
        return true;
    }
    if (name == "gacha_confirm_button_no") {
        this->dropDialog(m_confirmDialog);
        openDrawDialog();
        m_isDrawing = false;
        setTouchEnabled(true);
        this->playSE("se_00003");
        return true;
    }
    return false;
}

// ---- Free draws ----

template <class Base>
void GachaDrawScene<Base>::readFreeDraws()
{
    const int kind = freeDrawKind();
    if (DungeonClearInfo::getIsChangedGacha(kind)) {
        m_nextValidTime = DungeonClearInfo::getNextFreeTime(kind);
        m_leftFreeTimes = DungeonClearInfo::getFreeTimes(kind);
    }
}

template <class Base>
void GachaDrawScene<Base>::setFreeLines()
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

template <class Base>
void GachaDrawScene<Base>::scheduleCountdown()
{
    if (!m_countdown) {
        this->schedule(schedule_selector(GachaDrawScene::setLeftTime), 1.f);
        m_countdown = true;
    }
}

template <class Base>
void GachaDrawScene<Base>::setLeftTime(float)
{
    readFreeDraws();
    sNextFreeSeconds = gacha_draw::secondsUntil(m_nextValidTime);
    setFreeLines();
    if (sNextFreeSeconds <= 0) {
        this->unschedule(schedule_selector(GachaDrawScene::setLeftTime));
        m_countdown = false;
        openDrawDialog();
    }
}

// ---- The draw ----

template <class Base>
void GachaDrawScene<Base>::singleDraw()
{
    if (!m_isDrawing) {
        m_drawCount = 1;
        this->playSE("se_00133");
        setTouchEnabled(false);
    }
    m_isDrawing = true;
    drawingGacha();
    this->dropDialog(m_drawDialog);
}

template <class Base>
void GachaDrawScene<Base>::drawingGacha()
{
    if (m_isRequesting) {
        return;
    }
    m_isRequesting = true;
    this->setKeypadEnabled(false);
    picojson::object body;
    this->httpRequest("tool/checkalive", &body, this, callfuncND_selector(GachaDrawScene::checkAliveDataCompleted));
}

template <class Base>
bool GachaDrawScene<Base>::assetsMissing()
{
    if (gacha_draw::drawAssetsMissing()) {
        this->openAssetsUpdateDialog();
        return true;
    }
    return false;
}

template <class Base>
void GachaDrawScene<Base>::checkAliveDataCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (this->checkResponseError(&reply) || assetsMissing()) {
        return;
    }
    this->updateServerData(&reply);
    picojson::object body;
    createPostData(body);
    this->httpRequest("gacha/exec", &body, this, callfuncND_selector(GachaDrawScene::onHttpRequestCompleted));
}

template <class Base>
void GachaDrawScene<Base>::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (this->checkResponseError(&reply) || assetsMissing()) {
        return;
    }
    this->updateServerData(&reply);
    drawReplied(reply.getRoot());
}

template class GachaDrawScene<CCBSceneLayer>;
template class GachaDrawScene<CCBScenePaymentLayer>;
