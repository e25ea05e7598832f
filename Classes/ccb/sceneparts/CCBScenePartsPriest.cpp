#include "ccb/sceneparts/CCBScenePartsPriest.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "battle/CallPriestDelegate.h"
#include "battle/SkillEffect.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "common/LocalizedText.h"
#include "common/PaymentManager.h"
#include "common/QuorvathCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCoinCostData.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCLayer.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "map/MapLayer.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteQuestIcon.h"

using namespace engine;

const char* const CCBScenePartsPriest::kJingle = "me_0007";

namespace {

const int kTagYes = 1;
const int kTagNo = 2;
const int kTagReviveAll = 0;
const int kTagReviveOne = 1;
const int kTagCancel = 2;

float designHeight()
{
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    return view ? view->getDesignResolutionSize().height : 0.f;
}

bool isShortScreen()
{
    const float h = designHeight();
    return h == 480.f || h == 512.f;
}

int tagOf(CCObject* sender)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    return node ? node->getTag() : -1;
}

std::vector<BattleCharacter*> allies()
{
    std::vector<BattleCharacter*> out;
    CCArray* list = BattleManager::sharedBattleManager()->getFriendList();
    for (unsigned int i = 0; list && i < list->count(); ++i) {
        auto* member = dynamic_cast<BattleCharacter*>(list->objectAtIndex(i));
        if (!member) {
            break;
        }
        out.push_back(member);
    }
    return out;
}

bool isDown(BattleCharacter* member) { return member->getParam().now_hp < 1; }

std::string playerName()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.name;
}

// The press of a window's button of that tag, made from the window's own child when it has one.
CCObject* buttonOf(CCNode* window, int tag)
{
    CCNode* child = window ? window->getChildByTag(tag) : nullptr;
    if (child) {
        return child;
    }
    CCNode* stand = CCNode::create();
    stand->setTag(tag);
    return stand;
}

} // namespace

// ---- Binding and lifecycle ----

CCBScenePartsPriest::~CCBScenePartsPriest()
{
    if (m_dialog) {
        m_dialog->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_messageWindow);
    CC_SAFE_RELEASE(m_delegateObject);
    CC_SAFE_RELEASE(m_target);
    CC_SAFE_RELEASE(m_dialog);
    CC_SAFE_RELEASE(m_payment);
}

BoundMembers CCBScenePartsPriest::boundMembers()
{
    return {
        boundMember("_confirmWin", m_confirmWin),
        boundMember("_confirmLastWin", m_confirmLastWin),
        boundMember("_selectWin", m_selectWin),
        boundMember("_confirmLastMsg", m_confirmLastMsg),
        boundMember("_priest", m_priest),
        boundMember("_back", m_back),
        boundMember("_coinNum", m_coinNum),
        boundMember("_DescriptionWin", m_descriptionWin),
        boundMember("_messageWin", m_messageWin),
        boundMember("_tap", m_tap),
        boundMember("_message", m_message),
        boundMember("_buttonAll", m_buttonAll),
        boundMember("_btnSingle", m_btnSingle),
        boundMember("_allLabel", m_allLabel),
        boundMember("_singleLabel", m_singleLabel),
        boundMember("_ccbScrollBar", m_scrollBar),
        boundMember("_ccbScrollView", m_scrollView),
        boundMember("_ccbCaption", m_caption),
        boundMember("_blackLayer", m_blackLayer),
    };
}

bool CCBScenePartsPriest::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                    CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPriest::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCommand:", CCBScenePartsPriest::pressedCommand);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLastCommand:", CCBScenePartsPriest::pressedLastCommand);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSelect:", CCBScenePartsPriest::pressedSelect);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBScenePartsPriest::pressedClose);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPriest::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneHandler::completedAnimationSequenceNamed(name);
}

void CCBScenePartsPriest::setShown(CCNode* node, bool shown)
{
    if (node) {
        node->setVisible(shown);
    }
}

