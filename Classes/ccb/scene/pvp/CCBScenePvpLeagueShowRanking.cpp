#include "ccb/scene/pvp/CCBScenePvpLeagueShowRanking.h"

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/KvHttpResponseData.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

constexpr int kPvpLeagueShowRankingCaptionIcon = 94;
constexpr float kTallViewHeight = 322.8f;

using Panel = CCBScenePartsPvpRankingShowPanel;

int eventStatus()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    return league ? league->getEventStatus() : 0;
}

bool rankingValid()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    return league && league->isValidateRanking();
}

// An event ranking runs, or its results are in for a player who takes part.
bool rankingExists() { return eventStatus() == 1 || (eventStatus() == 2 && rankingValid()); }

Panel::ScrollRankingPanelInfo readRanking(KvHttpResponseData& reply, const char* key, bool* present = nullptr)
{
    picojson::object ranking;
    const bool found = reply.getObject(ranking, key) != 0;
    if (present) {
        *present = found;
    }
    return Panel::ScrollRankingPanelInfo::read(ranking);
}

} // namespace

void CCBScenePvpLeagueShowRanking::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setAnimationManager(getUserObject(), this);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbDetailButton) {
        _ccbDetailButton->setVisible(false);
    }
    httpRequest(kRankingPath, nullptr, this,
                callfuncND_selector(CCBScenePvpLeagueShowRanking::onHttpRequestPvpRankingData_));
}

bool CCBScenePvpLeagueShowRanking::isNoRanking() const { return !m_previousExists && eventStatus() != 1; }

void CCBScenePvpLeagueShowRanking::onHttpRequestPvpRankingData_(CCNode*, void* response)
{
    closeConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (reply.getResultCode() != 1) {
        checkResponsePvpError(&reply);
        return;
    }
    initRankingPanel_(reply);
    refreshPanel_(Panel::kEventRanking);
    initializeCommon_();
}

void CCBScenePvpLeagueShowRanking::initRankingPanel_(KvHttpResponseData& reply)
{
    if (m_holder) {
        m_holder->removeFromParent();
        m_holder = nullptr;
        m_panel = nullptr;
    }
    const Panel::ScrollRankingPanelInfo current = readRanking(reply, "current_ranking_data");
    const Panel::ScrollRankingPanelInfo previous = readRanking(reply, "previous_ranking_data", &m_previousExists);
    const Panel::ScrollRankingPanelInfo total = readRanking(reply, "total_ranking_data");

    const bool exists = rankingExists();
    const bool valid = rankingValid();
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    const bool timed = exists && pvp;
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    m_panel = Panel::create();
    m_panel->make(exists, valid, eventStatus() == 2 && valid, timed ? pvp->getRankingStartTime() : 0,
                  timed ? pvp->getRankingEndTime() : 0, timed ? pvp->getRankingCalcCompleteTime() : 0,
                  league ? league->getLimitRank() : 0, total, current, previous, m_previousExists, this);
    m_holder = CCNode::create();
    m_holder->addChild(m_panel, 0, 0);
    m_holder->setPosition(CCPoint(160.f, 163.f));
    if (_ccbScrollView) {
        _ccbScrollView->addListItem(m_holder);
        _ccbScrollView->setZOrder(100);
    }
}

void CCBScenePvpLeagueShowRanking::refreshPanel_(Panel::RankingKind kind)
{
    if (m_panel) {
        m_panel->changeList(kind);
    }
    resetPosition();
}

void CCBScenePvpLeagueShowRanking::initializeCommon_()
{
    initCaption("CCBSCENEPARTSCAPTION_173_0_135", kPvpLeagueShowRankingCaptionIcon);
    initFooter("MS_F_PVP_REWARDS_DETAIL");
    // The list's usual height first: the bar's selection lays the list out for its ranking.
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = pvpmenu::kViewHeight;
        _ccbScrollView->setViewSize(view);
    }
    if (_ccbDetailButton) {
        if (!isNoRanking()) {
            _ccbDetailButton->setTextLeft(CCLocalizedString("CCBSCENEPVPLEAGUESHOWRANKING_502_0_135", ""));
            _ccbDetailButton->setTextRight(CCLocalizedString("CCBSCENEPVPLEAGUESHOWRANKING_503_0_135", ""));
            _ccbDetailButton->sceneIn();
            _ccbDetailButton->setVisible(true);
            _ccbDetailButton->setZOrder(255);
        }
        _ccbDetailButton->setDelegate(this);
        _ccbDetailButton->m_isSilent = true;
        if (rankingExists()) {
            _ccbDetailButton->pressedLeftButton(_ccbDetailButton->getButtonLeft(), CCControlEventTouchUpInside);
        } else {
            _ccbDetailButton->pressedRightButton(_ccbDetailButton->getButtonRight(), CCControlEventTouchUpInside);
        }
        _ccbDetailButton->m_isSilent = false;
    }
    runTimeline("SceneIn");
    if (_ccbHeader) {
        _ccbHeader->setZOrder(255);
    }
}

void CCBScenePvpLeagueShowRanking::resetPosition()
{
    if (!_ccbScrollView) {
        return;
    }
    if (m_holder && m_panel) {
        const float h = m_panel->getHeight();
        CCSize view = _ccbScrollView->getViewSize();
        view.height = isNoRanking() ? kTallViewHeight : pvpmenu::kViewHeight;
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->setContentSize(CCSize(320.f, h + 96.f));
        m_holder->setPositionY(h + 40.f);
    }
    scrollToTop();
}

void CCBScenePvpLeagueShowRanking::pressedLeftButton(CCObject*, CCControlEvent)
{
    refreshPanel_(Panel::kEventRanking);
}

void CCBScenePvpLeagueShowRanking::pressedRightButton(CCObject*, CCControlEvent)
{
    refreshPanel_(Panel::kTotalRanking);
}
