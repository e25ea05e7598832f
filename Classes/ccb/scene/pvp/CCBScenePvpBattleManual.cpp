#include "ccb/scene/pvp/CCBScenePvpBattleManual.h"

#include <cstdio>
#include <cstring>

#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/PvpBattleManualManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/scene/pvp/PvpBattleField.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "ccb/sceneparts/FellowIconList.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/engine.h"
#include "map/PlayingDungeonManager.h"
#include "sprite/CCSpriteBattleMessageWindow.h"

using namespace engine;

namespace {

const auto show = battle_nodes::show;
const auto visible = battle_nodes::visible;
const auto enable = battle_nodes::enable;

const int kCommandAttack = 0;
const int kCommandFAttack = 100;
const int kTacticsOn = 2;
const int kAttackGold = 20000;
const int kNoAI = 5;
const int kMenuZ = 10000;
const int kDialogZ = 2147483647;
const float kEffectCheck = 0.1f;
const float kFade = 0.5f;

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

void setText(CCNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

// Every control button among the node's children on or off.
void enableButtons(CCNode* node, bool on)
{
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i))) {
            button->setEnabled(on);
        }
    }
}

} // namespace

CCBScenePvpBattleManual::~CCBScenePvpBattleManual()
{
    CC_SAFE_RELEASE(m_errorDialog);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePvpBattleManual::boundMembers()
{
    return {
        boundMember("_ccbFellowList", m_fellowList),
    };
}

bool CCBScenePvpBattleManual::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBScenePvpBattleRealTime::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpBattleManual::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    using Self = CCBScenePvpBattleManual;
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", Self::pressedMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuClose:", Self::pressedMenuClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuEscape:", Self::pressedMenuEscape);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmYes:", Self::pressedMenuConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmNo:", Self::pressedMenuConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuOption:", Self::pressedMenuOption);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOptionClose:", Self::pressedOptionClose);
    return CCBScenePvpBattleRealTime::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

// ---- Entry and start ----

void CCBScenePvpBattleManual::createBattleManager_() { PvpBattleManualManager::createBattleManager(); }

void CCBScenePvpBattleManual::start_()
{
    setText(member(kTextTurnCount), "");
    showMenu_(false, false);
    for (Member m : {kMenuWindow, kConfirmWindow}) {
        if (member(m) && member(m)->getParent()) {
            member(m)->getParent()->setZOrder(m == kMenuWindow ? kMenuZ : kMenuZ + 1);
        }
    }
    setText(member(kMenuRival), session()->defenderUserInfo.name);
    BattleManager* manager = BattleManager::sharedBattleManager();
    fellow_icons::fill(m_fellowList, manager->getFellowIds());
    manager->setPersonalAIFlame();
    scheduleOnce(schedule_selector(CCBScenePvpBattleManual::startBattle), kStartDelay);
    if (manager->isNearDeadFlg()) {
        manager->setRecoverAll();
        manager->setNearDeadState();
        manager->setNearDeadFlg(false, false);
    }
}

void CCBScenePvpBattleManual::layoutEffects_(float height)
{
    CCNode* kami = member(kEffectKami);
    if (height == 480.f && kami) {
        kami->setPositionY(kami->getPositionY() + 50.f);
    }
}

void CCBScenePvpBattleManual::setLevelLabel_(BattleCharacter* c, int slot)
{
    pvpbattlefield::addLevelLabel(member(kStatus), c->getParam(), slot);
}

void CCBScenePvpBattleManual::startBattle(float) { BattleManager::sharedBattleManager()->startBattle(); }

