#include "ccb/scene/pvp/CCBScenePvpRealTimeBattleMenu.h"

#include <utility>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "data/PvpInfo.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleBonusReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpRealTimeFirstBattleReward.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/ConnectionStateManager.h"
#include "data/StateManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

const char* const CCBScenePvpRealTimeBattleMenu::kFile = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
bool CCBScenePvpRealTimeBattleMenu::m_bScrollSaveFlag = false;
CCPoint CCBScenePvpRealTimeBattleMenu::m_ContentOffset;

namespace {

constexpr float kRowStep = 57.f;
constexpr float kRowStep480 = 64.f;
const char* const kMatchingMenuFile = "pvp/CCBScenePvpRealTimeMatchingMenu.ccbi";
const char* const kHostFile = "pvp/CCBScenePvpRealTimeMatchingHost.ccbi";
const char* const kPartyConfirmFile = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";
const char* const kHistoryFile = "pvp/CCBScenePvpHistorySelect.ccbi";
const char* const kCodeInputName = "pvp/CCBScenePvpBattlePlayerConfirm.ccbi";
const char* const kOptionName = "OPEN_BATTLE_OPTION_SETTING";
const char* const kCatchCodeName = "TODO::OPEN_CATCH_BATTLECODE";

enum ItemId { kHostItem = 1, kClientItem = 2, kHistoryItem = 3, kMatchingItem = 4 };

struct MenuRow {
    int id;
    const char* icon;
    const char* caption;
};
const MenuRow kRows[] = {
    {kMatchingItem, "images/menu/icon_menu_71.png", "CCBSCENEPARTSCAPTION_144_0_135"},
    {kHostItem, "images/menu/icon_menu_44.png", "CCBSCENEPARTSCAPTION_145_0_135"},
    {kClientItem, "images/menu/icon_menu_45.png", "CCBSCENEPARTSCAPTION_146_0_135"},
    {kHistoryItem, "images/menu/icon_menu_47.png", "CCBSCENEPARTSCAPTION_141_0_135"},
};

bool dialogShown(const DialogObj* dialog) { return dialog && dialog->isOpen(); }

float designHeight() { return CCDirector::sharedDirector()->getWinSize().height; }

// The value for a 480-point design, a 512-point one, or any other.
float byHeight(float at480, float at512, float other)
{
    const float h = designHeight();
    return h == 480.f ? at480 : h == 512.f ? at512 : other;
}

} // namespace

CCBScenePvpRealTimeBattleMenu::CCBScenePvpRealTimeBattleMenu()
    : PvpRealTimeSceneBase("CCBSCENEPARTSCAPTION_164_0_135", kFile, kFile)
{
}

CCBScenePvpRealTimeBattleMenu::~CCBScenePvpRealTimeBattleMenu()
{
    CC_SAFE_RELEASE(m_searchDialog);
    CC_SAFE_RELEASE(m_optionDialog);
    CC_SAFE_RELEASE(m_invalidPartyDialog);
}

void CCBScenePvpRealTimeBattleMenu::enterContent()
{
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        m_partyStatus = setup->checkPartyStatus();
    }
    initMenuList();
}

void CCBScenePvpRealTimeBattleMenu::onExit()
{
    unscheduleUpdate();
    PvpRealTimeSceneBase::onExit();
}

// ---- The list ----

void CCBScenePvpRealTimeBattleMenu::initMenuList()
{
    m_menuItemCount = kItemCount;
    if (!_ccbScrollView) {
        return;
    }
    _ccbScrollView->initListItem();
    const bool small = designHeight() == 480.f;
    const int n = m_menuItemCount;
    for (int i = 0; i < n; ++i) {
        const float y = small ? (n - i) * kRowStep480 + 672.f : (n - i) * kRowStep + 602.f;
        pvpmenu::addRow(_ccbScrollView, this, cccontrol_selector(CCBScenePvpRealTimeBattleMenu::pressedButton),
                        kRows[i].caption, kRows[i].icon, CCPoint(170.f, y), kRows[i].id);
    }
    setBattleRewardPanel();
    setFirstMeetingRewardPanel();
    setBonusRewardPanel();
    resetPosition();
}

void CCBScenePvpRealTimeBattleMenu::addRewardPanel(const char* file, float y)
{
    CCNode* panel = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
    if (!panel || !_ccbScrollView) {
        return;
    }
    panel->setPosition(CCPoint(160.f, y));
    _ccbScrollView->addListItem(panel);
}

void CCBScenePvpRealTimeBattleMenu::setBattleRewardPanel()
{
    const float n = static_cast<float>(m_menuItemCount);
    addRewardPanel(CCBScenePartsPvpRealTimeBattleReward::kFile,
                   byHeight(kRowStep * n - 22.f, kRowStep * n - 136.f, kRowStep * n - 171.f));
}

