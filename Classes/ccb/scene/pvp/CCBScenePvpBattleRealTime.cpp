#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterAnim.h"
#include "battle/CharacterManager.h"
#include "battle/PvpBattleRealTimeManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBCombinationPopup.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/scene/pvp/PvpBattleField.h"
#include "ccb/sceneparts/CCBScenePartsCommonWindow.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "ccb/sceneparts/CCBScenePartsPvpBattleTacticsChange.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectKami.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectWin.h"
#include "ccb/sceneparts/CCBScenePartsPvpTargetListWindow.h"
#include "ccb/sceneparts/CCBScenePartsTargetListWindow.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveOptionData.h"
#include "engine/base/CCLog.h"
#include "engine/engine.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteQuestIcon.h"
#include "sprite/SpritePicture.h"

using namespace engine;

namespace {

const auto showNode = battle_nodes::show;
const auto enableButton = battle_nodes::enable;

const int kTopZ = 90000;
const int kEffectZ = 99999;
const int kPartyZ = 100;
const int kRivalZ = 1;
const int kRivalGaugeZ = 3;
const int kMaskZ = 9;
const int kMessageWindowZ = 11;
const int kThumbnailZ = 12;
const int kDescriptionZ = 20;
const int kCombinationZ = 8;
const float kIconSize = 51.f;
const float kSlotPitch = 60.f;
const float kMessageHold = 1.5f;
const float kEffectCheck = 0.1f;

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

// The PvP battle options are the record's battle flags: 1 message auto-advance, 2 double
// speed, 3 all-target confirmation.
SaveOptionData& options() { return KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData(); }

float designHeight()
{
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    return view ? view->getDesignResolutionSize().height : CCDirector::sharedDirector()->getWinSize().height;
}

void moveY(CCNode* node, float dy)
{
    if (node) {
        node->setPositionY(node->getPositionY() + dy);
    }
}

void setLabel(CCNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

// Every control button among the node's children.
template <class F>
void eachButton(CCNode* node, F f)
{
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i))) {
            f(button);
        }
    }
}

bool hasSkill(const savemonsterdata& record)
{
    return std::any_of(std::begin(record.skill), std::end(record.skill), [](int id) { return id > 0; });
}

} // namespace

const float CCBScenePvpBattleRealTime::cBattleSpeed[4] = {1.0f, 2.0f, 4.0f, 8.0f};

const char* const CCBScenePvpBattleRealTime::kMemberNames[kMemberCount] = {
    "_thumbnail", "_status", "_goldLayer", "_expLayer",
    "_command", "_commandF", "_selectedcommand", "_commandPanelMask",
    "_ccbTacticsChange", "_ccbItemWindow", "_ccbItemWindowF", "_ccbSkillWindow", "_ccbSkillWindowF",
    "_ccbTargetWindow", "_ccbPvpTargetWindow", "_messageWindow", "_ccb_CombinationPopup", "_AllCheckWin",
    "_AllCheckWinMessage", "_AllCheckWinSkillName", "_supportMessage",
    "_DescriptionWinF", "_descriptionTextYF", "_descriptionTextWF", "_DescriptionWin", "_descriptionTextY",
    "_descriptionIcon", "_DescriptionClose",
    "_sky", "_backGround", "_maskBack", "_ccbLine1", "_ccbIconTap",
    "_vehemorally", "_steadoteam", "_nomagohold", "_guardocare", "_tacticsChange", "_tacticsOff", "_tacticsCommand",
    "_menuButton", "_txt_Menu", "_menuWindow", "_menuRival", "_menuRound", "_rivalTitle", "_confirmWindow",
    "_confirm_No", "_confirm_Yes", "_inputconfirmWindow", "_inputconfirmNo", "_inputconfirmYes", "_ccbOptionNode",
    "_ccbCloseButton", "m_ccbScrollView", "m_ccbScrollBar",
    "_ccb_TextTurnCount", "_txt_PlayerName", "_txt_PlayerRank", "_txt_RivalName", "_txt_RivalRank", "_txt_Speed",
    "_SpeedButton",
    "_txt_Timer", "_txt_MiliTimer", "_GageRightPos", "_GageLeftPos", "_GageFlame", "_GageBase", "_arrow",
    "_GageBlue", "_GageOrange",
    "_EffectWin", "_EffectLose", "_EffectKami", "_EffectRankup", "_EffectNewChallenger",
};

CCBScenePvpBattleRealTime::~CCBScenePvpBattleRealTime()
{
    for (CCNode*& node : m_members) {
        CC_SAFE_RELEASE_NULL(node);
    }
    CC_SAFE_RELEASE(m_party);
    CC_SAFE_RELEASE(m_rivals);
    CC_SAFE_RELEASE(m_selectedCommand);
    CC_SAFE_RELEASE(m_errorDialog);
    CC_SAFE_RELEASE(m_battleErrorDialog);
    CC_SAFE_RELEASE(m_rematchDialog);
    CC_SAFE_RELEASE(m_waitingDialog);
    CC_SAFE_RELEASE(m_cancelDialog);
}

