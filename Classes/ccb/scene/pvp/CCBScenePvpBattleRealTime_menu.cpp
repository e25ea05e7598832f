// The PvP battle scene's menu with the retire confirmation, the option window, the speed
// button, and the command timer of live battles with the forced start when it runs out.

#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"

#include <algorithm>
#include <cstdio>

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveOptionData.h"
#include "engine/engine.h"
#include "sprite/CCSpriteBattleMessageWindow.h"

using namespace engine;

namespace {

using battle_nodes::enable;
using battle_nodes::show;
using battle_nodes::visible;

const int kMenuZ = 10000;
const int kConfirmZ = 10001;
const int kOrangeBelow = 10;
const float kGaugeScale = 7.3f;
const float kForceStartDelay = 1.f / 60.f;
const char* const kRetireText = "試合をあきらめた";

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

BattleManager* battle() { return BattleManager::sharedBattleManager(); }

void setText(CCNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

void showParent(CCNode* node, bool on)
{
    if (node && node->getParent()) {
        node->getParent()->setVisible(on);
    }
}

bool parentVisible(CCNode* node) { return node && visible(node->getParent()); }

float designHeight()
{
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    return view ? view->getDesignResolutionSize().height : CCDirector::sharedDirector()->getWinSize().height;
}

// The current battle of an endless event: the next of the streak, else the first of the run.
int endlessBattleNumber()
{
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (!endless) {
        return 0;
    }
    const pvpendlessbattledata::endlesseventdata* event = endless->getSelectedEventData();
    if (!event || event->winChain == 0 || event->winChain + 1 > event->info.maxBattleCount) {
        return endless->startBattleNum;
    }
    return event->winChain + 1;
}

} // namespace

// ---- Menu ----

void CCBScenePvpBattleRealTime::menuButtonEnabled(CCNode* node, bool enabled)
{
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* button = dynamic_cast<CCControlButton*>(children->objectAtIndex(i))) {
            button->setEnabled(enabled);
        }
    }
}

void CCBScenePvpBattleRealTime::showMenuWindow_(bool on) { showParent(member(kMenuWindow), on); }

