#include "ccb/scene/pvp/CCBScenePvpLeagueHelp.h"

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kCaptionIcon = 93;
constexpr int kFooterAnimation = 4;

bool eventRunning()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    return league && league->getEventStatus() == 1;
}

} // namespace

CCBScenePvpLeagueHelp::~CCBScenePvpLeagueHelp()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    if (_ccbDetailButton && _ccbDetailButton->getDelegate() == this) {
        _ccbDetailButton->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(_ccbDetailButton);
    CC_SAFE_RELEASE(_ccbScrollView);
    CC_SAFE_RELEASE(m_ccbScrollBar);
    CC_SAFE_RELEASE(_backGround);
}

bool CCBScenePvpLeagueHelp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                      CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbDetailButton", CCBScenePartsPvpBarButtons, _ccbDetailButton);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScrollView", CCBScenePartsCommonListView, _ccbScrollView);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbScrollBar", CCBScrollbarObj, m_ccbScrollBar);
    CCB_SCENE_MEMBER_GLUE(this, "_backGround", CCNode, _backGround);
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePvpLeagueHelp::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_172_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpLeagueHelp::pressedBack), nullptr, nullptr);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->setCaptionIcon(kCaptionIcon);
        _ccbCaption->setZOrder(254);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setZOrder(255);
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpLeagueHelp::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_REWARDS_DETAIL");
        _ccbFooter->setAnimation(kFooterAnimation);
    }
    if (_ccbDetailButton) {
        _ccbDetailButton->sceneIn();
        _ccbDetailButton->setDelegate(this);
        _ccbDetailButton->setZOrder(255);
        _ccbDetailButton->setVisible(eventRunning());
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(255);
    }
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = pvpmenu::kViewHeight;
        _ccbScrollView->setViewSize(view);
    }
    setRewardList(0);
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
    }
}

void CCBScenePvpLeagueHelp::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpLeagueHelp::setRewardList(ShowStateType page)
{
    if (!_ccbScrollView) {
        return;
    }
    if (m_holder) {
        m_holder->removeFromParent();
        m_holder = nullptr;
    }
    std::string picture = kGeneralPage;
    if (page == 1 && eventRunning() && PvpSetupManager::getInstance()) {
        picture = PvpSetupManager::getInstance()->getHowtoplayFile();
    }
    if (CCSprite* sprite = CCSprite::create(picture.c_str())) {
        m_holder = CCNode::create();
        m_holder->addChild(sprite, 0, 0);
        m_holder->setPosition(CCPoint(160.f, 163.f));
        _ccbScrollView->addListItem(m_holder);
    }
    _ccbScrollView->setZOrder(100);
    resetPosition();
}

void CCBScenePvpLeagueHelp::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    const float s = eventRunning() ? 0.f : 30.f;
    if (m_holder) {
        CCNode* picture = m_holder->getChildByTag(0);
        const float h = picture ? picture->getContentSize().height : 0.f;
        CCSize view = _ccbScrollView->getViewSize();
        view.height = pvpmenu::kViewHeight + s / 2.f;
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->setContentSize(CCSize(320.f, h + 96.f));
        m_holder->setPositionY(h - 310.f);
    }
    const float content = _ccbScrollView->getContentSize().height;
    _ccbScrollView->setContentOffset(CCPoint(0.f, -(content - _ccbScrollView->getViewSize().height)));
    _ccbScrollView->updateInset();
    _ccbScrollView->setDelegate(this);
    if (m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    _ccbScrollView->setTouchLockFlag(false);
    m_scrollBarReady = true;
}

void CCBScenePvpLeagueHelp::pressedLeftButton(CCObject*, CCControlEvent) { setRewardList(0); }

void CCBScenePvpLeagueHelp::pressedRightButton(CCObject*, CCControlEvent) { setRewardList(1); }

void CCBScenePvpLeagueHelp::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBScenePvpLeagueHelp::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(enabled);
    }
}

void CCBScenePvpLeagueHelp::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    }
}

void CCBScenePvpLeagueHelp::pressedBack(CCObject*)
{
    playSE("se_00003");
    setSceneOut("pvp/CCBScenePvpDailyBattleMenu.ccbi");
}

void CCBScenePvpLeagueHelp::keyBackClicked() { pressedBack(nullptr); }

void CCBScenePvpLeagueHelp::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setSceneOut(file ? file : "");
}

void CCBScenePvpLeagueHelp::setSceneOut(const std::string& file)
{
    setKeypadEnabled(false);
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(file == "CCBSceneQuest.ccbi" ? "SceneOutQuest"
                                                                                         : "SceneOut");
    }
    m_nextScene = file;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (_ccbDetailButton) {
        _ccbDetailButton->sceneOut();
    }
    setTouchEnabled(false);
}

void CCBScenePvpLeagueHelp::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        closeConnectionErrorDialog();
        setTouchEnabled(false);
        setSceneOut("pvp/CCBScenePvpTrialMenu.ccbi");
    }
}