bool CCBScenePvpBattleRealTime::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    if (pTarget != this || !pMemberVariableName) {
        return false;
    }
    for (int i = 0; i < kMemberCount; ++i) {
        if (std::strcmp(pMemberVariableName, kMemberNames[i]) != 0) {
            continue;
        }
        if (!bindRetainedMember<CCNode>(m_members[i], pNode)) {
            if (i != kCombinationPopup) {
                CCBSceneHandler::logBindingError("CCBScenePvpBattleRealTime", __func__, __LINE__);
            }
            return false;
        }
        return true;
    }
    return false;
}

SEL_CCControlHandler CCBScenePvpBattleRealTime::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    using Self = CCBScenePvpBattleRealTime;
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSpeed:", Self::pressedSpeed);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkip:", Self::pressedSkip);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCommand:", Self::pressedCommand);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", Self::pressedMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuClose:", Self::pressedMenuClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuEscape:", Self::pressedMenuEscape);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuOption:", Self::pressedMenuOption);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmYes:", Self::pressedMenuConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmNo:", Self::pressedMenuConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedInputConfirmYes:", Self::pressedInputConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedInputConfirmNo:", Self::pressedInputConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOptionClose:", Self::pressedOptionClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllCheckYes:", Self::pressedAllCheckYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAllCheckNo:", Self::pressedAllCheckNo);
    (void)pTarget;
    (void)pSelectorName;
    return nullptr;
}

BattleCharacter* CCBScenePvpBattleRealTime::party(int index) const
{
    return dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase + index));
}

BattleCharacter* CCBScenePvpBattleRealTime::rival(int index) const
{
    return dynamic_cast<BattleCharacter*>(getChildByTag(kRivalTagBase + index));
}

// ---- Entry ----

void CCBScenePvpBattleRealTime::onEnter()
{
    CCBSceneLayer::onEnter();
    if (m_entered) {
        return;  // back from a pushed scene: the battle is built already
    }
    m_entered = true;
    PvpSetupManager* setup = session();
    showNode(member(kSupportMessage), false);
    m_realTime = isLiveBattle_();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();

    m_timerLimit = setup->getTimerCounter();
    CCNode* gageBase = member(kGageBase);
    CCNode* timerGroup = gageBase && gageBase->getParent() ? gageBase->getParent()->getParent() : nullptr;
    if (timerGroup) {
        timerGroup->setVisible(false);
        timerGroup->setZOrder(kTopZ);
    }
    showNode(member(kTextTurnCount), false);

    PvpRetryManager* retry = PvpRetryManager::getInstance();
    const bool resuming = PvpRetryManager::getIsBattleOnTheWay() && retry;
    setTurnCountLabel(resuming ? retry->savedRound : 1);
    loadRetryOption_();

    for (Member m : {kTextTurnCount, kMenuButton}) {
        if (member(m)) {
            member(m)->setZOrder(kTopZ);
        }
    }
    if (auto* menu = as<CCControl>(kMenuButton)) {
        menu->setTouchPriority(-1);
    }
    if (member(kTxtMenu)) {
        member(kTxtMenu)->setZOrder(kTopZ + 1);
    }
    for (Member m : {kEffectWin, kEffectLose, kEffectKami, kEffectRankup, kEffectNewChallenger}) {
        if (member(m)) {
            member(m)->setVisible(false);
            member(m)->setZOrder(kEffectZ);
        }
    }

    BattleManager::deleteBattleManager();
    createBattleManager_();
    BattleManager* manager = BattleManager::sharedBattleManager();

    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    setTouchPriority(0);
    setAnimationManager(getUserObject(), this);

    showNode(member(kIconTap), false);
    showNode(member(kAllCheckWin), false);
    if (member(kGoldLayer)) {
        m_goldCounter.initRollCounter(member(kGoldLayer), manager->getTotalGetGold(), 0.f, 0.f);
    }
    if (member(kExpLayer)) {
        m_expCounter.initRollCounter(member(kExpLayer), manager->getTotalGetExp(), 0.f, 0.f);
    }

    const SaveOptionData& option = options();
    m_globalTactic = option.battleTactic == 5 ? 1 : option.battleTactic;
    changeTacticsLabel(m_globalTactic);
    setBackGround_();
    if (option.battleFlag2) {
        m_speedDouble = true;
        CCDirector::sharedDirector()->getScheduler()->setTimeScale(2.0f);
    }
    m_confirmAllTargets = option.battleFlag3;
    setUpWindows_();

    m_commandKind = 12;
    recordPressTurns_();
    m_inputConfirmShown = false;

    createFriendsInfo();
    createEnemiesInfo(manager->getEnemy());
    setUserInfo_();
    setDrawingOrders_();
    setUpMessageWindow_();

    CC_SAFE_RELEASE(m_party);
    CC_SAFE_RELEASE(m_rivals);
    m_party = new CCArray();
    m_rivals = new CCArray();
    for (int i = 0; getChildByTag(kPartyTagBase + i) || i <= kMemberSlots; ++i) {
        if (CCNode* c = getChildByTag(kPartyTagBase + i)) {
            m_party->addObject(c);
        }
    }
    for (int i = 0; getChildByTag(kRivalTagBase + i) || i <= kMemberSlots; ++i) {
        if (CCNode* c = getChildByTag(kRivalTagBase + i)) {
            m_rivals->addObject(c);
        }
    }
    buildNameWindows_();
    if (m_rivals->count() > 0) {
        auto* first = static_cast<BattleCharacter*>(m_rivals->objectAtIndex(0));
        manager->setBattleInfo(m_party, m_rivals, this, as<CCSpriteBattleMessageWindow>(kMessageWindow),
                               as<CCBCombinationPopup>(kCombinationPopup), first->getParam().name);
    }
    setHPMPGage_();
    if (PvpBattleRealTimeManager* live = PvpBattleRealTimeManager::sharedInstance()) {
        live->refreshMonsterUI();
    }
    setVisibleStrategyButton_(false);
    if (manager->getParent()) {
        manager->removeFromParentAndCleanup(false);
    }
    addChild(manager);

    if (CCNode* thumbnail = member(kThumbnail); thumbnail && thumbnail->getChildByTag(0)) {
        m_thumbnailRestY = thumbnail->getChildByTag(0)->getPositionY();
    }
    initMenuWindow();
    buildPopupRoot_();
    setEnabledCommandButton(false, false);
    layoutForDesignHeight_();
    if (timerGroup) {
        timerGroup->setPosition(CCPoint(160.f, designHeight() - 24.f));
    }
    m_inputState = 0;
    start_();
}

