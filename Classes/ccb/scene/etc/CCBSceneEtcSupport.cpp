#include "ccb/scene/etc/CCBSceneEtcSupport.h"

#include "ccb/scene/etc/EtcButtonGroup.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPopSupport.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/StringUtil.h"
#include "platform/android/BrowserLauncher.h"

using namespace engine;

namespace {

const char* const kButtonTexts[2] = {"CCBSCENEETCSUPPORT_27_0", "CCBSCENEETCSUPPORT_28_0"};
constexpr int kEtcSupportCaptionIcon = 22;
constexpr int kEtcSupportFooterTab = 5;
constexpr int kNone = -1;
constexpr int kFaq = 0;
constexpr int kForm = 1;

// Percent-encoded but for spaces, which the query turns into "_" afterwards.
std::string encodeKeepingSpaces(const std::string& value)
{
    std::string out;
    size_t from = 0;
    for (size_t space = value.find(' '); space != std::string::npos; space = value.find(' ', from)) {
        out += StringUtil::percentEncode(value.substr(from, space - from)) + " ";
        from = space + 1;
    }
    return out + StringUtil::percentEncode(value.substr(from));
}

} // namespace

CCBSceneEtcSupport::~CCBSceneEtcSupport() { releaseBoundMembers(boundMembers()); }

SEL_CCControlHandler CCBSceneEtcSupport::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEtcSupport::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneEtcSupport::boundMembers()
{
    return {
        boundMember("_menuGroup", _menuGroup),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbPopSupport", _ccbPopSupport),
    };
}

bool CCBSceneEtcSupport::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneEtcSupport::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcSupport::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MENU_SUPPORT");
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kEtcSupportFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcSupport::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_56_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kEtcSupportCaptionIcon);
    }
    createSupportNode();
}

void CCBSceneEtcSupport::createSupportNode() { etc_buttons::addBigButtons(_menuGroup, kButtonTexts, this); }

void CCBSceneEtcSupport::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcSupport::setButtonsEnabled(bool enabled)
{
    etc_buttons::setButtonsEnabled(_menuGroup, enabled);
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneEtcSupport::pressedListButton(CCBScenePartsListButton* button)
{
    if (m_selected != kNone || !button) {
        return;
    }
    playSE("se_00001");
    if (button->getUserTag() == kFaq) {
        BrowserLauncher::launchUrl(SUPPORT_URL1);
    } else if (button->getUserTag() == kForm && _ccbPopSupport) {
        _ccbPopSupport->clear();
        _ccbPopSupport->setVisible(true);
        _ccbPopSupport->setDelegate(this);
        if (_ccbPopSupport->getAnimationManager()) {
            _ccbPopSupport->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopIn");
        }
        m_selected = kForm;
        setButtonsEnabled(false);
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
        }
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

std::string CCBSceneEtcSupport::createSupportParameter() const
{
    std::string query = "?fromapp";
    if (_ccbPopSupport) {
        if (_ccbPopSupport->isGameId()) {
            query += "&userid=" + encodeKeepingSpaces(KvCommon::getUserId());
        }
        if (_ccbPopSupport->isAppVersion()) {
            query += "&appver=" + encodeKeepingSpaces(KvCommon::getVersionString());
        }
        if (_ccbPopSupport->isOSVersion()) {
            query += "&osver=iOS_" + encodeKeepingSpaces(KvCommon::getOSVersionString());
        }
        if (_ccbPopSupport->isHardWare()) {
            query += "&device=" + encodeKeepingSpaces(KvCommon::getDeviceString());
        }
    }
    KvCommon::strReplace(query, "?&", "?");
    KvCommon::strReplace(query, " ", "_");
    KvCommon::strReplace(query, ".", "_");
    return query;
}

void CCBSceneEtcSupport::closeForm()
{
    if (_ccbPopSupport && _ccbPopSupport->getAnimationManager()) {
        _ccbPopSupport->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
    }
    setButtonsEnabled(true);
    m_selected = kNone;
}

void CCBSceneEtcSupport::pressedOk(CCObject*, CCControlEvent)
{
    if (m_selected == kNone) {
        return;
    }
    const int selected = m_selected;
    playSE("se_00002");
    const std::string url = selected == kForm ? std::string(SUPPORT_URL2) + createSupportParameter() : SUPPORT_URL1;
    closeForm();
    BrowserLauncher::launchUrl(url.c_str());
}

void CCBSceneEtcSupport::pressedCancel(CCObject*, CCControlEvent)
{
    if (m_selected == kNone) {
        return;
    }
    playSE("se_00003");
    closeForm();
}

void CCBSceneEtcSupport::pressedBack(CCObject*)
{
    if (m_selected != kNone) {
        pressedCancel(nullptr, CCControlEventTouchUpInside);
        return;
    }
    playSE("se_00003");
    etc_buttons::playOnButtons(_menuGroup, "SceneOut");
    setSeneOut("CCBSceneEtc.ccbi");
}

void CCBSceneEtcSupport::pressedBack(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneEtcSupport::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneEtcSupport::pressedFooterMenu(CCObject* target)
{
    setSeneOut(reinterpret_cast<const char*>(target));
    etc_buttons::playOnButtons(_menuGroup, "SceneOut");
}

void CCBSceneEtcSupport::setSeneOut(const char* file)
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

void CCBSceneEtcSupport::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneEtcSupport::completeDialogClose(CCObject* dialog)
{
    CCBSceneLayer::completeDialogClose(dialog);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}