// The two panels below the content: rows counted back from the item count.
void CCBScenePvpRealTimeBattleMenu::setFirstMeetingRewardPanel()
{
    const float n = static_cast<float>(m_menuItemCount) + 11.f;
    addRewardPanel(CCBScenePartsPvpRealTimeFirstBattleReward::kFile,
                   byHeight(kRowStep * (n - 15.3f) - 22.f, kRowStep * (n - 17.3f) - 22.f, kRowStep * (n - 18.3f)));
}

void CCBScenePvpRealTimeBattleMenu::setBonusRewardPanel()
{
    const float n = static_cast<float>(m_menuItemCount) + 11.f;
    addRewardPanel(CCBScenePartsPvpRealTimeBattleBonusReward::kFile,
                   byHeight(kRowStep * (n - 19.1f) - 22.f, kRowStep * (n - 21.1f) - 22.f, kRowStep * (n - 22.1f)));
}

void CCBScenePvpRealTimeBattleMenu::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    const float n = static_cast<float>(m_menuItemCount);
    const float h = designHeight();
    float content = kRowStep * n + 635.f;
    if (h == 480.f) {
        content = kRowStep480 * (n + 11.f);
    }
    const CCSize fileView = _ccbScrollView->getViewSize();
    pvpmenu::layOut(_ccbScrollView, m_ccbScrollBar, this, content);
    if (h != 480.f) {
        // layOut sizes the view for a 480-point design; a 512-point one is 320 high, others keep theirs.
        CCSize view = fileView;
        view.height = h == 512.f ? 320.f : fileView.height;
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->setContentOffset(
            CCPoint(_ccbScrollView->maxContainerOffset().x, _ccbScrollView->minContainerOffset().y));
        _ccbScrollView->updateInset();
    }
    _ccbScrollView->setScrollLock(false);
    m_scrollBarReady = true;
    if (m_bScrollSaveFlag) {
        _ccbScrollView->setContentOffset(m_ContentOffset);
        m_bScrollSaveFlag = false;
    }
}

CCBObjButtonXL* CCBScenePvpRealTimeBattleMenu::getMenuButton(int id) const
{
    if (!_ccbScrollView || !_ccbScrollView->getContainer()) {
        return nullptr;
    }
    CCArray* children = _ccbScrollView->getContainer()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* button = dynamic_cast<CCBObjButtonXL*>(children->objectAtIndex(i));
        if (button && button->getTag() == id) {
            return button;
        }
    }
    return nullptr;
}

void CCBScenePvpRealTimeBattleMenu::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Roads ----

bool CCBScenePvpRealTimeBattleMenu::listMoving() const
{
    return _ccbScrollView && (_ccbScrollView->isDragging() || _ccbScrollView->isTouchMoved());
}

void CCBScenePvpRealTimeBattleMenu::pressedButton(CCObject* sender, CCControlEvent)
{
    auto* control = dynamic_cast<CCNode*>(sender);
    if (m_busy || !control || listMoving()) {
        return;
    }
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    switch (control->getTag()) {
    case kHostItem:
    case kClientItem:
        if (dialogShown(m_codeInputDialog) || dialogShown(m_optionDialog)) {
            return;
        }
        if (setup) {
            setup->battleKind = 1;
            setup->initRules();
        }
        if (m_partyStatus != 0) {
            openInvalidPartyDialog(control->getTag() == kHostItem ? 1 : 2);
        } else if (control->getTag() == kHostItem) {
            selectParentSide_();
        } else {
            selectChildSide_();
        }
        break;
    case kHistoryItem:
        if (setup) {
            setup->setBattleStyle(10);
        }
        selectButton_(sender, kHistoryFile, nullptr);
        break;
    case kMatchingItem:
        if (setup) {
            setup->battleKind = 1;
            setup->setLevelSyncFlag(0);
        }
        selectButton_(sender, kMatchingMenuFile, nullptr);
        break;
    default:
        return;
    }
    if (_ccbScrollView) {
        m_bScrollSaveFlag = true;
        m_ContentOffset = _ccbScrollView->getContentOffset();
    }
}

void CCBScenePvpRealTimeBattleMenu::selectParentSide_()
{
    m_busy = false;
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        setup->setBattleStyle(2);
        setup->setIsAttackerSide(true);
    }
    selectButton_(nullptr, kHostFile, nullptr);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_PVP_FRIEND_BATTLE_RECRUIT");
    }
    setFooterDisable();
}

void CCBScenePvpRealTimeBattleMenu::selectChildSide_()
{
    m_busy = false;
    if (PvpSetupManager* setup = PvpSetupManager::getInstance()) {
        setup->setBattleStyle(2);
        setup->setIsAttackerSide(false);
    }
    selectButton_(nullptr, kPartyConfirmFile, nullptr);
    setFooterDisable();
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_PVP_CODE_INPUT");
    }
}