void CCBScenePvpBattleRealTime::createBattleManager_() { PvpBattleRealTimeManager::createBattleManager(); }

bool CCBScenePvpBattleRealTime::isLiveBattle_() const { return session()->isRealTimeBattle(); }

void CCBScenePvpBattleRealTime::loadRetryOption_()
{
    PvpRetryManager* retry = PvpRetryManager::getInstance();
    if (!PvpRetryManager::s_NeedLoadOptionFlag) {
        return;
    }
    if (retry) {
        SaveOptionData& option = options();
        option.battleFlag1 = retry->optionFlags[0];
        option.battleFlag2 = retry->optionFlags[1];
        option.battleFlag3 = retry->optionFlags[2];
        option.bgmVolume = retry->optionInts[0];
        option.seVolume = retry->optionInts[1];
        option.optionIntA = retry->optionInts[2];
        CriManager::sharedCriManager()->updateVolume();
    }
    PvpRetryManager::s_NeedLoadOptionFlag = false;
}

void CCBScenePvpBattleRealTime::setBackGround_()
{
    auto* background = as<CCSprite>(kBackGround);
    const std::string path = session()->getBattleBackGroundPath();
    if (!background || path.empty()) {
        return;
    }
    setSpritePicture(background, path.c_str());
}

void CCBScenePvpBattleRealTime::setUpWindows_()
{
    if (auto* tactics = as<CCBScenePartsPvpBattleTacticsChange>(kTacticsChangeWindow)) {
        tactics->setVisible(false);
        tactics->setEnabled(false);
        tactics->setCallback(this, callfuncN_selector(CCBScenePvpBattleRealTime::changeTactics));
    }
    for (Member m : {kTargetWindow, kPvpTargetWindow, kItemWindow, kSkillWindow}) {
        showNode(member(m), false);
    }
    if (auto* target = as<CCBScenePartsCommonWindow>(kTargetWindow)) {
        target->setEnabled(false);
        target->setCallback(this, callfuncN_selector(CCBScenePvpBattleRealTime::selectTarget));
    }
    if (auto* list = as<CCBScenePartsPvpTargetListWindow>(kPvpTargetWindow)) {
        list->setEnabled(false);
        list->setCallback(this, callfuncN_selector(CCBScenePvpBattleRealTime::selectTargetTactics));
    }
    for (Member m : {kDescriptionWinF, kDescriptionWin, kDescriptionIcon, kDescriptionClose}) {
        showNode(member(m), false);
    }
    for (Member m : {kSkillWindow, kItemWindow}) {
        if (auto* window = as<CCBScenePartsCommonWindow>(m)) {
            window->setEnabled(false);
            window->setWindowSize(CCSize(308.f, 100.f), CCSize(280.f, 100.f));
        }
    }
}

void CCBScenePvpBattleRealTime::recordPressTurns_()
{
    for (Member m : {kMenuWindow, kConfirmWindow, kInputConfirmWindow, kAllCheckWin, kCommand, kCommandF}) {
        setMenuButtonPressedCallBack(member(m));
    }
    for (Member m : {kMenuButton, kConfirmNo, kConfirmYes, kInputConfirmYes, kInputConfirmNo}) {
        if (auto* button = as<CCControl>(m)) {
            button->addTargetWithActionForControlEvents(
                this, cccontrol_selector(CCBScenePvpBattleRealTime::pressedBegin), CCControlEventTouchDown);
        }
    }
}

