#include "ccb/scene/top/CCBSceneAgreement.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"

using namespace engine;

namespace {

const char* const kTransitionPath = "load/exectransition";
const char* const kTransitionMarker = "009.bin";
const int kCodeTransferRefused = 75;

void addOkButton(DialogObj* dialog, const char* name)
{
    DialogCustomBtnSeting button[] = {{"OK", name, kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
}

void setShown(CCNode* node, bool shown)
{
    if (node) {
        node->setVisible(shown);
    }
}

} // namespace

CCBSceneAgreement::~CCBSceneAgreement()
{
    if (m_dialog && m_dialog->getDelegate() == this) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
    releaseBoundMembers(boundMembers());
}

// ---- Scene file ----

BoundMembers CCBSceneAgreement::boundMembers()
{
    return {
        boundMember("_ccbButtonAgreement", _ccbButtonAgreement),
        boundMember("_ccbButtonOK", _ccbButtonOK),
        boundMember("_ccbButtonNG", _ccbButtonNG),
        boundMember("_ccbLayerNGBack", _ccbLayerNGBack),
        boundMember("_ccbLayerChangeBack", _ccbLayerChangeBack),
    };
}

bool CCBSceneAgreement::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    static const char* const kLabels[][2] = {
        {"_text_Attention", "MESSAGE_SCENE_AGREEMENT_NOTE"},
        {"_text_Detail", "MESSAGE_SCENE_AGREEMENT_HEADER"},
        {"_text_Agree", "MESSAGE_BUTTON_AGREE"},
        {"_text_DisAgree", "MESSAGE_BUTTON_DISAGREE"},
    };
    for (const auto& label : kLabels) {
        if (pTarget == this && std::strcmp(pMemberVariableName, label[0]) == 0) {
            MessageManager messages;
            return setLabel2NodeFromMessageLabel_(label[0], label[1], &messages, pTarget, pMemberVariableName, pNode);
        }
    }
    return false;
}

SEL_CCControlHandler CCBSceneAgreement::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAgreement:", CCBSceneAgreement::pressedAgreement);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", CCBSceneAgreement::pressedOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNG:", CCBSceneAgreement::pressedNG);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Lifecycle ----

void CCBSceneAgreement::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    setTouchEnabled(false);
}

void CCBSceneAgreement::onExit() { CCBSceneLayer::onExit(); }

void CCBSceneAgreement::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setTouchEnabled(true);
    } else if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneAttention.ccbi", nullptr, nullptr);
    }
}

void CCBSceneAgreement::setTouchEnabled(bool enabled)
{
    for (CCControlButton* button : {_ccbButtonAgreement, _ccbButtonOK, _ccbButtonNG}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}

void CCBSceneAgreement::keyBackClicked()
{
    if (m_dialog && m_dialog->getTag() == kDialogChangePhoneEdit) {
        pressedDialogButtonName("transfer_cancel");
    } else {
        pressedNG(nullptr, CCControlEventTouchUpInside);
    }
}

// ---- The scene's buttons ----

bool CCBSceneAgreement::isDialogShown() const { return m_dialog && m_dialog->isVisible(); }

void CCBSceneAgreement::pressedAgreement(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (isDialogShown()) {
        return;
    }
    playSE("se_00001");
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneWebView.ccbi", nullptr, CCInteger::create(7));
}

void CCBSceneAgreement::pressedOK(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (isDialogShown()) {
        return;
    }
    playSE("se_00001");
    setTouchEnabled(false);
    setKeypadEnabled(false);
    closeDialog();
    for (CCNode* button : {_ccbButtonAgreement, _ccbButtonOK, _ccbButtonNG}) {
        setShown(button, false);
    }
    runTimeline("SceneOut");
}

void CCBSceneAgreement::pressedNG(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (isDialogShown()) {
        return;
    }
    playSE("se_00003");
    openWarningDialog();
    setTouchEnabled(false);
    setKeypadEnabled(false);
}

// ---- Dialogs ----

DialogObj* CCBSceneAgreement::newDialog(int tag)
{
    if (m_dialog) {
        if (m_dialog->getDelegate() == this) {
            m_dialog->setDelegate(nullptr);
        }
        m_dialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_dialog);
    }
    m_dialog = DialogObj::dialogWithFrameNode(this, 1);
    m_dialog->retain();
    m_dialog->setDelegate(this);
    m_dialog->setPosition(CCPoint(160, 240));
    m_dialog->setTag(tag);
    addChild(m_dialog, INT_MAX);
    return m_dialog;
}

