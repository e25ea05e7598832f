#include "data/CaravanQuestDataList.h"

std::vector<CaravanQuestData> CaravanQuestDataList::caravanQuestList;