void CCBScenePvpBattleRealTime::setMenuButtonPressedCallBack(CCNode* node)
{
    eachButton(node, [this](CCControlButton* button) {
        button->addTargetWithActionForControlEvents(
            this, cccontrol_selector(CCBScenePvpBattleRealTime::pressedBegin), CCControlEventTouchDown);
    });
}

void CCBScenePvpBattleRealTime::pressedBegin(CCObject*, CCControlEvent)
{
    m_pressTurn = BattleManager::sharedBattleManager()->getTurnNo();
}

void CCBScenePvpBattleRealTime::setUserInfo_()
{
    PvpSetupManager* setup = session();
    setEachUserInfo_(kTxtPlayerName, kTxtPlayerRank, setup->attackerUserInfo.name, setup->attackerUserInfo.rank);
    setEachUserInfo_(kTxtRivalName, kTxtRivalRank, setup->defenderUserInfo.name, setup->defenderUserInfo.rank);
}

void CCBScenePvpBattleRealTime::setEachUserInfo_(Member name, Member rank, const std::string& userName,
                                                 int userRank)
{
    setLabel(member(name), userName);
    setLabel(member(rank), "Lv:" + std::to_string(userRank));
}

void CCBScenePvpBattleRealTime::setDrawingOrders_()
{
    auto order = [this](Member m, int z) {
        if (member(m)) {
            member(m)->setZOrder(z);
        }
    };
    order(kMaskBack, kMaskZ);
    order(kMessageWindow, kMessageWindowZ);
    order(kThumbnail, kThumbnailZ);
    order(kDescriptionWinF, kDescriptionZ);
    order(kDescriptionWin, kDescriptionZ);
    order(kCombinationPopup, kCombinationZ);
}

void CCBScenePvpBattleRealTime::setUpMessageWindow_()
{
    auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow);
    if (!window) {
        return;
    }
    window->m_fSpeed = 1.0f;
    if (!options().battleFlag1) {
        window->m_bForceAuto = true;
        window->m_fForceAutoHold = 5.0f;
    }
}

void CCBScenePvpBattleRealTime::buildNameWindows_() { m_nameWindowRoot = pvpbattlefield::addNameWindowRoot(this); }

void CCBScenePvpBattleRealTime::buildPopupRoot_() { m_popupRoot = pvpbattlefield::addPopupRoot(this); }

void CCBScenePvpBattleRealTime::layoutForDesignHeight_()
{
    const float height = designHeight();
    if (height != 480.f && height != 512.f) {
        return;
    }
    layoutLowerPanels_(height);
    layoutEffects_(height);
}

void CCBScenePvpBattleRealTime::layoutEffects_(float)
{
    for (Member m : {kEffectNewChallenger, kEffectLose, kEffectWin}) {
        moveY(member(m), -62.f);
    }
    moveY(member(kSupportMessage), -35.f);
}

void CCBScenePvpBattleRealTime::layoutLowerPanels_(float height)
{
    for (Member m : {kStatus, kCommandPanelMask}) {
        moveY(member(m), -22.f);
    }
    for (Member m : {kMessageWindow, kDescriptionWinF}) {
        moveY(member(m), -47.f);
    }
    moveY(member(kThumbnail), -32.f);
    if (CCNode* mask = member(kMaskBack)) {
        mask->setContentSize(CCSize(mask->getContentSize().width, mask->getContentSize().height + 22.f));
        if (height == 480.f) {
            moveY(mask, 40.f);
        }
    }
    moveY(member(kBackGround), 35.f);
}

void CCBScenePvpBattleRealTime::start_()
{
    PvpSetupManager* setup = session();
    PvpBattleRealTimeManager* manager = PvpBattleRealTimeManager::sharedInstance();
    PvpRetryManager* retry = PvpRetryManager::getInstance();
    if (setup->getIsRivalRetire()) {
        hideAllWindow_();
        showMessage_(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_933_0", ""));
        battleWinEvent(false);
        return;
    }
    if (setup->getIsRetire()) {
        hideAllWindow_();
        showMessage_(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_940_0", ""));
        battleLoseEvent();
        return;
    }
    if (retry && retry->oldEnemyLeaderKindId != 0) {
        // A stored endless stage that was won already: its result again, without a request.
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
        if (endless) {
            endless->saveTemporaryMonsterData(m_party);
        }
        removeNameWindows_(false);
        if (manager) {
            manager->vanishEnemyUI();
        }
        hideAllWindow_();
        if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
            if (setup->battleKind == 9) {
                const int run = endless ? endless->runCounter : 0;
                window->setMessage(run == 1 ? 11 : 10, "", run, false, kMessageHold);
            } else {
                window->setMessage(9, retry->getOldEnemyLeaderName(), 0, false, kMessageHold);
            }
        }
        battleFakeWinEvent();
        return;
    }
    if (PvpRetryManager::getIsBattleOnTheWay()) {
        removeNameWindows_(true);
        scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::waitStartingBattle), kStartDelay);
    } else {
        scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::setupPartyAction), kStartDelay);
    }
    if (manager && manager->isNearDeadFlg()) {
        manager->setRecoverAll();
        manager->setNearDeadState();
        manager->setNearDeadFlg(false, false);
    }
    if (m_realTime && !GameWebSocket::sharedManager()->getOpen()) {
        openConnectionErrorFromNodeDialog(501, 0, "CCBSCENEPVPBATTLEREALTIME_982_0", "CCBSCENEPVPBATTLEREALTIME_982_1");
        return;
    }
    scheduleUpdate();
    m_frameUpdateStarted = true;
}

