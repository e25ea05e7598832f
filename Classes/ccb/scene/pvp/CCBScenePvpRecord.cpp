#include "ccb/scene/pvp/CCBScenePvpRecord.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemCheckBox.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPvpRecord.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/LocalizedText.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePvpRecord::kFile = "pvp/CCBScenePvpRecord.ccbi";
const char* const CCBScenePvpRecord::kPanelFile = "interface/sceneparts/CCBScenePartsPvpRecord.ccbi";

namespace {

const char* const kTopMenu = "pvp/CCBScenePvpTrialMenu.ccbi";
const char* const kOptionsClose = "DIALOG_BUTTON_BACK_TO_LIST";
constexpr int kPvpRecordCaptionIcon = 84;
constexpr float kListViewHeight = 292.8f;
const ccColor3B kRed{255, 0, 0};

// Sums of counts that the server may send as large as it likes: held to the int range.
int clampedSum(int64_t sum) { return static_cast<int>(std::min<int64_t>(sum, INT_MAX)); }

} // namespace

CCBScenePvpRecord::~CCBScenePvpRecord()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_confirmDialog);
    CC_SAFE_RELEASE(m_optionsDialog);
}

BoundMembers CCBScenePvpRecord::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBScenePvpRecord::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePvpRecord::setFooterTabs(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setEnabledFooterAll(enabled);
    }
}

void CCBScenePvpRecord::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
        _ccbFooter->setEnabledFriend(true);
        if (_ccbFooter->getParent()) {
            _ccbFooter->getParent()->reorderChild(_ccbFooter, 255);
        }
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpRecord::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_RECORD");
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (_ccbHeader && _ccbHeader->getParent()) {
        _ccbHeader->getParent()->reorderChild(_ccbHeader, 255);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_140_0_135").c_str());
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setRecordEnabled(true);
        _ccbCaption->setRecordTouchEnabled(true);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpRecord::pressedBack), nullptr, nullptr);
        _ccbCaption->setRecordCallback(this, menu_selector(CCBScenePvpRecord::pressedDisplaySetting));
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setCaptionIcon(kPvpRecordCaptionIcon);
        if (_ccbCaption->getParent()) {
            _ccbCaption->getParent()->reorderChild(_ccbCaption, 254);
        }
        _ccbCaption->sceneIn();
    }
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = kListViewHeight;
        _ccbScrollView->setViewSize(view);
    }
    picojson::object body;
    httpRequest("pvp/battle/getTotalResult", &body, this, callfuncND_selector(CCBScenePvpRecord::onHttpRequestPvpRecord));
}

void CCBScenePvpRecord::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The totals ----

void CCBScenePvpRecord::onHttpRequestPvpRecord(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    if (reply.getResultCode() == 35) {
        openNoRecordDialog();
        return;
    }
    updateServerData(&reply);
    setRecordInfo(&reply);
    initMenuList();
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    setTouchEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    setFooterTabs(true);
    runTimeline("SceneIn");
}