void CCBScenePartsPriest::onEnter()
{
    CCLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_touchRegistered = true;
    if (m_scrollView) {
        m_gemList = dynamic_cast<CCBScenePartsListShopGem*>(m_scrollView->getContainer());
    }
    if (m_gemList) {
        m_gemList->setDelegate(this);
    }
    if (m_caption) {
        m_caption->setCallbackFunc(this, menu_selector(CCBScenePartsPriest::pressedBack), nullptr, nullptr);
        m_caption->setCaptionText(text("CCBSCENEPARTSCAPTION_38_0").c_str());
        m_caption->setBackVisible(true);
        m_caption->setSortVisible(false);
        m_caption->setResetVisible(false);
        m_caption->setCaptionIcon(6);
        m_caption->setVisible(false);
        m_caption->setPosition(CCPoint(m_caption->getPosition().x, designHeight() + 23.f));
    }
    for (CCNode* node : {m_confirmLastWin, m_messageWin, m_tap, m_descriptionWin, m_confirmWin, m_selectWin}) {
        setShown(node, false);
    }
    if (m_singleLabel) {
        m_singleLabel->setString(KvMacro::formatCounted(text("CCBSCENEPARTSPRIEST_59_0"),
                                                        {int64_t{static_cast<int>(
                                                            QuorvathCommon::calcViewCoins(coinCost(kCostOne)))}})
                                     .c_str());
    }
    if (m_allLabel) {
        m_allLabel->setString(KvMacro::formatCounted(text("CCBSCENEPARTSPRIEST_60_0"),
                                                     {int64_t{static_cast<int>(
                                                         QuorvathCommon::calcViewCoins(coinCost(kCostAll)))}})
                                  .c_str());
    }
    if (isShortScreen()) {
        for (CCNode* node : {static_cast<CCNode*>(m_priest), m_messageWin}) {
            if (node) {
                node->setPosition(CCPoint(node->getPosition().x, node->getPosition().y - 47.f));
            }
        }
        if (m_back) {
            m_back->setPosition(CCPoint(m_back->getPosition().x, m_back->getPosition().y - 8.f));
        }
    }
    if (m_confirmLastMsg) {
        m_confirmLastMsg->setString(text("CCBSCENEPARTSPRIEST_55_0").c_str());
    }
}

void CCBScenePartsPriest::onExit()
{
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    if (m_caption) {
        m_caption->setCallbackFunc(nullptr, nullptr, nullptr, nullptr);
    }
    if (m_gemList) {
        m_gemList->setDelegate(nullptr);
    }
    if (m_scrollView) {
        m_scrollView->setDelegate(nullptr);
    }
    releaseAnimationManager();
    CCLayer::onExit();
}

// ---- Helpers ----

int CCBScenePartsPriest::coins()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.stone + player.fstone;
}

int CCBScenePartsPriest::coinCost(int id)
{
    MasterCoinCostData cost;
    return KvMasterDataManager::sharedMasterDataManager()->getCoinCostData(id, &cost) ? cost.cost : 0;
}

void CCBScenePartsPriest::setSpeech(const std::string& value)
{
    if (m_message) {
        m_message->setString(value.c_str());
    }
}

void CCBScenePartsPriest::setSpeechKey(const char* key) { setSpeech(text(key)); }

void CCBScenePartsPriest::showCoins()
{
    if (m_coinNum) {
        const int64_t shown = static_cast<int>(QuorvathCommon::calcViewCoins(coins()));
        m_coinNum->setString(DataTextFormat::format(text("CCBSCENEPARTSPRIEST_57_0"), {shown}).c_str());
    }
}

void CCBScenePartsPriest::playSE(const char* cue)
{
    if (SceneServices::playSE) {
        SceneServices::playSE(cue);
    }
}

void CCBScenePartsPriest::runTimeline(const char* name, SEL_CallFunc completion)
{
    CCBAnimationManager* manager = getAnimationManager();
    if (manager && manager->hasSequenceNamed(name)) {
        manager->setAnimationCompletedCallback(this, completion);
        manager->runAnimationsForSequenceNamed(name);
        return;
    }
    (this->*completion)();
}

bool CCBScenePartsPriest::anyAllyStanding() const
{
    for (BattleCharacter* member : allies()) {
        if (!isDown(member)) {
            return true;
        }
    }
    return false;
}