void CCBScenePvpBattleRealTime::waitStartingBattle(float)
{
    removeNameWindows_(false);
    BattleManager::sharedBattleManager()->waitStartingBattle();
}

void CCBScenePvpBattleRealTime::setupPartyAction(float) { BattleManager::sharedBattleManager()->setupPartyAction(); }

void CCBScenePvpBattleRealTime::removeNameWindows_(bool deadOnly)
{
    for (int i = 0; i < kMemberSlots; ++i) {
        if (BattleCharacter* r = rival(i); r && (!deadOnly || r->isDied())) {
            r->hideNameWindow();
        }
    }
}

void CCBScenePvpBattleRealTime::showMessage_(const std::string& text)
{
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
        window->setMessage(text, kMessageHold);
        window->setVisible(true);
    }
}

void CCBScenePvpBattleRealTime::hideAllWindow_()
{
    for (Member m : {kTargetWindow, kPvpTargetWindow, kTacticsChangeWindow}) {
        showNode(member(m), false);
    }
    if (auto* target = as<CCBScenePartsCommonWindow>(kTargetWindow)) {
        target->setEnabled(false);
    }
    if (auto* list = as<CCBScenePartsPvpTargetListWindow>(kPvpTargetWindow)) {
        list->setEnabled(false);
    }
    if (auto* tactics = as<CCBScenePartsPvpBattleTacticsChange>(kTacticsChangeWindow)) {
        tactics->setEnabled(false);
    }
    for (Member m : {kSkillWindow, kSkillWindowF, kItemWindow, kItemWindowF}) {
        if (auto* window = as<CCBScenePartsCommonWindow>(m)) {
            window->setVisible(false);
            window->setEnabled(false);
            window->initListItem();
        }
    }
    for (Member m : {kCommandF, kAllCheckWin, kDescriptionWinF, kDescriptionWin}) {
        showNode(member(m), false);
    }
    if (m_optionNode) {
        removeOptionNode_();
    }
    for (Member m : {kMenuWindow, kConfirmWindow, kInputConfirmWindow}) {
        showNode(member(m), false);
        eachButton(member(m), [](CCControlButton* button) { button->setEnabled(false); });
    }
    if (member(kInputConfirmWindow) && member(kInputConfirmWindow)->getParent()) {
        member(kInputConfirmWindow)->getParent()->setVisible(false);
    }
    m_inputConfirmShown = false;
    setEnabledCommandButton(false, false);
    hideFinger();
    if (BattleManager* running = BattleManager::sharedBattleManager()) {
        running->hideResistanceEffect();
    }
    showNode(member(kMessageWindow), true);
}

void CCBScenePvpBattleRealTime::changeTacticsLabel(int tactic)
{
    const Member shown = tactic == 0 ? kVehemorally : tactic == 2 ? kGuardocare : tactic == 3 ? kNomagohold
                                                                                              : kSteadoteam;
    for (Member m : {kVehemorally, kSteadoteam, kNomagohold, kGuardocare}) {
        showNode(member(m), m == shown);
    }
}

