#include "data/GuerrillaQuestList.h"

std::vector<GuerrillaQuestData> GuerrillaQuestList::guerrillaList;

void GuerrillaQuestList::clear()
{
    guerrillaList.clear();
}
