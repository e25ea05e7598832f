#pragma once
// Scene-file units: positions and sizes relative to the parent's size, and the resolution scale.

#include "engine/base/CCGeometry.h"

namespace engine {

class CCNode;

// The factor of the "times the resolution scale" kinds (1 unless a caller sets it).
float ccbResolutionScale();
void ccbSetResolutionScale(float scale);

CCPoint ccbAbsolutePosition(float x, float y, int kind, const CCSize& container);
CCSize ccbAbsoluteSize(float w, float h, int kind, const CCSize& container);
// A scale of kind 1 is multiplied by the resolution scale.
float ccbAbsoluteScale(float value, int kind);

} // namespace engine