void CCBScenePvpRealTimeBattleMenu::selectButton_(CCObject*, const char* name, CCObject*)
{
    if (m_busy || !name) {
        return;
    }
    m_busy = true;
    playSE("se_00001");
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    const std::string which = name;
    if (which == kCodeInputName || which == kOptionName) {
        // The battle menu's own code-input and option dialogs follow the resets.
        pvpchannel::clearForNewBattle();
        if (which == kCodeInputName) {
            openDialogInputCode();
        } else {
            openDialogOption();
        }
        return;
    }
    if (which == kCatchCodeName) {
        return;
    }
    leaveFor(which);
}

bool CCBScenePvpRealTimeBattleMenu::openCodeDialogFromHost(bool host)
{
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    CCBScenePvpRealTimeBattleMenu* menu =
        scene && scene->getChildrenCount() > 0
            ? dynamic_cast<CCBScenePvpRealTimeBattleMenu*>(scene->getChildren()->objectAtIndex(0))
            : nullptr;
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!menu || !setup) {
        return false;
    }
    setup->setBattleStyle(2);
    setup->setIsAttackerSide(host);
    menu->selectButton_(nullptr, host ? kOptionName : kCodeInputName, nullptr);
    return (host ? menu->m_optionDialog : menu->m_codeInputDialog) != nullptr;
}

void CCBScenePvpRealTimeBattleMenu::openNextScene()
{
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    if (m_nextScene == kHistoryFile) {
        scenes->openScene(m_nextScene.c_str(), "SceneIn", CCInteger::create(1));
    } else if (m_nextScene == kHostFile) {
        scenes->openScene(m_nextScene.c_str(), nullptr, CCInteger::create(0));
    } else {
        scenes->openScene(m_nextScene.c_str(), nullptr, CCInteger::create(10));
    }
}

// The first open dialog is answered by its cancel button; the option dialog has none, so it
// closes and the error dialog's OK reloads the menu.
bool CCBScenePvpRealTimeBattleMenu::backToDialog()
{
    const std::pair<DialogObj*, const char*> cancels[] = {{m_codeInputDialog, "key_codeinput_cancel"},
                                                          {m_searchDialog, "key_search_cancel"},
                                                          {m_codeDialog, "key_getbattle_code_cancle"},
                                                          {m_errorDialog, "key_error_ok"}};
    for (const auto& [dialog, cancel] : cancels) {
        if (dialog && dialog->isOpen()) {
            pressedDialogButtonName(cancel);
            return true;
        }
    }
    if (m_optionDialog && m_optionDialog->isOpen()) {
        removeDiaologObj(m_optionDialog);
        pressedDialogButtonName("key_error_ok");
        return true;
    }
    return false;
}

// ---- Buttons, footer and touch ----

void CCBScenePvpRealTimeBattleMenu::setButtonsEnable(bool enabled)
{
    if (!_ccbScrollView || !_ccbScrollView->getContainer()) {
        return;
    }
    CCArray* children = _ccbScrollView->getContainer()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* item = static_cast<CCNode*>(children->objectAtIndex(i));
        if (auto* button = dynamic_cast<CCBObjButtonXL*>(item)) {
            button->setButtonEnable(enabled);
        }
        item->setVisible(false);
    }
}

// ---- The watchdog and the channel ----

void CCBScenePvpRealTimeBattleMenu::update(float)
{
    if (pvpchannel::watch(*this, [this](const char* text) { openDialogError(text); })) {
        return;
    }
    if (m_expiryWatch && m_codeDialog && KvCommon::getTimeMilliSeconds() - m_codeRequestTime > m_codeValidity) {
        // The published code has expired.
        m_expiryWatch = false;
        removeDiaologObj(m_codeDialog);
        openDialogError(CCLocalizedString("CCBSCENEPVPREALTIMEBATTLEMENU_2187_0", ""));
    }
}

void CCBScenePvpRealTimeBattleMenu::onMessage(const GameWebSocket::Data& data)
{
    picojson::object message;
    const std::string uri = readMessage(data, message);
    if (!codeMessage_(uri, message)) {
        pvpchannel::recordMessage(uri, message);
    }
}

void CCBScenePvpRealTimeBattleMenu::onApplicationPause()
{
    if (m_leftForShare) {
        ConnectionStateManager::getinstance()->finishSocketProcess();
    } else {
        ConnectionStateManager::getinstance()->setNodeErrCode(ConnectionStateManager::kErrorConnection);
    }
    CCBSceneLayer::onApplicationPause();
}

void CCBScenePvpRealTimeBattleMenu::onApplicationResume()
{
    CCBSceneLayer::onApplicationResume();
    if (m_leftForShare) {
        RequestPvpGetBattleCode();
        closeConnectionErrorDialog();
    }
    m_leftForShare = false;
}

