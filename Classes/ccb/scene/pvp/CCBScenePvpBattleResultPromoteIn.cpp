#include "ccb/scene/pvp/CCBScenePvpBattleResultPromoteIn.h"

#include <algorithm>

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/PvpResultExit.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CriManager.h"
#include "data/KvHttpClient.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/CCSprite.h"
#include "platform/android/Achievement.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePvpBattleResultPromoteIn::kFile = "pvp/CCBScenePvpBattleResultPromoteIn.ccbi";

namespace {

const char* const kEmblem = "images/layout/pvp_promote_icon_%02d.png";
const char* const kLeagueBackground = "images/layout/bg_arena_2.png";
const char* const kNaviFile = "interface/sceneparts/CCBScenePartsSupportMessage.ccbi";
constexpr int kFirstEmblem = 1;
constexpr int kLastEmblem = 8;
constexpr float kNaviY = 123.f;
constexpr float kNaviSlide = 0.3f;
constexpr int kNaviZ = 999;

// Only ranks 1 to 8 have an emblem; rank 1 after a win would ask for emblem 0.
std::string emblem(int rank)
{
    return iconpictures::format(kEmblem, std::max(kFirstEmblem, std::min(kLastEmblem, rank)));
}

} // namespace

CCBScenePvpBattleResultPromoteIn::~CCBScenePvpBattleResultPromoteIn() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePvpBattleResultPromoteIn::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_SpritePromoteBefore", _SpritePromoteBefore),
        boundMember("_SpritePromoteAfter", _SpritePromoteAfter),
        boundMember("_backGround", _backGround),
    };
}

bool CCBScenePvpBattleResultPromoteIn::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                 CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CallFuncN CCBScenePvpBattleResultPromoteIn::onResolveCCBCCCallFuncSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "se_00119.wav", CCBScenePvpBattleResultPromoteIn::playSound);
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "me_0004.wav", CCBScenePvpBattleResultPromoteIn::playJingle);
    return CCBSceneLayer::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

void CCBScenePvpBattleResultPromoteIn::playSound(CCNode*) { playSE("se_00119"); }

void CCBScenePvpBattleResultPromoteIn::playJingle(CCNode*)
{
    CriManager::sharedCriManager()->playADXME("me_0004", true, 0.2f);
}

bool CCBScenePvpBattleResultPromoteIn::won()
{
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    return pvp && pvp->getBattleResult() == 1;
}

void CCBScenePvpBattleResultPromoteIn::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    runTimeline(won() ? "SceneUp" : "SceneStay");
    if (PvpRankLeagueInfoManager::getInstance() && _backGround) {
        iconpictures::setWholePicture(_backGround, kLeagueBackground);
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpBattleResultPromoteIn::pressedFooterMenu));
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setBackVisible(false);
    }
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
    setTouchEnabled(false);
    setPromoteSprite_();
    Achievement::sendAchievementSkill();
}

void CCBScenePvpBattleResultPromoteIn::onExit()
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

void CCBScenePvpBattleResultPromoteIn::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
}

void CCBScenePvpBattleResultPromoteIn::setPromoteSprite_()
{
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    const int rank = league ? std::min(league->pvpRank, league->maxPvpRank) : 0;
    if (_SpritePromoteBefore) {
        iconpictures::setWholePicture(_SpritePromoteBefore, emblem(won() ? rank - 1 : rank));
        _SpritePromoteBefore->setOpacity(255);
    }
    if (_SpritePromoteAfter) {
        iconpictures::setWholePicture(_SpritePromoteAfter, emblem(rank));
        _SpritePromoteAfter->setOpacity(0);
    }
}

void CCBScenePvpBattleResultPromoteIn::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    if (isOpenDateChangedDialog()) {
        return;
    }
    const std::string timeline = name ? name : "";
    if (timeline != "SceneUp" && timeline != "SceneStay") {
        return;
    }
    setTouchEnabled(true);
    m_finished = true;
    if (!m_navi) {
        startFraxl_();
    }
}

void CCBScenePvpBattleResultPromoteIn::startFraxl_()
{
    m_navi = dynamic_cast<CCBScenePartsSupportMessage*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kNaviFile));
    if (!m_navi) {
        return;
    }
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    m_navi->setPosition(CCPoint(1.5f * width, kNaviY));
    m_navi->setAnchorPoint(CCPoint(0.f, 0.f));
    m_navi->runAction(CCMoveBy::create(kNaviSlide, CCPoint(-width, 0.f)));
    addChild(m_navi, kNaviZ);
    m_navi->showMessage(won() ? kWinMessage : kLoseMessage);
}

bool CCBScenePvpBattleResultPromoteIn::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!m_navi) {
        return false;
    }
    if (!m_navi->nextMessage() && !isScheduled(schedule_selector(CCBScenePvpBattleResultPromoteIn::leaveLater))) {
        scheduleOnce(schedule_selector(CCBScenePvpBattleResultPromoteIn::leaveLater), kLeaveDelay);
    }
    return true;
}

void CCBScenePvpBattleResultPromoteIn::leaveLater(float) { pressed(nullptr, 0); }

void CCBScenePvpBattleResultPromoteIn::pressed(CCObject*, CCControlEvent)
{
    if (!isTouchEnabled()) {
        return;
    }
    setTouchEnabled(false);
    setSceneOut(pvpresult::leaveSession());
}

void CCBScenePvpBattleResultPromoteIn::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() != 1) {
        pressed(nullptr, 0);
    }
}

void CCBScenePvpBattleResultPromoteIn::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    if (!file) {
        return;
    }
    setTouchEnabled(false);
    setSceneOut(file);
}

void CCBScenePvpBattleResultPromoteIn::setSceneOut(const char* target)
{
    setKeypadEnabled(false);
    m_nextSceneName = target ? target : "";
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
}