bool CCBScenePartsPriest::anyAllyDown() const
{
    for (BattleCharacter* member : allies()) {
        if (isDown(member)) {
            return true;
        }
    }
    return false;
}

void CCBScenePartsPriest::queueGiveUpMessage()
{
    if (!m_messageWindow) {
        return;
    }
    m_messageWindow->setVisible(true);
    m_messageWindow->setMessage(DataTextFormat::format(text("CCBSCENEPARTSPRIEST_53_0"), {playerName()}),
                                kMessageSeconds);
}

void CCBScenePartsPriest::hideGemList()
{
    setShown(m_blackLayer, false);
    if (m_caption) {
        m_caption->sceneOut();
        m_caption->setVisible(false);
    }
    setShown(m_scrollView, false);
    setShown(m_scrollBar, false);
}

void CCBScenePartsPriest::askRebirth(REBIRTH_TYPE type)
{
    if (auto* host = dynamic_cast<CCBScenePartsPriestHost*>(getParent())) {
        host->doPlayerInfoUpdate(type);
    }
}

void CCBScenePartsPriest::askPaymentCoin()
{
    if (auto* host = dynamic_cast<CCBScenePartsPriestHost*>(getParent())) {
        host->doPaymentCoin();
    }
}

bool CCBScenePartsPriest::isAgePopupVisible() const
{
    auto* host = dynamic_cast<CCBScenePartsPriestHost*>(getParent());
    CCBScenePartsPopAgeConfirm* age = host ? host->getPopAgeConfirm() : nullptr;
    return age && age->isVisible();
}

void CCBScenePartsPriest::setAgePopupVisible(bool visible)
{
    auto* host = dynamic_cast<CCBScenePartsPriestHost*>(getParent());
    if (CCBScenePartsPopAgeConfirm* age = host ? host->getPopAgeConfirm() : nullptr) {
        age->setVisible(visible);
    }
}

// ---- Opening and the first confirmation ----

void CCBScenePartsPriest::show(CCSpriteBattleMessageWindow* window, CallPriestDelegate* delegate)
{
    for (CCNode* node : {m_confirmLastWin, m_messageWin, m_tap, m_descriptionWin, m_confirmWin, m_selectWin}) {
        setShown(node, false);
    }
    setShown(m_priest, false);
    m_state = kStateNeutral;
    setShown(m_back, true);
    playSE("se_00012");
    CC_SAFE_RETAIN(window);
    CC_SAFE_RELEASE(m_messageWindow);
    m_messageWindow = window;
    CCObject* object = dynamic_cast<CCObject*>(delegate);
    CC_SAFE_RETAIN(object);
    CC_SAFE_RELEASE(m_delegateObject);
    m_delegateObject = object;
    m_delegate = delegate;
    setVisible(true);
    setShown(m_confirmWin, true);
    setSpeechKey("CCBSCENEPARTSPRIEST_39_0");
}

void CCBScenePartsPriest::setConfirmWindowMessage(const char* value)
{
    auto* label = m_confirmWin ? dynamic_cast<CCLabelProtocol*>(m_confirmWin->getChildByTag(kConfirmTextTag)) : nullptr;
    if (label) {
        label->setString(value ? value : "");
    }
}

void CCBScenePartsPriest::pressedCommand(CCObject* sender, CCControlEvent)
{
    setShown(m_confirmWin, false);
    const int tag = tagOf(sender);
    if (tag == kTagYes) {
        playSE("se_00002");
        if (m_state == kStateChoosingAgain) {
            m_state = kStateNeutral;
            setShown(m_selectWin, true);
        } else if (m_state == kStateLastChance) {
            queueGiveUpMessage();
            if (m_delegate) {
                m_delegate->priestCancelEvent();
            }
        } else {
            m_page = 0;
            setShown(m_priest, true);
            setShown(m_messageWin, true);
            setShown(m_messageWindow, false);
            runTimeline("Default Timeline", callfunc_selector(CCBScenePartsPriest::fadeInEnded));
        }
    } else if (tag == kTagNo) {
        if (m_state == kStateChoosingAgain) {
            m_state = kStateNeutral;
            setSpeechKey("CCBSCENEPARTSPRIEST_48_0");
            fadeOutToEnd();
        } else if (m_state == kStateLastChance) {
            m_state = kStateNeutral;
            playSE("se_00012");
            setShown(m_confirmWin, true);
        } else {
            m_state = kStateLastChance;
            playSE("se_00003");
            setSpeech("");
            setShown(m_confirmLastWin, true);
        }
    }
}