void CCBScenePvpRecord::setRecordInfo(KvHttpResponseData* response)
{
    m_rows.clear();
    const picojson::object& root = JsonRead::asObject(response->getRoot());
    const picojson::array& results = JsonRead::array(root, "pvp_total_results");
    int64_t total[2] = {0, 0};
    int64_t free[2] = {0, 0};
    int64_t live[2] = {0, 0};
    const auto kindOf = [](const picojson::value& element) {
        return static_cast<uint32_t>(JsonRead::num64(element, "battle_kind")) / 100;
    };
    for (const picojson::value& element : results) {
        const uint32_t kind = kindOf(element);
        const int64_t wins = JsonRead::num(element, "wincount");
        const int64_t losses = JsonRead::num(element, "losecount");
        const bool isFree = kind == 2 || kind == 3 || kind == 4;
        const bool isLive = kind == 1 || kind == 10 || kind == 11;
        if (isFree || isLive || kind == 6) {
            total[0] += wins;
            total[1] += losses;
        }
        int64_t* sums = isFree ? free : isLive ? live : nullptr;
        if (sums) {
            sums[0] += wins;
            sums[1] += losses;
        }
    }
    const struct {
        int kind;
        const char* key;
        const int64_t* sums;
    } summaries[] = {
        {0, "CCBSCENEPVPRECORD_589_0_135", total},
        {10, "CCBSCENEPVPRECORD_612_0_135", free},
        {30, "CCBSCENEPVPRECORD_626_0_135", live},
    };
    for (const auto& summary : summaries) {
        BattleRecordLabelStruct row;
        row.battleKind = summary.kind;
        row.name = text(summary.key);
        row.winCount = clampedSum(summary.sums[0]);
        row.loseCount = clampedSum(summary.sums[1]);
        m_rows.push_back(row);
    }
    for (const picojson::value& element : results) {
        if (kindOf(element) != 6) {
            continue;
        }
        BattleRecordLabelStruct row;
        row.battleKind = 2;
        row.name = text("CCBSCENEPVPRECORD_498_00_135");
        row.winCount = std::max(0, JsonRead::num(element, "wincount"));
        row.loseCount = std::max(0, JsonRead::num(element, "losecount"));
        m_rows.push_back(row);
    }
    std::sort(m_rows.begin(), m_rows.end(), compBattleKind);
}

void CCBScenePvpRecord::readShownFlags()
{
    const SaveOptionData& option = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    for (int i = 0; i < 3; ++i) {
        m_shown[i] = option.pvpRecordFilter[i];
    }
}

void CCBScenePvpRecord::initMenuList()
{
    setRecordList();
    resetPosition();
}

void CCBScenePvpRecord::setRecordList()
{
    if (!_ccbScrollView) {
        return;
    }
    if (m_panel) {
        m_panel->removeFromParentAndCleanup(true);
        m_panel = nullptr;
    }
    m_panel = dynamic_cast<CCBScenePartsPvpRecord*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kPanelFile));
    if (!m_panel) {
        return;
    }
    readShownFlags();
    m_panel->setup(true, m_rows, m_shown[0], m_shown[1], m_shown[2]);
    m_panel->setPosition(CCPoint(160.f, -230.f));
    m_panel->setOwner(this);
    _ccbScrollView->addListItem(m_panel);
    if (_ccbScrollView->getParent()) {
        _ccbScrollView->getParent()->reorderChild(_ccbScrollView, 100);
    }
}

void CCBScenePvpRecord::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->setContentSize(CCSize(320.f, 350.f));
    CCSize view = _ccbScrollView->getViewSize();
    view.height = kListViewHeight;
    _ccbScrollView->setViewSize(view);
    const float height = m_panel ? m_panel->getOffsetY() : 0.f;
    _ccbScrollView->setContentSize(CCSize(320.f, height + 56.5f + 8.f));
    if (m_panel) {
        m_panel->setPositionY(height - 430.f);
    }
    const float contentHeight = _ccbScrollView->getContentSize().height;
    _ccbScrollView->setContentOffset(CCPoint(0.f, -(contentHeight - view.height)));
    _ccbScrollView->updateInset();
    _ccbScrollView->setDelegate(this);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    _ccbScrollView->setScrollLock(false);
    m_scrollBarReady = true;
}

void CCBScenePvpRecord::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Reset ----

void CCBScenePvpRecord::pressedReset(CCObject*)
{
    if (m_optionsDialog && m_optionsDialog->isOpen()) {
        return;
    }
    playSE("se_00001");
    m_resetInProgress = true;
    openResetConfirmDialog();
}

DialogObj* CCBScenePvpRecord::newConfirmDialog(int z)
{
    if (m_confirmDialog) {
        m_confirmDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_confirmDialog);
    }
    m_confirmDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_confirmDialog->retain();
    m_confirmDialog->setDelegate(this);
    m_confirmDialog->setPosition(CCPoint(160.f, 240.f));
    addChild(m_confirmDialog, z);
    return m_confirmDialog;
}

