#include "battle/BattleCharacter.h"

BattleCharacter* BattleCharacter::create()
{
    auto* character = new BattleCharacter();
    character->autorelease();
    return character;
}
