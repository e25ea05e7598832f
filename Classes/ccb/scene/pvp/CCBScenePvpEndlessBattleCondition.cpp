#include "ccb/scene/pvp/CCBScenePvpEndlessBattleCondition.h"

#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "engine/base/CCValue.h"

using namespace engine;

namespace {

const char* const kDetail = "pvp/CCBScenePvpEndlessDetailMenu.ccbi";
const char* const kConfirm = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";
constexpr int kConfirmParameter = 10;
constexpr int kPvpEndlessBattleConditionCaptionIcon = 95;

} // namespace

bool CCBScenePvpEndlessBattleCondition::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                  CCNode* pNode)
{
    return assignConditionMember(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpEndlessBattleCondition::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                      const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePvpEndlessBattleCondition::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePvpEndlessBattleCondition::onEnter()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    setKeypadEnabled(false);
    if (_ccbPopCondition) {
        _ccbPopCondition->setDelegate(this);
    }
    runTimeline("SceneIn");
    enterFooter(callfuncO_selector(CCBScenePvpEndlessBattleCondition::pressedFooterMenu),
                "MS_F_PVP_ENDLESS_SELECTED_BATTLE");
    initCaption();
    dropPopIn(true);
    setTouchEnabled(false);
}

void CCBScenePvpEndlessBattleCondition::onExit()
{
    exitFooter();
    CCBSceneLayer::onExit();
}

void CCBScenePvpEndlessBattleCondition::initCaption()
{
    if (!_ccbCaption) {
        return;
    }
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    const pvpendlessbattledata::endlesseventdata* event = endless ? endless->getSelectedEventData() : nullptr;
    _ccbCaption->setCaptionText(event ? event->info.name.c_str() : "");
    _ccbCaption->setVisibleSortAndReset(false);
    _ccbCaption->sceneIn();
    _ccbCaption->setCaptionIcon(kPvpEndlessBattleConditionCaptionIcon);
    _ccbCaption->setCaptionBoard(1);
    _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpEndlessBattleCondition::pressedBackCaption), nullptr,
                                 nullptr);
}

void CCBScenePvpEndlessBattleCondition::setTouchEnabled(bool enabled) { switchTouch(enabled); }

void CCBScenePvpEndlessBattleCondition::completedPopPvpEndlessBattleConditionAnimationSequenceNamed(const char* name)
{
    if (popTimelineEnded(name)) {
        httpRequestPvpEndlessBattleCondition();
    }
}

void CCBScenePvpEndlessBattleCondition::httpRequestPvpEndlessBattleCondition()
{
    switchMenus(false);
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (endless && _ccbPopCondition) {
        endless->startBattleNum = _ccbPopCondition->getStartCount();
    }
    setSceneOut(kConfirm);
}

void CCBScenePvpEndlessBattleCondition::setSceneOut(const std::string& file)
{
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    leaveFor(file);
}

void CCBScenePvpEndlessBattleCondition::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    setSceneOut(kDetail);
}

void CCBScenePvpEndlessBattleCondition::keyBackClicked()
{
    if (requestRunning()) {
        return;
    }
    pressedBack(nullptr, 0);
}

void CCBScenePvpEndlessBattleCondition::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    setSceneOut(file ? file : "");
}

void CCBScenePvpEndlessBattleCondition::completedAnimationSequenceNamed(const char* name)
{
    if (inTimelineEnded(name)) {
        return;
    }
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut") {
        openNext(m_nextScene == kConfirm ? CCInteger::create(kConfirmParameter) : nullptr);
    } else if (timeline == "SceneOutQuest") {
        openNext();
    }
}

void CCBScenePvpEndlessBattleCondition::pressedDialogButtonName(const std::string& name) { dialogButtonPressed(name); }
