#pragma once
// Which conditions a cancel removes ("character" / "condition_cancel_data"): element n - 1 is 1
// when "target_condition_id_<n>" is set.

#include <vector>

struct MasterConditionCancelData {
    int id = 0;
    std::vector<int> target_flags;
};
