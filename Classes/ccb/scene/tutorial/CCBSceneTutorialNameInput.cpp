#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/tutorial/TutorialRequestLog.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvRandom.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

const char* const kEditBox = "edit_box";
const char* const kInviteBox = "invite_code_box";
const char* const kOk = "OK";
const char* const kInviteCompOk = "_firstUserName_inviteComp_ok";
const char* const kInviteErrorOk = "_firstUserName_inviteError_ok";
const char* const kErrorOk = "http_errdig_ok";
const int kTutorialDone = 100;
const int kInviteCodeRefused = 88;

const int kChain[] = {0, 10, 11, 20, 25, 30, 31, 40, 45, 70, 75, 100};

std::string noText() { return text("DIALOGITEMTEXT_132_0"); }
std::string yesText() { return text("DIALOGITEMTEXT_131_0"); }

DialogObj* newDialog(CCBSceneTutorialNameInput* scene, DialogObj*& slot)
{
    slot = DialogObj::dialogWithFrameNode(scene, 1, kDialogAnimeScale);
    slot->retain();
    slot->setPosition(CCPoint(160, 275));
    slot->setDelegate(scene);
    return slot;
}

void addButton(DialogObj* dialog, const std::string& title, const char* file)
{
    DialogCustomBtnSeting button[] = {{title, title, file}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
}

} // namespace

CCBSceneTutorialNameInput::~CCBSceneTutorialNameInput()
{
    for (DialogObj** slot : {&m_editDialog, &m_confirmDialog, &m_inviteDialog}) {
        if (*slot && (*slot)->getDelegate() == this) {
            (*slot)->setDelegate(nullptr);
        }
        CC_SAFE_RELEASE(*slot);
    }
    releaseBoundMembers(boundMembers());
}

int CCBSceneTutorialNameInput::getNextTutorial(int step)
{
    const int count = static_cast<int>(sizeof(kChain) / sizeof(kChain[0]));
    for (int i = 0; i + 1 < count; ++i) {
        if (kChain[i] == step) {
            return kChain[i + 1];
        }
    }
    return -1;
}

std::string CCBSceneTutorialNameInput::defaultName()
{
    const int index = (KvRandom::next() % (kDefaultNameCount * 4)) / 4;
    const std::string key = "CCBSCENETUTORIALNAMEINPUT_" + std::to_string(64 + index) + "_0";
    return text(key.c_str());
}

BoundMembers CCBSceneTutorialNameInput::boundMembers()
{
    return {
        boundMember("_ccbShortCutButton", _ccbShortCutButton),
    };
}

bool CCBSceneTutorialNameInput::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneTutorialNameInput::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkip:", CCBSceneTutorialNameInput::pressedSkip);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneTutorialNameInput::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0004", true, 1.0f);
    if (_ccbShortCutButton) {
        _ccbShortCutButton->setVisible(true);
    }
    m_userName = defaultName();
    createEditDialog();
}

