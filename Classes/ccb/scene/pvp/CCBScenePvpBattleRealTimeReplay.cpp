#include "ccb/scene/pvp/CCBScenePvpBattleRealTimeReplay.h"

#include <cstring>

#include "battle/BattleCharacter.h"
#include "battle/CharacterManager.h"
#include "battle/PvpBattleRealTimeReplayManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBCombinationPopup.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/scene/pvp/PvpBattleField.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsOptionNode.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectKami.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectLose.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectWin.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveOptionData.h"
#include "engine/engine.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteQuestIcon.h"

using namespace engine;

namespace {

const auto showNode = battle_nodes::show;
const auto enableButton = battle_nodes::enable;

const int kTopZ = 90000;
const int kEffectZ = 99999;
const int kMenuZ = 10000;
const float kIconSize = 51.f;
const float kMessageHold = 1.5f;
const float kStartDelay = 1.0f;
const float kEffectCheck = 0.1f;
const float kSceneFade = 0.5f;
constexpr int kMenuOpen = 11;
constexpr int kWinStaging = 12;
constexpr int kLossStaging = 8;
constexpr int kLeaving = 13;
const char* const kTopMenuScene = "pvp/CCBScenePvpTrialMenu.ccbi";

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

SaveOptionData& options() { return KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData(); }

void setLabel(CCNode* node, const std::string& text)
{
    if (auto* label = dynamic_cast<CCLabelProtocol*>(node)) {
        label->setString(text.c_str());
    }
}

std::string formatted(const char* key, std::initializer_list<DataTextFormat::Arg> args)
{
    return KvMacro::formatCounted(CCLocalizedString(key, ""), args);
}

float frameHeight()
{
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    return view ? view->getFrameSize().height : CCDirector::sharedDirector()->getWinSize().height;
}

void moveY(CCNode* node, float dy)
{
    if (node) {
        node->setPositionY(node->getPositionY() + dy);
    }
}

// The window shown or hidden through its parent, as the scene file nests it.
void showThroughParent(CCNode* node, bool show)
{
    if (node) {
        node->setVisible(show);
        if (node->getParent()) {
            node->getParent()->setVisible(show);
        }
    }
}

} // namespace

const float CCBScenePvpBattleRealTimeReplay::cBattleSpeed[4] = {1.0f, 2.0f, 4.0f, 8.0f};

const char* const CCBScenePvpBattleRealTimeReplay::kMemberNames[kMemberCount] = {
    "_thumbnail", "_command", "_selectedcommand", "_status", "_messageWindow", "_sky", "_backGround", "_maskBack",
    "_menuButton", "_menuWindow", "_confirmWindow", "_menuRival", "_menuRound", "_confirm_No", "_confirm_Yes",
    "_ccbLine1", "_commandPanelMask", "m_ccbScrollView", "m_ccbScrollBar", "_ccbOptionNode", "_ccbIconTap",
    "_txt_Speed", "_ccb_CombinationPopup", "_ccb_TextTurnCount", "_txt_PlayerName", "_txt_PlayerRank",
    "_txt_RivalName", "_txt_RivalRank", "_EffectWin", "_EffectLose", "_EffectKami", "_SpeedButton",
};

CCBScenePvpBattleRealTimeReplay::~CCBScenePvpBattleRealTimeReplay()
{
    for (CCNode*& node : m_members) {
        CC_SAFE_RELEASE_NULL(node);
    }
}

bool CCBScenePvpBattleRealTimeReplay::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    if (pTarget != this || !pMemberVariableName) {
        return false;
    }
    for (int i = 0; i < kMemberCount; ++i) {
        if (std::strcmp(pMemberVariableName, kMemberNames[i]) == 0) {
            if (!bindRetainedMember<CCNode>(m_members[i], pNode)) {
                CCBSceneHandler::logBindingError("CCBScenePvpBattleRealTimeReplay", __func__, __LINE__);
                return false;
            }
            return true;
        }
    }
    return false;
}