void CCBScenePvpRecord::openResetConfirmDialog()
{
    newConfirmDialog(INT_MAX);
    m_confirmDialog->addItemTitleString(text("CCBSCENEPVPRECORD_782_0"), ccYELLOW, "title");
    m_confirmDialog->addItemString(text("CCBSCENEPVPRECORD_783_0"), "info_1");
    m_confirmDialog->addItemString(text("CCBSCENEPVPRECORD_784_0"), "info_2");
    const DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_132_0"), "no", kBlueButton},
                                             {text("DIALOGITEMTEXT_131_0"), "yes", kStrongButton}};
    m_confirmDialog->addItemButtonGroupSetings(buttons, 2, "button");
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setRecordTouchEnabled(false);
    }
    setFooterTabs(false);
    if (_ccbScrollView) {
        _ccbScrollView->setScrollLock(true);
    }
    m_confirmDialog->open();
}

void CCBScenePvpRecord::openNoRecordDialog()
{
    newConfirmDialog(1);
    m_confirmDialog->addItemTitleString(text("CCBSCENEPVPRECORD_811_0"), ccYELLOW, "title");
    m_confirmDialog->addItemString(text("CCBSCENEPVPRECORD_812_0"), kRed, "info_1");
    m_confirmDialog->addItemString(text("CCBSCENEPVPRECORD_814_0"), ccWHITE, "info_2");
    const DialogCustomBtnSeting buttons[] = {{"OK", "ok", kStrongButton}};
    m_confirmDialog->addItemButtonGroupSetings(buttons, 1, "button");
    m_confirmDialog->open();
    setTouchEnabled(false);
}

// The answered dialog closes and is forgotten; it stays hidden under the scene.
void CCBScenePvpRecord::closeConfirmDialog()
{
    if (m_confirmDialog) {
        m_confirmDialog->close();
        CC_SAFE_RELEASE_NULL(m_confirmDialog);
    }
}

void CCBScenePvpRecord::answerNo()
{
    playSE("se_00003");
    if (_ccbScrollView) {
        _ccbScrollView->setScrollLock(false);
    }
    closeConfirmDialog();
    if (m_panel && m_panel->getResetButton()) {
        m_panel->getResetButton()->setEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setRecordTouchEnabled(true);
    }
    setFooterTabs(true);
    setTouchEnabled(true);
    m_resetInProgress = false;
}

void CCBScenePvpRecord::onHttpRequestPvpRecordReset(CCNode*, void* response)
{
    m_resetInProgress = false;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    setSceneOut(kFile);
}

// ---- Display options ----

void CCBScenePvpRecord::pressedDisplaySetting(CCObject*)
{
    if (m_confirmDialog && m_optionsDialog && m_optionsDialog->isOpen()) {
        return;
    }
    playSE("se_00001");
    CCSprite* board = _ccbCaption ? _ccbCaption->getCcbBoard() : nullptr;
    if (CCSprite* picture = board ? CCSprite::create("images/layout/base_board_1.png") : nullptr) {
        board->setTexture(picture->getTexture());
        board->setTextureRect(picture->getTextureRect());
    }
    openDialogOption();
}

