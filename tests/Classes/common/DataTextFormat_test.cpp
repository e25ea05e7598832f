#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/DataTextFormat.h"

namespace {

using Args = std::vector<DataTextFormat::Arg>;

std::string fmt(const std::string& text, const Args& args)
{
    return DataTextFormat::format(text, args);
}

TEST(DataTextFormat, WellFormedTextsMatchPrintf)
{
    char expected[128];
    std::snprintf(expected, sizeof(expected), "%05d|%-4s|%.2f|%x|%c|%+i|%3.1s", 42, "ab", 3.14159, 255, 'Z', 7, "xyz");
    EXPECT_EQ(fmt("%05d|%-4s|%.2f|%x|%c|%+i|%3.1s",
                  Args{int64_t{42}, std::string("ab"), 3.14159, int64_t{255}, int64_t{'Z'}, int64_t{7}, std::string("xyz")}),
              expected);
    EXPECT_EQ(fmt("%ld and %lld", Args{int64_t{-5}, int64_t{1} << 40}), "-5 and 1099511627776");
    EXPECT_EQ(fmt("%hhd %u", Args{int64_t{300}, int64_t{-1}}), "44 4294967295");
    EXPECT_EQ(fmt("100%% done", Args{}), "100% done");
    EXPECT_EQ(fmt("%s gold coins acquired.", Args{std::string("5")}), "5 gold coins acquired.");
}

TEST(DataTextFormat, OddConversionsAreCopied)
{
    EXPECT_EQ(fmt("%d and %d", Args{int64_t{1}}), "1 and %d");     // beyond the arguments
    EXPECT_EQ(fmt("%s!", Args{int64_t{1}}), "%s!");               // another type
    EXPECT_EQ(fmt("%n%d", Args{int64_t{3}}), "%n3");              // %n never writes
    EXPECT_EQ(fmt("%*d", Args{int64_t{3}, int64_t{4}}), "%*d");   // a width from the arguments
    EXPECT_EQ(fmt("%p", Args{int64_t{3}}), "%p");
    EXPECT_EQ(fmt("tail %", Args{}), "tail %");
    EXPECT_EQ(fmt("tail %5l", Args{int64_t{1}}), "tail %5l");
    EXPECT_EQ(fmt("%d", Args{2.5}), "%d");
    EXPECT_EQ(fmt("%s %d", Args{std::string(200, 'a'), int64_t{9}}), std::string(200, 'a') + " 9");
}

} // namespace