void CCBScenePvpBattleRealTime::setTurnCountLabel(int round)
{
    m_roundCount = round;
    CCNode* label = member(kTextTurnCount);
    if (!label) {
        return;
    }
    PvpSetupManager* setup = session();
    if (setup->battleKind == 9) {
        setLabel(label, CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_5454_0_135", ""));
    } else {
        const int left = setup->getFinalRound() - round + 1;
        setLabel(label, KvMacro::formatCounted(CCLocalizedString("CCBSCENEPVPBATTLEMANUAL_104_0", ""), {left}));
    }
    label->setVisible(true);
}

// ---- Command input hooks ----

void CCBScenePvpBattleRealTime::battleNextActionEvent(BattleCharacter* character)
{
    m_inputState = 1;
    m_touchTaken = false;
    setSelectedCommand_(nullptr);
    m_commandKind = 12;
    m_actingTag = character ? character->getTag() : 0;
    if (m_realTime) {
        m_timerRunning = true;
    }
    enableButton(member(kMenuButton), true);
    setEnabledCommandButton(true, false);
    Log::writef(LogLevel::Info, "pvp", "battle waits for a command, actor tag %d", m_actingTag);
}

void CCBScenePvpBattleRealTime::setEnabledCommandButton(bool enable, bool second)
{
    showNode(member(kCommandPanelMask), !enable);
    CCNode* command = member(kCommand);
    CCNode* commandF = member(kCommandF);
    auto button = [](CCNode* panel, int tag) { return panel ? panel->getChildByTag(tag) : nullptr; };
    for (int tag = 0; tag <= kCommandTactics; ++tag) {
        enableButton(button(command, tag), enable);
    }
    enableButton(button(command, kCommandBack), false);
    enableButton(button(commandF, kCommandFBack), false);
    bool anySet = false;
    for (int i = 0; i < kMemberSlots; ++i) {
        anySet = anySet || (party(i) && party(i)->getIsActionSetup());
    }
    if (anySet) {
        enableButton(button(command, kCommandBack), enable);
        enableButton(button(commandF, kCommandFBack), second);
    }
    auto* actor = dynamic_cast<BattleCharacter*>(getChildByTag(m_actingTag));
    const bool skill = actor && hasSkill(actor->getParam());
    enableButton(button(command, kCommandSkill), skill && enable);
    enableButton(button(commandF, kCommandFSkill), skill && second);
    enableButton(member(kMenuButton), enable);
}

// ---- Tactics ----

void CCBScenePvpBattleRealTime::setVisibleStrategyButton_(bool show)
{
    for (int i = 0; i < kMemberSlots; ++i) {
        BattleCharacter* c = party(i);
        if (c && c->getStrategyButton()) {
            c->getStrategyButton()->setVisible(show && !c->isDied());
        }
    }
    showNode(member(kStatus), !show);
}

void CCBScenePvpBattleRealTime::strategyCallback(CCObject* character)
{
    auto* member_ = dynamic_cast<BattleCharacter*>(character);
    auto* tactics = as<CCBScenePartsPvpBattleTacticsChange>(kTacticsChangeWindow);
    if (!member_ || !tactics) {
        return;
    }
    m_tacticsTarget = member_;
    tactics->setVisible(true);
    tactics->setEnabled(true);
    const savemonsterdata record = member_->getParam();
    tactics->setHeaderText(record.nick_name.empty() ? record.name.c_str() : record.nick_name.c_str());
    tactics->setSelectedButton(member_->getPersonalAI());
    for (int i = 0; i < kMemberSlots; ++i) {
        if (party(i)) {
            enableButton(party(i)->getStrategyButton(), false);
        }
    }
    enableButton(member(kCommand) ? member(kCommand)->getChildByTag(kCommandTactics) : nullptr, false);
    showNode(member(kCommandPanelMask), true);
}

void CCBScenePvpBattleRealTime::changeTactics(CCNode* button)
{
    auto* tactics = as<CCBScenePartsPvpBattleTacticsChange>(kTacticsChangeWindow);
    if (!tactics || !tactics->isVisible() || tactics->isBusy() || !button) {
        return;
    }
    m_touchTaken = true;
    const int tag = button->getTag();
    if (tag >= 0 && tag <= 3) {
        if (m_tacticsTarget) {
            m_tacticsTarget->setPersonalAI(tag);
        }
        if (auto* list = as<CCBScenePartsPvpTargetListWindow>(kPvpTargetWindow)) {
            list->setPersonalAIFlame(CCBScenePartsPvpTargetListWindow::tacticFlame(tag));
        }
        changeTacticsLabel(m_globalTactic);
        playSE("se_00001");
    } else {
        playSE(tag == 5 ? "se_00003" : "se_00001");
    }
    tactics->setVisible(false);
    tactics->setEnabled(false);
    for (int i = 0; i < kMemberSlots; ++i) {
        if (party(i)) {
            enableButton(party(i)->getStrategyButton(), true);
        }
    }
    if (auto* list = as<CCBScenePartsPvpTargetListWindow>(kPvpTargetWindow)) {
        list->setVisible(true);
        list->setEnabled(true);
    }
}

// ---- Results ----

void CCBScenePvpBattleRealTime::battleWinEvent(bool)
{
    session()->setBattleResult(1);
    session()->setIsRoundOver(false);
    battleFinishEvent_();
}

void CCBScenePvpBattleRealTime::battleLoseEvent()
{
    session()->setBattleResult(2);
    session()->setIsRoundOver(false);
    battleFinishEvent_();
}

void CCBScenePvpBattleRealTime::battleRoundOverEvent()
{
    showNode(member(kTextTurnCount), false);
    session()->setBattleResult(2);
    battleFinishEvent_();
}

void CCBScenePvpBattleRealTime::battleFinishEvent_()
{
    ++m_finishCount;
    if (m_realTime) {
        setSocketDelegate_(this);
    }
    hideAllWindow_();
    execBattleFinishConnection_();
}

void CCBScenePvpBattleRealTime::battleFakeWinEvent() { battleWinEventComplete(false); }

void CCBScenePvpBattleRealTime::battleWinEventComplete(bool)
{
    enableButton(member(kSpeedButton), false);
    m_speedDouble = false;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    CriManager::sharedCriManager()->playADXME("me_0004", true, 0.2f);
    playSE("se_00036");
    setEnabledCommandButton(false, false);
    m_inputState = 12;
    startJingleWait_("me_0004");
    for (Member m : {kEffectWin, kEffectKami}) {
        if (auto* effect = as<PvpEffectPart>(m)) {
            effect->setVisible(true);
            effect->sceneIn();
        }
    }
    schedule(schedule_selector(CCBScenePvpBattleRealTime::waitFinishEffect), kEffectCheck);
}

void CCBScenePvpBattleRealTime::startJingleWait_(const char* cue)
{
    m_jingleState = -1;
    m_jingleWait = pvpbattlefield::jingleWait(cue);
    scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::onCheckSound), m_jingleWait);
}

