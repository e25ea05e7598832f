#include "ccb/scene/etc/CCBSceneEtcOption.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "common/CCLocalizedString.h"
#include "engine/core/CCEGLView.h"

using namespace engine;

namespace {

constexpr int kFooterAnimation = 5;
constexpr int kEtcOptionCaptionIcon = 18;

// The panel's layout by the frame height: 480, 512 and every other height.
struct Layout {
    float viewShrink;
    float viewGrowth;
    float panelY;
    float contentGrowth;
    float offsetY;
};
const Layout kLayouts[] = {{23.f, 70.f, 320.f, 80.f, -210.f},
                           {17.f, 100.f, 320.f, 130.f, -210.f},
                           {0.f, 100.f, 290.f, 130.f, -160.f}};

const Layout& layoutOfFrame()
{
    const float height = CCEGLView::sharedOpenGLView()->getFrameSize().height;
    return height == 480.f ? kLayouts[0] : height == 512.f ? kLayouts[1] : kLayouts[2];
}

} // namespace

CCBSceneEtcOption::~CCBSceneEtcOption()
{
    if (m_optionNode && m_optionNode->getDelegate() == this) {
        m_optionNode->setDelegate(nullptr);
    }
    if (m_ccbScrollView && m_ccbScrollView->getDelegate() == this) {
        m_ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneEtcOption::boundMembers()
{
    return {
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbOptionNode", _ccbOptionNode),
    };
}

bool CCBSceneEtcOption::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBSceneEtcOption::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEtcOption::pressedBackButton);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneEtcOption::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcOption::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MENU_OPTION");
        _ccbFooter->setAnimation(kFooterAnimation);
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setTouchPriority(1);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcOption::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_50_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kEtcOptionCaptionIcon);
    }
    createOptionNode();
    m_nextScene = "CCBSceneEtc.ccbi";
    scheduleUpdate();
}

void CCBSceneEtcOption::onExit()
{
    if (m_optionNode && m_optionNode->getDelegate() == this) {
        m_optionNode->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneEtcOption::createOptionNode()
{
    if (!m_ccbScrollView) {
        return;
    }
    const Layout& layout = layoutOfFrame();
    m_ccbScrollView->setDelegate(this);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(m_ccbScrollView);
        m_ccbScrollBar->setVisible(true);
    }
    m_scrollBarReady = true;
    m_ccbScrollView->setVisible(true);

    CCSize view = m_ccbScrollView->getViewSize();
    view.height -= layout.viewShrink;
    m_ccbScrollView->setViewSize(view);
    m_optionNode = CCBScenePartsOptionNode::create();
    m_optionNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
    if (CCNode* container = m_ccbScrollView->getContainer()) {
        container->addChild(m_optionNode);
    }
    view.height += layout.viewGrowth;
    m_ccbScrollView->setViewSize(view);
    m_optionNode->setPosition(CCPoint(0.f, layout.panelY));
    CCSize content = m_ccbScrollView->getContentSize();
    content.height += layout.contentGrowth;
    m_ccbScrollView->setContentSize(content);
    m_ccbScrollView->setContentOffset(CCPoint(0.f, layout.offsetY));
    m_optionNode->openOptionDialog(false, true, kDialogAnimeSlideFromRight);
    m_optionNode->setDelegate(this);
}

void CCBSceneEtcOption::update(float dt)
{
    if (m_optionNode) {
        m_optionNode->update(dt);
    }
}

void CCBSceneEtcOption::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneEtcOption::setSeneOut(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextScene = file ? file : "";
    runSceneOut(m_nextScene, _ccbCaption);
    if (m_optionNode) {
        m_optionNode->closeOptionDialog();
    }
}

void CCBSceneEtcOption::pressedBack(CCObject*)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setSeneOut("CCBSceneEtc.ccbi");
}

void CCBSceneEtcOption::pressedBackButton(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBSceneEtcOption::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}

void CCBSceneEtcOption::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if ((timeline == "SceneOut" || timeline == "SceneOutQuest") && !m_nextScene.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}