void CCBScenePvpBattleManual::setTurnCountLabel(int round)
{
    m_roundCount = round;
    CCNode* label = member(kTextTurnCount);
    if (!label) {
        return;
    }
    const int left = session()->getFinalRound() - round + 1;
    setText(label, KvMacro::formatCounted(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_107_1", ""), {left}));
    label->setVisible(true);
}

void CCBScenePvpBattleManual::pressedSpeed(CCObject*, CCControlEvent)
{
    m_speedIndex = (m_speedIndex + 1) % 4;
    const float speed = cBattleSpeed[m_speedIndex];
    setText(member(kTxtSpeed),
            DataTextFormat::format(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_733_0_135", ""), {double{speed}}));
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
        window->m_fSpeed = speed;
    }
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(speed);
}

// ---- Commands ----

void CCBScenePvpBattleManual::setEnabledCommandButton(bool enable_, bool second)
{
    CCBScenePvpBattleRealTime::setEnabledCommandButton(enable_, second);
    // No items in this battle.
    enable(member(kCommand) ? member(kCommand)->getChildByTag(kCommandBack) : nullptr, false);
    enable(member(kCommandF) ? member(kCommandF)->getChildByTag(kCommandFBack) : nullptr, false);
}

void CCBScenePvpBattleManual::pressedCommand(CCObject* sender, CCControlEvent event)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    const int tag = button ? button->getTag() : -1;
    if (tag == kCommandBack || tag == kCommandFBack) {
        return;
    }
    if (tag != kTacticsOn && tag != kCommandTactics) {
        if ((tag == kCommandAttack || tag == kCommandFAttack) && m_inputState == 1 && !m_touchTaken) {
            m_goldCounter.updateLabel(kAttackGold);
        }
        CCBScenePvpBattleRealTime::pressedCommand(sender, event);
        return;
    }
    if ((m_inputState != 1 && tag != kCommandTactics) || m_touchTaken) {
        return;
    }
    m_touchTaken = true;
    BattleManager* battle = BattleManager::sharedBattleManager();
    battle->hideEnemyName();
    battle->setIconDefault();
    BattleCharacter* actor = actor_();
    if (tag == kTacticsOn) {
        setEnabledCommandButton(false, false);
        enable(member(kCommand) ? member(kCommand)->getChildByTag(kCommandTactics) : nullptr, true);
        show(member(kCommandPanelMask), false);
        m_inputState = 0;
        if (actor) {
            battle->commandSetPersonalAI(actor->getPersonalAI(), actor);
        }
        show(member(kTacticsChangeLabel), false);
        show(member(kTacticsOff), true);
    } else {
        if (visible(member(kTacticsChangeLabel))) {
            setTargetWindowForPvp(3, true);
        } else {
            battle->commandSetPersonalAI(kNoAI, actor);
            show(member(kTacticsChangeLabel), true);
            show(member(kTacticsOff), false);
        }
        setEnabledCommandButton(false, false);
    }
    playSE("se_00001");
}

const CCBScenePvpBattleRealTime::TargetTexts& CCBScenePvpBattleManual::texts_() const
{
    static const TargetTexts texts = {"CCBSCENEPVPBATTLEMANUAL_89_0",
                                      {"CCBSCENEPVPBATTLEMANUAL_84_0", "CCBSCENEPVPBATTLEMANUAL_85_0",
                                       "CCBSCENEPVPBATTLEMANUAL_87_0"},
                                      "CCBSCENEPVPBATTLEMANUAL_92_0",
                                      "CCBSCENEPVPBATTLEMANUAL_91_0",
                                      "CCBSCENEPVPBATTLEMANUAL_128_0_135",
                                      "CCBSCENEPVPBATTLEMANUAL_93_0",
                                      "CCBSCENEPVPBATTLEMANUAL_1285_0_135",
                                      "CCBSCENEPVPBATTLEMANUAL_84_0",
                                      "CCBSCENEPVPBATTLEMANUAL_96_0",
                                      "CCBSCENEPVPBATTLEREALTIME_105_0"};
    return texts;
}

void CCBScenePvpBattleManual::command_(int action, BattleCharacter* target, int skillSlot)
{
    const int value = action == BATTLE_ACTION_SKILL ? skillSlot : -1;
    setCommandCSLog(action, value);
    setReplayActionLog(target, action, value);
    CCBScenePvpBattleRealTime::command_(action, target, skillSlot);
}

BattleCharacter* CCBScenePvpBattleManual::allCheckTarget_(BattleCharacter* touched) const
{
    return touched ? touched : party(0);
}

void CCBScenePvpBattleManual::targetListClosed_()
{
    BattleCharacter* actor = actor_();
    BattleManager::sharedBattleManager()->setMessage(1, actor ? actor->getDisplayName() : std::string());
}

void CCBScenePvpBattleManual::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    auto* icon = dynamic_cast<CCNode*>(sender);
    if (m_inputState != 1 || m_touchTaken || !icon) {
        return;
    }
    if (m_commandKind >= 4 && m_commandKind <= 7) {
        return;  // the whole-side confirmation answers
    }
    const bool ownIcon = kPartyTagBase + icon->getTag() == m_actingTag;
    if (m_commandKind != 12 || !ownIcon || icon->getPositionY() != m_thumbnailRestY ||
        visible(member(kPvpTargetWindow))) {
        CCBScenePvpBattleRealTime::eventTouchEnd(sender, touch);
        return;
    }
    playSE("se_00001");
    show(member(kCommandF), true);
    show(member(kMessageWindow), false);
    hideLists_();
    hideTargetWindow_();
    for (Member m : {kPvpTargetWindow, kTacticsChangeWindow}) {
        show(member(m), false);
    }
    setEnabledCommandButton(false, true);
    m_touchTaken = true;
}

void CCBScenePvpBattleManual::setCommandCSLog(int action, int value)
{
    PvpCSLogManager* log = PvpCSLogManager::getInstance();
    BattleCharacter* actor = actor_();
    if (!log || !actor) {
        return;
    }
    pvpcslog::pvpcslog& entry = log->getCSLog();
    entry.actorPartyIndex = actor->getPartyIndex();
    entry.actorAttackerSide = actor->getIsFriend() == log->getIsAttackerSide();
    entry.conditionCaused = false;
    entry.tactic = actor->getPersonalAI();
    entry.actionCount = actor->getActionCount();
    entry.actionType = action;
    if (action == BATTLE_ACTION_SKILL) {
        entry.skillSlot = value;
    }
}

void CCBScenePvpBattleManual::setReplayActionLog(BattleCharacter* target, int action, int value)
{
    if (PvpBattleManualManager* manager = PvpBattleManualManager::sharedInstance()) {
        manager->updateCharacterActionInfo(actor_(), action, target, value);
    }
}

// ---- The battle menu ----

void CCBScenePvpBattleManual::showMenu_(bool menu, bool confirm)
{
    for (Member m : {kMenuWindow, kConfirmWindow}) {
        const bool on = m == kMenuWindow ? menu : confirm;
        CCNode* node = member(m);
        show(node && node->getParent() != this ? node->getParent() : node, on);
        show(node, on);
        enableButtons(node, on);
    }
}

void CCBScenePvpBattleManual::pressedMenu(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    m_inputState = 11;
    char turn[16];
    std::snprintf(turn, sizeof turn, "%d", BattleManager::sharedBattleManager()->getTurnNo());
    setText(member(kMenuRound), turn);
    setEnabledCommandButton(false, false);
    showMenu_(true, false);
}

void CCBScenePvpBattleManual::pressedMenuClose(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    m_inputState = 1;
    showMenu_(false, false);
    setEnabledCommandButton(true, false);
}

void CCBScenePvpBattleManual::pressedMenuEscape(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    show(member(kMenuWindow), true);
    enableButtons(member(kMenuWindow), false);
    show(member(kConfirmWindow) ? member(kConfirmWindow)->getParent() : nullptr, true);
    show(member(kConfirmWindow), true);
    enableButtons(member(kConfirmWindow), true);
}

void CCBScenePvpBattleManual::pressedMenuConfirmNo(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    show(member(kConfirmWindow), false);
    enableButtons(member(kConfirmWindow), false);
    enableButtons(member(kMenuWindow), true);
}

void CCBScenePvpBattleManual::pressedMenuOption(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    CCNode* host = member(kOptionNode);
    if (host && host->getParent()) {
        host->getParent()->setVisible(true);
        host->getParent()->setZOrder(kMenuZ);
    }
    if (!m_optionNode && host) {
        m_optionNode = CCBScenePartsOptionNode::create();
        host->addChild(m_optionNode);
        m_optionNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_optionNode->setPosition(CCPoint(0.f, 315.f));
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (CCNode* close = member(kCloseButton)) {
            close->setPositionY(height == 480.f ? 405.f : height == 512.f ? 427.f : 467.f);
        }
    }
    if (m_optionNode) {
        m_optionNode->openOptionDialog(false, false, 0);
    }
    CCNode* menu = member(kMenuWindow);
    show(menu ? menu->getParent() : nullptr, false);
    setTouchEnabled(false);
    show(member(kScrollBar), false);
}

void CCBScenePvpBattleManual::pressedOptionClose(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    const bool doubled = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag2;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(doubled ? 2.0f : 1.0f);
    CCNode* menu = member(kMenuWindow);
    show(menu ? menu->getParent() : nullptr, true);
    CCNode* host = member(kOptionNode);
    if (m_optionNode) {
        m_optionNode->removeAllChildrenWithCleanup(true);
        m_optionNode = nullptr;
    }
    if (host) {
        host->removeAllChildrenWithCleanup(true);
        show(host->getParent(), false);
    }
}

void CCBScenePvpBattleManual::pressedMenuConfirmYes(CCObject*, CCControlEvent)
{
    if (getConnectStatus() && getConnectStatus()->getFlag()) {
        return;
    }
    playSE("se_00002");
    showMenu_(false, false);
    battleLoseEvent();
}

// ---- The end of the battle ----

void CCBScenePvpBattleManual::battleWinEvent(bool)
{
    enable(member(kSpeedButton), false);
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    setEnabledCommandButton(false, false);
    m_inputState = 12;
    session()->setBattleResult(1);
    sendFinishBattle();
}

void CCBScenePvpBattleManual::battleLoseEvent() { lose_(); }

void CCBScenePvpBattleManual::battleRoundOverEvent()
{
    show(member(kTextTurnCount), false);
    session()->setBattleResult(2);
    session()->setIsRoundOver(true);
    hideAllWindow_();
    lose_();
}

void CCBScenePvpBattleManual::lose_()
{
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    show(member(kTacticsChangeLabel), true);
    show(member(kTacticsOff), false);
    setEnabledCommandButton(false, false);
    changeMask(true, 5);
    session()->setBattleResult(2);
    m_inputState = 8;
    sendFinishBattle();
}

void CCBScenePvpBattleManual::sendFinishBattle()
{
    PvpSetupManager* setup = session();
    picojson::object body;
    setup->createBattleDataForFinishBattle(body, setup->getBattleResult() == 1, setup->getIsRoundOver(), 0);
    if (getConnectStatus()) {
        getConnectStatus()->setFlag(true);
    }
    httpRequest("pvp/battle/finishBattle", &body, this,
                callfuncND_selector(CCBScenePvpBattleManual::onHttpRequestFinishBattle));
}

void CCBScenePvpBattleManual::onHttpRequestFinishBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    closeConnectionDialog();
    const int code = reply.getResultCode();
    if (code == 0 || code == 2 || code == 3 || code == 4) {
        openErrorDialog(CCLocalizedString("CCBSCENEPVPBATTLEMANUAL_5568_0", ""));
        return;
    }
    if (checkResponseError(&reply)) {
        if (ConnectStatus* status = getConnectStatus()) {
            status->setFlag(false);
            status->setError(true);
        }
        setTouchEnabled(false);
        return;
    }
    if (getConnectStatus()) {
        getConnectStatus()->setFlag(false);
    }
    if (PvpRewardManager* rewards = PvpRewardManager::getInstance()) {
        rewards->setRewardListFromResponse(reply, false);
    }
    if (PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance()) {
        league->setLeagueBattleResultInfo(reply);
    }
    sendWholeCSLog_();
}

