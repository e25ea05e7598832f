#include "ccb/scene/etc/CCBSceneEtcGemConfirm.h"

#include <cstdint>
#include <cstring>

#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/MessageManager.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCLog.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

constexpr int kEtcGemConfirmCaptionIcon = 20;
constexpr int kEtcGemConfirmFooterTab = 5;
const char* const kBack = "CCBSceneEtc.ccbi";

void show(CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

} // namespace

CCBSceneEtcGemConfirm::~CCBSceneEtcGemConfirm() { releaseBoundMembers(boundMembers()); }

SEL_CCControlHandler CCBSceneEtcGemConfirm::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEtcGemConfirm::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneEtcGemConfirm::boundMembers()
{
    return {
        boundMember("m_ccbBuyGem", m_ccbBuyGem),
        boundMember("m_ccbPresentGem", m_ccbPresentGem),
        boundMember("m_ccbTotalGem", m_ccbTotalGem),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneEtcGemConfirm::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    static const char* const kTexts[][2] = {{"_text_Confirm00", "MESSAGE_SCENE_ETCGEMCONFIRM_00"},
                                            {"_text_Confirm01", "MESSAGE_SCENE_ETCGEMCONFIRM_01"}};
    for (const auto& text : kTexts) {
        if (pTarget == this && std::strcmp(pMemberVariableName, text[0]) == 0) {
            MessageManager messages;
            return setLabel2NodeFromMessageLabel_(text[0], text[1], &messages, pTarget, pMemberVariableName, pNode);
        }
    }
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneEtcGemConfirm::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcGemConfirm::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MENU_COIN");
        _ccbFooter->setAnimation(kEtcGemConfirmFooterTab);
    }
    for (CCLabelBMFont* label : {m_ccbBuyGem, m_ccbPresentGem, m_ccbTotalGem}) {
        show(label, "");
    }
    setTouchEnabled(false);
    picojson::object body;
    httpRequest("load/coindata", &body, this, callfuncND_selector(CCBSceneEtcGemConfirm::onHttpRequestCompleted));
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcGemConfirm::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_52_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setCaptionIcon(kEtcGemConfirmCaptionIcon);
        _ccbCaption->sceneIn();
    }
}

void CCBSceneEtcGemConfirm::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcGemConfirm::onHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    CCBSceneAssetsDownload::setPackId(1);
    if (CCBSceneAssetsDownload::checkAssetsVersion()) {
        openAssetsUpdateDialog();
        return;
    }
    updateServerData(&reply);
    const int64_t paid = reply.getIntegerObject("coin");
    const int64_t free = reply.getIntegerObject("fcoin");
    show(m_ccbBuyGem, DataTextFormat::format(CCLocalizedString("CCBSCENEETCGEMCONFIRM_154_0", ""), {paid}));
    show(m_ccbPresentGem, DataTextFormat::format(CCLocalizedString("CCBSCENEETCGEMCONFIRM_159_0", ""), {free}));
    show(m_ccbTotalGem, std::to_string(paid + free));
    Log::writef(LogLevel::Info, "gems", "paid %lld free %lld total %lld", static_cast<long long>(paid),
                static_cast<long long>(free), static_cast<long long>(paid + free));
    runTimeline("SceneLoadFinish");
}

void CCBSceneEtcGemConfirm::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneLoadFinish") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneEtcGemConfirm::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSeneOut(kBack, true);
    }
}

void CCBSceneEtcGemConfirm::setSeneOut(const char* file, bool atOnce)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextSceneName = file ? file : "";
    if (atOnce) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    } else runSceneOut(m_nextSceneName, _ccbCaption);
}

void CCBSceneEtcGemConfirm::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSeneOut(kBack, false);
}

void CCBSceneEtcGemConfirm::pressedBack(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneEtcGemConfirm::keyBackClicked()
{
    if (!isKeypadEnabled()) {
        return;
    }
    pressedBack(nullptr);
    setKeypadEnabled(false);
}

void CCBSceneEtcGemConfirm::pressedFooterMenu(CCObject* target)
{
    setSeneOut(reinterpret_cast<const char*>(target), false);
}
