#include "ccb/scene/CCBSceneFirstUserName.h"

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogItemButtonGroupObj.h"
#include "ccb/dialog/DialogItemEditBoxObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/LocalizedText.h"
#include "data/KvHttpResponseData.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

const char* const kEditBox = "edit_box";
const char* const kOk = "OK";

CCBDialogBtnObj* okButton(DialogObj* dialog)
{
    auto* group = dialog ? dynamic_cast<DialogItemButtonGroupObj*>(dialog->getObjFromitemId("button")) : nullptr;
    return group ? group->getButtonByName(kOk) : nullptr;
}

} // namespace

std::string CCBSceneFirstUserName::m_userName;

CCBSceneFirstUserName::~CCBSceneFirstUserName()
{
    if (m_dialog && m_dialog->getDelegate() == this) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
}

void CCBSceneFirstUserName::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    createEditDialog();
}

void CCBSceneFirstUserName::createEditDialog()
{
    if (!m_dialog) {
        m_dialog = DialogObj::dialogWithFrameNode(this, 1);
        m_dialog->retain();
        m_dialog->setPosition(CCPoint(160, 275));
        m_dialog->addItemTitleString(text("CCBSCENEFIRSTUSERNAME_194_0"), "title");
        m_dialog->addItemString("", "info_1");
        m_dialog->addItemString(
            DataTextFormat::format(text("CCBSCENEFIRSTUSERNAME_196_0"), {int64_t{kNameLength}}), "info_2");
        m_dialog->addItemDefaultEditBox(CCSize(260, 32), kNameLength, m_userName, kEditBox, true);
        DialogCustomBtnSeting button[] = {{kOk, kOk, "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
        m_dialog->addItemButtonGroupSetings(button, 1, "button");
        m_dialog->addItemString(text("CCBSCENEFIRSTUSERNAME_210_0"), "info_3");
        m_dialog->setDelegate(this);
        addChild(m_dialog);
        setOkEnabled(!m_userName.empty());
    }
    m_dialog->open();
}

void CCBSceneFirstUserName::setOkEnabled(bool enabled)
{
    CCBDialogBtnObj* ok = okButton(m_dialog);
    if (ok && ok->getButtonObj()) {
        ok->getButtonObj()->setEnabled(enabled);
    }
}

bool CCBSceneFirstUserName::isOkEnabled() const
{
    CCBDialogBtnObj* ok = okButton(m_dialog);
    return ok && ok->getButtonObj() && ok->getButtonObj()->isEnabled();
}

void CCBSceneFirstUserName::editBoxItemReturn(const std::string& entered, const std::string& itemId)
{
    (void)itemId;
    if (entered != m_userName && m_editable) {
        m_userName = entered;
        m_changed = true;
    }
    setOkEnabled(!entered.empty());
}

void CCBSceneFirstUserName::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    playSE("se_00001");
    if (name == kOk) {
        if (!m_changed) {
            changeScene();
        } else if (m_userName.find('=') != std::string::npos) {
            openNGWardErrorDialog();
        } else if (m_editable) {
            m_editable = false;
            picojson::object body;
            body["name"] = picojson::value(m_userName);
            httpRequest("update/namechange", &body, this,
                        callfuncND_selector(CCBSceneFirstUserName::onHttpRequestCompleted));
        }
    } else if (name == "http_errdig_ok") {
        m_editable = true;
        m_userName.clear();
        setOkEnabled(false);
        auto* box = m_dialog ? dynamic_cast<DialogItemEditBoxObj*>(m_dialog->getObjFromitemId(kEditBox)) : nullptr;
        if (!m_checkedName.empty()) {
            m_userName = m_checkedName;
        }
        if (box) {
            box->setText(m_checkedName.c_str());
        }
    }
}

void CCBSceneFirstUserName::onHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_checkedName = getCheckedName(&reply);
        return;
    }
    updateServerData(&reply);
    m_changed = false;
    changeScene();
}

void CCBSceneFirstUserName::changeScene()
{
    m_nextSceneName = "CCBSceneFirstRecommendRegion.ccbi";
    runTimeline("SceneOut");
    m_editable = false;
}

void CCBSceneFirstUserName::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