void CCBScenePvpRecord::openDialogOption()
{
    if (m_optionsDialog) {
        m_optionsDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_optionsDialog);
    }
    m_optionsDialog = DialogObj::dialogWithFrameNode(this, 1, 2);
    m_optionsDialog->retain();
    m_optionsDialog->setDelegate(this);
    m_optionsDialog->setPosition(CCPoint(160.f, 220.f));
    addChild(m_optionsDialog);
    m_optionsDialog->addItemTitleString(text("CCBSCENEPVPRECORD_863_0"), ccYELLOW, "title");
    readShownFlags();
    const char* const titles[] = {"CCBSCENEPVPRECORD_877_0", "CCBSCENEPVPRECORD_891_0", "CCBSCENEPVPRECORD_905_0"};
    const float topInsets[] = {10.f, 0.f, 10.f};
    for (int i = 0; i < 3; ++i) {
        DialogItemCheckBox* box = m_optionsDialog->addItemCheckBoxSetings(text(titles[i]), "group_2", "group_2", false);
        m_checkBoxes[i] = box;
        if (!box) {
            continue;
        }
        box->setCheck(m_shown[i]);
        box->setDelegate(this);
        box->setPosition(CCPoint(-60.f, 0.f));
        box->setInsetSpade(4.f, topInsets[i], 0.f, 0.f);
        box->formationUpdate();
    }
    const DialogCustomBtnSeting close[] = {{text("CCBSCENEPVPRECORD_919_0"), kOptionsClose, kStrongButton}};
    m_optionsDialog->addItemButtonGroupSetings(close, 1, "button");
    m_optionsDialog->open();
    if (m_ccbScrollBar) {
        m_ccbScrollBar->setVisible(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setRecordEnabled(false);
    }
    if (CCScale9Sprite* frame = m_optionsDialog->getFrameObj()) {
        frame->setPreferredSize(CCSize(250.f, 220.f));
    }
    if (_ccbScrollView) {
        _ccbScrollView->setVisible(false);
    }
}

void CCBScenePvpRecord::pressedDialogCheckBox(CCObject* box)
{
    playSE("se_00001");
    auto* node = dynamic_cast<CCNode*>(box);
    for (int i = 0; i < 3 && node; ++i) {
        if (m_checkBoxes[i] && node->getParent() == m_checkBoxes[i]) {
            m_shown[i] = m_checkBoxes[i]->getCheck();
        }
    }
}

// ---- Leaving ----

void CCBScenePvpRecord::pressedBack(CCObject*)
{
    if (m_resetInProgress) {
        return;
    }
    playSE("se_00003");
    setSceneOut(m_optionsDialog ? kFile : kTopMenu);
}

void CCBScenePvpRecord::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (m_confirmDialog && m_confirmDialog->isVisible()) {
        answerNo();
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpRecord::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    if (m_optionsDialog) {
        m_optionsDialog->setVisible(false);
    }
    setSceneOut(file ? file : "");
}

void CCBScenePvpRecord::setSceneOut(const std::string& file)
{
    leaveSceneOnce(m_leaving, m_nextScene, file, _ccbCaption);
}

void CCBScenePvpRecord::completedAnimationSequenceNamed(const char* name)
{
    if (menuTimelineEnded(name) == SceneTimeline::kOut) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpRecord::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "yes") {
        playSE("se_00002");
        closeConfirmDialog();
        picojson::object body;
        httpRequest("pvp/battle/resetTotalResult", &body, this,
                    callfuncND_selector(CCBScenePvpRecord::onHttpRequestPvpRecordReset));
        setFooterTabs(false);
    } else if (name == "no") {
        answerNo();
    } else if (name == "ok") {
        playSE("se_00001");
        if (_ccbScrollView) {
            _ccbScrollView->setScrollLock(false);
        }
        closeConfirmDialog();
        setSceneOut(kTopMenu);
    } else if (name == kOptionsClose) {
        playSE("se_00001");
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(false);
        }
        setFooterTabs(false);
        if (m_optionsDialog) {
            m_optionsDialog->close();
        }
        KvSaveDataManager* saves = KvSaveDataManager::sharedSaveDataManager();
        for (int i = 0; i < 3; ++i) {
            saves->getSaveOptionData().pvpRecordFilter[i] = m_shown[i];
        }
        saves->saveOptionData();
        setSceneOut(kFile);
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        closeConnectionErrorDialog();
        setTouchEnabled(false);
        setSceneOut(kTopMenu);
    }
}
