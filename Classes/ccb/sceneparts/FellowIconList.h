#pragma once
// The list of monsters that joined during a battle, one fellow icon per cell.

#include <vector>

#include "battle/FellowIds.h"

class CCBScenePartsCommonListView;

namespace fellow_icons {

// Empties the list and fills it with one icon per fellow, 8 cells of 36 x 32 to a row;
// the list takes no touches. Does nothing without a list.
void fill(CCBScenePartsCommonListView* list, const std::vector<FellowIds>& fellows);

} // namespace fellow_icons
