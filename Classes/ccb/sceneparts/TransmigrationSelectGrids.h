#pragma once
// Which owned monsters the rebirth icon grids let the player pick.

namespace engine {
class CCArray;
}

namespace transmigration_grid {

// The material grid: the chosen base and the wrong kinds are locked, party members carry
// their marks and are locked, the first-rebirth tutorial allows only its own monsters, and a
// base at its maximum level takes only materials that share a rank-up skill with it. With
// special eggs (the skill-rebirth grid), a kind also matches through its paired egg; the
// tutorial and maximum-level rules apply to both grids.
void markMaterials(engine::CCArray* icons, int baseInventoryId, int selectMatId, bool specialEggs);

// The skill-rebirth base grid: kinds below the open rank or without a skill rebirth are locked.
void markSkillBases(engine::CCArray* icons);

}  // namespace transmigration_grid
