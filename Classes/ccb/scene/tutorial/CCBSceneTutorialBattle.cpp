#include "ccb/scene/tutorial/CCBSceneTutorialBattle.h"

#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"

using namespace engine;

namespace {

constexpr int kCommandButtons = 6;
constexpr int kPhaseExperience = 4;
constexpr int kPhaseGold = 5;

} // namespace

CCBSceneTutorialBattle::~CCBSceneTutorialBattle() { CC_SAFE_RELEASE(_supportMessage); }

bool CCBSceneTutorialBattle::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_supportMessage", CCBScenePartsSupportMessage, _supportMessage);
    return CCBSceneBattle::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

bool CCBSceneTutorialBattle::isNavigatorShown() const { return _supportMessage && _supportMessage->isVisible(); }

void CCBSceneTutorialBattle::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (isNavigatorShown()) {
        return;
    }
    BattleManager* battle = BattleManager::sharedBattleManager();
    if (battle->getFirstTutorial() && m_battlePhase == kPhaseExperience && !m_touchUsed && m_jingleState == 2) {
        playSE("se_00001");
        battle->showMessageExp();
        m_battlePhase = kPhaseGold;
        return;
    }
    CCBSceneBattle::ccTouchEnded(touch, event);
}

void CCBSceneTutorialBattle::pressedCommand(CCObject* sender, CCControlEvent event)
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (isNavigatorShown()) {
        return;
    }
    if (BattleManager::sharedBattleManager()->getFirstTutorial() && (!button || button->getTag() != kAttackTag)) {
        return;
    }
    CCBSceneBattle::pressedCommand(sender, event);
}

void CCBSceneTutorialBattle::setEnabledCommandButton(bool enable, bool panelF)
{
    CCBSceneBattle::setEnabledCommandButton(enable, panelF);
    if (BattleManager::sharedBattleManager()->getFirstTutorial()) {
        if (CCNode* command = member("_command")) {
            for (int tag = kAttackTag + 1; tag < kCommandButtons; ++tag) {
                battle_nodes::enable(command->getChildByTag(tag), false);
            }
        }
    }
    battle_nodes::enable(member("_menuButton"), false);
    battle_nodes::enable(member("_escapeButton"), false);
}

void CCBSceneTutorialBattle::onExit()
{
    BattleManager* battle = BattleManager::sharedBattleManager();
    const bool first = battle->getFirstTutorial();
    const bool secondBoss = battle->getSecondTutorial() && battle->isBoss();
    CCBSceneBattle::onExit();
    if (first) {
        battle->setFirstTutorial(false);
        battle->setSecondTutorial(true);
        battle->setNowTutorial(true);
    } else if (secondBoss) {
        battle->setSecondTutorial(false);
        battle->setNowTutorial(false);
    }
}
