#include "ccb/scene/CCBSceneWebView.h"

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "common/KvWebView.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const g_webViewFile[8] = {"copyright.html", "credit.html", "terms_test.html", "aeft.html",
                                      "asct.html",      "aeft.html",   "asct.html",       "terms_test.html"};

namespace {

constexpr float kFadeSeconds = 0.16f;

struct KindRow {
    const char* caption;  // null: the scene file's caption stays
    int icon;
    const char* back;     // null: pop to the root scene
    bool fullPath;
};

const KindRow kRows[CCBSceneWebView::kKindCount] = {
    {"CCBSCENEPARTSCAPTION_60_0", 26, "CCBSceneEtc.ccbi", false},
    {"CCBSCENEPARTSCAPTION_59_0", 25, "CCBSceneEtc.ccbi", false},
    {"CCBSCENEPARTSCAPTION_58_0", 24, "CCBSceneEtc.ccbi", false},
    {"CCBSCENEPARTSCAPTION_77_0", 24, "CCBSceneShopGem.ccbi", false},
    {"CCBSCENEPARTSCAPTION_78_0", 24, "CCBSceneShopGem.ccbi", false},
    {nullptr, 0, nullptr, false},
    {nullptr, 0, nullptr, false},
    {"CCBSCENEPARTSCAPTION_58_0", 24, "interface/scene/CCBSceneAgreement.ccbi", true},
};

bool knownKind(int kind) { return kind >= 0 && kind < CCBSceneWebView::kKindCount; }

} // namespace

CCBSceneWebView::~CCBSceneWebView()
{
    CC_SAFE_RELEASE(m_webView);
    releaseBoundMembers(boundMembers());
}

SEL_CCControlHandler CCBSceneWebView::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneWebView::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneWebView::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneWebView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

int CCBSceneWebView::getKind() const
{
    auto* kind = dynamic_cast<CCInteger*>(getSceneParameter());
    return kind ? kind->getValue() : 0;
}

void CCBSceneWebView::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    const int kind = getKind();
    if (!knownKind(kind)) {
        CCLog("CCBSceneWebView: no page of kind %d", kind);
        return;
    }
    const KindRow& row = kRows[kind];
    CCDirector* director = CCDirector::sharedDirector();
    const CCSize win = director->getWinSize();
    const float screen = KvCommon::getUIScreenBounds().size.height;
    float h = 0.f;
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneWebView::pressedBack), nullptr, nullptr);
        if (row.caption) {
            _ccbCaption->setCaptionText(CCLocalizedString(row.caption, ""));
            _ccbCaption->setCaptionIcon(row.icon);
        }
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIdle();
        const float board = _ccbCaption->getCcbBoard() ? _ccbCaption->getCcbBoard()->getContentSize().height : 0.f;
        h = win.height > 0 ? board * (screen / win.height) : 0.f;
        _ccbCaption->setPositionY(screen - h / 2);
    }
    CCEGLView* view = director->getOpenGLView();
    const CCRect port = view->getViewPortRect();
    const float wide = view->getFrameSize().height == 512.f ? 2.f : 1.f;
    m_webView = KvWebView::create();
    m_webView->retain();
    m_webView->showWebView(port.origin.x / view->getScaleX() * wide, port.origin.y / view->getScaleY() + 1.5f * h,
                           port.size.width / view->getScaleX() * wide, screen - port.origin.y - h);
    m_webView->loadLocalStorage(CCFileUtils::sharedFileUtils()->fullPathForFilename(g_webViewFile[kind]).c_str());
    if (_ccbCaption && _ccbCaption->getAnimationManager()) {
        _ccbCaption->getAnimationManager()->runAnimationsForSequenceNamed("SceneInHigher");
    }
}

void CCBSceneWebView::onExit()
{
    removeWebView();
    CCBSceneLayer::onExit();
}

void CCBSceneWebView::removeWebView()
{
    if (m_webView) {
        m_webView->removeWebView();
        CC_SAFE_RELEASE_NULL(m_webView);
    }
}

void CCBSceneWebView::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "SceneIdle") {
        setKeypadEnabled(true);
    }
}

void CCBSceneWebView::keyBackClicked() { pressedBack(nullptr); }

void CCBSceneWebView::pressedBack(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneWebView::pressedBack(CCObject*)
{
    if (!m_webView) {
        return;
    }
    removeWebView();
    playSE("se_00003");
    CCDirector* director = CCDirector::sharedDirector();
    if (!director->isSendCleanupToScene()) {
        director->popScene();
    } else if (const char* back = kRows[getKind()].back) {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        const char* path = kRows[getKind()].fullPath ? back : manager->getSceneFilePath(back);
        if (CCScene* scene = manager->createScene(path, nullptr, nullptr)) {
            director->replaceScene(CCTransitionFade::create(kFadeSeconds, scene));
        }
    } else {
        director->popToRootScene();
    }
    if (_ccbCaption && _ccbCaption->getAnimationManager()) {
        _ccbCaption->getAnimationManager()->runAnimationsForSequenceNamed("SceneOutHigher");
    }
}
