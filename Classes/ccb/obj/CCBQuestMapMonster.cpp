#include "ccb/obj/CCBQuestMapMonster.h"

#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"

namespace {
const char* const kCoffinFile = "interface/monster/CCB_MS_COFFIN.ccbi";
}

CCBQuestMapMonster* CCBQuestMapMonster::create(int monsterId)
{
    auto* monster = new CCBQuestMapMonster();
    monster->initWith(monsterId, false);
    monster->autorelease();
    return monster;
}

CCBQuestMapMonster* CCBQuestMapMonster::createCoffin()
{
    auto* monster = new CCBQuestMapMonster();
    monster->initWith(0, true);
    monster->autorelease();
    monster->runAnimationWaitDown();
    return monster;
}

bool CCBQuestMapMonster::initWith(int monsterId, bool coffin)
{
    init();
    m_monsterId = monsterId;
    m_coffin = coffin;
    setCascadeColorEnabled(true);
    if (coffin) {
        auto* reader = new engine::CCBReader(engine::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
        m_body = reader->readNodeGraphFromFile(kCoffinFile);
        reader->release();
        if (m_body != nullptr) {
            addChild(m_body);
        }
    }
    return true;
}

void CCBQuestMapMonster::play(const char* timeline, bool wait)
{
    if (wait && m_running == timeline) {
        return;
    }
    m_running = timeline;
    auto* manager = m_body != nullptr ? dynamic_cast<engine::CCBAnimationManager*>(m_body->getUserObject()) : nullptr;
    if (manager != nullptr) {
        manager->runAnimationsForSequenceNamed(timeline);
    }
}
