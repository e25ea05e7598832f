#include "ccb/scene/etc/CCBSceneEtc.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveAreaData.h"
#include "data/SaveQuestData.h"
#include "data/StateManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCEGLView.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/BrowserLauncher.h"

using namespace engine;

namespace {

const char* const kEntryCaptions[CCBScenePartsListEtc::kEntryCount] = {
    "CCBSCENEPARTSCAPTION_17_0", "CCBSCENEPARTSCAPTION_54_0", "CCBSCENEPARTSCAPTION_46_0",
    "CCBSCENEPARTSCAPTION_22_0", "CCBSCENEPARTSCAPTION_83_0", "CCBSCENEPARTSCAPTION_48_0",
    "CCBSCENEPARTSCAPTION_49_0", "CCBSCENEPARTSCAPTION_50_0", "CCBSCENEPARTSCAPTION_51_0",
    "CCBSCENEPARTSCAPTION_52_0", "CCBSCENEPARTSCAPTION_81_0", "CCBSCENEPARTSCAPTION_57_0",
    "CCBSCENEPARTSCAPTION_75_0", "CCBSCENEPARTSCAPTION_58_0", "CCBSCENEPARTSCAPTION_59_0",
    "CCBSCENEPARTSCAPTION_60_0",
};

// The page of each entry that leaves for a scene file; null for the others.
const char* const kEntryScenes[CCBScenePartsListEtc::kEntryCount] = {
    "CCBSceneChooseLanguage.ccbi", "CCBSceneEtcInterruption.ccbi", nullptr,
    "CCBSceneFriends.ccbi", "CCBSceneFriendsInvite.ccbi", nullptr,
    "CCBSceneEtcReference.ccbi", "CCBSceneEtcOption.ccbi", "CCBSceneEtcAdvice.ccbi",
    "CCBSceneEtcGemConfirm.ccbi", "CCBSceneEtcCheckLoginBonus.ccbi", "CCBSceneEtcNameChange.ccbi",
    "CCBSceneCodeInput.ccbi", nullptr, nullptr,
    nullptr,
};

const char* const kDebugMembers[CCBSceneEtc::kDebugButtonCount] = {
    "_ccbButtonDebug", "_ccbDebugButton", "_ccbButtonDebugScroll", "_ccbDebugMonsterLvButton",
    "_ccbDebugRecoverStaminaButton", "_ccbDebugPlusMonsterButton", "_ccbButtonDebugArea",
};

constexpr int kAnnouncementEntry = 2;
constexpr int kWebSiteEntry = 5;
constexpr int kFirstWebViewEntry = 13;  // entries 13 to 15 show web view kinds 3, 2 and 1
constexpr int kFooterAnimation = 5;
constexpr int kEtcCaptionIcon = 36;
const char* const kInformationFile = "CCBSceneInformation";
const char* const kWebViewFile = "CCBSceneWebView.ccbi";

// The debug deceleration dialog's rows: value text, its up and down buttons.
struct ScrollValue {
    const char* item;
    const char* format;
    const char* group;
    const char* upTitle;
    const char* up;
    const char* downTitle;
    const char* down;
};
const ScrollValue kScrollValues[] = {
    {"DEACCEL_RATE", "DEACCEL_RATE\xEF\xBC\x9A%f", "DEACCEL_RATE_BTN", "CCBSCENEETC_355_0", "DEACCEL_RATE_UP",
     "CCBSCENEETC_356_0", "DEACCEL_RATE_DOWN"},
    {"DEACCEL_DIST", "DEACCEL_DIST\xEF\xBC\x9A%f", "DEACCEL_DIST_BTN", "CCBSCENEETC_364_0", "DEACCEL_DIST_UP",
     "CCBSCENEETC_365_0", "DEACCEL_DIST_DOWN"},
    {"DEACCEL_BOUNDS", "DEACCEL_BOUNDS\xEF\xBC\x9A%f", "DEACCEL_BOUNDS_BTN", "CCBSCENEETC_373_0",
     "DEACCEL_BOUNDS_UP", "CCBSCENEETC_374_0", "DEACCEL_BOUNDS_DOWN"},
};
constexpr int kDebugClearedState = 2;

float designHeight() { return CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height; }

} // namespace

