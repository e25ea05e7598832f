#pragma once
// The leader-skill manager of the later kinds (above 53). None of them is defined yet, so it
// answers by the same kinds as LeaderSkillManager.

#include <vector>

struct savemonsterdata;

class LeaderSkillManager209 {
public:
    static LeaderSkillManager209* sharedLeaderSkillManager209();
    int getCorrect(int kind, const std::vector<int>& leaders, const savemonsterdata& record, int amount);
};
