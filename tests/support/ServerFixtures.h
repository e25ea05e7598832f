#pragma once
// What the local game server's fixtures (server/fixtures) hand out, read without starting it.

#include <vector>

namespace testing_support {

// The tools the server's floors carry (a dungeon's "item": {id: {"unit", "use"}}) or hide in
// their boxes ("itemID"), each once in increasing order: gold (900504), which goes to the purse,
// and the empty box (0) left out.
std::vector<int> toolsTheFloorsGive();

} // namespace testing_support