CCBSceneEtc::~CCBSceneEtc()
{
    if (m_list && m_list->getDelegate() == this) {
        m_list->setDelegate(nullptr);
    }
    if (m_ccbScrollView && m_ccbScrollView->getDelegate() == this) {
        m_ccbScrollView->setDelegate(nullptr);
    }
    if (m_scrollDialog && m_scrollDialog->getDelegate() == this) {
        m_scrollDialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_scrollDialog);
    releaseBoundMembers(boundMembers());
}

int CCBSceneEtc::getFooterTab() const { return CCBScenePartsFooter::kEtc; }

std::string CCBSceneEtc::getEtcContentName(int index)
{
    if (index < 0 || index >= CCBScenePartsListEtc::kEntryCount) {
        return std::string();
    }
    return CCLocalizedString(kEntryCaptions[index], nullptr);
}

std::string CCBSceneEtc::getUsrIdFormat(int userId)
{
    std::string digits = std::to_string(userId);
    if (digits.size() < 9) {
        digits.insert(0, 9 - digits.size(), '0');
    }
    return digits.substr(0, 3) + " " + digits.substr(3, 3) + " " + digits.substr(6, 3);
}

BoundMembers CCBSceneEtc::boundMembers()
{
    BoundMembers table = {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
    };
    addBoundMembers(table, kDebugMembers, m_debugButtons);
    return table;
}

bool CCBSceneEtc::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

// The debug entries are bound in every build (the scene file names them); without the debug tools
// their buttons stay hidden and a press does nothing.
SEL_CCControlHandler CCBSceneEtc::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDebug:", CCBSceneEtc::pressedDebug);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDebugSound:", CCBSceneEtc::pressedDebugSound);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDebugMonsterLv:", CCBSceneEtc::pressedDebugMonsterLv);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDebugRecoverStamina:",
                                        CCBSceneEtc::pressedDebugRecoverStamina);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDebugPlusMonster:", CCBSceneEtc::pressedDebugPlusMonster);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDebugArea:", CCBSceneEtc::pressedDebugArea);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDebugScroll:", CCBSceneEtc::pressedDebugScroll);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCControlButton* CCBSceneEtc::getDebugButton(int index) const
{
    return index >= 0 && index < kDebugButtonCount ? m_debugButtons[index] : nullptr;
}

void CCBSceneEtc::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtc::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MENU");
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    if (m_ccbScrollView) {
        CCSize view = m_ccbScrollView->getViewSize();
        if (designHeight() == 480.f) {
            view.height = 292.8f;
        } else if (designHeight() == 512.f) {
            view.height = 320.f;
        }
        m_ccbScrollView->setViewSize(view);
        m_list = dynamic_cast<CCBScenePartsListEtc*>(m_ccbScrollView->getContainer());
        if (m_list) {
            m_list->setDelegate(this);
            m_list->reloadContainer();
        }
        m_ccbScrollView->setDelegate(this);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(m_ccbScrollView);
            m_scrollBarReady = true;
        }
        if (m_bScrollSaveFlag) {
            m_ccbScrollView->setContentOffset(m_ContentOffset);
            m_bScrollSaveFlag = false;
        }
    }
    if (_ccbCaption) {
        const std::string userId = KvCommon::getUserId();
        const std::string caption = std::string(CCLocalizedString("CCBSCENEPARTSCAPTION_23_0", "")) + "  (ID : " +
                                    getUsrIdFormat(std::atoi(userId.c_str())) + ")";
        _ccbCaption->setCaptionText(caption.c_str());
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtc::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kEtcCaptionIcon);
    }
    for (CCControlButton* button : m_debugButtons) {
        if (button) {
            button->setVisible(false);
            button->setEnabled(false);
        }
    }
    StateManager::resetScrollState();
    raiseChromeAbove(m_ccbScrollView, _ccbCaption);
}

