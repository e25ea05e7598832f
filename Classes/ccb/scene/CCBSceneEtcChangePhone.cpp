#include "ccb/scene/CCBSceneEtcChangePhone.h"

#include <cstdio>
#include <cstdlib>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

constexpr int kEtcChangePhoneCaptionIcon = 38;
constexpr int kEtcChangePhoneFooterTab = 5;
const char* const kStrong = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kBlue = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
const char* const kHub = "CCBSceneEtc.ccbi";
const char* const kBoxes[2] = {"tag_password1", "tag_password2"};

const char* etcChangePhoneText(const char* key) { return CCLocalizedString(key, ""); }

// UTF-8 characters, a leading byte-order mark not counted.
int characters(const std::string& s)
{
    const size_t from = s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int n = 0;
    for (size_t i = from; i < s.size(); ++i) {
        n += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

} // namespace

CCBSceneEtcChangePhone::~CCBSceneEtcChangePhone()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_editDialog);
    CC_SAFE_RELEASE(m_messageDialog);
}

bool CCBSceneEtcChangePhone::isPasswordLength(const std::string& password)
{
    const int n = characters(password);
    return n >= 4 && n <= 8;
}

std::string CCBSceneEtcChangePhone::getUsrIdFormat(long long id)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%09lld", id);
    const std::string s = digits;
    return s.substr(0, 3) + " " + s.substr(3, 3) + " " + s.substr(6);
}

BoundMembers CCBSceneEtcChangePhone::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneEtcChangePhone::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneEtcChangePhone::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(etcChangePhoneText("CCBSCENEPARTSCAPTION_55_0"));
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcChangePhone::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kEtcChangePhoneCaptionIcon);
        _ccbCaption->sceneIn();
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcChangePhone::pressedFooterMenu));
        _ccbFooter->setAnimation(kEtcChangePhoneFooterTab);
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MENU_CHANGE_PHONE");
    }
    for (int i = 0; i < 2; ++i) {
        m_fetchedPassword[i].clear();
        m_password[i].clear();
    }
    m_codeMissing = true;
    openInformationDialog();
}

void CCBSceneEtcChangePhone::onExit()
{
    unscheduleUpdate();
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

DialogItemEditBoxObj* CCBSceneEtcChangePhone::getPasswordBox(int index) const
{
    return m_editDialog && index >= 0 && index < 2
               ? dynamic_cast<DialogItemEditBoxObj*>(m_editDialog->getObjFromitemId(kBoxes[index]))
               : nullptr;
}

void CCBSceneEtcChangePhone::openMessage(const char* title, const char* body, const char* const (*buttons)[3],
                                         int count)
{
    closeMessage();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_messageDialog = DialogObj::dialogWithFrameNode(this, 1, 2);
    m_messageDialog->retain();
    m_messageDialog->setPosition(CCPoint(160.f, !title && win.height == 480.f ? 240.f : 270.f));
    if (title) {
        m_messageDialog->addItemTitleString(etcChangePhoneText(title), "title");
    }
    m_messageDialog->addItemString(etcChangePhoneText(body), ccWHITE, "info_1");
    DialogCustomBtnSeting settings[2];
    for (int i = 0; i < count && i < 2; ++i) {
        settings[i] = {etcChangePhoneText(buttons[i][0]), buttons[i][1], buttons[i][2]};
    }
    m_messageDialog->addItemButtonGroupSetings(settings, count, "button");
    m_messageDialog->setDelegate(this);
    addChild(m_messageDialog);
    m_messageDialog->open();
}

void CCBSceneEtcChangePhone::closeMessage()
{
    if (m_messageDialog) {
        m_messageDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_messageDialog);
    }
}

void CCBSceneEtcChangePhone::openInformationDialog()
{
    static const char* const ok[][3] = {{"OK", "_etcChangePhone_setupinformation_ok", kStrong}};
    openMessage(nullptr, "CCBSCENEETCCHANGEPHONE_876_0", ok, 1);
}