void CCBSceneTutorialNameInput::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string sequence = name ? name : "";
    if (sequence == "SceneIn" || sequence == "SceneIdle") {
        setTouchEnabled(true);
    } else if (sequence == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneTutorialNameInput::createEditDialog()
{
    if (m_editDialog && !m_editDialog->isOpen()) {
        dropDialog(m_editDialog);
    }
    if (m_editDialog) {
        return;
    }
    DialogObj* dialog = newDialog(this, m_editDialog);
    dialog->addItemTitleString(text("CCBSCENETUTORIALNAMEINPUT_404_0"), "title");
    dialog->addItemString("", "info_1");
    dialog->addItemString(DataTextFormat::format(text("CCBSCENETUTORIALNAMEINPUT_406_0"), {int64_t{kNameLength}}),
                          "info_2");
    dialog->addItemDefaultEditBox(CCSize(260, 32), kNameLength, m_userName, kEditBox, true);
    dialog->addItemString(text("CCBSCENETUTORIALNAMEINPUT_409_0"), ccYELLOW, "info_3");
    dialog->addItemString(text("CCBSCENETUTORIALNAMEINPUT_414_0"), "info_4");
    dialog->addItemString(text("CCBSCENETUTORIALNAMEINPUT_415_0"), "info_5");
    dialog->addItemDefaultEditBox(CCSize(260, 32), kInviteCodeLength, m_inviteCode, kInviteBox, false);
    addButton(dialog, kOk, kStrongButton);
    addChild(dialog);
    setOkEnabled(!m_userName.empty());
    dialog->open();
}

void CCBSceneTutorialNameInput::openConfirmDialog(const std::string& line, bool invite)
{
    dropDialog(m_confirmDialog);
    DialogObj* dialog = newDialog(this, m_confirmDialog);
    if (invite) {
        dialog->addItemTitleString(text("CCBSCENETUTORIALNAMEINPUT_734_0"), ccYELLOW, "title");
        dialog->addItemString("", "info_1");
        dialog->addItemString(line, "info_2");
    } else {
        dialog->addItemString(line, "info_1");
    }
    DialogCustomBtnSeting buttons[] = {{noText(), noText(), kBlueButton}, {yesText(), yesText(), kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(dialog);
    dialog->open();
}

void CCBSceneTutorialNameInput::openInviteResultDialog(bool redeemed)
{
    dropDialog(m_inviteDialog);
    DialogObj* dialog = newDialog(this, m_inviteDialog);
    if (redeemed) {
        dialog->addItemTitleString(text("CCBSCENETUTORIALNAMEINPUT_662_0"), "title");
        dialog->addItemString(text("CCBSCENETUTORIALNAMEINPUT_663_0"), ccWHITE, "info_1");
        DialogCustomBtnSeting button[] = {{kOk, kInviteCompOk, kStrongButton}};
        dialog->addItemButtonGroupSetings(button, 1, "button");
    } else {
        dialog->addItemTitleString(text("CCBSCENETUTORIALNAMEINPUT_769_0"), "title");
        dialog->addItemString(text("CCBSCENETUTORIALNAMEINPUT_770_0"), ccWHITE, "info_1");
        dialog->addItemString(createErrorDialogCode(kInviteCodeRefused, 0), "info_2");
        DialogCustomBtnSeting button[] = {{kOk, kInviteErrorOk, kStrongButton}};
        dialog->addItemButtonGroupSetings(button, 1, "button");
    }
    addChild(dialog);
    dialog->open();
}

void CCBSceneTutorialNameInput::setOkEnabled(bool enabled)
{
    auto* group = m_editDialog ? dynamic_cast<DialogItemButtonGroupObj*>(m_editDialog->getObjFromitemId("button"))
                               : nullptr;
    CCBDialogBtnObj* ok = group ? group->getButtonByName(kOk) : nullptr;
    if (ok && ok->getButtonObj()) {
        ok->getButtonObj()->setEnabled(enabled);
    }
}

bool CCBSceneTutorialNameInput::isOkEnabled() const
{
    auto* group = m_editDialog ? dynamic_cast<DialogItemButtonGroupObj*>(m_editDialog->getObjFromitemId("button"))
                               : nullptr;
    CCBDialogBtnObj* ok = group ? group->getButtonByName(kOk) : nullptr;
    return ok && ok->getButtonObj() && ok->getButtonObj()->isEnabled();
}

void CCBSceneTutorialNameInput::editBoxItemReturn(const std::string& entered, const std::string& itemId)
{
    if (itemId == kEditBox) {
        if (entered != m_userName && m_boxesActive) {
            m_userName = entered;
            m_namePending = true;
        }
        setOkEnabled(!entered.empty());
    } else if (itemId == kInviteBox && entered != m_inviteCode && m_boxesActive) {
        m_inviteCode = entered;
        m_inviteEntered = !entered.empty();
    }
}

void CCBSceneTutorialNameInput::pressedDialogButtonName(const std::string& name)
{
    if (!isTouchEnabled()) {
        return;
    }
    setTouchEnabled(false);
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == kOk) {
        playSE("se_00002");
        setTouchEnabled(true);
        if (m_editDialog) {
            m_editDialog->close();
        }
        if (!m_namePending) {
            goOn();
        } else if (m_userName.find('=') != std::string::npos) {
            openNGWardErrorDialog();
        } else if (!m_inviteEntered) {
            openConfirmDialog(text("CCBSCENETUTORIALNAMEINPUT_739_0"), true);
        } else {
            sendNameChange(m_inviteFinished);
        }
    } else if (name == noText()) {
        playSE("se_00003");
        if (m_confirmDialog) {
            m_confirmDialog->close();
        }
        createEditDialog();
        setTouchEnabled(true);
        m_skip = false;
    } else if (name == yesText()) {
        playSE("se_00002");
        if (m_confirmDialog) {
            m_confirmDialog->close();
        }
        sendNameChange(true);
    } else if (name == kInviteCompOk) {
        if (m_inviteDialog) {
            m_inviteDialog->close();
        }
        goOn();
        m_namePending = false;
        m_inviteEntered = false;
    } else if (name == kInviteErrorOk) {
        if (m_inviteDialog) {
            m_inviteDialog->close();
        }
        createEditDialog();
        setTouchEnabled(true);
    } else if (name == kErrorOk) {
        playSE("se_00001");
        setTouchEnabled(true);
        if (!m_checkedName.empty()) {
            m_userName = m_checkedName;
        }
        createEditDialog();
    }
}

void CCBSceneTutorialNameInput::pressedSkip(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_skip = true;
    openConfirmDialog(DataTextFormat::format(text("CCBSCENETUTORIALNAMEINPUT_445_0"), {m_userName}), false);
}

void CCBSceneTutorialNameInput::sendNameChange(bool tutorialFlag)
{
    picojson::object body;
    body["name"] = picojson::value(m_userName);
    if (tutorialFlag || m_inviteFinished) {
        body["tutorialFlg"] = picojson::value(10.0);
    }
    tutorial_log::logRequest("update/namechange", body);
    httpRequest("update/namechange", &body, this,
                callfuncND_selector(CCBSceneTutorialNameInput::onHttpRequestCompleted));
}

void CCBSceneTutorialNameInput::sendInviteCode()
{
    picojson::object body;
    body["invite_code"] = picojson::value(m_inviteCode);
    body["tutorialFlg"] = picojson::value(10.0);
    tutorial_log::logRequest("campaign/exect_invite_code", body);
    httpRequest("campaign/exect_invite_code", &body, this,
                callfuncND_selector(CCBSceneTutorialNameInput::onHttpRequestInviteCompleted));
}

void CCBSceneTutorialNameInput::acceptName()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData player;
    if (save->getPlayerData(&player)) {
        if (player.tutorial == 0) {
            player.tutorial = 10;
        }
        player.name = m_userName;
        save->setPlayerData(&player);
    }
}

void CCBSceneTutorialNameInput::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_checkedName = getCheckedName(&reply);
        setTouchEnabled(true);
        return;
    }
    updateServerData(&reply);
    m_checkedName.clear();
    if (!m_inviteFinished) {
        sendInviteCode();
        return;
    }
    acceptName();
    m_namePending = false;
    m_inviteEntered = false;
    setTouchEnabled(true);
    goOn();
}