void CCBScenePvpBattleRealTime::initMenuWindow()
{
    CCNode* menu = member(kMenuWindow);
    CCNode* confirm = member(kConfirmWindow);
    showMenuWindow_(false);
    PvpSetupManager* setup = session();
    if (setup->battleKind == 9) {
        setText(member(kMenuRival),
                DataTextFormat::format(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_7752_0_135", ""),
                                       {endlessBattleNumber()}));
        setText(member(kRivalTitle), CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_7755_0_135", ""));
    } else {
        setText(member(kMenuRival),
                setup->getIsAttackerSide() ? setup->defenderUserInfo.name : setup->attackerUserInfo.name);
    }
    setText(member(kMenuRound), CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_7760_0_135", ""));
    menuButtonEnabled(menu, false);
    menuButtonEnabled(confirm, false);
    showParent(confirm, false);
    if (menu && menu->getParent()) {
        menu->getParent()->setZOrder(kMenuZ);
    }
    if (confirm && confirm->getParent()) {
        confirm->getParent()->setZOrder(kConfirmZ);
    }
}

void CCBScenePvpBattleRealTime::pressedMenu(CCObject*, CCControlEvent)
{
    if (!isContinuePressed_()) {
        return;
    }
    playSE("se_00001");
    m_inputState = 11;
    showMenuWindow_(true);
    show(member(kMenuWindow), true);
    setText(member(kMenuRound), DataTextFormat::format(CCLocalizedString("CCBSCENEPVPBATTLEMANUAL_105_0", ""),
                                                       {m_roundCount}));
    setEnabledCommandButton(false, false);
    menuButtonEnabled(member(kMenuWindow), true);
}

void CCBScenePvpBattleRealTime::pressedMenuClose(CCObject*, CCControlEvent)
{
    if (!isContinuePressed_()) {
        return;
    }
    playSE("se_00003");
    m_inputState = 1;
    showMenuWindow_(false);
    setEnabledCommandButton(true, false);
    menuButtonEnabled(member(kMenuWindow), false);
}

void CCBScenePvpBattleRealTime::pressedMenuEscape(CCObject*, CCControlEvent)
{
    if (!isContinuePressed_() || m_touchDown || parentVisible(member(kOptionNode))) {
        return;
    }
    playSE("se_00001");
    showParent(member(kConfirmWindow), true);
    show(member(kConfirmWindow), true);
    menuButtonEnabled(member(kMenuWindow), false);
    menuButtonEnabled(member(kConfirmWindow), true);
}

void CCBScenePvpBattleRealTime::pressedMenuConfirmNo(CCObject*, CCControlEvent)
{
    if (!isContinuePressed_()) {
        return;
    }
    playSE("se_00003");
    showParent(member(kConfirmWindow), false);
    menuButtonEnabled(member(kMenuWindow), true);
    menuButtonEnabled(member(kConfirmWindow), false);
}

void CCBScenePvpBattleRealTime::pressedMenuConfirmYes(CCObject*, CCControlEvent)
{
    if (!isContinuePressed_()) {
        return;
    }
    playSE("se_00002");
    showMenuWindow_(false);
    showParent(member(kConfirmWindow), false);
    menuButtonEnabled(member(kMenuWindow), false);
    menuButtonEnabled(member(kConfirmWindow), false);
    PvpSetupManager* setup = session();
    setup->setIsRetire(true);
    if (m_realTime) {
        battle()->sendRetireCode();
        return;
    }
    showMessage_(kRetireText);
    battleLoseEvent();
    setup->setIsRetire(false);
    setup->setIsRivalRetire(false);
}

// ---- Options ----

void CCBScenePvpBattleRealTime::pressedMenuOption(CCObject*, CCControlEvent)
{
    if (!isContinuePressed_() || m_touchDown || parentVisible(member(kConfirmWindow))) {
        return;
    }
    playSE("se_00001");
    showOptionWindow();
    show(member(kScrollBar), false);
}

void CCBScenePvpBattleRealTime::pressedOptionClose(CCObject*, CCControlEvent)
{
    if (!isContinuePressed_()) {
        return;
    }
    playSE("se_00003");
    closeOptionWindow();
}

void CCBScenePvpBattleRealTime::showOptionWindow()
{
    CCNode* host = member(kOptionNode);
    if (host && host->getParent()) {
        host->getParent()->setVisible(true);
        host->getParent()->setZOrder(kMenuZ);
    }
    if (!m_optionNode) {
        createOptionNode();
    }
    if (m_optionNode) {
        m_optionNode->openOptionDialogPvp(false, false, 0);
    }
    showMenuWindow_(false);
}

void CCBScenePvpBattleRealTime::createOptionNode()
{
    CCNode* host = member(kOptionNode);
    if (!host) {
        return;
    }
    m_optionNode = CCBScenePartsOptionNode::create();
    host->addChild(m_optionNode);
    m_optionNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const float height = designHeight();
    m_optionNode->setPosition(CCPoint(0.f, height == 480.f ? 315.f : height == 512.f ? 355.f : 337.f));
    if (CCNode* close = member(kCloseButton)) {
        close->setPositionY(height == 480.f ? 365.f : 427.f);
    }
}

void CCBScenePvpBattleRealTime::closeOptionWindow()
{
    const SaveOptionData& option = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData();
    if (!option.battleFlag1) {
        if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
            window->m_bForceAuto = true;
            window->m_fForceAutoHold = 5.0f;
        }
    }
    m_speedDouble = option.battleFlag2;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(m_speedDouble ? 2.0f : 1.0f);
    m_confirmAllTargets = option.battleFlag3;
    showMenuWindow_(true);
    menuButtonEnabled(member(kMenuWindow), true);
    removeOptionNode_();
}

void CCBScenePvpBattleRealTime::removeOptionNode_()
{
    if (m_optionNode) {
        m_optionNode->setDelegate(nullptr);
        m_optionNode->removeAllChildrenWithCleanup(true);
        m_optionNode->removeFromParentAndCleanup(true);
        m_optionNode = nullptr;
    }
    showParent(member(kOptionNode), false);
}

// ---- Speed ----

void CCBScenePvpBattleRealTime::pressedSpeed(CCObject*, CCControlEvent)
{
    m_speedIndex = m_speedIndex >= 3 ? 0 : m_speedIndex + 1;
    const float speed = cBattleSpeed[m_speedIndex];
    setText(member(kTxtSpeed),
            DataTextFormat::format(CCLocalizedString("CCBSCENEPVPBATTLEMANUAL_591_0_135", ""), {speed}));
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
        window->m_fSpeed = speed;
    }
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(speed);
}

