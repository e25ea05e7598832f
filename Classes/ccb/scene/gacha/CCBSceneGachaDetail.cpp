#include "ccb/scene/gacha/CCBSceneGachaDetail.h"

#include <algorithm>
#include <cstdlib>

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/gacha/CCBSceneGacha.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsMessageText.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaLayoutDataManager.h"
#include "data/GachaResultData.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

using namespace engine;

namespace {

const char* const kGachaMenu = "CCBSceneGacha.ccbi";
const char* const kDetailScene = "CCBSceneGachaDetail.ccbi";
const ccColor3B kGachaDetailYellow = {255, 240, 0};
constexpr int kGachaDetailCaptionIcon = 28;
constexpr int kTypeFriend = 0;
constexpr int kTypeCampaign = 2;
constexpr int kTypeBox = 3;
constexpr int kThai = 1;

using Arg = DataTextFormat::Arg;

std::string gachaDetailText(const char* key, const std::vector<Arg>& args = {})
{
    return DataTextFormat::format(CCLocalizedString(key, ""), args);
}

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

void setPicture(CCSprite* sprite, const std::string& file)
{
    if (!sprite || file.empty()) {
        return;
    }
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file.c_str())) {
        sprite->setTexture(texture);
        sprite->setTextureRect(CCRect(0.f, 0.f, texture->getContentSize().width, texture->getContentSize().height));
    }
}

void show(CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

void setLabel(CCLabelBMFont* label, const std::string& value)
{
    if (label) {
        label->setString(value.c_str());
    }
}

void moveBy(CCNode* node, float dy)
{
    if (node) {
        node->setPositionY(node->getPositionY() + dy);
    }
}

int lineCount(const std::string& description)
{
    return static_cast<int>(std::count(description.begin(), description.end(), '|')) + 1;
}

std::string withLineBreaks(std::string description)
{
    std::replace(description.begin(), description.end(), '|', '\n');
    return description;
}

const char* drawScene(int buttonType)
{
    switch (buttonType) {
    case 0: return "CCBSceneGachaFriend.ccbi";
    case 1:
    case 9: return "CCBSceneGachaRareWarrior.ccbi";
    case 2: return "CCBSceneGachaCampaign.ccbi";
    case 3: return "CCBSceneGachaBox.ccbi";
    default: return nullptr;
    }
}

} // namespace

CCBSceneGachaDetail::~CCBSceneGachaDetail()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_resetDialog);
    CC_SAFE_RELEASE(m_errorDialog);
}

BoundMembers CCBSceneGachaDetail::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbDialogNormal", _ccbDialogNormal),
        boundMember("_ccbDialogEvent", _ccbDialogEvent),
        boundMember("_ccbGachaBanner", _ccbGachaBanner),
        boundMember("_ccbEventGachaBanner", _ccbEventGachaBanner),
        boundMember("_ccbGachaDetailText", _ccbGachaDetailText),
        boundMember("_ccbGachaButtonText", _ccbGachaButtonText),
        boundMember("_ccbEventGachaDateText", _ccbEventGachaDateText),
        boundMember("_ccbEventGachaButtonText", _ccbEventGachaButtonText),
        boundMember("_ccbBoxResetButtonText", _ccbBoxResetButtonText),
        boundMember("_ccbGachaCount", _ccbGachaCount),
        boundMember("_ccbGachaFrame", _ccbGachaFrame),
        boundMember("_ccbEventGachaFrame", _ccbEventGachaFrame),
        boundMember("_ccbGachaButton", _ccbGachaButton),
        boundMember("_ccbEventGachaButton", _ccbEventGachaButton),
        boundMember("_ccbBoxResetButton", _ccbBoxResetButton),
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBSceneGachaDetail::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneGachaDetail::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    if (pTarget == this) {
        const std::string name = pSelectorName;
        if (name == "pressedBack:") {
            return static_cast<SEL_CCControlHandler>(
                static_cast<void (CCBSceneGachaDetail::*)(CCObject*, CCControlEvent)>(&CCBSceneGachaDetail::pressedBack));
        }
        if (name == "pressedButton:") {
            return cccontrol_selector(CCBSceneGachaDetail::pressedButton);
        }
        if (name == "pressedResetButton:") {
            return cccontrol_selector(CCBSceneGachaDetail::pressedResetButton);
        }
    }
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entering and the page ----

