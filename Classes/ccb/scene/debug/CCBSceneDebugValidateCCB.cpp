#include "ccb/scene/debug/CCBSceneDebugValidateCCB.h"

#ifdef GAME_DEBUG_TOOLS

#include "ccb/scene/debug/DebugBattleFigures.h"
#include "ccb/scene/debug/DebugToolList.h"
#include "common/CCLocalizedString.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"

using namespace engine;

SEL_CCControlHandler CCBSceneDebugValidateCCB::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedMenu:", CCBSceneDebugValidateCCB::pressedMenu);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBSceneDebugValidateCCB::onEnter()
{
    CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.f);
    m_effects = debugtool::effectFiles();
    m_monsters = debugtool::monsterFiles();
    m_phase = kMonsters;
    CCBSceneLayer::onEnter();
    scheduleUpdate();
    setTouchPriority(0);
}

void CCBSceneDebugValidateCCB::onExit()
{
    CCBSceneLayer::onExit();
    m_effects.clear();
    m_monsters.clear();
    unscheduleAllSelectors();
}

void CCBSceneDebugValidateCCB::update(float)
{
    switch (m_phase) {
    case kMonsters:
        if (m_monsters.empty()) {
            m_phase = kEffects;
            break;
        }
        if (m_monsters.size() % 20 == 0) {
            debugtool::purgeCaches();
        }
        if (m_monsters.front() == kFigureMonster) {
            debugtool::buildFigures(this, kFigureMonster);
        }
        m_monsters.erase(m_monsters.begin());
        break;
    case kEffects:
        if (m_effects.empty()) {
            m_phase = kDone;
            break;
        }
        debugtool::showEffect(this, m_effects.front(), debugtool::SkillLookup::kByEffectId, false, true);
        m_effects.erase(m_effects.begin());
        break;
    case kDone:
        unscheduleAllSelectors();
        CCMessageBox(CCLocalizedString("CCBSCENEDEBUGVALIDATECCB_344_0", ""), "");
        break;
    }
}

void CCBSceneDebugValidateCCB::pressedMenu(CCObject*, CCControlEvent)
{
    CCDirector::sharedDirector()->purgeCachedData();
    debugtool::openHomePage();
}

#endif