void CCBScenePvpBattleRealTime::onCheckSound(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_jingleState = 2;
    noteStagingDone_();
}

void CCBScenePvpBattleRealTime::noteStagingDone_()
{
    if (m_jingleState == 2 && m_effectsDone) {
        Log::writef(LogLevel::Info, "pvp", "battle result staged: a touch leaves");
    }
}

void CCBScenePvpBattleRealTime::waitFinishEffect(float)
{
    if (pvpbattlefield::effectsFinished(member(kEffectLose), member(kEffectWin), member(kEffectKami))) {
        m_effectsDone = true;
        unschedule(schedule_selector(CCBScenePvpBattleRealTime::waitFinishEffect));
        noteStagingDone_();
    }
}

// ---- Frame, touches and exit ----

void CCBScenePvpBattleRealTime::update(float dt)
{
    updateRematchWatch_();
    if (!m_realTime) {
        return;
    }
    updateNodeConnection_();
    PvpSetupManager* setup = session();
    if (setup->getIsRetire() || setup->getIsRivalRetire()) {
        return;
    }
    updateTimer_(dt);
    checkBattleStart_();
}

void CCBScenePvpBattleRealTime::setSocketDelegate_(GameWebSocket::Delegate* delegate)
{
    if (m_realTime) {
        GameWebSocket::sharedManager()->setDelegate(delegate);
    }
}

void CCBScenePvpBattleRealTime::onExit()
{
    m_speedDouble = false;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
        window->m_fSpeed = 1.0f;
    }
    if (m_optionNode) {
        m_optionNode->setDelegate(nullptr);
    }
    CCBSceneLayer::onExit();
    for (Member m : {kItemWindow, kItemWindowF, kSkillWindow, kSkillWindowF}) {
        if (auto* window = as<CCBScenePartsCommonWindow>(m)) {
            window->initListItem();
        }
    }
    if (auto* target = as<CCBScenePartsCommonWindow>(kTargetWindow)) {
        target->initList();
    }
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    unscheduleAllSelectors();
    setSocketDelegate_(nullptr);
    if (BattleManager* manager = BattleManager::sharedBattleManager()) {
        manager->unscheduleAllSelectors();
        manager->releaseDelegate(false);
    }
    releaseAnimationManager();
    removeAllChildrenWithCleanup(true);
}

void CCBScenePvpBattleRealTime::cleanup()
{
    setSocketDelegate_(nullptr);
    CCBSceneLayer::cleanup();
}

// ---- Combatants and gauges ----

void CCBScenePvpBattleRealTime::createFriendsInfo()
{
    PvpSetupManager* setup = session();
    for (int i = 0; i < kMemberSlots; ++i) {
        BattleCharacter* c = BattleCharacter::create();
        if (!setup->initializeBattleCharacter(c, i, true, false)) {
            continue;
        }
        setCharacterIcon_(c, i);
        setStrategyButton_(c);
        setLevelLabel_(c, i);
        c->setLifeFlame(false);
        addChild(c, kPartyZ, kPartyTagBase + i);
    }
}

void CCBScenePvpBattleRealTime::setCharacterIcon_(BattleCharacter* c, int slot)
{
    CCNode* thumbnail = member(kThumbnail);
    auto* icon = thumbnail ? dynamic_cast<CCSpriteQuestIcon*>(thumbnail->getChildByTag(slot)) : nullptr;
    if (!icon) {
        return;
    }
    icon->initialize(CharacterManager::sharedCharacterManager()->getBattleIconFileName(c->getParam().serialid));
    icon->setDelegate(this);
    icon->setTouchSize(CCSize(kIconSize, kIconSize));
    c->setIcon(icon);
}

void CCBScenePvpBattleRealTime::setStrategyButton_(BattleCharacter* c)
{
    CCSpriteQuestIcon* icon = c->getIcon();
    // A picture that cannot be loaded leaves the button plain rather than missing.
    CCScale9Sprite* normal = CCScale9Sprite::create("images/layout/button_operation.png");
    CCControlButton* button = CCControlButton::create(normal ? normal : CCScale9Sprite::create());
    if (CCScale9Sprite* blank = CCScale9Sprite::create("images/layout/button_operation_blank.png")) {
        button->setBackgroundSpriteForState(blank, CCControlStateDisabled);
    }
    button->setPreferredSize(CCSize(50.f, 25.f));
    if (icon) {
        button->setPosition(CCPoint(icon->getPositionX(), icon->getPositionY() - 60.f));
    }
    c->addStrategyButton(button, this, callfuncO_selector(CCBScenePvpBattleRealTime::strategyCallback));
}

