// The guarded JSON reader every outside or stored text goes through.

#include <gtest/gtest.h>

#include <string>

#include "engine/ccb/SceneFileJson.h"
#include "engine/support/JsonParse.h"
#include "support/HostileJson.h"

using namespace engine;
using testing_support::nestedObjects;

namespace {

std::string nestedArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Objects and arrays taking turns, `depth` containers in all.
std::string nestedMixed(size_t depth)
{
    std::string open;
    std::string close;
    for (size_t i = 0; i < depth; ++i) {
        open += i % 2 ? "[" : "{\"k\":";
        close = (i % 2 ? "]" : "}") + close;
    }
    return open + "0" + close;
}

} // namespace

TEST(JsonParse, ObjectsAndArraysCountTowardOneDepthLimit)
{
    struct Case {
        std::string text;
        bool parses;
    } cases[] = {
        {nestedArrays(kJsonMaxDepth), true},
        {nestedArrays(kJsonMaxDepth + 1), false},
        {nestedObjects(kJsonMaxDepth - 1), true},  // the innermost {} is the last level
        {nestedObjects(kJsonMaxDepth), false},
        {nestedMixed(kJsonMaxDepth), true},
        {nestedMixed(kJsonMaxDepth + 1), false},
        {nestedObjects(testing_support::kFarTooDeep), false},
    };
    for (const Case& c : cases) {
        picojson::value v(1.0);
        std::string error;
        EXPECT_EQ(parseJson(c.text, v, &error), c.parses) << c.text.size();
        if (!c.parses) {
            EXPECT_TRUE(v.is<picojson::null>());
            EXPECT_EQ(error, "nested deeper than 100");
        }
    }
}

TEST(JsonParse, RefusalsSayWhyAndNothingIsThrown)
{
    const struct {
        const char* text;
        const char* error;  // the start of the message
    } cases[] = {
        {"1e400", "number out of range"},
        {"[-1e400]", "number out of range"},
        {testing_support::kOutOfRangeNumber, "number out of range"},
        {"{\"a\": [1, 2", "syntax error at line 1"},
        {"{} {}", "text after the value"},
        {"", "empty text"},
        {"[\"\\ud800\"]", "syntax error"},
    };
    for (const auto& c : cases) {
        picojson::value v;
        std::string error;
        EXPECT_FALSE(parseJson(c.text, v, &error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << ": " << error;
        EXPECT_TRUE(v.is<picojson::null>()) << c.text;
    }
    // The reason never quotes the text.
    picojson::value v;
    std::string error;
    EXPECT_FALSE(parseJson("{\"sid\": \"secret-session\",", v, &error));
    EXPECT_EQ(error, "syntax error at line 1");

    error = "stale";
    ASSERT_TRUE(parseJson(" \n{\"n\": 1e308, \"i\": -9223372036854775808, \"s\": \"x\"}\t", v, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(v.get("n").get<double>(), 1e308);
    EXPECT_EQ(v.get("i").get<int64_t>(), INT64_MIN);
    EXPECT_EQ(v.get("s").get<std::string>(), "x");
}

TEST(JsonParse, SceneDescriptionsGoThroughTheGuardedReader)
{
    for (const std::string& text : {nestedObjects(testing_support::kFarTooDeep), std::string("{\"root\": 1e400}")}) {
        SceneDocument doc;
        std::string error;
        EXPECT_FALSE(sceneDocumentFromJson(text, doc, error));
        EXPECT_EQ(error.rfind("not JSON: ", 0), 0u) << error;
    }
}
