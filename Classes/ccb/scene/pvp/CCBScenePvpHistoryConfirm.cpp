#include "ccb/scene/pvp/CCBScenePvpHistoryConfirm.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartyHistoryPanel.h"
#include "common/CCLocalizedString.h"
#include "data/KvHttpClient.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

constexpr int kPvpHistoryConfirmCaptionIcon = 86;
constexpr int kLastTutorialStep = 99;
constexpr int kDecidePriority = -130;

} // namespace

CCBScenePvpHistoryConfirm::~CCBScenePvpHistoryConfirm()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_statusParameter);
}

BoundMembers CCBScenePvpHistoryConfirm::boundMembers()
{
    return {
        boundMember("_ccbLayerBlack", _ccbLayerBlack),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_buttonDecide", _buttonDecide),
        boundMember("_ccb_PlayerPanel", _ccb_PlayerPanel),
        boundMember("_ccb_OpponentPanel", _ccb_OpponentPanel),
    };
}

bool CCBScenePvpHistoryConfirm::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpHistoryConfirm::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedDecide:", CCBScenePvpHistoryConfirm::pressedDecide);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePvpHistoryConfirm::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpHistoryConfirm::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_PARTY");
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (auto* parameter = dynamic_cast<CCInteger*>(getSceneParameter())) {
        m_parameter = parameter->getValue();
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpHistoryConfirm::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_141_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kPvpHistoryConfirmCaptionIcon);
        _ccbCaption->setGuideVisible(false);
    }
    if (_buttonDecide) {
        _buttonDecide->setEnabled(true);
    }
    if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        if (_ccb_PlayerPanel) {
            _ccb_PlayerPanel->init(&pvp->attackerTeam, &pvp->attackerUserInfo, true, this);
        }
        if (_ccb_OpponentPanel) {
            _ccb_OpponentPanel->init(&pvp->defenderTeam, &pvp->defenderUserInfo, false, this);
        }
    }
    raiseOverPanels(_ccbLayerBlack);
    setTouchEnabled(false);
    if (getTutorialStep() <= kLastTutorialStep) {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(false);
            _ccbCaption->setPartyEnabled(false);
        }
    }
    if (_buttonDecide) {
        _buttonDecide->setTouchPriority(kDecidePriority);
    }
}

void CCBScenePvpHistoryConfirm::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpHistoryConfirm::setTouchEnabled(bool enabled)
{
    m_touchOn = enabled;
    CCBSceneLayer::setTouchEnabled(enabled);
    // The tutorial keeps the footer off.
    if (_ccbFooter && getTutorialStep() > kLastTutorialStep) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
        _ccbCaption->setPartyEnabled(enabled);
        _ccbCaption->setTouchEnabled(enabled);
        _ccbCaption->setPartyTouchEnabled(enabled);
    }
}

void CCBScenePvpHistoryConfirm::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setKeypadEnabled(true);
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, m_statusParameter);
    }
}

void CCBScenePvpHistoryConfirm::changeScene(const char* sceneFile)
{
    m_busy = true;
    setKeypadEnabled(false);
    m_nextScene = sceneFile ? sceneFile : "";
    runTimeline("SceneOut");
}

void CCBScenePvpHistoryConfirm::pressedBack(CCObject*) { changeScene(kHistory); }

void CCBScenePvpHistoryConfirm::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr);
}

void CCBScenePvpHistoryConfirm::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

void CCBScenePvpHistoryConfirm::pressedDecide(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    setTouchEnabled(false);
    if (_buttonDecide) {
        _buttonDecide->setEnabled(false);
    }
    changeScene(kVersusIntro);
}

void CCBScenePvpHistoryConfirm::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCNode*>(sender);
    const PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (!icon || !pvp || !m_touchOn || m_busy) {
        return;
    }
    const int slot = icon->getTag();
    if (slot < 0 || slot >= 5) {
        return;
    }
    // The player's own party, whichever panel was touched.
    const SavePvpTeamData& own = pvp->getIsAttackerSide() ? pvp->attackerTeam : pvp->defenderTeam;
    const savemonsterdata& member = own.members[slot];
    if (member.serialid == 0) {
        return;
    }
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromMonsterData(member, kFile, nullptr);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextScene = kStatus;
    m_busy = true;
    setTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}
