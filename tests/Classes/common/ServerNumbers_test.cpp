#include <gtest/gtest.h>

#include <climits>

#include "common/JsonRead.h"
#include "common/ServerNumbers.h"

namespace {

TEST(ServerNumbersTest, SumsAndDifferencesStayInRange)
{
    const int64_t huge = int64_t{1} << 62;
    const struct {
        const char* what;
        int got;
        int want;
    } cases[] = {
        {"max - -5", ServerNumbers::difference(INT_MAX, -5), INT_MAX},
        {"min - 1", ServerNumbers::difference(INT_MIN, 1), INT_MIN},
        {"max + 1000", ServerNumbers::sum(INT_MAX, 1000), INT_MAX},
        {"plain sum", ServerNumbers::sum(2, 3), 5},
        {"a count left after more drawn than stocked", ServerNumbers::left(3, 5), 0},
        {"a count left", ServerNumbers::left(5, 3), 2},
        {"64-bit inputs", ServerNumbers::sum(huge, huge), INT_MAX},
        {"64-bit inputs below", ServerNumbers::difference(-huge, huge), INT_MIN},
        {"kept between bounds", ServerNumbers::sum(10, 20, 0, 25), 25},
        {"a grant on top of the cap", ServerNumbers::grant(1000, INT_MAX, ServerNumbers::kGoldCap),
         ServerNumbers::kGoldCap},
        {"a negative grant is refused", ServerNumbers::grant(1000, -5000, ServerNumbers::kGoldCap), 1000},
        {"a balance above the cap keeps what it holds", ServerNumbers::grant(20000, 10, 10000), 20000},
        {"a plain grant", ServerNumbers::grant(50, 100, ServerNumbers::kFriendPointCap), 150},
        {"a payment never leaves a negative balance", ServerNumbers::pay(3, 10), 0},
        {"a negative price gives nothing", ServerNumbers::pay(3, -10), 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
}

TEST(JsonReadTest, AValueTheReplyDoesNotCarryKeepsTheGivenOne)
{
    picojson::value v;
    ASSERT_TRUE(picojson::parse(v, R"({"n": 7.9, "s": "12", "z": null, "big": 1e300})").empty());
    const picojson::object& o = v.get<picojson::object>();
    EXPECT_EQ(JsonRead::numOr(o, "n", 5), 7);
    EXPECT_EQ(JsonRead::numOr(o, "absent", 5), 5);
    EXPECT_EQ(JsonRead::numOr(o, "s", 5), 5) << "not a number";
    EXPECT_EQ(JsonRead::numOr(o, "z", 5), 5);
    EXPECT_EQ(JsonRead::numOr(o, "big", 5), INT_MAX);
    EXPECT_EQ(JsonRead::num64Or(o, "absent", int64_t{1} << 40), int64_t{1} << 40);
    EXPECT_EQ(JsonRead::strOr(o, "s", "kept"), "12");
    EXPECT_EQ(JsonRead::strOr(o, "n", "kept"), "kept") << "not a string";
    EXPECT_EQ(JsonRead::strOr(o, "z", "kept"), "kept");
    EXPECT_EQ(JsonRead::strOr(o, "absent", "kept"), "kept");
}

} // namespace