void CCBSceneEtc::onExit()
{
    if (m_list && m_list->getDelegate() == this) {
        m_list->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtc::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneEtc::pressedListButton(CCBScenePartsListButton* button)
{
    if (m_leaving || !button || !button->getUserInfo() || m_scrollDialog ||
        (m_ccbScrollView && (m_ccbScrollView->isTouchMoved() || m_ccbScrollView->getMoveFlag()))) {
        return;
    }
    if (m_ccbScrollView) {
        m_ContentOffset = m_ccbScrollView->getContentOffset();
        m_bScrollSaveFlag = true;
    }
    setKeypadEnabled(false);
    const int index = button->getUserInfo()->intForKey("index");
    if (index < 0 || index >= CCBScenePartsListEtc::kEntryCount) {
        return;
    }
    if (index == kAnnouncementEntry) {
        setTouchEnabled(false);
        m_leaving = true;
        m_nextScene = kInformationFile;
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        runTimeline("SceneOut");
        if (_ccbCaption) {
            _ccbCaption->sceneOut();
        }
    } else if (index == kWebSiteEntry) {
        BrowserLauncher::launchUrl(GAME_WEB_SITE_URL);
    } else if (index >= kFirstWebViewEntry) {
        m_webViewKind = 3 - (index - kFirstWebViewEntry);
        setSeneOut(kWebViewFile);
    } else {
        setSeneOut(kEntryScenes[index]);
    }
    playSE("se_00001");
}

void CCBSceneEtc::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextScene = file ? file : "";
    runSceneOut(m_nextScene, _ccbCaption);
}

void CCBSceneEtc::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut("CCBSceneMyPage.ccbi");
    setKeypadEnabled(false);
}

void CCBSceneEtc::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneEtc::onApplicationResume()
{
    CCBSceneLayer::onApplicationResume();
    setKeypadEnabled(true);
}

void CCBSceneEtc::pressedFooterMenu(CCObject* target)
{
    if (m_leaving) {
        return;
    }
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_bScrollSaveFlag = false;
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneEtc::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        return;
    }
    if (timeline != "SceneOut" && timeline != "SceneOutQuest") {
        return;
    }
    if (m_nextScene == kInformationFile) {
        sendInformation();
    } else if (m_nextScene == kWebViewFile) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(kWebViewFile, nullptr,
                                                            CCInteger::create(m_webViewKind - 1));
    } else if (!m_nextScene.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

// ---- Announcements ----

void CCBSceneEtc::sendInformation()
{
    picojson::object body;
    httpRequest("load/information", &body, this, callfuncND_selector(CCBSceneEtc::onHttpRequestInformationCompleted));
}

void CCBSceneEtc::onHttpRequestInformationCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (isResponseError(&reply)) {
        CCBSceneInformation::m_isHttpError = true;
    } else {
        picojson::object information;
        if (reply.getObject(information, "information") && !information.empty()) {
            CCBSceneInformation::m_htmlString = JsonRead::strOr(information, "text", CCBSceneInformation::m_htmlString);
            const std::string dl = JsonRead::str(information, "dl");
            CCBSceneInformation::m_baseUrlKey = JsonRead::strOr(information, "dl", CCBSceneInformation::m_baseUrlKey);
            const picojson::value* id = JsonRead::get(information, "announce_id");
            if (id != nullptr && id->is<double>()) {
                const int announceId = JsonRead::toInt(id);
                if (CCBSceneInformation::checkVersion(dl.c_str()) || CCBSceneInformation::getViewTag() < announceId) {
                    CCBSceneInformation::setViewTag(announceId);
                }
            }
        }
        updateServerData(&reply);
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneInformation.ccbi", nullptr, nullptr);
    CCBSceneInformation::m_returnSceneFile = "CCBSceneEtc.ccbi";
}

void CCBSceneEtc::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        setTouchEnabled(false);
        sendInformation();
    } else if (name == "CLOSE_BTN") {
        dropDialog(m_scrollDialog);
        if (m_ccbScrollView) {
            m_ccbScrollView->setTouchEnabled(true);
        }
    } else if (stepScrollValue(name)) {
        refreshScrollDialog();
    }
}

// ---- Debug entries ----

#ifdef GAME_DEBUG_TOOLS
void CCBSceneEtc::openDebugScene(const char* file)
{
    m_bScrollSaveFlag = false;
    CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
}

void CCBSceneEtc::pressedDebug(CCObject*, CCControlEvent) { openDebugScene("CCBSceneDebug.ccbi"); }
void CCBSceneEtc::pressedDebugSound(CCObject*, CCControlEvent) { openDebugScene("CCBSceneDebugSound.ccbi"); }
void CCBSceneEtc::pressedDebugMonsterLv(CCObject*, CCControlEvent) { openDebugScene("CCBSceneDebugMonsterLv.ccbi"); }
void CCBSceneEtc::pressedDebugRecoverStamina(CCObject*, CCControlEvent)
{
    openDebugScene("CCBSceneDebugRecoverStamina.ccbi");
}
void CCBSceneEtc::pressedDebugPlusMonster(CCObject*, CCControlEvent)
{
    openDebugScene("CCBSceneDebugPlusMonster.ccbi");
}

