#include "ccb/scene/CCBSceneCodeInput.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kEditBox = "_edit_box_code_input";
const char* const kSearch = "_button_search";
const char* const kMessageOk = "_button_message_ok";
const char* const kErrorOk = "http_errdig_ok";
constexpr int kFooterAnimation = 5;
constexpr int kCodeInputCaptionIcon = 27;

// The message dialogs: 0 the present, the others the refusals by result code.
struct Message {
    int kind;
    int resultCode;
    const char* title;
    const char* text;
};
const Message kMessages[] = {
    {0, 1, "CCBSCENECODEINPUT_437_0", "CCBSCENECODEINPUT_438_0"},
    {1, 60, "CCBSCENECODEINPUT_451_0", "CCBSCENECODEINPUT_452_0"},
    {2, 61, "CCBSCENECODEINPUT_451_0", "CCBSCENECODEINPUT_445_0"},
    {5, 80, "CCBSCENECODEINPUT_451_0", "CCBSCENECODEINPUT_450_0"},
    {6, 89, "CCBSCENECODEINPUT_451_0", "CCBSCENECODEINPUT_454_0"},
};

void dropDelegate(DialogObj* dialog, DialogObjDelegate* owner)
{
    if (dialog && dialog->getDelegate() == owner) {
        dialog->setDelegate(nullptr);
    }
}

} // namespace

CCBSceneCodeInput::~CCBSceneCodeInput()
{
    for (DialogObj** slot : {&m_editDialog, &m_messageDialog}) {
        dropDelegate(*slot, this);
        CC_SAFE_RELEASE(*slot);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneCodeInput::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbSearchMessageWindow", _ccbSearchMessageWindow),
    };
}

bool CCBSceneCodeInput::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneCodeInput::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneCodeInput::pressedBackButton);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneCodeInput::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneCodeInput::pressedFooterMenu));
        _ccbFooter->setAnimation(kFooterAnimation);
        _ccbFooter->setMarqueeText("MS_F_CODE_INPUT");
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneCodeInput::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_75_0").c_str());
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kCodeInputCaptionIcon);
    }
    if (m_messageDialog && m_messageDialog->isOpen()) {
        m_messageDialog->setDelegate(this);
        m_state = kStateReentered;
        runTimeline("SceneOut");
        return;
    }
    openEditDialog();
}

void CCBSceneCodeInput::onExit()
{
    dropDelegate(m_editDialog, this);
    dropDelegate(m_messageDialog, this);
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

// ---- The edit dialog ----

void CCBSceneCodeInput::openEditDialog()
{
    if (m_state != kStateRetry) {
        m_code.clear();
    }
    if (m_editDialog) {
        dropDelegate(m_editDialog, this);
        m_editDialog->removeFromParent();
        CC_SAFE_RELEASE_NULL(m_editDialog);
    }
    m_editDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_editDialog->retain();
    m_editDialog->setTag(kEditDialogTag);
    m_editDialog->setDelegate(this);
    m_editDialog->setPosition(CCPoint(160.f, 240.f));
    m_editDialog->addItemTitleString(text("CCBSCENECODEINPUT_393_0"), "title");
    m_editDialog->addItemString(text("CCBSCENECODEINPUT_394_0"), "info_1");
    m_editDialog->addItemString("", "info_2");
    DialogItemEditBoxObj::create(m_editDialog, CCSize(260, 32), kMaxCodeLength, m_code, "", kEditBox,
                                 kDialogEditBoxInputModePassword, false);
    DialogCustomBtnSeting button[] = {{"OK", kSearch, kStrongButton}};
    m_editDialog->addItemButtonGroupSetings(button, 1, "button");
    addChild(m_editDialog);
    m_editDialog->setButtonEnable(kSearch, !m_code.empty());
    m_editDialog->open();
}

void CCBSceneCodeInput::closeEditDialog()
{
    if (!m_editDialog) {
        return;
    }
    if (auto* box = dynamic_cast<DialogItemEditBoxObj*>(m_editDialog->getObjFromitemId(kEditBox))) {
        box->setText("");
    }
    m_editDialog->close();
}

bool CCBSceneCodeInput::isOkEnabled() const
{
    return m_editDialog && m_editDialog->isButtonEnabled(kSearch);
}

void CCBSceneCodeInput::editBoxItemReturn(const std::string& entered, const std::string& itemId)
{
    if (itemId != kEditBox) {
        return;
    }
    if (entered != m_code) {
        m_code = entered;
    }
    if (m_editDialog) {
        m_editDialog->setButtonEnable(kSearch, !entered.empty());
    }
}

void CCBSceneCodeInput::completeDialogClose(CCObject* dialog)
{
    auto* closed = dynamic_cast<DialogObj*>(dialog);
    if (closed && closed->getTag() == kEditDialogTag) {
        // Kept alive to the end of the frame: the dialog is still in its own notice.
        closed->retain();
        closed->autorelease();
        closed->setDelegate(nullptr);
        closed->removeFromParent();
        if (closed == m_editDialog) {
            CC_SAFE_RELEASE_NULL(m_editDialog);
        }
        return;
    }
    CCBSceneLayer::completeDialogClose(dialog);
}

// ---- The message dialogs ----

void CCBSceneCodeInput::openMessageDialog(int kind, const std::string& serverMessage)
{
    const Message* message = nullptr;
    for (const Message& m : kMessages) {
        if (m.kind == kind) {
            message = &m;
        }
    }
    if (!message) {
        return;
    }
    dropDialog(m_messageDialog);
    m_messageDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeScale);
    m_messageDialog->retain();
    m_messageDialog->setDelegate(this);
    m_messageDialog->setPosition(CCPoint(160.f, CCDirector::sharedDirector()->getWinSize().height / 2));
    m_messageDialog->addItemTitleString(text(message->title), "title");
    m_messageDialog->addItemString(kind == 0 ? serverMessage + text(message->text) : text(message->text), "info_1");
    DialogCustomBtnSeting button[] = {{"OK", kMessageOk, kStrongButton}};
    m_messageDialog->addItemButtonGroupSetings(button, 1, "button");
    addChild(m_messageDialog);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_messageDialog->open();
}

