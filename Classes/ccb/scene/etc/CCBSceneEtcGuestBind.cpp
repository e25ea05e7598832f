#include "ccb/scene/etc/CCBSceneEtcGuestBind.h"

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/etc/EtcButtonGroup.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "data/KvHttpResponseData.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kButtonTexts[2] = {"CCBSCENEETCGUESTBIND_61", "CCBSCENEETCGUESTBIND_62"};
const char* const kSuccess = "buttonBindSuccess";
const char* const kError = "buttonBindError";
constexpr int kEtcGuestBindCaptionIcon = 119;
constexpr int kEtcGuestBindFooterTab = 5;

} // namespace

CCBSceneEtcGuestBind::~CCBSceneEtcGuestBind()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_resultDialog);
}

SEL_CCControlHandler CCBSceneEtcGuestBind::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEtcGuestBind::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneEtcGuestBind::boundMembers()
{
    return {
        boundMember("_menuGroup", _menuGroup),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneEtcGuestBind::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneEtcGuestBind::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcGuestBind::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MENU_SUPPORT");
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kEtcGuestBindFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcGuestBind::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_202_0", ""));
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kEtcGuestBindCaptionIcon);
    }
    etc_buttons::addBigButtons(_menuGroup, kButtonTexts, this);
}

void CCBSceneEtcGuestBind::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcGuestBind::callbackFunc()
{
    picojson::object body;
    httpRequest("alliance/zep_api/bind_accounts", &body, this,
                callfuncND_selector(CCBSceneEtcGuestBind::onHttpRequestCompleted));
}

void CCBSceneEtcGuestBind::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    switch (reply.getBindResult()) {
    case 1: openResultDialog("CCBSCENEETCGUESTBIND_334", kSuccess); break;
    case 0: openResultDialog("CCBSCENEETCGUESTBIND_340", kError); break;
    default: break;
    }
}

void CCBSceneEtcGuestBind::openResultDialog(const char* text, const char* button)
{
    if (m_resultDialog) {
        m_resultDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_resultDialog);
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_resultDialog = DialogObj::dialogWithFrameNode(this, 1, 2);
    m_resultDialog->retain();
    m_resultDialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_resultDialog->addItemString(CCLocalizedString(text, ""), ccWHITE, "info_1");
    const DialogCustomBtnSeting ok[] = {{"OK", button, "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_resultDialog->addItemButtonGroupSetings(ok, 1, "button");
    m_resultDialog->setDelegate(this);
    addChild(m_resultDialog);
    m_resultDialog->open();
    etc_buttons::setButtonsEnabled(_menuGroup, false);
}

void CCBSceneEtcGuestBind::pressedDialogButtonName(const std::string& name)
{
    if (name == kSuccess || name == kError) {
        playSE("se_00001");
        if (m_resultDialog) {
            m_resultDialog->close();
        }
        setSeneOut(name == kSuccess ? "CCBSceneLoading.ccbi" : "CCBSceneEtc.ccbi");
    } else if (name == "http_errdig_ok") {
        closeConnectionErrorDialog();
    }
}

void CCBSceneEtcGuestBind::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    m_nextSceneName = file ? file : "";
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runSceneOut(m_nextSceneName, _ccbCaption);
}

void CCBSceneEtcGuestBind::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneEtcGuestBind::pressedBack(CCObject*)
{
    etc_buttons::playOnButtons(_menuGroup, "SceneOut");
    playSE("se_00003");
    setSeneOut("CCBSceneEtc.ccbi");
}

void CCBSceneEtcGuestBind::pressedBack(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneEtcGuestBind::pressedFooterMenu(CCObject* target)
{
    setSeneOut(reinterpret_cast<const char*>(target));
    etc_buttons::playOnButtons(_menuGroup, "SceneOut");
}
