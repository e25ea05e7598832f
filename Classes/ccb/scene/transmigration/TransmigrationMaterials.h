#pragma once
// The material list of a rebirth recipe, shared by the rebirth and skill-rebirth scenes.

#include <functional>
#include <map>
#include <string>

namespace engine {
class CCArray;
}

namespace transmigration_materials {

// One dictionary per positive material id, in order: "serialid", "count" (owned monsters for
// which matches(owned kind, material) holds) and "usableCount" (the previous slot's less one
// when it names the same material, else the count).
engine::CCArray* list(const int (&materials)[5], const std::map<std::string, int>& owned,
                      const std::function<bool(int ownedKind, int material)>& matches);

}  // namespace transmigration_materials
