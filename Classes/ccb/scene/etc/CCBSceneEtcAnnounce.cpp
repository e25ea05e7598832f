#include "ccb/scene/etc/CCBSceneEtcAnnounce.h"

#include <algorithm>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {

constexpr int kEtcAnnounceFooterTab = 5;
constexpr float kFontSize = 12.f;
constexpr size_t kBytesPerLine = 18;

} // namespace

float CCBSceneEtcAnnounce::labelHeight(size_t bytes, float viewHeight)
{
    return std::max(static_cast<float>(bytes / kBytesPerLine) * kFontSize, viewHeight);
}

CCBSceneEtcAnnounce::~CCBSceneEtcAnnounce() { releaseBoundMembers(boundMembers()); }

SEL_CCControlHandler CCBSceneEtcAnnounce::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEtcAnnounce::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneEtcAnnounce::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBSceneEtcAnnounce::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneEtcAnnounce::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcAnnounce::pressedFooterMenu));
        _ccbFooter->setAnimation(kEtcAnnounceFooterTab);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setDelegate(this);
        onEnterAddLabel();
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(m_ccbScrollView);
            m_scrollBarReady = true;
        }
    }
    m_nextSceneName = "CCBSceneEtc.ccbi";
}

void CCBSceneEtcAnnounce::onEnterAddLabel()
{
    const char* text = CCLocalizedString("CCBSCENEETCANNOUNCE_164_0", "");
    const CCSize view = m_ccbScrollView->getViewSize();
    const float height = labelHeight(std::char_traits<char>::length(text), view.height);
    m_label = CCLabelTTF::create(text, "Helvetica", kFontSize, CCSize(view.width, height), kCCTextAlignmentLeft);
    m_label->setAnchorPoint(CCPoint(0, 0));
    CCNode* container = m_ccbScrollView->getContainer();
    container->setContentSize(CCSize(container->getContentSize().width, height));
    container->addChild(m_label);
}

void CCBSceneEtcAnnounce::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcAnnounce::changeScene(const char* file)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextSceneName = file ? file : "";
    runTimeline("SceneOut");
}

void CCBSceneEtcAnnounce::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    changeScene("CCBSceneEtc.ccbi");
}

void CCBSceneEtcAnnounce::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneEtcAnnounce::pressedFooterMenu(CCObject* target) { changeScene(reinterpret_cast<const char*>(target)); }

void CCBSceneEtcAnnounce::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" && _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    } else if (timeline == "SceneOut") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneEtcAnnounce::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}