SEL_CCControlHandler CCBScenePvpBattleRealTimeReplay::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                    const char* pSelectorName)
{
    using Self = CCBScenePvpBattleRealTimeReplay;
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSpeed:", Self::pressedSpeed);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSkip:", Self::pressedSkip);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", Self::pressedMenu);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuClose:", Self::pressedMenuClose);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuEscape:", Self::pressedMenuEscape);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuOption:", Self::pressedMenuOption);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmYes:", Self::pressedMenuConfirmYes);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenuConfirmNo:", Self::pressedMenuConfirmNo);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOptionClose:", Self::pressedOptionClose);
    (void)pTarget;
    (void)pSelectorName;
    return nullptr;
}

BattleCharacter* CCBScenePvpBattleRealTimeReplay::party(int index) const
{
    return dynamic_cast<BattleCharacter*>(getChildByTag(kPartyTagBase + index));
}

BattleCharacter* CCBScenePvpBattleRealTimeReplay::rival(int index) const
{
    return dynamic_cast<BattleCharacter*>(getChildByTag(kRivalTagBase + index));
}

// ---- Entry ----

void CCBScenePvpBattleRealTimeReplay::onEnter()
{
    CCBSceneLayer::onEnter();
    if (m_entered) {
        return;
    }
    m_entered = true;
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();

    showNode(member(kTextTurnCount), false);
    moveY(member(kTextTurnCount), -15.f);
    setTurnCountLabel(1);
    for (Member m : {kTextTurnCount, kMenuButton}) {
        if (member(m)) {
            member(m)->setZOrder(kTopZ);
        }
    }
    if (auto* menu = as<CCControl>(kMenuButton)) {
        menu->setTouchPriority(-1);
    }
    for (Member m : {kEffectWin, kEffectLose, kEffectKami}) {
        showNode(member(m), false);
    }
    for (Member m : {kEffectWin, kEffectLose}) {
        if (member(m)) {
            member(m)->setZOrder(kEffectZ);
        }
    }

    BattleManager::deleteBattleManager();
    PvpBattleRealTimeReplayManager::createBattleManager();
    PvpBattleRealTimeReplayManager* manager = PvpBattleRealTimeReplayManager::sharedInstance();

    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    setTouchPriority(0);
    setAnimationManager(getUserObject(), this);
    showNode(member(kIconTap), false);
    applySpeedOption_();

    createFriendsInfo();
    createOpponents_();
    setUserInfo_();
    const std::pair<Member, int> orders[] = {{kMaskBack, 9}, {kMessageWindow, 11}, {kThumbnail, 12},
                                             {kCombinationPopup, 8}};
    for (const auto& order : orders) {
        if (member(order.first)) {
            member(order.first)->setZOrder(order.second);
        }
    }
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
        window->m_fSpeed = 1.0f;
        if (!options().battleFlag1) {
            window->m_bForceAuto = true;
            window->m_fForceAutoHold = 5.0f;
        }
    }

    CCArray* partyArray = CCArray::create();
    CCArray* rivals = CCArray::create();
    for (int i = 0; getChildByTag(kPartyTagBase + i) || i <= kMemberSlots; ++i) {
        if (CCNode* c = getChildByTag(kPartyTagBase + i)) {
            partyArray->addObject(c);
        }
    }
    for (int i = 0; getChildByTag(kRivalTagBase + i) || i <= kMemberSlots; ++i) {
        if (CCNode* c = getChildByTag(kRivalTagBase + i)) {
            rivals->addObject(c);
        }
    }
    buildNameWindows_();
    if (rivals->count() > 0) {
        auto* first = static_cast<BattleCharacter*>(rivals->objectAtIndex(0));
        manager->setBattleInfo(partyArray, rivals, this, as<CCSpriteBattleMessageWindow>(kMessageWindow),
                               as<CCBCombinationPopup>(kCombinationPopup), first->getParam().name);
    }
    setGauges_();
    if (manager->getParent()) {
        manager->removeFromParentAndCleanup(false);
    }
    addChild(manager);
    if (CCNode* thumbnail = member(kThumbnail); thumbnail && thumbnail->getChildByTag(0)) {
        m_thumbnailRestY = thumbnail->getChildByTag(0)->getPositionY();
    }
    prepareMenu_();
    buildPopupRoot_();
    layoutForFrameHeight_();
    m_inputState = 0;
    startReplay_();
}