void CCBSceneGachaDetail::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneGachaDetail::pressedFooterMenu));
    }
    readLayout();
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(gachaDetailText("CCBSCENEGACHADETAIL_101_0", {Arg{m_buttonName}}).c_str());
        _ccbCaption->setSortVisible(false);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneGachaDetail::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kGachaDetailCaptionIcon);
    }
    if (m_stage == 0) {
        buildNormalPage();
    } else if (m_stage == 1) {
        buildEventPage();
    } else {
        buildPeriodPage();
    }
}

void CCBSceneGachaDetail::readLayout()
{
    if (CCDictionary* layout = CCBSceneGacha::selectedGachaLayout) {
        m_buttonType = layout->intForKey("buttonType");
        m_stage = layout->intForKey("stage");
        m_cost = layout->intForKey("cost");
        m_description = layout->stringForKey("description");
        m_bannerFileName = layout->stringForKey("bannerFileName");
        m_buttonName = layout->stringForKey("buttonName");
        m_gachaId = layout->stringForKey("gachaid");
        m_nextValidTime = layout->stringForKey("next_valid_time");
        m_leftFreeTimes = layout->intForKey("left_free_times");
        m_boxItemCount = layout->intForKey("box_gacha_item_cnt");
        m_boxResetCost = layout->intForKey("box_gacha_reset_cost");
        m_boxMaxItemCount = layout->intForKey("box_gacha_max_item_count");
        if (m_buttonType == kTypeCampaign) {
            m_remainCountText = std::to_string(layout->intForKey("remain_count"));
        } else {
            m_remainCountText = layout->stringForKey("remainCount");
            if (m_remainCountText == "null") {
                m_remainCountText.clear();
            }
        }
    }
    SavePlayerData player;
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->initPlayerData(&player);
    save->getPlayerData(&player);
    m_gemTotal = static_cast<int64_t>(player.stone) + player.fstone;
}

void CCBSceneGachaDetail::buildNormalPage()
{
    show(_ccbDialogNormal, true);
    setPicture(_ccbGachaBanner, m_bannerFileName);
    if (!m_remainCountText.empty() && _ccbGachaBanner) {
        CCBScenePartsMessageText* note = CCBScenePartsMessageText::create();
        note->append(CCLocalizedString("CCBSCENEGACHADETAIL_348_0", ""), ccWHITE, kMTFontSizeM);
        note->append(m_remainCountText.c_str(), kGachaDetailYellow, kMTFontSizeM);
        if (m_buttonType != kTypeCampaign) {
            note->append(CCLocalizedString("CCBSCENEGACHADETAIL_350_0", ""), ccWHITE, kMTFontSizeM);
        }
        const CCSize banner = _ccbGachaBanner->getContentSize();
        note->setAnchorPoint(CCPoint(0.5f, 0.5f));
        note->setPosition(CCPoint(banner.width - 38.f, banner.height - 28.f));
        _ccbGachaBanner->addChild(note);
        note->setVisible(true);
    }
    m_lines = lineCount(m_description);
    applyNormalLineLayout();
    setLabel(_ccbGachaDetailText, withLineBreaks(m_description));
    setLabel(_ccbGachaButtonText, gachaDetailText("CCBSCENEGACHADETAIL_368_0", {Arg{m_buttonName}}));
    if (m_buttonType == kTypeBox) {
        setLabel(_ccbBoxResetButtonText, gachaDetailText("CCBSCENEGACHADETAIL_369_0"));
        show(_ccbBoxResetButton, true);
        show(_ccbBoxResetButtonText, true);
    }
    if (_ccbGachaCount) {
        if (m_buttonType != kTypeFriend) {
            _ccbGachaCount->setVisible(false);
        } else {
            const int64_t next = std::strtoll(m_nextValidTime.c_str(), nullptr, 10);
            const bool free = m_leftFreeTimes > 0 && next < KvCommon::getServerClock();
            _ccbGachaCount->setNumberString(free ? "1" : "0");
        }
    }
}

