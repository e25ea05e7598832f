#include "ccb/scene/pvp/CCBScenePvpLeagueHelp.h"

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CriManager.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

constexpr int kPvpLeagueHelpCaptionIcon = 93;

bool eventRunning()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    return league && league->getEventStatus() == 1;
}

} // namespace

void CCBScenePvpLeagueHelp::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    initCaption("CCBSCENEPARTSCAPTION_172_0_135", kPvpLeagueHelpCaptionIcon);
    initFooter("MS_F_PVP_REWARDS_DETAIL");
    setAnimationManager(getUserObject(), this);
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
    runTimeline("SceneIn");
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
    scrollToTop();
}

void CCBScenePvpLeagueHelp::pressedLeftButton(CCObject*, CCControlEvent) { setRewardList(0); }

void CCBScenePvpLeagueHelp::pressedRightButton(CCObject*, CCControlEvent) { setRewardList(1); }