void CCBScenePvpBattleRealTimeReplay::applySpeedOption_()
{
    m_speedDouble = options().battleFlag2;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(m_speedDouble ? 2.0f : 1.0f);
}

void CCBScenePvpBattleRealTimeReplay::createFriendsInfo()
{
    PvpSetupManager* setup = session();
    CCNode* thumbnail = member(kThumbnail);
    CCNode* status = member(kStatus);
    for (int i = 0; i < kMemberSlots; ++i) {
        BattleCharacter* c = BattleCharacter::create();
        if (!setup->initializeBattleCharacter(c, i, true, false)) {
            continue;
        }
        const savemonsterdata record = c->getParam();
        if (auto* icon = thumbnail ? dynamic_cast<CCSpriteQuestIcon*>(thumbnail->getChildByTag(i)) : nullptr) {
            icon->initialize(CharacterManager::sharedCharacterManager()->getBattleIconFileName(record.serialid));
            icon->setTouchSize(CCSize(kIconSize, kIconSize));
            c->setIcon(icon);
        }
        pvpbattlefield::addLevelLabel(status, record, i);
        c->setLifeFlame(false);
        addChild(c, 100, kPartyTagBase + i);
    }
}

void CCBScenePvpBattleRealTimeReplay::createOpponents_()
{
    PvpSetupManager* setup = session();
    std::vector<BattleCharacter*> filled;
    for (int i = 0; i < kMemberSlots; ++i) {
        BattleCharacter* c = BattleCharacter::create();
        if (setup->initializeBattleCharacter(c, i, false, false)) {
            filled.push_back(c);
        }
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const float column = filled.empty() ? 0.f : win.width / static_cast<float>(filled.size());
    for (size_t a = 0; a < filled.size(); ++a) {
        filled[a]->setPosition(CCPoint(column * static_cast<float>(a) + column * 0.5f, 0.67f * win.height));
        addChild(filled[a], 1, kRivalTagBase + static_cast<int>(a));
    }
}

void CCBScenePvpBattleRealTimeReplay::setUserInfo_()
{
    PvpSetupManager* setup = session();
    setLabel(member(kTxtPlayerName), setup->attackerUserInfo.name);
    setLabel(member(kTxtPlayerRank), "Lv:" + std::to_string(setup->attackerUserInfo.rank));
    setLabel(member(kTxtRivalName), setup->defenderUserInfo.name);
    setLabel(member(kTxtRivalRank), "Lv:" + std::to_string(setup->defenderUserInfo.rank));
}

void CCBScenePvpBattleRealTimeReplay::setGauges_()
{
    CCNode* status = member(kStatus);
    CCArray* friends = BattleManager::sharedBattleManager()->getFriendList();
    for (unsigned int i = 0; status && friends && i < friends->count(); ++i) {
        if (auto* c = dynamic_cast<BattleCharacter*>(friends->objectAtIndex(i))) {
            pvpbattlefield::addMemberGauges(status, c, c->getPartyIndex());
        }
    }
    pvpbattlefield::addRivalGauges(this, 0);
}

void CCBScenePvpBattleRealTimeReplay::buildNameWindows_() { m_nameWindowRoot = pvpbattlefield::addNameWindowRoot(this); }

void CCBScenePvpBattleRealTimeReplay::buildPopupRoot_() { m_popupRoot = pvpbattlefield::addPopupRoot(this); }

void CCBScenePvpBattleRealTimeReplay::prepareMenu_()
{
    showThroughParent(member(kMenuWindow), false);
    showThroughParent(member(kConfirmWindow), false);
    setMenuButtonsEnabled_(kMenuWindow, false);
    setMenuButtonsEnabled_(kConfirmWindow, false);
    if (member(kMenuWindow)) {
        member(kMenuWindow)->setZOrder(kMenuZ);
    }
    if (member(kConfirmWindow)) {
        member(kConfirmWindow)->setZOrder(kMenuZ + 1);
    }
    PvpSetupManager* setup = session();
    setLabel(member(kMenuRival),
             setup->getIsAttackerSide() ? setup->defenderUserInfo.name : setup->attackerUserInfo.name);
    setLabel(member(kMenuRound), CCLocalizedString("CCBSCENEPVPBATTLEREALTIMEREPLAY_2002_0_135", ""));
}

void CCBScenePvpBattleRealTimeReplay::setMenuButtonsEnabled_(Member window, bool enabled)
{
    CCNode* node = member(window);
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        enableButton(static_cast<CCNode*>(children->objectAtIndex(i)), enabled);
    }
}