void CCBScenePartsPriest::fadeInEnded()
{
    if (CCBAnimationManager* manager = getAnimationManager()) {
        manager->setAnimationCompletedCallback(nullptr, nullptr);
    }
    setShown(m_messageWindow, false);
    for (CCNode* node : {static_cast<CCNode*>(m_priest), m_messageWin, m_tap, static_cast<CCNode*>(m_message)}) {
        setShown(node, true);
    }
    setSpeechKey("CCBSCENEPARTSPRIEST_40_0");
    m_state = kStateSpeaking;
}

// ---- Touches ----

bool CCBScenePartsPriest::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CCBScenePartsPriest::ccTouchEnded(CCTouch*, CCEvent*)
{
    if (!isVisible()) {
        return;
    }
    switch (m_state) {
    case kStateSpeaking:
        playSE("se_00001");
        if (m_page == 0) {
            setSpeechKey("CCBSCENEPARTSPRIEST_41_0");
        } else if (m_page == 1) {
            setShown(m_tap, false);
            setSpeechKey("CCBSCENEPARTSPRIEST_42_0");
            playSE("se_00012");
            showCoins();
            setShown(m_selectWin, true);
            m_state = kStateNeutral;
        }
        ++m_page;
        break;
    case kStateGivenUp:
        MapLayer::bTipsDisp = true;
        playSE("se_00001");
        if (m_page == 0) {
            m_page = 1;
            fadeOutToGiveUp();
        }
        break;
    case kStateFinished:
        setShown(m_back, false);
        if (m_delegate) {
            m_delegate->priestCompleteEvent();
        }
        break;
    default:
        break;
    }
}

// ---- Choice and last chance ----

void CCBScenePartsPriest::pressedSelect(CCObject* sender, CCControlEvent)
{
    if (isPopupWindowVisible() || m_state == kStateRevivalRequested) {
        return;
    }
    const int tag = tagOf(sender);
    if (tag == kTagReviveOne) {
        playSE("se_00001");
        if (coins() < coinCost(kCostOne)) {
            showPopupWindow(kPriestPopupCoinShortage);
        } else {
            setShown(m_selectWin, false);
            if (m_delegate) {
                m_delegate->priestSelectTargetEvent();
            }
        }
    } else if (tag == kTagReviveAll) {
        if (coins() < coinCost(kCostAll)) {
            playSE("se_00001");
            showPopupWindow(kPriestPopupCoinShortage);
        } else {
            CC_SAFE_RELEASE_NULL(m_target);
            m_state = kStateRevivalRequested;
            askRebirth(kRebirthAll);
        }
    } else if (tag == kTagCancel) {
        m_state = kStateNeutral;
        if (anyAllyStanding()) {
            playSE("se_00001");
            setSpeechKey("CCBSCENEPARTSPRIEST_48_0");
            fadeOutToEnd();
            setShown(m_selectWin, false);
        } else {
            playSE("se_00003");
            setShown(m_confirmWin, true);
            setShown(m_priest, false);
            setShown(m_messageWin, false);
            setShown(m_messageWindow, false);
            setShown(m_selectWin, false);
        }
    }
}

