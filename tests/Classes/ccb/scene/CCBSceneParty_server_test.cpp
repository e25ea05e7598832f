// The local game server's check of the party editor's "box/changeparty": a slot without a leader
// is taken as it was saved, and refused where the saved slot has a leader.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "common/JsonRead.h"

namespace ccb_test {
namespace {

class PartyServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (!IsSkipped()) {
            useServerFixtures();
        }
    }
};

// The fixture save has leaders in slots 0000 and 0001 only.
TEST_F(PartyServerTest, ASlotWithoutALeaderIsTakenOnlyWhereTheSaveHasNone)
{
    const struct {
        const char* name;
        const char* parties;
        bool taken;
    } cases[] = {
        {"the saved empty slots", R"({"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": 4, "member4": -1},
            "0001": {"leader": 4, "member1": 6, "member2": -1, "member3": -1, "member4": -1},
            "0002": {"leader": -1, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
            "0003": {"leader": -1, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
            "0004": {"leader": -1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}})",
         true},
        {"a saved leader removed", R"({"0000": {"leader": -1, "member1": 2, "member2": 3, "member3": 4, "member4": 6},
            "0001": {"leader": 4, "member1": 6, "member2": -1, "member3": -1, "member4": -1},
            "0002": {"leader": -1, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
            "0003": {"leader": -1, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
            "0004": {"leader": -1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}})",
         false},
    };
    for (const auto& c : cases) {
        picojson::value parties;
        ASSERT_EQ(picojson::parse(parties, c.parties), "") << c.name;
        picojson::object change{{"changeparty", parties}, {"select_party", picojson::value("0000")}};
        EXPECT_EQ(JsonRead::num(post("box/changeparty", change), "result_code") == 1, c.taken) << c.name;
    }
}

} // namespace
} // namespace ccb_test
