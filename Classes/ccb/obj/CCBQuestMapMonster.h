#pragma once
// A monster walking on the dungeon map (the party monster's figure, timelines and tint), or a
// fallen member's coffin ("interface/monster/CCB_MS_COFFIN.ccbi", waiting facing down).

#include "ccb/obj/CCBPartyMonster.h"

class CCBQuestMapMonster : public CCBPartyMonster {
public:
    static CCBQuestMapMonster* create(int monsterId);
    static CCBQuestMapMonster* createCoffin();

    bool isCoffin() const { return m_coffin; }

private:
    CCBQuestMapMonster() = default;
    bool m_coffin = false;
};
