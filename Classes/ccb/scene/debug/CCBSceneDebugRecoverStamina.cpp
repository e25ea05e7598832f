#include "ccb/scene/debug/CCBSceneDebugRecoverStamina.h"

#include "ccb/scene/debug/DebugToolDialog.h"
#include "common/LocalizedText.h"

#ifdef GAME_DEBUG_TOOLS

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kHub = "CCBSceneEtc.ccbi";
const char* const kZero = "stamina_zero";
const char* const kFull = "stamina_full";
const char* const kEndOk = "button_end_ok";

} // namespace

void CCBSceneDebugRecoverStamina::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setTouchEnabled(false);
}

void CCBSceneDebugRecoverStamina::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string ended = name ? name : "";
    if (ended == "SceneIdle") {
        openChoiceDialog();
    } else if (ended == "SceneOut" || ended == "SceneOutLoad" || ended == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBSceneDebugRecoverStamina::openChoiceDialog()
{
    DialogObj* dialog = debugtool::newDialog(this, m_dialog);
    m_doneDialog = false;
    dialog->addItemString(text("CCBSCENEDEBUGRECOVERSTAMINA_192_0"), "info_1");
    DialogBtnSeting zero[] = {{text("CCBSCENEDEBUGRECOVERSTAMINA_196_0"), kZero}};
    dialog->addItemButtonGroupSetings(zero, 1, "button");
    DialogBtnSeting full[] = {{text("CCBSCENEDEBUGRECOVERSTAMINA_199_0"), kFull}};
    dialog->addItemButtonGroupSetings(full, 1, "button2");
    dialog->open();
}

void CCBSceneDebugRecoverStamina::openDoneDialog()
{
    DialogObj* dialog = debugtool::newDialog(this, m_dialog);
    m_doneDialog = true;
    dialog->addItemString(text("CCBSCENEDEBUGRECOVERSTAMINA_165_0"), "info_1");
    DialogBtnSeting ok[] = {{"OK", kEndOk}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
}

void CCBSceneDebugRecoverStamina::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == kZero || name == kFull) {
        if (m_dialog && !m_doneDialog) {
            sendStamina(name == kZero ? 0 : kStaminaFull);
            m_dialog->close();
        }
    } else if (name == kEndOk) {
        if (m_dialog) {
            m_dialog->close();
        }
        backScene();
    } else if (name == "http_errdig_ok") {
        backScene();
    }
}

void CCBSceneDebugRecoverStamina::sendStamina(int stamina)
{
    picojson::object body;
    body["new_stamina"] = picojson::value(static_cast<double>(stamina));
    KvHttpClient::sharedKvHttpClient()->request(
        "update/debug_stamina_heal", &body, this,
        callfuncND_selector(CCBSceneDebugRecoverStamina::onHttpRequestCompleted));
}

void CCBSceneDebugRecoverStamina::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    openDoneDialog();
}

void CCBSceneDebugRecoverStamina::backScene() { changeScene(kHub); }

void CCBSceneDebugRecoverStamina::changeScene(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextScene = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextScene));
    setTouchEnabled(false);
}

#endif

CCBSceneDebugRecoverStamina::~CCBSceneDebugRecoverStamina()
{
#ifdef GAME_DEBUG_TOOLS
    if (m_dialog) {
        m_dialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_dialog);
#endif
}