void CCBSceneEtcChangePhone::openErrorDialog(const char* title, const char* body)
{
    if (m_editDialog) {
        m_editDialog->setVisible(false);
    }
    static const char* const ok[][3] = {{"OK", "_etcChangePhone_setuperror_ok", kStrong}};
    openMessage(title, body, ok, 1);
}

void CCBSceneEtcChangePhone::openEditDialog()
{
    if (m_editDialog) {
        m_editDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_editDialog);
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_editDialog = DialogObj::dialogWithFrameNode(this, 1, 2);
    m_editDialog->retain();
    m_editDialog->setTag(kEditDialogTag);
    m_editDialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    const ccColor3B colours[2] = {ccWHITE, ccWHITE};
    const std::string id[2] = {etcChangePhoneText("CCBSCENEETCCHANGEPHONE_581_0"),
                               getUsrIdFormat(std::atoll(KvCommon::getUserId().c_str()))};
    m_editDialog->addItemStringsGroupSetings(id, colours, 2, "user_id");
    const std::string code[2] = {etcChangePhoneText("CCBSCENEETCCHANGEPHONE_586_0"), m_serialCode};
    m_editDialog->addItemStringsGroupSetings(code, colours, 2, "secret_password");
    m_editDialog->addItemString(std::string(25, ' '), "line")->setLineVisible(true);
    const char* const labels[2] = {"CCBSCENEETCCHANGEPHONE_596_0", "CCBSCENEETCCHANGEPHONE_606_0"};
    for (int i = 0; i < 2; ++i) {
        m_editDialog->addItemString(etcChangePhoneText(labels[i]), i == 0 ? "label_password" : "label_password2");
        m_editDialog->addItemString("", "space");
        DialogItemEditBoxObj* box = m_editDialog->addItemEditBoxWithInputMode(
            CCSize(260.f, 32.f), kMaxInput, "", kBoxes[i], kDialogEditBoxInputModePassword, false);
        box->setFont(etcChangePhoneText("LANGUAGEFONT_L"), 16);
        box->useOnlyKanaPassword(true);
    }
    m_editDialog->addItemString("", "space");
    const DialogCustomBtnSeting set[] = {{etcChangePhoneText("CCBSCENEETCCHANGEPHONE_618_0"), "set_password", kStrong}};
    m_editDialog->addItemButtonGroupSetings(set, 1, "button");
    m_editDialog->setDelegate(this);
    addChild(m_editDialog);
    m_editDialog->open();
}

void CCBSceneEtcChangePhone::setBoxesUsable(bool usable)
{
    m_boxesUsable = usable;
    if (DialogItemEditBoxObj* first = getPasswordBox(0)) {
        first->setEnabled(usable);
    }
    if (DialogItemEditBoxObj* second = getPasswordBox(1)) {
        second->setEnabled(usable && !m_password[0].empty());
    }
}

void CCBSceneEtcChangePhone::update(float)
{
    DialogItemEditBoxObj* first = getPasswordBox(0);
    DialogItemEditBoxObj* second = getPasswordBox(1);
    if (!first || !second) {
        return;
    }
    const bool ready = characters(first->getText()) >= 4;
    second->setEnabled(ready);
    second->setPlaceHolder(ready ? etcChangePhoneText("CCBSCENEETCCHANGEPHONE_375_0") : "");
}

void CCBSceneEtcChangePhone::editBoxItemReturn(const std::string& typed, const std::string& itemId)
{
    CCBSceneLayer::editBoxItemReturn(typed, itemId);
    for (int i = 0; i < 2; ++i) {
        DialogItemEditBoxObj* box = getPasswordBox(i);
        if (itemId == kBoxes[i] && box && box->getText()[0] != '\0') {
            m_password[i] = box->getText();
        }
    }
}

