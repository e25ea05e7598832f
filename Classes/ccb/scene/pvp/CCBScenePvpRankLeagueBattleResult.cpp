#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleResult.h"

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/PvpResultExit.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingBattleResult.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePvpRankLeagueBattleResult::kFile = "pvp/CCBScenePvpRankLeagueBattleResult.ccbi";

namespace {

const char* const kRankupBackground = "images/layout/bg_arena_2.png";
const char* const kLeagueBackground = "images/layout/bg_arena.png";
constexpr int kRankupKind = 7;
constexpr int kChallengerKind = 8;
constexpr int kPvpRankLeagueBattleResultCaptionIcon = 66;
constexpr float kSlide = 0.1f;
constexpr float kRankingWait = 0.5f;

// The rank-up notice sits higher on the shorter screens.
void placeRankupDialog(DialogObj* dialog)
{
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    const float y = height == 480.f ? 220.f : height == 568.f ? 284.f : height == 512.f ? 246.f : 0.f;
    if (y > 0.f) {
        dialog->setPosition(CCPoint(160.f, y));
    }
}

void slideRight(CCNode* node)
{
    if (node) {
        node->runAction(CCMoveBy::create(kSlide, CCPoint(CCDirector::sharedDirector()->getWinSize().width, 0.f)));
    }
}

} // namespace

CCBScenePvpRankLeagueBattleResult::~CCBScenePvpRankLeagueBattleResult()
{
    if (m_rankupDialog && m_rankupDialog->getDelegate() == this) {
        m_rankupDialog->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_rankupDialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpRankLeagueBattleResult::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbResultPop", _ccbResultPop),
        boundMember("_backGround", _backGround),
    };
}

bool CCBScenePvpRankLeagueBattleResult::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                  CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

int CCBScenePvpRankLeagueBattleResult::battleKind()
{
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    return pvp ? pvp->battleKind : 0;
}

void CCBScenePvpRankLeagueBattleResult::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    if (_backGround) {
        iconpictures::setWholePicture(_backGround, battleKind() == kRankupKind ? kRankupBackground : kLeagueBackground);
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpRankLeagueBattleResult::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_147_0_135", ""));
        _ccbCaption->setBackVisible(false);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kPvpRankLeagueBattleResultCaptionIcon);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    if (_ccbResultPop) {
        const PvpSetupManager* pvp = PvpSetupManager::getInstance();
        _ccbResultPop->setOwner(this);
        _ccbResultPop->setTouchEnabled(true);
        _ccbResultPop->initialize(PvpRankLeagueInfoManager::getInstance(), pvp && pvp->getBattleResult() == 1);
    }
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
    setTouchEnabled(false);
    Achievement::sendAchievementSkill();
}

void CCBScenePvpRankLeagueBattleResult::onExit()
{
    unscheduleAllSelectors();
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpRankLeagueBattleResult::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
}

void CCBScenePvpRankLeagueBattleResult::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (isOpenDateChangedDialog()) {
        return;
    }
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn") {
        setTouchEnabled(true);
    } else if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

bool CCBScenePvpRankLeagueBattleResult::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!_ccbResultPop) {
        return false;
    }
    // Before "SceneIn" has ended (and once leaving) the leave routine refuses, so a step taken
    // now would leave the scene stranded at its last step.
    if (!isTouchEnabled()) {
        return true;
    }
    if (_ccbResultPop->isCounting()) {
        _ccbResultPop->finishCount();
    }
    if (m_step == kWaiting) {
        m_step = kTapped;
    } else if (m_step == kRankingShown) {
        m_step = kRankingTapped;
    }
    if (m_step == kTapped || m_step == kRankingTapped) {
        nextStep_();
    }
    return true;
}

bool CCBScenePvpRankLeagueBattleResult::isRankingDue() const
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    return league && league->getEventStatus() == 1 && league->isValidateRanking() && !m_rankingShown &&
           battleKind() != kChallengerKind;
}

void CCBScenePvpRankLeagueBattleResult::nextStep_()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    if (m_step == kTapped && league && league->nowRankupEnable && battleKind() != kChallengerKind) {
        m_step = kRankupOpen;
        openRankupDialog();
        return;
    }
    if ((m_step == kTapped || m_step == kRankupClosed) && isRankingDue()) {
        showRanking();
        return;
    }
    if (m_step == kTapped || m_step == kRankupClosed || m_step == kRankingTapped) {
        m_step = kLeaving;
        leaveLater();
    }
}

void CCBScenePvpRankLeagueBattleResult::showRanking()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    m_step = kRankingShown;
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    slideRight(_ccbResultPop);
    m_ranking = CCBScenePartsPvpRankingBattleResult::create();
    const float height = m_ranking->make(league->getWinCount(), league->getLoseCount(), league->getTurn());
    const float y = _ccbResultPop ? _ccbResultPop->getPositionY() : 0.f;
    m_ranking->setPosition(CCPoint(2.f * width, y + height / 2.f));
    addChild(m_ranking);
    m_resultX = _ccbResultPop ? _ccbResultPop->getPositionX() : 0.f;
    scheduleOnce(schedule_selector(CCBScenePvpRankLeagueBattleResult::slideRankingIn), kRankingWait);
    m_ranking->setTouchEnabled(false);
    m_ranking->setTouchEnabled(true);
    m_rankingShown = true;
}

void CCBScenePvpRankLeagueBattleResult::slideRankingIn(float)
{
    if (m_ranking) {
        const float width = CCDirector::sharedDirector()->getWinSize().width;
        m_ranking->runAction(CCMoveBy::create(kSlide, CCPoint(m_resultX - 2.f * width, 0.f)));
    }
}

void CCBScenePvpRankLeagueBattleResult::openRankupDialog()
{
    if (m_rankupDialog && m_rankupDialog->isOpen()) {
        return;
    }
    playSE("se_00001");
    DialogObj* dialog = newBaseDialog(m_rankupDialog);
    placeRankupDialog(dialog);
    dialog->addItemString(CCLocalizedString("CCBSCENEPVPRANKLEAGUEBATTLERESULT_513_0_135", ""), "info_1");
    const DialogCustomBtnSeting ok[] = {{"OK", "ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
    m_rankupOpened = true;
}

void CCBScenePvpRankLeagueBattleResult::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name != "ok" || m_step != kRankupOpen) {
        return;
    }
    if (m_rankupDialog) {
        m_rankupDialog->close();
    }
    m_step = kRankupClosed;
    playSE("se_00001");
    nextStep_();
}

void CCBScenePvpRankLeagueBattleResult::leaveLater()
{
    if (!isScheduled(schedule_selector(CCBScenePvpRankLeagueBattleResult::leave))) {
        scheduleOnce(schedule_selector(CCBScenePvpRankLeagueBattleResult::leave), kLeaveDelay);
    }
}

void CCBScenePvpRankLeagueBattleResult::leave(float) { pressed(nullptr, 0); }

void CCBScenePvpRankLeagueBattleResult::pressed(CCObject*, CCControlEvent)
{
    if (!isTouchEnabled()) {
        return;
    }
    setTouchEnabled(false);
    playSE("se_00001");
    slideRight(m_ranking);
    setSceneOut(pvpresult::leaveSession());
}

void CCBScenePvpRankLeagueBattleResult::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    if (!file) {
        return;
    }
    setTouchEnabled(false);
    setSceneOut(file);
}

void CCBScenePvpRankLeagueBattleResult::setSceneOut(const char* target)
{
    setKeypadEnabled(false);
    m_nextSceneName = target ? target : "";
    runTimeline(sceneOutTimeline(m_nextSceneName));
    slideRight(_ccbResultPop);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}
