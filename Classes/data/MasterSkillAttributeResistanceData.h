#pragma once
// Resistance values by attribute ("character" / "attribute_resistance_data"): element i from
// "value_resistance_<i>".

struct MasterSkillAttributeResistanceData {
    int id = 0;
    static constexpr int kValues = 32;
    int value_resistance[kValues] = {};
};