// ---- Redeem ----

void CCBSceneCodeInput::onHttpRequestRedeemCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    updateServerData(&reply);
    const int code = reply.isValid() ? reply.getResultCode() : 0;
    for (const Message& m : kMessages) {
        if (m.kind != 0 && m.resultCode == code) {
            m_state = kStateRefused;
            openMessageDialog(m.kind, "");
            if (_ccbCaption) {
                _ccbCaption->setBackEnabled(false);
            }
            return;
        }
    }
    if (code == 1) {
        if (checkResponseError(&reply)) {
            m_state = kStateRefused;
            return;
        }
        picojson::object present;
        reply.getObject(present, "presentDetail");
        m_state = kStateRedeemed;
        const std::string granted = JsonRead::str(present, "message");
        Log::writef(LogLevel::Info, "redeem", "present %s", granted.c_str());
        openMessageDialog(0, granted);
        return;
    }
    checkResponseError(&reply);
}

void CCBSceneCodeInput::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == kSearch) {
        if ((m_state >= kStateSent && m_state <= kStateReentered) || m_code.empty()) {
            return;
        }
        playSE("se_00001");
        m_state = kStateSent;
        closeEditDialog();
        setKeypadEnabled(false);
        picojson::object body;
        body["serial_code"] = picojson::value(m_code);
        httpRequest("campaign/redeem", &body, this, callfuncND_selector(CCBSceneCodeInput::onHttpRequestRedeemCompleted));
    } else if (name == kMessageOk) {
        playSE("se_00001");
        if (m_state <= kStateSent || m_state == kStateRedeemed) {
            dropDialog(m_messageDialog);
            setSeneOut(m_state == kStateRedeemed ? "CCBSceneEtc.ccbi" : "CCBSceneMyPage.ccbi");
            return;
        }
        m_state = m_state == kStateRefused ? kStateRetry : kStateFresh;
        setKeypadEnabled(true);
        dropDialog(m_messageDialog);
        openEditDialog();
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
    } else if (name == kErrorOk) {
        playSE("se_00001");
        m_state = kStateRetry;
        closeConnectionErrorDialog();
        openEditDialog();
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    }
}

// ---- Leaving ----

void CCBSceneCodeInput::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextScene));
    closeEditDialog();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    m_state = kStateFresh;
}

void CCBSceneCodeInput::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    } else if ((timeline == "SceneOut" || timeline == "SceneOutQuest") && !m_nextScene.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
        setTouchEnabled(true);
        if (m_messageDialog) {
            m_messageDialog->setDelegate(this);
        }
    }
}

void CCBSceneCodeInput::pressedBack(CCObject*)
{
    if (m_leaving) {
        return;
    }
    closeEditDialog();
    setSeneOut("CCBSceneEtc.ccbi");
    playSE("se_00003");
}

void CCBSceneCodeInput::pressedBackButton(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneCodeInput::keyBackClicked()
{
    pressedBack(nullptr);
    setKeypadEnabled(false);
}

void CCBSceneCodeInput::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}
