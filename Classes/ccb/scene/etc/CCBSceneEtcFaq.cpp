#include "ccb/scene/etc/CCBSceneEtcFaq.h"

#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "common/KvWebView.h"
#include "engine/platform/CCFileUtils.h"

using namespace engine;

namespace {

constexpr int kPageFaq = 1;
constexpr int kEtcFaqCaptionIcon = 19;
constexpr int kEtcFaqFooterTab = 5;

} // namespace

int CCBSceneEtcFaq::getViewTag() { return CCBSceneInformation::getViewTag(); }

void CCBSceneEtcFaq::setViewTag(int tag) { CCBSceneInformation::setViewTag(tag); }

bool CCBSceneEtcFaq::checkVersion(const char* key) { return CCBSceneInformation::checkVersion(key); }

bool CCBSceneEtcFaq::writeResourceFile(const unsigned char* data, unsigned length)
{
    return CCBSceneInformation::writeResourceFile(data, length, m_baseUrlKey);
}

CCBSceneEtcFaq::~CCBSceneEtcFaq()
{
    CC_SAFE_RELEASE(m_webView);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneEtcFaq::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneEtcFaq::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneEtcFaq::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    m_pageMode = kPageFaq;
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcFaq::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText("Q&A");
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kEtcFaqCaptionIcon);
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcFaq::pressedFooterMenu));
        if (m_isHttpError) {
            _ccbFooter->setMarqueeText("MS_F_MENU_HELP", ccc3(255, 0, 0));
            m_isHttpError = false;
        } else {
            _ccbFooter->setMarqueeText("MS_F_MENU_HELP", ccWHITE);
        }
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kEtcFaqFooterTab);
    }
    showMessage();
}

void CCBSceneEtcFaq::onExit()
{
    removeWebView();
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcFaq::removeWebView()
{
    if (m_webView) {
        m_webView->removeWebView();
        CC_SAFE_RELEASE_NULL(m_webView);
    }
}

void CCBSceneEtcFaq::showMessage()
{
    removeWebView();
    const CCRect rect = CCBSceneInformation::pageRect(_ccbCaption, _ccbHeader);
    m_webView = KvWebView::create();
    m_webView->retain();
    m_webView->showWebView(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    if (!m_htmlString.empty()) {
        const std::string base = KvCommon::getCachePath() + "/info";
        m_webView->loadHTMLString(m_htmlString.c_str(), base.c_str());
    } else {
        m_webView->loadLocalStorage(CCFileUtils::sharedFileUtils()->fullPathForFilename("faq.html").c_str());
    }
    if (m_NowInfomationId >= 1) {
        setViewTag(m_NowInfomationId);
        m_NowInfomationId = -1;
    }
}

void CCBSceneEtcFaq::changeSceneToEvent(CCObject*)
{
    m_pageMode = kPageFaq;
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_51_0", ""));
        _ccbCaption->setInformationButtonType(1);
    }
    showMessage();
}

void CCBSceneEtcFaq::changeScene(const char* file)
{
    removeWebView();
    m_nextSceneName = file ? file : "";
    runSceneOut(m_nextSceneName, _ccbCaption);
    setTouchEnabled(false);
    setKeypadEnabled(false);
}

void CCBSceneEtcFaq::pressedBack(CCObject*)
{
    playSE("se_00003");
    changeScene(m_returnSceneFile.c_str());
}

void CCBSceneEtcFaq::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneEtcFaq::pressedFooterMenu(CCObject* target) { changeScene(reinterpret_cast<const char*>(target)); }

void CCBSceneEtcFaq::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}