// ---- Command timer ----

void CCBScenePvpBattleRealTime::updateTimer_(float dt)
{
    if (!m_timerRunning) {
        setTimerVisible_(false);
        m_timerRemaining = m_timerLimit;
        return;
    }
    // Double speed runs the scheduler twice as fast: the timer keeps to real time.
    m_timerRemaining = std::max(0.f, m_timerRemaining - (m_speedDouble ? dt * 0.5f : dt));
    updateTimerText_();
    setTimerVisible_(true);
    updateTimerGauge_();
}

void CCBScenePvpBattleRealTime::updateTimerText_()
{
    const int whole = static_cast<int>(m_timerRemaining);
    const float fraction = m_timerRemaining - static_cast<float>(whole);
    const int hundredths = std::min(99, static_cast<int>(fraction * 100.f + 1e-3f));
    char text[16];
    std::snprintf(text, sizeof text, "%02d", whole);
    setText(member(kTxtTimer), text);
    std::snprintf(text, sizeof text, ".%02d", hundredths);
    setText(member(kTxtMiliTimer), text);
}

void CCBScenePvpBattleRealTime::setTimerVisible_(bool on)
{
    for (Member m : {kTxtTimer, kTxtMiliTimer, kGageFlame, kGageBase, kGageOrange, kGageBlue, kArrow}) {
        show(member(m), on);
    }
    // The group holding them is hidden at entry: it shows while the timer does.
    CCNode* base = member(kGageBase);
    if (base && base->getParent()) {
        showParent(base->getParent(), on);
    }
}

void CCBScenePvpBattleRealTime::updateTimerGauge_()
{
    const bool orange = static_cast<int>(m_timerRemaining) < kOrangeBelow;
    show(member(orange ? kGageBlue : kGageOrange), false);
    const ccColor3B colour = orange ? ccc3(255, 120, 0) : ccc3(255, 255, 255);
    for (Member m : {kTxtTimer, kTxtMiliTimer}) {
        if (auto* label = dynamic_cast<CCRGBAProtocol*>(member(m))) {
            label->setColor(colour);
        }
    }
    const float r = m_timerLimit > 0.f ? m_timerRemaining / m_timerLimit : 0.f;
    for (Member m : {kGageOrange, kGageBlue}) {
        if (CCNode* gauge = member(m)) {
            gauge->setScaleX(r * kGaugeScale);
        }
    }
    CCNode* arrow = member(kArrow);
    CCNode* left = member(kGageLeftPos);
    CCNode* right = member(kGageRightPos);
    if (arrow && left && right) {
        arrow->setPositionX((1.f - r) * left->getPositionX() + r * right->getPositionX());
    }
}

void CCBScenePvpBattleRealTime::checkBattleStart_()
{
    if (m_timerRemaining > 0.f || !m_timerRunning) {
        return;
    }
    m_inputState = 0;
    m_timerRunning = false;
    hideAllWindow_();
    scheduleOnce(schedule_selector(CCBScenePvpBattleRealTime::forceStartBattle), kForceStartDelay);
}

void CCBScenePvpBattleRealTime::forceStartBattle(float)
{
    BattleManager* running = battle();
    if (!running || session()->getIsRetire()) {
        return;
    }
    if (!running->getIsCompletePartyActionSelect()) {
        running->updateAllCharacterActionInfo_AI();
        for (int i = 0; i < kMemberSlots; ++i) {
            if (BattleCharacter* c = party(i)) {
                c->unSelected();
                c->setIsActionSetup(true);
            }
        }
    }
    running->setIsCompletePartyActionSelect(true);
    enable(member(kMenuButton), false);
    setEnabledCommandButton(false, false);
    for (Member m : {kMenuWindow, kConfirmWindow}) {
        showParent(member(m), false);
        menuButtonEnabled(member(m), false);
    }
    running->setupPartyActionWithoutConfirm();
}