void CCBScenePvpBattleRealTimeReplay::layoutForFrameHeight_()
{
    const float height = frameHeight();
    if (height != 480.f && height != 512.f) {
        return;
    }
    moveY(member(kStatus), -22.f);
    moveY(member(kCommandPanelMask), -22.f);
    moveY(member(kMessageWindow), -47.f);
    moveY(member(kThumbnail), -32.f);
    moveY(member(kEffectWin), -62.f);
    moveY(member(kEffectLose), -62.f);
    if (CCNode* mask = member(kMaskBack)) {
        mask->setContentSize(CCSize(mask->getContentSize().width, mask->getContentSize().height + 22.f));
        if (height == 480.f) {
            moveY(mask, 40.f);
        }
    }
    moveY(member(kBackGround), 35.f);
}

void CCBScenePvpBattleRealTimeReplay::startReplay_()
{
    PvpSetupManager* setup = session();
    BattleManager* manager = BattleManager::sharedBattleManager();
    const char* retired = setup->getIsRivalRetire() ? "CCBSCENEPVPBATTLEREALTIMEREPLAY_538_0"
                          : setup->getIsRetire()    ? "CCBSCENEPVPBATTLEREALTIMEREPLAY_545_0"
                                                    : nullptr;
    if (retired) {
        hideAllWindow_();
        if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
            window->setMessage(CCLocalizedString(retired, ""), kMessageHold);
        }
        if (setup->getIsRivalRetire()) {
            battleWinEvent(false);
        } else {
            battleLoseEvent();
        }
        return;
    }
    scheduleOnce(schedule_selector(CCBScenePvpBattleRealTimeReplay::startBattle), kStartDelay);
    if (manager->isNearDeadFlg()) {
        manager->setRecoverAll();
        manager->setNearDeadState();
        manager->setNearDeadFlg(false, false);
    }
}

void CCBScenePvpBattleRealTimeReplay::startBattle(float) { BattleManager::sharedBattleManager()->waitStartingBattle(); }

// ---- The manager's reports ----

void CCBScenePvpBattleRealTimeReplay::battleNextActionEvent(BattleCharacter* character)
{
    CC_SAFE_RELEASE_NULL(m_members[kSelectedCommand]);
    m_inputState = 1;
    m_inputLock = false;
    m_actingTag = character ? character->getTag() : 0;
    enableButton(member(kMenuButton), true);
}

void CCBScenePvpBattleRealTimeReplay::setTurnCountLabel(int turn)
{
    m_turn = turn;
    setLabel(member(kTextTurnCount), formatted("CCBSCENEPVPBATTLEREALTIMEREPLAY_53_0",
                                               {int64_t{session()->getFinalRound() - turn + 1}}));
    showNode(member(kTextTurnCount), true);
}

void CCBScenePvpBattleRealTimeReplay::battleFellowEndEvent() { CCDirector::sharedDirector()->popScene(); }

void CCBScenePvpBattleRealTimeReplay::battleWinEvent(bool fellow)
{
    session()->setBattleResult(1);
    hideAllWindow_();
    battleWinEventComplete(fellow);
}

void CCBScenePvpBattleRealTimeReplay::battleLoseEvent()
{
    session()->setBattleResult(2);
    hideAllWindow_();
    battleLoseEventComplete();
}

void CCBScenePvpBattleRealTimeReplay::battleRoundOverEvent()
{
    showNode(member(kTextTurnCount), false);
    battleLoseEvent();
}

void CCBScenePvpBattleRealTimeReplay::hideAllWindow_()
{
    showThroughParent(member(kMenuWindow), false);
    showThroughParent(member(kConfirmWindow), false);
    setMenuButtonsEnabled_(kMenuWindow, false);
    setMenuButtonsEnabled_(kConfirmWindow, false);
    if (m_optionNode && m_optionNode->getParent()) {
        m_optionNode->closeOptionDialog(false);
    }
    BattleManager::sharedBattleManager()->hideResistanceEffect();
    showNode(member(kMessageWindow), true);
}

