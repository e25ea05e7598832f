#include "battle/pvp/PvpSetupManager.h"

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpActionInfoManager.h"

int PvpSetupManager::getActionTypeInfo(const BattleCharacter* c) const
{
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    const pvpactionlog::pvpcharacteractioninfo* record =
        actions && c ? actions->getActionInfo(actions->isAttackerSide(c), c->getPartyIndex()) : nullptr;
    return record ? record->actionType : 1;
}
