#include "ccb/scene/pvp/CCBScenePvpFreeMatchCondition.h"

#include "battle/pvp/PvpSetupManager.h"
#include "common/CCLocalizedString.h"

using namespace engine;

namespace {

constexpr int kPvpFreeMatchConditionCaptionIcon = 74;

} // namespace

bool CCBScenePvpFreeMatchCondition::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                              CCNode* pNode)
{
    return assignConditionMember(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePvpFreeMatchCondition::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                 const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBScenePvpFreeMatchCondition::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePvpFreeMatchCondition::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    if (_ccbPopCondition) {
        _ccbPopCondition->setDelegate(this);
    }
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    enterFooter(callfuncO_selector(CCBScenePvpFreeMatchCondition::pressedFooterMenu), "MS_F_PVP_FREE_BATTLE_MENU");
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpFreeMatchCondition::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_132_0_135", ""));
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kPvpFreeMatchConditionCaptionIcon);
        _ccbCaption->setGuideText("MS_T_PVP_FREE_BATTLE_CONDITION_SEARCH");
        _ccbCaption->setGuideVisible(true);
    }
    dropPopIn(false);
    setTouchEnabled(false);
}

void CCBScenePvpFreeMatchCondition::onExit()
{
    exitFooter();
    CCBSceneLayer::onExit();
}

void CCBScenePvpFreeMatchCondition::setTouchEnabled(bool enabled) { switchTouch(enabled); }

void CCBScenePvpFreeMatchCondition::completedPopPvpFreeMatchConditionAnimationSequenceNamed(const char* name)
{
    if (popTimelineEnded(name)) {
        httpRequestPvpFreeMatchCondition();
    }
}

void CCBScenePvpFreeMatchCondition::httpRequestPvpFreeMatchCondition()
{
    switchMenus(false);
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    if (pvp && _ccbPopCondition) {
        int* condition = pvp->freeMatchCondition;
        condition[0] = 0;
        condition[1] = _ccbPopCondition->getMaxPlayerLv();
        condition[3] = _ccbPopCondition->getUserRank();
        condition[4] = 0;
        condition[5] = _ccbPopCondition->getMaxLeaderLv();
        condition[6] = _ccbPopCondition->getLeaderRank();
    }
    setSceneOut(kRivalList);
}

void CCBScenePvpFreeMatchCondition::setSceneOut(const char* sceneFile) { leaveFor(sceneFile ? sceneFile : ""); }

void CCBScenePvpFreeMatchCondition::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    setSceneOut(kBack);
}

void CCBScenePvpFreeMatchCondition::keyBackClicked()
{
    if (requestRunning()) {
        return;
    }
    pressedBack(nullptr, 0);
}

void CCBScenePvpFreeMatchCondition::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}

void CCBScenePvpFreeMatchCondition::completedAnimationSequenceNamed(const char* name)
{
    if (inTimelineEnded(name)) {
        return;
    }
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        openNext();
    }
}

void CCBScenePvpFreeMatchCondition::pressedDialogButtonName(const std::string& name) { dialogButtonPressed(name); }
