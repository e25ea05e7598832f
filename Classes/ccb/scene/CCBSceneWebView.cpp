#include "ccb/scene/CCBSceneWebView.h"

#include "ccb/scene/CCBSceneManager.h"
#include "common/KvWebView.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/platform/CCFileUtils.h"

using namespace engine;

namespace {
const float kHeaderHeight = 60.f;  // the scene's own header stays above the page

// The local page of a purchase notice; null for other kinds.
const char* noticePage(int kind)
{
    switch (kind) {
    case CCBSceneWebView::kKindFundsNotice: return "aeft.html";
    case CCBSceneWebView::kKindTradeNotice: return "asct.html";
    default: return nullptr;
    }
}
} // namespace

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

bool CCBSceneWebView::isShownKind() const { return getKind() == kKindTerms || noticePage(getKind()); }

void CCBSceneWebView::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    if (!isShownKind()) {
        return;
    }
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_webView = KvWebView::create();
    m_webView->retain();
    m_webView->showWebView(0, kHeaderHeight, win.width, win.height - kHeaderHeight);
    if (const char* page = noticePage(getKind())) {
        m_webView->loadLocalStorage(CCFileUtils::sharedFileUtils()->fullPathForFilename(page).c_str());
    } else {
        m_webView->loadRequest(TERMS_OF_USE_URL);
    }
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
    if (m_leaving || !isShownKind()) {
        return;
    }
    m_leaving = true;
    if (m_webView) {
        m_webView->removeWebView();
        CC_SAFE_RELEASE_NULL(m_webView);
    }
    if (noticePage(getKind())) {
        playSE("se_00003");
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneShopGem.ccbi", nullptr, nullptr);
        return;
    }
    CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath("interface/scene/CCBSceneAgreement.ccbi", nullptr,
                                                                  nullptr);
}