bool CCBSceneEtcChangePhone::openNewAssetsDialog()
{
    CCBSceneAssetsDownload::setPackId(1);
    if (!CCBSceneAssetsDownload::checkAssetsVersion()) {
        return false;
    }
    openAssetsUpdateDialog();
    return true;
}

void CCBSceneEtcChangePhone::onPublishCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    if (openNewAssetsDialog()) {
        return;
    }
    updateServerData(&reply);
    m_serialCode = reply.getStringObject("serial_code");
    openEditDialog();
    scheduleUpdate();
    const std::string fetched = reply.getStringObject("password");
    for (int i = 0; i < 2; ++i) {
        m_fetchedPassword[i] = fetched;
        m_password[i] = fetched;
    }
    m_codeMissing = false;
    if (DialogItemEditBoxObj* first = getPasswordBox(0)) {
        first->setPlaceHolder(etcChangePhoneText(fetched.empty() ? "CCBSCENEETCCHANGEPHONE_439_0" : "CCBSCENEETCCHANGEPHONE_435_0"));
    }
    if (DialogItemEditBoxObj* second = getPasswordBox(1)) {
        second->setEnabled(false);
    }
}

void CCBSceneEtcChangePhone::onSaveCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        if (getConnectStatus()) {
            getConnectStatus()->setFlag(false);
        }
        setTouchEnabled(true);
        if (m_editDialog) {
            m_editDialog->setVisible(false);
        }
        const int code = reply.getResultCode();
        if (code == 76 || code == 77 || code == 78) {
            openErrorDialog("CCBSCENEETCCHANGEPHONE_760_0", "CCBSCENEETCCHANGEPHONE_761_0");
        }
        return;
    }
    if (openNewAssetsDialog()) {
        return;
    }
    updateServerData(&reply);
    m_mayLeave = false;
    if (m_editDialog) {
        m_editDialog->close();
    }
    static const char* const ok[][3] = {{"OK", "_etcChangePhone_setup_ok", kStrong}};
    openMessage("CCBSCENEETCCHANGEPHONE_719_0", "CCBSCENEETCCHANGEPHONE_720_0", ok, 1);
}

void CCBSceneEtcChangePhone::backToEditing(const char* placeHolderSet, const char* placeHolderNone)
{
    closeMessage();
    if (m_editDialog) {
        m_editDialog->setVisible(true);
    }
    if (DialogItemEditBoxObj* first = getPasswordBox(0)) {
        first->setPlaceHolder(etcChangePhoneText(m_fetchedPassword[0].empty() ? placeHolderNone : placeHolderSet));
    }
    setBoxesUsable(true);
    m_saving = false;
}