void CCBSceneTutorialNameInput::onHttpRequestInviteCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        setTouchEnabled(true);
        if (reply.getResultCode() == kInviteCodeRefused) {
            openInviteResultDialog(false);
        }
        return;
    }
    updateServerData(&reply);
    acceptName();
    setTouchEnabled(true);
    if (!m_inviteCode.empty()) {
        m_inviteFinished = true;
        openInviteResultDialog(true);
    } else {
        goOn();
        m_namePending = false;
        m_inviteEntered = false;
    }
}

void CCBSceneTutorialNameInput::goOn()
{
    if (m_skip) {
        skipWalk();
        return;
    }
    m_nextSceneName = "CCBSceneTutorialIntro.ccbi";
    runTimeline("SceneOut");
    m_boxesActive = false;
}

void CCBSceneTutorialNameInput::skipWalk()
{
    const int step = getTutorialStep();
    if (step == kTutorialDone) {
        setTutorialStep(kTutorialDone);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneLoading.ccbi", nullptr, nullptr);
        return;
    }
    picojson::object player;
    player["tutorial"] = picojson::value(static_cast<double>(getNextTutorial(step)));
    picojson::object body;
    body["player"] = picojson::value(player);
    tutorial_log::logRequest("update/tutorial", body);
    httpRequest("update/tutorial", &body, this, callfuncND_selector(CCBSceneTutorialNameInput::onHttpClientCallback));
}

void CCBSceneTutorialNameInput::onHttpClientCallback(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    const int step = getTutorialStep();
    if (step != kTutorialDone) {
        setTutorialStep(getNextTutorial(step));
    }
    skipWalk();
}