void CCBScenePvpBattleManual::sendWholeCSLog_()
{
    picojson::object body;
    if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
        log->createAllRoundCSLogJsonObject(body);
        log->clearAll();
    }
    httpRequest("pvp/battle/write_pvp_cs_log", &body, this,
                callfuncND_selector(CCBScenePvpBattleManual::onHttpRequestCSLog_));
}

void CCBScenePvpBattleManual::onHttpRequestCSLog_(CCNode*, void*)
{
    closeConnectionDialog();
    if (session()->getBattleResult() == 1) {
        battleWinEventComplete(false);
    } else {
        battleLoseEventComplete();
    }
}

void CCBScenePvpBattleManual::battleWinEventComplete(bool)
{
    CriManager::sharedCriManager()->playADXME("me_0001", true, 0.2f);
    for (Member m : {kEffectWin, kEffectKami}) {
        if (auto* effect = as<PvpEffectPart>(m)) {
            effect->setVisible(true);
            effect->sceneIn();
        }
    }
    schedule(schedule_selector(CCBScenePvpBattleManual::waitFinishEffect), kEffectCheck);
    startJingleWait_("me_0001");
}

void CCBScenePvpBattleManual::battleLoseEventComplete()
{
    CriManager::sharedCriManager()->playADXME("me_0002", true, 0.2f);
    startJingleWait_("me_0002");
    if (auto* effect = as<PvpEffectPart>(kEffectLose)) {
        effect->setVisible(true);
        effect->sceneIn();
    }
    schedule(schedule_selector(CCBScenePvpBattleManual::waitFinishEffect), kEffectCheck);
}