void CCBScenePartsPriest::pressedLastCommand(CCObject* sender, CCControlEvent)
{
    setShown(m_confirmWin, false);
    setShown(m_confirmLastWin, false);
    const int tag = tagOf(sender);
    if (tag == kTagYes) {
        playSE("se_00002");
        setSpeechKey("CCBSCENEPARTSPRIEST_50_0");
        m_page = 0;
        queueGiveUpMessage();
        m_state = kStateGivenUp;
    } else if (tag == kTagNo) {
        if (m_state == kStateChoosingAgain) {
            m_state = kStateNeutral;
            setSpeechKey("CCBSCENEPARTSPRIEST_48_0");
            fadeOutToEnd();
        } else if (m_state == kStateCoinsRefused) {
            playSE("se_00001");
            showPopupWindow(kPriestPopupCoinShortage);
        } else if (m_state == kStateLastChance) {
            m_state = kStateNeutral;
            playSE("se_00003");
            setShown(m_confirmWin, true);
        } else {
            setShown(m_tap, false);
            setSpeechKey("CCBSCENEPARTSPRIEST_42_0");
            playSE("se_00003");
            setShown(m_selectWin, true);
            m_state = kStateNeutral;
        }
    }
}

void CCBScenePartsPriest::pressedClose(CCObject*, CCControlEvent) { backTarget(); }

void CCBScenePartsPriest::commandCancel()
{
    if (m_confirmWin && m_confirmWin->isVisible()) {
        pressedCommand(buttonOf(m_confirmWin, kTagNo), 0);
    } else if (m_confirmLastWin && m_confirmLastWin->isVisible()) {
        pressedLastCommand(buttonOf(m_confirmLastWin, kTagNo), 0);
    } else if (m_selectWin && m_selectWin->isVisible()) {
        pressedSelect(buttonOf(m_selectWin, kTagCancel), 0);
    }
}

// ---- Target and revival ----

void CCBScenePartsPriest::targetSelected(BattleCharacter* target)
{
    CC_SAFE_RETAIN(target);
    CC_SAFE_RELEASE(m_target);
    m_target = target;
    m_state = kStateRevivalRequested;
    askRebirth(kRebirthOne);
}

void CCBScenePartsPriest::backTarget()
{
    m_state = kStateChoosingAgain;
    setShown(m_selectWin, true);
    setShown(m_back, true);
    if (m_delegate) {
        m_delegate->backToSelectEvent();
    }
    setSpeechKey("CCBSCENEPARTSPRIEST_49_0");
}

void CCBScenePartsPriest::monsterRebirthFullOnlyData()
{
    if (m_target) {
        m_target->interimMonsterRebirthFull();
        return;
    }
    for (BattleCharacter* member : allies()) {
        member->interimMonsterRebirthFull();
    }
}

void CCBScenePartsPriest::addEffect(const CCPoint& at, int index, bool reports)
{
    CCPoint point = at;
    if (isShortScreen()) {
        point.y -= 30.f;
    }
    SkillEffect* effect = SkillEffect::create();
    effect->setPosition(point);
    addChild(effect, 1, kEffectTagBase + index);
    effect->execMotionPriest(reports ? this : nullptr);
}

void CCBScenePartsPriest::doRebirthEffect()
{
    setShown(m_selectWin, false);
    auto iconPoint = [this](BattleCharacter* member) {
        CCNode* icon = member->getIcon();
        if (!icon || !icon->getParent()) {
            return CCPoint(0, 0);
        }
        return convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()));
    };
    if (m_target) {
        setShown(m_back, true);
        CriManager::sharedCriManager()->playADXME(kJingle, true, 0.2f);
        setShown(m_descriptionWin, false);
        setSpeechKey("CCBSCENEPARTSPRIEST_44_0");
        addEffect(iconPoint(m_target), 0, true);
    } else {
        CriManager::sharedCriManager()->playADXME(kJingle, true, 0.2f);
        setSpeechKey("CCBSCENEPARTSPRIEST_45_0");
        int index = 0;
        for (BattleCharacter* member : allies()) {
            addEffect(iconPoint(member), index, index == 0);
            ++index;
        }
    }
    showCoins();
}

void CCBScenePartsPriest::skillEffectEnded()
{
    for (int tag = kEffectTagBase; getChildByTag(tag); ++tag) {
        removeChildByTag(tag, true);
    }
    if (m_target) {
        m_target->rebirthFull(nullptr);
    } else {
        for (BattleCharacter* member : allies()) {
            member->rebirthFull(nullptr);
        }
    }
    schedule(schedule_selector(CCBScenePartsPriest::waitForJingle), kJingleCheckSeconds);
}