// ---- Staging and leaving ----

void CCBScenePvpBattleRealTimeReplay::battleWinEventComplete(bool)
{
    enableButton(member(kSpeedButton), false);
    m_speedDouble = false;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    CriManager::sharedCriManager()->playADXME("me_0004", true, 0.2f);
    playSE("se_00036");
    m_inputState = kWinStaging;
    startJingleWait_("me_0004");
    for (Member m : {kEffectWin, kEffectKami}) {
        if (auto* effect = as<PvpEffectPart>(m)) {
            effect->setVisible(true);
            effect->sceneIn();
        }
    }
    schedule(schedule_selector(CCBScenePvpBattleRealTimeReplay::waitFinishEffect), kEffectCheck);
}

void CCBScenePvpBattleRealTimeReplay::battleLoseEventComplete()
{
    m_speedDouble = false;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    CriManager::sharedCriManager()->playADXME("me_0002", true, 0.2f);
    startJingleWait_("me_0002");
    if (auto* effect = as<PvpEffectPart>(kEffectLose)) {
        effect->setVisible(true);
        effect->sceneIn();
    }
    schedule(schedule_selector(CCBScenePvpBattleRealTimeReplay::waitFinishEffect), kEffectCheck);
    showNode(member(kMaskBack), true);
    for (int i = 0; i < kMemberSlots; ++i) {
        if (BattleCharacter* c = party(i); c && c->getIcon()) {
            c->getIcon()->masked(true);
        }
    }
    m_inputState = kLossStaging;
}

void CCBScenePvpBattleRealTimeReplay::startJingleWait_(const char* cue)
{
    m_soundState = -1;
    scheduleOnce(schedule_selector(CCBScenePvpBattleRealTimeReplay::onCheckSound), pvpbattlefield::jingleWait(cue));
}

void CCBScenePvpBattleRealTimeReplay::onCheckSound(float)
{
    CriManager::sharedCriManager()->forceStopADXME();
    m_soundState = 2;
}

void CCBScenePvpBattleRealTimeReplay::waitFinishEffect(float)
{
    if (pvpbattlefield::effectsFinished(member(kEffectLose), member(kEffectWin), member(kEffectKami))) {
        m_effectsDone = true;
        unschedule(schedule_selector(CCBScenePvpBattleRealTimeReplay::waitFinishEffect));
    }
}

bool CCBScenePvpBattleRealTimeReplay::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow); window && window->existMessage()) {
        window->viewNextMessageWithTap();
    }
    m_inputLock = false;
    return true;
}

void CCBScenePvpBattleRealTimeReplay::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (m_battleEndTouch) {
        CCDirector::sharedDirector()->popScene();
        return;
    }
    if (m_inputLock || (m_inputState != kWinStaging && m_inputState != kLossStaging)) {
        return;
    }
    if (m_soundState != 2 || !m_effectsDone) {
        return;
    }
    playSE("se_00001");
    m_inputState = kLeaving;
    goNextScene_();
}

void CCBScenePvpBattleRealTimeReplay::goNextScene_()
{
    PvpActionInfoManager::deleteInstance();
    PvpReplayInfoManager::deleteInstance();
    replaceWith_(kTopMenuScene);
}

void CCBScenePvpBattleRealTimeReplay::replaceWith_(const char* path)
{
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    if (CCScene* scene = scenes->createScene(scenes->getSceneFilePath(path), nullptr, CCBool::create(true))) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kSceneFade, scene));
    }
}

void CCBScenePvpBattleRealTimeReplay::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "pvp_conn_err_ok") {
        CriManager::sharedCriManager()->stopADXBGM(0.6f);
        replaceWith_("pvp/CCBScenePvpRealTimeBattleMenu.ccbi");
    } else {
        replaceWith_(kTopMenuScene);
    }
}

// ---- Speed, menu and options ----