void CCBScenePvpBattleManual::openErrorDialog(const std::string& message)
{
    if (m_errorDialog) {
        m_errorDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_errorDialog);
    }
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    m_errorDialog = DialogObj::dialogWithFrameNode(this, 1);
    m_errorDialog->retain();
    m_errorDialog->setDelegate(this);
    const CCSize size = CCDirector::sharedDirector()->getWinSize();
    m_errorDialog->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    m_errorDialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPBATTLEMANUAL_6114_00_135", ""), "title");
    m_errorDialog->addItemString(message, "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "http_connection_retry_buttion_ok", "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_errorDialog->addItemButtonGroupSetings(ok, 1, "button");
    addChild(m_errorDialog, kDialogZ);
    m_errorDialog->open();
}

void CCBScenePvpBattleManual::pressedDialogButtonName(const std::string& name)
{
    if (name != "http_connection_retry_buttion_ok") {
        CCBScenePvpBattleRealTime::pressedDialogButtonName(name);
        return;
    }
    // This scene's own finish and error dialog answer the retry, not the live battle's.
    CCBSceneLayer::pressedDialogButtonName(name);
    if (m_errorDialog) {
        // The finish is sent again: without it the battle could never be left.
        m_errorDialog->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(m_errorDialog);
        sendFinishBattle();
    }
}

