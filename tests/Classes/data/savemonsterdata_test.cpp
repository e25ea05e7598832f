#include <gtest/gtest.h>

#include "data/savemonsterdata.h"

namespace {

TEST(SaveMonsterData, InitResetsToAnEmptyPlace)
{
    savemonsterdata m;
    m.inventoryId = 12;
    m.lv = 40;
    m.name = "Slime";
    m.skill[3] = 9;
    m.property[5] = 3;
    m.favorite = true;
    m.next_skill = 5;
    m.init();
    EXPECT_EQ(m.inventoryId, -1);
    EXPECT_EQ(m.lv, 1);
    EXPECT_EQ(m.name, "");
    EXPECT_EQ(m.skill[3], 0);
    EXPECT_EQ(m.property[5], 0);
    EXPECT_FALSE(m.favorite);
    EXPECT_EQ(m.next_skill, 0);
    EXPECT_EQ(m.before_lv, 0);
}

} // namespace