void CCBScenePvpBattleRealTime::setLevelLabel_(BattleCharacter* c, int slot)
{
    CCNode* status = member(kStatus);
    if (!status) {
        return;
    }
    const savemonsterdata record = c->getParam();
    const char* format = record.lv == KvCommon::getRealMaxLevel(record) ? "Lv:%2d" : record.lv < 10 ? "Lv:%3d"
                                                                                                      : "Lv:%2d";
    char text[32];
    std::snprintf(text, sizeof text, format, record.lv);
    const std::string font = CCLocalizedString("LANGUAGEFONT_S", "");
    CCLabelBMFont* label = CCLabelBMFont::create(text, font.c_str());
    // The shared level rule writes its own text: only its colour is taken.
    CCLabelBMFont* colour = CCLabelBMFont::create("", font.c_str());
    KvCommon::setLabelColorForLevel(colour, record.lv, record.serialid, record.step);
    label->setColor(colour->getColor());
    label->setPosition(CCPoint(kSlotPitch * static_cast<float>(slot) + 33.f, 9.f));
    status->addChild(label);
}

void CCBScenePvpBattleRealTime::createEnemiesInfo(const std::vector<STAGE_INFO>&)
{
    std::vector<int> slots;
    std::vector<int> sizes;
    getEnemyNumAndMaxSize_(slots, sizes);
    const int count = static_cast<int>(slots.size());
    const int maxSize = count == 4 || count == 5 ? calcEnemyMaxSize_(sizes) : 1;
    setCharacterWithPriority_(slots, sortEnemyPriority_(count));
    setEnemiesPosition_(count, maxSize);
    if (maxSize == 3) {
        for (int i = 0; i < kMemberSlots; ++i) {
            if (BattleCharacter* r = rival(i); r && r->getAnim()) {
                r->getAnim()->setScale(kRivalScaleLarge);
            }
        }
    }
}

void CCBScenePvpBattleRealTime::getEnemyNumAndMaxSize_(std::vector<int>& slots, std::vector<int>& sizes) const
{
    PvpSetupManager* setup = session();
    for (int i = 0; i < kMemberSlots; ++i) {
        BattleCharacter* probe = BattleCharacter::create();
        if (setup->initializeBattleCharacter(probe, i, false, false)) {
            slots.push_back(i);
            sizes.push_back(probe->getParam().size);
        }
    }
}

int CCBScenePvpBattleRealTime::calcEnemyMaxSize_(const std::vector<int>& sizes)
{
    const size_t n = sizes.size();
    if (n == 4) {
        return std::max({1, sizes[0], sizes[3]});
    }
    if (n == 5) {
        return std::max({1, sizes[0], sizes[2], sizes[4]});
    }
    return 1;
}

std::vector<int> CCBScenePvpBattleRealTime::sortEnemyPriority_(int count)
{
    if (count == 4) {
        return {2, 1, 3, 0};
    }
    if (count == 5) {
        return {3, 1, 4, 0, 2};
    }
    std::vector<int> order;
    for (int k = count - 1; count >= 1 && count <= 3 && k >= 0; --k) {
        order.push_back(k);
    }
    return order;
}

void CCBScenePvpBattleRealTime::setCharacterWithPriority_(const std::vector<int>& slots,
                                                          const std::vector<int>& order)
{
    PvpSetupManager* setup = session();
    for (int place : order) {
        const int slot = slots[static_cast<size_t>(place)];
        BattleCharacter* c = BattleCharacter::create();
        setup->initializeBattleCharacter(c, slot, false, false);
        c->setTouchDelegate(this);
        addChild(c, kRivalZ, kRivalTagBase + slot);
    }
}

void CCBScenePvpBattleRealTime::setEnemiesPosition_(int count, int maxSize)
{
    if (count < 1) {
        return;
    }
    const CCSize size = CCDirector::sharedDirector()->getWinSize();
    const float column = size.width / static_cast<float>(count);
    int place = 0;
    for (int i = 0; i < kMemberSlots; ++i) {
        BattleCharacter* r = rival(i);
        if (!r) {
            continue;
        }
        const float x = column * 0.5f + column * static_cast<float>(place);
        const float y = 0.67f * size.height + getEnemyPositionOffsetY_(count, place, maxSize);
        r->setPosition(CCPoint(x, y));
        ++place;
    }
}

float CCBScenePvpBattleRealTime::getEnemyPositionOffsetY_(int count, int place, int maxSize)
{
    const bool raised = (count == 4 && (place == 1 || place == 2)) || (count == 5 && (place == 1 || place == 3));
    if (!raised) {
        return 0.f;
    }
    return maxSize == 1 ? 15.f : maxSize == 2 ? 25.f : maxSize == 3 ? 40.f : 0.f;
}

void CCBScenePvpBattleRealTime::setHPMPGage_()
{
    // By the member's slot: the battle renumbers party indices past an empty slot.
    for (int i = 0; i < kMemberSlots; ++i) {
        BattleCharacter* c = party(i);
        if (c && c->getIsFriend() && member(kStatus)) {
            pvpbattlefield::addMemberGauges(member(kStatus), c, i);
        }
    }
    pvpbattlefield::addRivalGauges(this, kRivalGaugeZ);
}