void CCBSceneEtcChangePhone::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "_etcChangePhone_setupinformation_ok") {
        playSE("se_00001");
        closeMessage();
        picojson::object body;
        httpRequest("tool/publishserialcode", &body, this,
                    callfuncND_selector(CCBSceneEtcChangePhone::onPublishCompleted));
    } else if (name == "set_password") {
        if (getConnectStatus() && getConnectStatus()->getFlag()) {
            return;
        }
        playSE("se_00001");
        const std::string first = getPasswordBox(0) ? getPasswordBox(0)->getText() : "";
        const std::string second = getPasswordBox(1) ? getPasswordBox(1)->getText() : "";
        if (!isPasswordLength(first) || !isPasswordLength(second)) {
            openErrorDialog("CCBSCENEETCCHANGEPHONE_760_0", "CCBSCENEETCCHANGEPHONE_761_0");
            return;
        }
        if (first != second) {
            openErrorDialog("CCBSCENEETCCHANGEPHONE_799_0", "CCBSCENEETCCHANGEPHONE_800_0");
            return;
        }
        m_saving = true;
        m_password[0] = first;
        m_password[1] = second;
        if (getConnectStatus()) {
            getConnectStatus()->setFlag(true);
        }
        picojson::object body;
        body["serial_code"] = picojson::value(m_serialCode);
        body["password"] = picojson::value(first);
        httpRequest("load/savetransitionpassword", &body, this,
                    callfuncND_selector(CCBSceneEtcChangePhone::onSaveCompleted));
    } else if (name == "_etcChangePhone_setuperror_ok" || name == "_etcChangePhone_setupcaution_ok") {
        playSE("se_00001");
        backToEditing("CCBSCENEETCCHANGEPHONE_292_0", "CCBSCENEETCCHANGEPHONE_296_0");
    } else if (name == "_etcChangePhone_setup_ok") {
        playSE("se_00001");
        setSeneOut(kHub);
    } else if (name == "_etcChangePhone_exit_yes") {
        playSE("se_00001");
        setSeneOut(m_nextSceneName.c_str());
    } else if (name == "_etcChangePhone_exit_no") {
        playSE("se_00003");
        backToEditing("CCBSCENEETCCHANGEPHONE_321_0", "CCBSCENEETCCHANGEPHONE_325_0");
        if (_ccbFooter) {
            _ccbFooter->setAnimation(kEtcChangePhoneFooterTab);
            _ccbFooter->setMenuItemEnabled(true);
        }
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (m_codeMissing) {
            setSeneOut(kHub);
        } else if (m_saving) {
            if (m_editDialog) {
                m_editDialog->setVisible(false);
            }
            static const char* const ok[][3] = {{"OK", "_etcChangePhone_setupcaution_ok", kStrong}};
            openMessage("CCBSCENEETCCHANGEPHONE_836_0", "CCBSCENEETCCHANGEPHONE_837_0", ok, 1);
        }
    }
}

void CCBSceneEtcChangePhone::requestLeave(const char* file)
{
    if (!m_mayLeave) {
        return;
    }
    m_nextSceneName = file ? file : "";
    if (m_password[0] == m_fetchedPassword[0] && m_password[1] == m_fetchedPassword[1]) {
        playSE("se_00003");
        setSeneOut(m_nextSceneName.c_str());
        return;
    }
    if (m_editDialog) {
        m_editDialog->setVisible(false);
    }
    static const char* const choices[][3] = {{"DIALOGITEMTEXT_132_0", "_etcChangePhone_exit_no", kBlue},
                                             {"DIALOGITEMTEXT_131_0", "_etcChangePhone_exit_yes", kStrong}};
    openMessage("CCBSCENEETCCHANGEPHONE_679_0", "CCBSCENEETCCHANGEPHONE_680_0", choices, 2);
}

void CCBSceneEtcChangePhone::pressedBack(CCObject*)
{
    requestLeave(kHub);
    setKeypadEnabled(true);
}

void CCBSceneEtcChangePhone::pressedFooterMenu(CCObject* target)
{
    requestLeave(reinterpret_cast<const char*>(target));
}

void CCBSceneEtcChangePhone::keyBackClicked()
{
    if (m_messageDialog) {
        pressedDialogButtonName("_etcChangePhone_exit_no");
        setKeypadEnabled(true);
        return;
    }
    setKeypadEnabled(false);
    pressedBack(nullptr);
}

void CCBSceneEtcChangePhone::setSeneOut(const char* file)
{
    if (m_leaving) {
        m_mayLeave = true;
        return;
    }
    m_leaving = true;
    m_nextSceneName = file ? file : "";
    for (int i = 0; i < 2; ++i) {
        if (DialogItemEditBoxObj* box = getPasswordBox(i)) {
            box->setEnabled(false);
        }
    }
    if (m_editDialog) {
        m_editDialog->close();
    }
    closeMessage();
    if (m_saving && m_nextSceneName != "CCBSceneQuest.ccbi") {
        setTouchEnabled(true);
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else {
        runTimeline(sceneOutTimeline(m_nextSceneName));
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneEtcChangePhone::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setBoxesUsable(true);
    } else if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        m_mayLeave = true;
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
