#include "data/CaravanQuestBattleCheerList.h"

std::vector<CaravanQuestBattleCheer> CaravanQuestBattleCheerList::cheerList;