void CCBScenePvpBattleRealTimeReplay::pressedSpeed(CCObject*, CCControlEvent)
{
    m_speedIndex = (m_speedIndex + 1) % 4;
    const float speed = cBattleSpeed[m_speedIndex];
    setLabel(member(kTxtSpeed), formatted("CCBSCENEPVPBATTLEREALTIMEREPLAY_351_0_135", {double{speed}}));
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
        window->m_fSpeed = speed;
    }
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(speed);
}

void CCBScenePvpBattleRealTimeReplay::pressedMenu(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    m_inputState = kMenuOpen;
    showThroughParent(member(kMenuWindow), true);
    setLabel(member(kMenuRound), formatted("CCBSCENEPVPBATTLEREALTIMEREPLAY_54_0", {int64_t{m_turn}}));
    setMenuButtonsEnabled_(kMenuWindow, true);
}

void CCBScenePvpBattleRealTimeReplay::pressedMenuClose(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    m_inputState = 1;
    showThroughParent(member(kMenuWindow), false);
    setMenuButtonsEnabled_(kMenuWindow, false);
}

void CCBScenePvpBattleRealTimeReplay::pressedMenuEscape(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    showThroughParent(member(kConfirmWindow), true);
    setMenuButtonsEnabled_(kMenuWindow, false);
    setMenuButtonsEnabled_(kConfirmWindow, true);
}

void CCBScenePvpBattleRealTimeReplay::pressedMenuConfirmNo(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    showThroughParent(member(kConfirmWindow), false);
    setMenuButtonsEnabled_(kMenuWindow, true);
    setMenuButtonsEnabled_(kConfirmWindow, false);
}

void CCBScenePvpBattleRealTimeReplay::pressedMenuConfirmYes(CCObject*, CCControlEvent)
{
    playSE("se_00002");
    hideAllWindow_();
    session()->setIsRetire(true);
    BattleManager::sharedBattleManager()->sendRetireCode();
    // The replay stops on the retire flag and reports nothing: it ends as a retirement does.
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow)) {
        window->setMessage(CCLocalizedString("CCBSCENEPVPBATTLEREALTIMEREPLAY_545_0", ""), kMessageHold);
    }
    battleLoseEvent();
}

void CCBScenePvpBattleRealTimeReplay::pressedMenuOption(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    CCNode* holder = member(kOptionNode);
    if (holder && holder->getParent()) {
        holder->getParent()->setVisible(true);
        holder->getParent()->setZOrder(kMenuZ);
    }
    if (!m_optionNode) {
        m_optionNode = CCBScenePartsOptionNode::create();
        if (holder) {
            holder->addChild(m_optionNode);
        }
        m_optionNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
        const float height = frameHeight();
        m_optionNode->setPosition(CCPoint(0.f, height == 480.f ? 295.f : height == 512.f ? 275.f : 257.f));
    }
    m_optionNode->openOptionDialogPvp(false, false, 0);
    showNode(member(kScrollBar), false);
    if (member(kMenuWindow) && member(kMenuWindow)->getParent()) {
        member(kMenuWindow)->getParent()->setVisible(false);
    }
    setTouchEnabled(false);
}

void CCBScenePvpBattleRealTimeReplay::pressedOptionClose(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    if (auto* window = as<CCSpriteBattleMessageWindow>(kMessageWindow); window && !options().battleFlag1) {
        window->m_bForceAuto = true;
        window->m_fForceAutoHold = 5.0f;
    }
    applySpeedOption_();
    if (member(kMenuWindow) && member(kMenuWindow)->getParent()) {
        member(kMenuWindow)->getParent()->setVisible(true);
    }
    if (m_optionNode) {
        m_optionNode->removeAllChildrenWithCleanup(true);
    }
    if (CCNode* holder = member(kOptionNode)) {
        holder->removeAllChildrenWithCleanup(true);
        m_optionNode = nullptr;
        if (holder->getParent()) {
            holder->getParent()->setVisible(false);
        }
    }
}

void CCBScenePvpBattleRealTimeReplay::onExit()
{
    m_speedDouble = false;
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
    CCBSceneLayer::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    unscheduleAllSelectors();
    if (BattleManager* manager = BattleManager::sharedBattleManager()) {
        manager->unscheduleAllSelectors();
        manager->releaseDelegate(false);
    }
    releaseAnimationManager();
    removeAllChildrenWithCleanup(true);
}
