#include "ccb/obj/CCBPartyMonster.h"

#include "battle/CharacterManager.h"
#include "ccb/obj/NodeWalk.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/ccb/CCBAnimationManager.h"

using namespace engine;

CCBPartyMonster* CCBPartyMonster::create(int monsterId)
{
    auto* monster = new CCBPartyMonster();
    monster->initWithFile(monsterId, CharacterManager::sharedCharacterManager()->getAnimCCBFileName(monsterId));
    monster->autorelease();
    return monster;
}

void CCBPartyMonster::initWithFile(int monsterId, const char* file)
{
    init();
    m_monsterId = monsterId;
    m_body = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
    if (m_body) {
        addChild(m_body);
    }
}

void CCBPartyMonster::setColor(const ccColor3B& color)
{
    CCNodeRGBA::setColor(color);
    forEachDescendant<CCRGBAProtocol>(this, [&](CCRGBAProtocol* node) { node->setColor(color); });
}

void CCBPartyMonster::play(const char* timeline, bool wait)
{
    if (wait && m_running == timeline) {
        return;
    }
    m_running = timeline;
    auto* manager = m_body ? dynamic_cast<CCBAnimationManager*>(m_body->getUserObject()) : nullptr;
    if (manager && manager->hasSequenceNamed(timeline)) {
        manager->runAnimationsForSequenceNamed(timeline);
    }
}