void CCBScenePartsPriest::waitForJingle(float)
{
    if (CriManager::sharedCriManager()->playingME()) {
        return;
    }
    unschedule(schedule_selector(CCBScenePartsPriest::waitForJingle));
    if (m_target) {
        std::string name = m_target->getParam().name + m_target->getAppendName();
        const bool english = DungeonClearInfo::getCurrentLanguage() == 0;
        if (english) {
            name = KvMacro::getArticleStr(name.c_str(), 0) + name;
        }
        std::string speech = DataTextFormat::format(text("CCBSCENEPARTSPRIEST_46_0"), {name});
        setSpeech(english ? KvMacro::capitalizeStr(speech.c_str()) : speech);
    } else {
        setSpeechKey("CCBSCENEPARTSPRIEST_47_0");
    }
    runAction(CCSequence::createWithTwoActions(
        CCDelayTime::create(kMessageSeconds), CCCallFunc::create(this, callfunc_selector(CCBScenePartsPriest::rebirthDelayEnded))));
}

void CCBScenePartsPriest::rebirthDelayEnded()
{
    CC_SAFE_RELEASE_NULL(m_target);
    if (anyAllyDown()) {
        setSpeechKey("CCBSCENEPARTSPRIEST_49_0");
        playSE("se_00012");
        for (BattleCharacter* member : allies()) {
            if (CCSpriteQuestIcon* icon = member->getIcon()) {
                icon->masked(true);
            }
            member->setLifeFlame(false);
        }
        setShown(m_messageWindow, false);
        setShown(m_selectWin, true);
        m_state = kStateChoosingAgain;
        return;
    }
    setSpeechKey("CCBSCENEPARTSPRIEST_48_0");
    fadeOutToEnd();
}

void CCBScenePartsPriest::fadeOutToEnd()
{
    runTimeline("Fadeout Timeline", callfunc_selector(CCBScenePartsPriest::fadeOutToEndEnded));
}

void CCBScenePartsPriest::fadeOutToGiveUp()
{
    runTimeline("Fadeout Timeline", callfunc_selector(CCBScenePartsPriest::fadeOutToGiveUpEnded));
}

void CCBScenePartsPriest::fadeOutToEndEnded()
{
    if (CCBAnimationManager* manager = getAnimationManager()) {
        manager->setAnimationCompletedCallback(nullptr, nullptr);
    }
    if (m_messageWindow) {
        m_messageWindow->setMessage(text("CCBSCENEPARTSPRIEST_52_0"), true);
    }
    setShown(m_priest, false);
    setShown(m_messageWin, false);
    setShown(m_messageWindow, true);
    m_state = kStateFinished;
}

void CCBScenePartsPriest::fadeOutToGiveUpEnded()
{
    if (!m_messageWindow) {
        return;
    }
    m_state = kStateNeutral;
    queueGiveUpMessage();
    m_messageWindow->viewNextMessage();
    if (m_delegate) {
        m_delegate->priestCancelEvent();
    }
}

void CCBScenePartsPriest::removeDelegate()
{
    m_delegate = nullptr;
    CC_SAFE_RELEASE_NULL(m_delegateObject);
}

// ---- Gem list and purchases ----

void CCBScenePartsPriest::viewPaymentList()
{
    playSE("se_00002");
    setShown(m_blackLayer, true);
    setShown(m_selectWin, false);
    if (m_listBuilt && m_gemList) {
        m_gemList->removeAllChildrenWithCleanup(true);
    }
    if (m_caption) {
        m_caption->setGuideText("MS_T_SHOP_BUY_COIN");
        m_caption->setGuideVisible(true);
    }
    setShown(m_scrollView, true);
    setShown(m_scrollBar, true);
    if (!m_scrollView) {
        return;
    }
    const float h = designHeight();
    const float viewHeight = h == 480.f ? 360.f : h == 512.f ? 392.f : 428.f;
    const float y = (h == 480.f || h == 512.f) ? 60.f : 80.f;
    m_scrollView->setViewSize(CCSize(m_scrollView->getViewSize().width, viewHeight));
    m_scrollView->setPosition(CCPoint(m_scrollView->getPosition().x, y));
    if (m_gemList) {
        m_gemList->reloadContainer();
        m_gemList->callMenuSceneIn(0);
    }
    if (m_scrollBar) {
        m_scrollBar->init(m_scrollView);
    }
    m_scrollView->setContentOffset(
        CCPoint(m_scrollView->maxContainerOffset().x, m_scrollView->minContainerOffset().y), false);
    m_scrollView->updateInset();
    m_scrollView->setDelegate(this);
    m_listBuilt = true;
    if (CCNode* parent = m_scrollView->getParent()) {
        if (m_blackLayer) {
            parent->setZOrder(m_blackLayer->getZOrder() + 1);
        }
        if (m_caption) {
            m_caption->setZOrder(parent->getZOrder() + 1);
        }
    }
}