void CCBSceneGachaDetail::applyNormalLineLayout()
{
    if (m_lines <= 4) {
        return;
    }
    if (_ccbGachaFrame) {
        CCSize size = _ccbGachaFrame->getPreferredSize();
        size.height += (m_lines - 1) * 16.f;
        _ccbGachaFrame->setPreferredSize(size);
    }
    moveBy(_ccbGachaBanner, (m_lines - 4) * 8.f);
    moveBy(_ccbGachaCount, -(m_lines - 4) * 8.f);
    moveBy(_ccbGachaButton, -(m_lines - 2) * 8.f);
    moveBy(_ccbGachaButtonText, -(m_lines - 2) * 8.f);
}

void CCBSceneGachaDetail::buildEventPage()
{
    show(_ccbDialogNormal, false);
    show(_ccbDialogEvent, true);
    show(_ccbEventGachaDateText, false);
    setPicture(_ccbEventGachaBanner, m_bannerFileName);
    setLabel(_ccbEventGachaButtonText, gachaDetailText("CCBSCENEGACHADETAIL_368_0", {Arg{m_buttonName}}));
    if (m_buttonType == kTypeBox) {
        setLabel(_ccbBoxResetButtonText, gachaDetailText("CCBSCENEGACHADETAIL_369_0"));
        if (_ccbBoxResetButton) {
            if (isBoxFull()) {
                _ccbBoxResetButton->setVisible(false);
            } else {
                _ccbBoxResetButton->setVisible(true);
                _ccbBoxResetButton->setEnabled(true);
            }
            show(_ccbBoxResetButtonText, _ccbBoxResetButton->isVisible() && _ccbBoxResetButton->isEnabled());
        }
    }
    const std::string description = m_description + "\n||\n";
    m_lines = lineCount(description);
    applyEventLineLayout();
    if (m_ccbScrollView) {
        CCNode* container = m_ccbScrollView->getContainer();
        const char* font = CCLocalizedString("LANGUAGEFONT_M", "");
        CCLabelBMFont* label = CCLabelBMFont::create(withLineBreaks(description).c_str(), font);
        if (label && container) {
            const bool sameHeight = container->getContentSize().height == m_ccbScrollView->getViewSize().height;
            label->setPositionY(sameHeight ? -20.f : -40.f);
            container->addChild(label);
        }
        m_ccbScrollView->setVisible(true);
    }
    bindScrollBar();
}

void CCBSceneGachaDetail::applyEventLineLayout()
{
    const float design = designHeight();
    const bool small = design == 480.f;
    CCSize frame;
    if (_ccbEventGachaFrame) {
        frame = _ccbEventGachaFrame->getPreferredSize();
        frame.height += small ? 0.f : (design == 512.f ? 30.f : 60.f);
        _ccbEventGachaFrame->setPreferredSize(frame);
    }
    if (m_ccbScrollView) {
        const CCSize view(frame.width - 10.f, small ? frame.height / 3.f : frame.height * 0.5f);
        m_ccbScrollView->setViewSize(view);
        if (small) {
            moveBy(m_ccbScrollView, 30.f);
            moveBy(m_ccbScrollView, 60.f);
        }
        const float perLine = DungeonClearInfo::getCurrentLanguage() == kThai ? 20.f : 16.f;
        if (CCNode* container = m_ccbScrollView->getContainer()) {
            container->setContentSize(CCSize(frame.width - 20.f, std::max(m_lines * perLine, view.height)));
        }
    }
    moveBy(_ccbEventGachaBanner, 10.f);
    for (CCNode* node : {static_cast<CCNode*>(_ccbEventGachaButton), static_cast<CCNode*>(_ccbEventGachaButtonText),
                         static_cast<CCNode*>(_ccbBoxResetButton), static_cast<CCNode*>(_ccbBoxResetButtonText)}) {
        if (node) {
            node->setPositionY(-frame.height - 80.f);
        }
    }
}