// ---- Dialogs ----

void CCBScenePvpRealTimeBattleMenu::openDialogError(const char* text)
{
    endSessionForError();
    setButtonsEnable(false);
    DialogObj* dialog = newBaseDialog(m_errorDialog);
    dialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPREALTIMEBATTLEMENU_1160_0", ""), "title");
    dialog->addItemString(text ? text : "", "info_1");
    DialogCustomBtnSeting button[] = {{"OK", "key_error_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    dialog->open();
}

void CCBScenePvpRealTimeBattleMenu::openInvalidPartyDialog(int side)
{
    setTouchEnabled(false);
    if (m_invalidPartyDialog && m_invalidPartyDialog->isOpen()) {
        return;
    }
    m_busy = true;
    m_invalidPartySide = side;
    setBackButton(false);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    DialogObj* dialog = newBaseDialog(m_invalidPartyDialog);
    if (m_partyStatus == 1) {
        dialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPREALTIMEBATTLEMENU_1181_00_135", ""), "title");
        dialog->addItemString(CCLocalizedString("CCBSCENEPVPREALTIMEBATTLEMENU_1182_0_135", ""), "info_1");
        DialogCustomBtnSeting buttons[] = {
            {CCLocalizedString("DIALOGITEMTEXT_134_0", ""), "key_party_invalid_ng", kBlueButton},
            {CCLocalizedString("DIALOGITEMTEXT_131_0", ""), "key_party_invalid_ok", kStrongButton}};
        dialog->addItemButtonGroupSetings(buttons, 2, "button");
    } else {
        dialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPREALTIMEBATTLEMENU_1193_00_135", ""), "title");
        dialog->addItemString(CCLocalizedString("CCBSCENEPVPREALTIMEBATTLEMENU_1194_0_135", ""), "info_1");
        DialogCustomBtnSeting button[] = {{"OK", "key_party_allinvalid", kStrongButton}};
        dialog->addItemButtonGroupSetings(button, 1, "button");
    }
    dialog->open();
}

void CCBScenePvpRealTimeBattleMenu::pressedDialogButtonName(const std::string& name)
{
    if (holdsDialogButtons()) {
        return;
    }
    CCBSceneLayer::pressedDialogButtonName(name);
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (connectionButton(name)) {
    } else if (name == "key_codeinput_search_rivals") {
        if (m_codeEditBox) {
            const std::string code = m_codeEditBox->getText() ? m_codeEditBox->getText() : "";
            playSE("se_00002");
            removeDiaologObj(m_codeInputDialog);
            if (code.empty()) {
                openDialogError(CCLocalizedString("CCBSCENEPVPREALTIMEBATTLEMENU_747_0", ""));
            } else {
                m_battleCode = code;
                setBackButton(false);
                picojson::object body;
                body["battle_code"] = picojson::value(static_cast<double>(PvpRealTimeMessage::battleCodeValue(code)));
                httpRequest("pvp/load/inputBattleCode", &body, this,
                            callfuncND_selector(CCBScenePvpRealTimeBattleMenu::onHttpRequestPvpInputBattleCode));
            }
        }
    } else if (name == "key_codeinput_cancel" || name == "key_search_cancel" || name == "key_getbattle_code_cancle") {
        playSE("se_00003");
        closeAllDialog();
        setButtonsEnable(true);
        setTouchEnabled(true);
        m_busy = false;
        connection->finishSocketProcess();
        changeScene(kFile);
    } else if (name == "key_search_ok") {
        playSE("se_00002");
        PvpInfo::setMasterUser(false);
        battleRequestSend();
        removeDiaologObj(m_searchDialog);
        m_busy = false;
        setBackButton(false);
        connection->setOtherActionWaitStart(false);
        openConnectionDialogWithBtn(kFile);
    } else if (name == "_button_inviteCodeLine") {
        pressedLineButton();
    } else if (name == "_button_inviteCodeTwitter") {
        pressedTwitterButton();
    } else if (name == "key_party_invalid_ok") {
        dropDialog(m_invalidPartyDialog);
        setTouchEnabled(true);
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
        if (m_invalidPartySide == 2) {
            selectChildSide_();
        } else {
            selectParentSide_();
        }
    } else if (name == "key_party_invalid_ng" || name == "key_party_allinvalid") {
        dropDialog(m_invalidPartyDialog);
        playSE(name == "key_party_invalid_ng" ? "se_00003" : "se_00001");
        m_busy = false;
        setTouchEnabled(true);
        setBackButton(true);
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
    } else if (name == "DIALOG_BUTTON_START_SEARCH_FRIEND") {
        playSE("se_00002");
        removeDiaologObj(m_optionDialog);
        RequestPvpGetBattleCode();
    }
    connection->setShowErrorDiaFlg(false);
}
