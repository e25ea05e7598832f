#include "ccb/scene/pvp/CCBScenePvpCampaignInfo.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"

using namespace engine;

namespace {

constexpr int kPvpCampaignInfoCaptionIcon = 28;
const char* const kTopMenu = "pvp/CCBScenePvpTrialMenu.ccbi";

} // namespace

CCBScenePvpCampaignInfo::~CCBScenePvpCampaignInfo()
{
    if (m_ccbScrollView && m_ccbScrollView->getDelegate() == this) {
        m_ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

SEL_CCControlHandler CCBScenePvpCampaignInfo::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePvpCampaignInfo::pressedBackControl);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBScenePvpCampaignInfo::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("m_ccbScrollView", m_ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBScenePvpCampaignInfo::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePvpCampaignInfo::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(true);
    if (!CriManager::sharedCriManager()->playingBGM()) {
        CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    }
    runTimeline("SceneIn");
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpCampaignInfo::pressedFooterMenu));
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_155_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpCampaignInfo::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionIcon(kPvpCampaignInfoCaptionIcon);
    }
    if (m_ccbScrollView) {
        m_ccbScrollView->setContentOffset(m_ccbScrollView->minContainerOffset());
        m_ccbScrollView->setDelegate(this);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(m_ccbScrollView);
        }
        m_scrollBarReady = true;
    }
}

void CCBScenePvpCampaignInfo::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpCampaignInfo::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBScenePvpCampaignInfo::pressedBack(CCObject*)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    leave(kTopMenu);
}

void CCBScenePvpCampaignInfo::pressedBackControl(CCObject* sender, CCControlEvent) { pressedBack(sender); }

void CCBScenePvpCampaignInfo::keyBackClicked() { pressedBack(nullptr); }

void CCBScenePvpCampaignInfo::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    leave(file ? file : "");
}

void CCBScenePvpCampaignInfo::leave(const std::string& target)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextScene = target;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runSceneOut(target, _ccbCaption);
}

void CCBScenePvpCampaignInfo::completedAnimationSequenceNamed(const char* name)
{
    // The keypad is on from the entry; the file has no "SceneInQuest".
    if (menuTimelineEnded(name) == SceneTimeline::kOut) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}