void CCBSceneAgreement::closeDialog()
{
    if (m_dialog && m_dialog->isOpen()) {
        m_dialog->close();
    }
}

void CCBSceneAgreement::openWarningDialog()
{
    DialogObj* dialog = newDialog(kDialogWarning);
    dialog->addItemString(text("DIALOGITEMTEXT_100_0"), ccWHITE, "info_1");
    DialogCustomBtnSeting button[] = {{"OK", "agreement_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    dialog->open();
    setShown(_ccbLayerNGBack, true);
    setTouchEnabled(false);
}

void CCBSceneAgreement::openChangePhoneDialog()
{
    DialogObj* dialog = newDialog(kDialogChangePhone);
    dialog->addItemTitleString(text("CCBSCENEAGREEMENT_380_0"), "title");
    dialog->addItemString(text("CCBSCENEAGREEMENT_383_0"), ccWHITE, "info_1");
    DialogCustomBtnSeting beginning[] = {
        {text("CCBSCENEAGREEMENT_387_0"), "start_from_beginning", "interface/dialog/CCBDialogBtnStrongObjL.ccbi"}};
    dialog->addItemButtonGroupSetings(beginning, 1, "button");
    DialogCustomBtnSeting transfer[] = {
        {text("CCBSCENEAGREEMENT_391_0"), "start_from_transfer", "interface/dialog/CCBDialogBtnBlueObjL.ccbi"}};
    dialog->addItemButtonGroupSetings(transfer, 1, "button2");
    dialog->open();
    setShown(_ccbLayerChangeBack, true);
    setTouchEnabled(false);
}

void CCBSceneAgreement::openChangePhoneEditDialog()
{
    DialogObj* dialog = newDialog(kDialogChangePhoneEdit);
    m_userId.clear();
    m_serialCode.clear();
    m_password.clear();
    const CCSize box(260, 32);
    const std::string font = text("LANGUAGEFONT_L");
    dialog->addItemString("", "space1");
    dialog->addItemString(text("CCBSCENEAGREEMENT_418_0"), "label_id");
    dialog->addItemEditBoxWithInputMode(box, 9, "", "tag_id1", 5, false)->setFont(font.c_str(), 16);
    dialog->addItemString("", "space2");
    dialog->addItemString(text("CCBSCENEAGREEMENT_425_0"), "label_password1");
    dialog->addItemEditBoxWithInputMode(box, 12, "", "tag_password1", kDialogEditBoxInputModePassword, false)
        ->setFont(font.c_str(), 16);
    dialog->addItemString("", "space3");
    dialog->addItemString(text("CCBSCENEAGREEMENT_432_0"), "label_password2");
    DialogItemEditBoxObj* password =
        dialog->addItemEditBoxWithInputMode(box, 10, "", "tag_password2", kDialogEditBoxInputModePassword, false);
    password->setFont(font.c_str(), 16);
    password->useOnlyKana(true);
    dialog->addItemString(text("CCBSCENEAGREEMENT_442_0"), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{text("CCBSCENEAGREEMENT_446_0"), "transfer_cancel", kBlueButton},
                                       {text("CCBSCENEAGREEMENT_447_0"), "transfer_confirm", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->setButtonEnable("transfer_confirm", false);
    dialog->open();
    setTouchEnabled(false);
}

void CCBSceneAgreement::openChangePhoneErrorDialog()
{
    DialogObj* dialog = newDialog(kDialogChangePhoneError);
    dialog->addItemTitleString(text("CCBSCENEAGREEMENT_475_0"), "title");
    dialog->addItemString(text("CCBSCENEAGREEMENT_478_0"), ccWHITE, "info_1");
    addOkButton(dialog, "transfer_error");
    dialog->open();
    setTouchEnabled(false);
}

void CCBSceneAgreement::openChangePhoneFinishDialog()
{
    DialogObj* dialog = newDialog(kDialogChangePhoneFinish);
    dialog->addItemTitleString(text("CCBSCENEAGREEMENT_506_0"), "title");
    dialog->addItemString(text("CCBSCENEAGREEMENT_509_0"), ccWHITE, "info_1");
    addOkButton(dialog, "transfer_finish");
    dialog->open();
    setTouchEnabled(false);
}

void CCBSceneAgreement::editBoxItemReturn(const std::string& text, const std::string& itemId)
{
    (void)text;
    if (!m_dialog) {
        return;
    }
    const struct {
        const char* id;
        std::string* value;
    } boxes[] = {{"tag_id1", &m_userId}, {"tag_password1", &m_serialCode}, {"tag_password2", &m_password}};
    for (const auto& box : boxes) {
        if (auto* edit = dynamic_cast<DialogItemEditBoxObj*>(m_dialog->getObjFromitemId(box.id))) {
            *box.value = edit->getText() ? edit->getText() : "";
        }
    }
    (void)itemId;
    m_dialog->setButtonEnable("transfer_confirm",
                              !m_userId.empty() && !m_serialCode.empty() && !m_password.empty());
}

void CCBSceneAgreement::createTransitionPostData(picojson::object& body) const
{
    body["serial_code"] = picojson::value(m_serialCode);
    body["password"] = picojson::value(m_password);
}

void CCBSceneAgreement::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    playSE("se_00001");
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        closeDialog();
    } else if (name == "agreement_ok") {
        setKeypadEnabled(true);
        closeDialog();
    } else if (name == "start_from_beginning") {
        playSE("se_00001");
        runTimeline("SceneOut");
        setTouchEnabled(false);
        setKeypadEnabled(false);
        closeDialog();
    } else if (name == "start_from_transfer" || name == "transfer_error") {
        playSE("se_00001");
        closeDialog();
        setKeypadEnabled(true);
        openChangePhoneEditDialog();
    } else if (name == "transfer_cancel") {
        playSE("se_00003");
        closeDialog();
        setKeypadEnabled(false);
    } else if (name == "transfer_confirm") {
        playSE("se_00001");
        closeDialog();
        KvCommon::calcUUID();
        picojson::object body;
        createTransitionPostData(body);
        openConnectionDialog(1.f);
        httpRequest(kTransitionPath, &body, this, callfuncND_selector(CCBSceneAgreement::onHttpRequestCompleted));
    } else if (name == "transfer_finish") {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneBoot.ccbi", nullptr, nullptr);
    }
}

void CCBSceneAgreement::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    setTouchEnabled(true);
    setShown(_ccbLayerNGBack, false);
}

void CCBSceneAgreement::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        if (m_connectStatus) {
            m_connectStatus->setError(true);
            m_connectStatus->setFlag(false);
        }
        setTouchEnabled(true);
        if (reply.getResultCode() == kCodeTransferRefused) {
            closeDialog();
            openChangePhoneErrorDialog();
        }
        return;
    }
    // A key file that cannot be written keeps the old one: nothing further may go on.
    if (!KvCommon::storeUserId(reply.getUserID())) {
        openAssetsErrorDialog();
        return;
    }
    const std::string marker = CCFileUtils::sharedFileUtils()->getWritablePath() + kTransitionMarker;
    if (FILE* file = std::fopen(marker.c_str(), "wb")) {
        std::fclose(file);
    }
    openChangePhoneFinishDialog();
}