void CCBSceneEtc::pressedDebugArea(CCObject*, CCControlEvent)
{
    m_bScrollSaveFlag = false;
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (const auto& area : master->getAreaDatas()) {
        SaveAreaData data;
        save->initAreaData(&data);
        save->getAreaData(area.first, &data);
        data.state = kDebugClearedState;
        save->setAreaData(area.first, &data);
    }
    for (const auto& quest : master->getQuestDatas()) {
        SaveQuestData data;
        save->getQuestData(quest.first, &data);
        data.state = kDebugClearedState;
        save->setQuestData(quest.first, &data);
    }
    CCMessageBox(CCLocalizedString("CCBSCENEETC_875_0", ""), "");
}

void CCBSceneEtc::pressedDebugScroll(CCObject*, CCControlEvent)
{
    m_bScrollSaveFlag = false;
    if (!m_ccbScrollView) {
        return;
    }
    m_ccbScrollView->setTouchEnabled(false);
    DialogObj* dialog = newBaseDialog(m_scrollDialog);
    for (const ScrollValue& value : kScrollValues) {
        dialog->addItemString("", value.item);
        DialogCustomBtnSeting buttons[] = {{CCLocalizedString(value.upTitle, ""), value.up, kStrongButton},
                                           {CCLocalizedString(value.downTitle, ""), value.down, kStrongButton}};
        dialog->addItemButtonGroupSetings(buttons, 2, value.group);
    }
    DialogCustomBtnSeting close[] = {{"CLOSE", "CLOSE_BTN", kStrongButton}};
    dialog->addItemButtonGroupSetings(close, 1, "CLOSE");
    refreshScrollDialog();
    dialog->open();
}
#else
void CCBSceneEtc::pressedDebug(CCObject*, CCControlEvent) {}
void CCBSceneEtc::pressedDebugSound(CCObject*, CCControlEvent) {}
void CCBSceneEtc::pressedDebugMonsterLv(CCObject*, CCControlEvent) {}
void CCBSceneEtc::pressedDebugRecoverStamina(CCObject*, CCControlEvent) {}
void CCBSceneEtc::pressedDebugPlusMonster(CCObject*, CCControlEvent) {}
void CCBSceneEtc::pressedDebugArea(CCObject*, CCControlEvent) {}
void CCBSceneEtc::pressedDebugScroll(CCObject*, CCControlEvent) {}
#endif

void CCBSceneEtc::refreshScrollDialog()
{
    if (!m_scrollDialog || !m_ccbScrollView) {
        return;
    }
    const float values[] = {m_ccbScrollView->getDeaccelRate(), m_ccbScrollView->getDeaccelDist(),
                            m_ccbScrollView->getDeaccelBounds()};
    for (int i = 0; i < 3; ++i) {
        if (auto* text = dynamic_cast<DialogItemTextObj*>(m_scrollDialog->getObjFromitemId(kScrollValues[i].item))) {
            text->setString(DataTextFormat::format(kScrollValues[i].format, {double{values[i]}}).c_str());
        }
    }
}

bool CCBSceneEtc::stepScrollValue(const std::string& name)
{
    if (!m_scrollDialog || !m_ccbScrollView) {
        return false;
    }
    CCScrollView* view = m_ccbScrollView;
    const struct {
        const char* name;
        void (CCScrollView::*set)(float);
        float (CCScrollView::*get)() const;
        float by;
    } steps[] = {{"DEACCEL_RATE_UP", &CCScrollView::setDeaccelRate, &CCScrollView::getDeaccelRate, 0.01f},
                 {"DEACCEL_RATE_DOWN", &CCScrollView::setDeaccelRate, &CCScrollView::getDeaccelRate, -0.01f},
                 {"DEACCEL_DIST_UP", &CCScrollView::setDeaccelDist, &CCScrollView::getDeaccelDist, 0.1f},
                 {"DEACCEL_DIST_DOWN", &CCScrollView::setDeaccelDist, &CCScrollView::getDeaccelDist, -0.1f},
                 {"DEACCEL_BOUNDS_UP", &CCScrollView::setDeaccelBounds, &CCScrollView::getDeaccelBounds, 0.1f},
                 {"DEACCEL_BOUNDS_DOWN", &CCScrollView::setDeaccelBounds, &CCScrollView::getDeaccelBounds, -0.1f}};
    for (const auto& step : steps) {
        if (name == step.name) {
            (view->*step.set)((view->*step.get)() + step.by);
            return true;
        }
    }
    return false;
}