void CCBScenePartsPriest::scrollViewDidScroll(CCScrollView* view)
{
    if (m_listBuilt && m_scrollBar) {
        m_scrollBar->scrollViewDidScroll(view);
    }
}

void CCBScenePartsPriest::pressedListButton(CCBScenePartsListButton* button)
{
    if (!button || isPopupWindowVisible() || (m_scrollView && m_scrollView->getMoveFlag())) {
        return;
    }
    playSE("se_00002");
    CCDictionary* info = button->getUserInfo();
    if (info) {
        info->setObject(CCInteger::create(m_ageGroup), "age_group");
    }
    if (!m_payment) {
        m_payment = PaymentManager::create();
        m_payment->retain();
    }
    m_payment->setShopParameter(info);
    const int64_t after =
        int64_t{coins()} + m_payment->getItemVolume() + m_payment->getItemVolumeFree();
    if (after >= kCoinLimit) {
        showPopupWindow(kPriestPopupCoinLimit);
        return;
    }
    if (!dynamic_cast<CCBScenePartsPriestHost*>(getParent())) {
        return;
    }
    const int volume = m_payment->getItemVolume() + m_payment->getItemVolumeFree();
    const char* cue = nullptr;
    if (volume == 10 || volume == 70 || volume == 120) {
        cue = "se_00128";
    } else if (volume == 270 || volume == 600) {
        cue = "se_00129";
    } else if (volume == 780 || volume == 1500) {
        cue = "se_00130";
    }
    if (cue) {
        playSE(cue);
    }
    hideGemList();
    askPaymentCoin();
}

void CCBScenePartsPriest::closePopup()
{
    if (!m_dialog) {
        return;
    }
    m_dialog->removeFromParentAndCleanup(true);
    m_dialog->setDelegate(nullptr);
    CC_SAFE_RELEASE_NULL(m_dialog);
}

