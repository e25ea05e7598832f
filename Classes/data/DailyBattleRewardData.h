#pragma once
// One daily-battle reward: type 1 gold, 2 friend points, 3 stones, 4 a monster, 7 a map.

#include "engine/base/CCObject.h"

class DailyBattleRewardData : public engine::CCObject {
public:
    static DailyBattleRewardData* create();

    int getRewardType() const { return m_rewardType; }
    void setRewardType(int v) { m_rewardType = v; }
    int getCount() const { return m_count; }
    void setCount(int v) { m_count = v; }
    int getId() const { return m_id; }
    void setId(int v) { m_id = v; }

private:
    int m_rewardType = 0;
    int m_count = 0;
    int m_id = 0;
};
