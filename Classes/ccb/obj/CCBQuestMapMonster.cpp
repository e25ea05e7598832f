#include "ccb/obj/CCBQuestMapMonster.h"

#include "battle/CharacterManager.h"

namespace {
const char* const kCoffinFile = "interface/monster/CCB_MS_COFFIN.ccbi";
}

CCBQuestMapMonster* CCBQuestMapMonster::create(int monsterId)
{
    auto* monster = new CCBQuestMapMonster();
    monster->initWithFile(monsterId, CharacterManager::sharedCharacterManager()->getAnimCCBFileName(monsterId));
    monster->autorelease();
    return monster;
}

CCBQuestMapMonster* CCBQuestMapMonster::createCoffin()
{
    auto* monster = new CCBQuestMapMonster();
    monster->m_coffin = true;
    monster->initWithFile(0, kCoffinFile);
    monster->autorelease();
    monster->runAnimationWaitDown();
    return monster;
}