void CCBScenePvpBattleManual::battleFellowEndEvent()
{
    PlayingDungeonManager::sharedPlayingDungeonManager()->setBattleFinish(true);
    CCDirector::sharedDirector()->popScene();
}

void CCBScenePvpBattleManual::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (m_battleEndTouch) {
        battleFellowEndEvent();
        return;
    }
    if (m_inputState == 8 || m_inputState == 12) {
        if (m_jingleState == 2 && m_effectsDone) {
            playSE("se_00001");
            m_inputState = 13;
            PlayingDungeonManager::sharedPlayingDungeonManager()->setBattleFinish(true);
            goNextScene();
        }
        return;
    }
    CCBScenePvpBattleRealTime::ccTouchEnded(touch, event);
}

const char* CCBScenePvpBattleManual::nextScenePath(int battleKind)
{
    switch (battleKind) {
    case 6:
        return "pvp/CCBScenePvpRankLeagueBattleResult.ccbi";
    case 5:
    case 7:
        return "pvp/CCBScenePvpDailyBattleMenu.ccbi";
    case 2:
    case 3:
    case 4:
        return "pvp/CCBScenePvpFreeBattleMenu.ccbi";
    default:
        return "pvp/CCBScenePvpTrialMenu.ccbi";
    }
}

void CCBScenePvpBattleManual::goNextScene()
{
    PvpCSLogManager::deleteInstance();
    PvpActionInfoManager::deleteInstance();
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    const char* path = scenes->getSceneFilePath(nextScenePath(session()->battleKind));
    if (CCScene* next = scenes->createScene(path, nullptr, CCBool::create(true))) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kFade, next));
    }
}
