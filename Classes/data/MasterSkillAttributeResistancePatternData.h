#pragma once
// A resistance pattern ("character" / "resistance_pattern_data"): the effect rate for each
// resistance level 0 to 7, which the battle engine reads by level.

struct MasterSkillAttributeResistancePatternData {
    int id = 0;
    static constexpr int kLevels = 8;
    int value_resistance_result[kLevels] = {};
};