void CCBScenePartsPriest::showPopupWindow(PRIEST_POPUP_MESSAGE_TYPE type)
{
    closePopup();
    DialogObj* dialog = DialogObj::dialogWithFrameNodeWithoutHeader(this, 1, 0);
    if (!dialog) {
        return;
    }
    dialog->retain();
    m_dialog = dialog;
    dialog->setContentSize(CCSize(320, 640));
    dialog->setPosition(CCPoint(160, 260));
    if (type == kPriestPopupCoinShortage) {
        setSpeechKey("CCBSCENEPARTSPRIEST_54_0");
        setShown(m_selectWin, false);
        dialog->setPosition(CCPoint(160, 80));
        const DialogCustomBtnSeting buttons[] = {
            {text("CCBSCENEPARTSPRIEST_1416_0"), "coinCanceled", "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
            {text("CCBSCENEPARTSPRIEST_1417_0"), "moveToCoin", "interface/dialog/CCBDialogBtnObj.ccbi"},
        };
        dialog->addItemButtonGroupSetings(buttons, 2, "button");
    } else {
        dialog->addItemString(text("DIALOGITEMTEXT_66_0"), "msg");
        const DialogBtnSeting ok[] = {{"OK", text("OK")}};
        dialog->addItemButtonGroupSetings(ok, 1, "button");
    }
    m_popupType = type;
    dialog->setDelegate(this);
    addChild(dialog, 1000, kDialogTag);
    dialog->open();
}

bool CCBScenePartsPriest::isPopupWindowVisible() const { return m_dialog && m_dialog->isVisible(); }

void CCBScenePartsPriest::closePopupWindowFromBackKey()
{
    if (m_popupType != kPriestPopupCoinShortage) {
        return;
    }
    pressedDialogButtonName("coinCanceled");
    m_popupType = kPriestPopupNone;
}

void CCBScenePartsPriest::pressedDialogButtonName(const std::string& name)
{
    if (m_dialog) {
        m_dialog->close();
    }
    m_popupType = kPriestPopupNone;
    setAgePopupVisible(false);
    if (name == "moveToCoin") {
        playSE("se_00002");
        setShown(m_blackLayer, true);
        setShown(m_selectWin, false);
        askPaymentCoin();
        setAgePopupVisible(true);
    } else if (name == "coinCanceled") {
        playSE("se_00003");
        setSpeechKey("CCBSCENEPARTSPRIEST_50_0");
        m_page = 0;
        if (anyAllyStanding()) {
            m_state = kStateNeutral;
            setSpeechKey("CCBSCENEPARTSPRIEST_48_0");
            fadeOutToEnd();
        } else {
            m_state = kStateCoinsRefused;
            playSE("se_00003");
            setSpeech("");
            setShown(m_confirmLastWin, true);
        }
    } else {
        playSE("se_00002");
        setShown(m_selectWin, true);
        hideGemList();
    }
}

void CCBScenePartsPriest::paymentCoinCompleted(bool closed)
{
    m_state = kStateNeutral;
    if (closed) {
        playSE("se_00003");
        setShown(m_selectWin, true);
        hideGemList();
        return;
    }
    setShown(m_selectWin, true);
    showCoins();
}

void CCBScenePartsPriest::pressedBack(CCObject*)
{
    playSE("se_00003");
    if (isPopupWindowVisible()) {
        m_dialog->close();
    }
    if (isAgePopupVisible()) {
        setAgePopupVisible(false);
        setSpeechKey("CCBSCENEPARTSPRIEST_42_0");
    }
    setShown(m_selectWin, true);
    hideGemList();
}

void CCBScenePartsPriest::setBackEnabled(bool enabled)
{
    if (m_caption) {
        m_caption->setBackEnabled(enabled);
    }
}

void CCBScenePartsPriest::setBackVisible(bool visible)
{
    if (m_caption) {
        m_caption->setBackEnabled(visible);
        m_caption->setBackVisible(visible);
    }
}

void CCBScenePartsPriest::showCaption()
{
    if (m_caption) {
        m_caption->setVisible(true);
        m_caption->sceneIn();
    }
}

// ---- Payment record ----

int CCBScenePartsPriest::getItemVolume() const { return m_payment ? m_payment->getItemVolume() : 0; }
int CCBScenePartsPriest::getItemVolumeFree() const { return m_payment ? m_payment->getItemVolumeFree() : 0; }
double CCBScenePartsPriest::getItemPrice() const { return m_payment ? m_payment->getItemPrice() : 0.0; }

const char* CCBScenePartsPriest::getItemName() const
{
    CCString* name = m_payment ? m_payment->getItemName() : nullptr;
    return name ? name->getCString() : "";
}

const char* CCBScenePartsPriest::getItemProductID() const
{
    CCString* id = m_payment ? m_payment->getItemProductId() : nullptr;
    return id ? id->getCString() : "";
}

CCString* CCBScenePartsPriest::createHash() { return m_payment ? m_payment->createHash() : nullptr; }

CCString* CCBScenePartsPriest::getItemVolumeHash() const { return m_payment ? m_payment->getItemVolumeHash() : nullptr; }

void CCBScenePartsPriest::createPaymentStartPostData(picojson::object& map)
{
    if (m_payment) {
        m_payment->createPaymentStartPostData(map);
    }
}

void CCBScenePartsPriest::createPaymentFinishPostData(picojson::object& map, const char* receipt)
{
    if (m_payment) {
        m_payment->createPaymentFinishPostData(map, receipt);
    }
}