void CCBSceneGachaDetail::buildPeriodPage()
{
    show(_ccbDialogEvent, true);
    setPicture(_ccbEventGachaBanner, m_bannerFileName);
    setLabel(_ccbEventGachaDateText,
             gachaDetailText("CCBSCENEGACHADETAIL_380_0", {Arg{"01"}, Arg{"01"}, Arg{"00"}, Arg{"00"}, Arg{"12"}, Arg{"31"},
                                                Arg{"23"}, Arg{"59"}}));
    setLabel(_ccbGachaButtonText, gachaDetailText("CCBSCENEGACHADETAIL_385_0", {Arg{m_buttonName}}));
    bindScrollBar();
}

void CCBSceneGachaDetail::bindScrollBar()
{
    if (m_ccbScrollView) {
        m_ccbScrollView->setContentOffset(m_ccbScrollView->minContainerOffset(), false);
        m_ccbScrollView->setDelegate(this);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(m_ccbScrollView);
        }
    }
    m_scrollBarReady = true;
}

void CCBSceneGachaDetail::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneGachaDetail::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- Buttons ----

void CCBSceneGachaDetail::pressedButton(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    if (const char* scene = drawScene(m_buttonType)) {
        playSE("se_00125");
        setSceneOut(scene);
    }
}

void CCBSceneGachaDetail::pressedBack(CCObject*)
{
    if (m_resetDialog) {
        pressedDialogButtonName("gacha_reset_confirm_button_no");
    }
    playSE("se_00003");
    setSceneOut(kGachaMenu);
}

void CCBSceneGachaDetail::pressedResetButton(CCObject*, CCControlEvent)
{
    if (m_buttonType != kTypeBox || m_leaving) {
        return;
    }
    setTouchEnabled(false);
    if (m_gemTotal < m_boxResetCost) {
        startPublisherPayment();
    } else if (isBoxFull()) {
        // Nothing to reset: the page takes touches again.
        setTouchEnabled(true);
    } else {
        openResetDialog();
    }
}

void CCBSceneGachaDetail::openResetDialog()
{
    dropDialog(m_resetDialog);
    m_resetDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_resetDialog->retain();
    m_resetDialog->setDelegate(this);
    m_resetDialog->setPosition(CCPoint(160.f, 240.f));
    m_resetDialog->addItemTitleString(gachaDetailText("CCBSCENEGACHARAREWARRIOR_675_0"), kGachaDetailYellow, "title");
    m_resetDialog->addItemString(gachaDetailText("DIALOGITEMTEXT_129_0", {Arg{int64_t{m_boxResetCost}}}), kGachaDetailYellow, "info_1");
    DialogCustomBtnSeting buttons[] = {
        {gachaDetailText("DIALOGITEMTEXT_132_0"), "gacha_reset_confirm_button_no", kBlueButton},
        {gachaDetailText("DIALOGITEMTEXT_131_0"), "gacha_reset_confirm_button_yes", kStrongButton},
    };
    m_resetDialog->addItemButtonGroupSetings(buttons, 2, "button");
    if (CCBDialogBtnObj* yes = m_resetDialog->getChildContentsByName("gacha_reset_confirm_button_yes")) {
        yes->setStringColor(kGachaDetailYellow);
    }
    addChild(m_resetDialog);
    m_resetDialog->open();
}

