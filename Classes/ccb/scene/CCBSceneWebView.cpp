#include "ccb/scene/CCBSceneWebView.h"

#include "ccb/scene/CCBSceneManager.h"
#include "common/KvWebView.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"

using namespace engine;

namespace {
const float kHeaderHeight = 60.f;  // the scene's own header stays above the page
}

CCBSceneWebView::~CCBSceneWebView() { CC_SAFE_RELEASE(m_webView); }

SEL_CCControlHandler CCBSceneWebView::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneWebView::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

int CCBSceneWebView::getKind() const
{
    auto* kind = dynamic_cast<CCInteger*>(getSceneParameter());
    return kind ? kind->getValue() : 0;
}

void CCBSceneWebView::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (getKind() != kKindTerms) {
        return;
    }
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_webView = KvWebView::create();
    m_webView->retain();
    m_webView->showWebView(0, kHeaderHeight, win.width, win.height - kHeaderHeight);
    m_webView->loadRequest(TERMS_OF_USE_URL);
    setKeypadEnabled(true);
}

void CCBSceneWebView::onExit()
{
    if (m_webView) {
        m_webView->removeWebView();
        CC_SAFE_RELEASE_NULL(m_webView);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneWebView::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneWebView::pressedBack(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_leaving || getKind() != kKindTerms) {
        return;
    }
    m_leaving = true;
    if (m_webView) {
        m_webView->removeWebView();
        CC_SAFE_RELEASE_NULL(m_webView);
    }
    CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath("interface/scene/CCBSceneAgreement.ccbi", nullptr,
                                                                  nullptr);
}