void CCBSceneGachaDetail::openPaymentErrorDialog()
{
    DialogObj* dialog = newBaseDialog(m_errorDialog);
    dialog->addItemString(gachaDetailText("DIALOGITEMTEXT_69_0"), "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "buttonGemPurchaseError", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
}

void CCBSceneGachaDetail::paymentCompleted() { setSeneOut(kGachaMenu); }

void CCBSceneGachaDetail::pressedDialogButtonName(const std::string& name)
{
    setTouchEnabled(false);
    if (name == "gacha_reset_confirm_button_no") {
        dropDialog(m_resetDialog);
        m_dialogFlag = false;
        setTouchEnabled(true);
        playSE("se_00003");
    } else if (name == "gacha_reset_confirm_button_yes") {
        GachaResultData::clear();
        picojson::array cmd{picojson::value("gachalayout"), picojson::value("savedata")};
        picojson::object body;
        body["cmd"] = picojson::value(cmd);
        body["gachaid"] = picojson::value(m_gachaId);
        body["app_id"] = picojson::value(static_cast<double>(KvSettings::getNumber(KvSetting::PublisherAppId)));
        if (m_connectStatus->getFlag()) {
            return;
        }
        m_connectStatus->setFlag(true);
        httpRequest("gacha/box_gacha_reset", &body, this,
                    callfuncND_selector(CCBSceneGachaDetail::onHttpRequestCompleted));
        dropDialog(m_resetDialog);
        m_dialogFlag = true;
        setTouchEnabled(false);
    } else if (name == "buttonGemPurchaseError") {
        playSE("se_00001");
        setSeneOut(kGachaMenu);
        dropDialog(m_errorDialog);
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneGachaDetail::onHttpRequestCompleted(CCNode*, void* response)
{
    m_connectStatus->setFlag(false);
    m_connectStatus->setError(false);
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    const picojson::value& root = reply.getRoot();
    if (const picojson::value* summary = JsonRead::get(root, "summary"); summary && summary->is<picojson::object>()) {
        KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
        SavePlayerData player;
        save->initPlayerData(&player);
        save->getPlayerData(&player);
        player.stone = JsonRead::numOr(summary->get<picojson::object>(), "after_coin", player.stone);
        player.fstone = JsonRead::numOr(summary->get<picojson::object>(), "after_fcoin", player.fstone);
        m_gemTotal = static_cast<int64_t>(player.stone) + player.fstone;
        save->setPlayerData(&player);
    }
    if (const picojson::value* layouts = JsonRead::get(root, "gachalayout");
        layouts && layouts->is<picojson::object>()) {
        GachaLayoutDataManager::sharedGachaLayoutManager()->parseGachaLayoutData(
            layouts->get<picojson::object>());
    }
    if (const picojson::value* refreshed = JsonRead::get(root, "gachalayout2");
        refreshed && refreshed->is<picojson::object>()) {
        if (CCDictionary* layout = CCBSceneGacha::selectedGachaLayout) {
            const picojson::object& values = refreshed->get<picojson::object>();
            for (const char* key : {"box_gacha_item_cnt", "box_gacha_reset_cost", "box_gacha_max_item_count"}) {
                layout->setObject(CCInteger::create(JsonRead::num(values, key)), key);
            }
            layout->setObject(CCString::create(JsonRead::str(values, "description")), "description");
        }
        setSceneOut(kDetailScene);
    }
}

// ---- Touch and leaving ----

void CCBSceneGachaDetail::setTouchEnabled(bool enabled)
{
    CCLayer::setTouchEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbEventGachaButton) {
        _ccbEventGachaButton->setTouchEnabled(enabled);
    }
}

void CCBSceneGachaDetail::pressedFooterMenu(CCObject* target)
{
    if (target) {
        // The footer posts the file name as a plain character string.
        setSceneOut(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneGachaDetail::setSceneOut(const char* file)
{
    if (!m_leaving) {
        leave(file);
    }
}

void CCBSceneGachaDetail::setSeneOut(const char* file) { leave(file); }

void CCBSceneGachaDetail::leave(const char* file)
{
    if (!file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runSceneOut(m_nextSceneName, _ccbCaption);
}

void CCBSceneGachaDetail::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneIn" && _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}
