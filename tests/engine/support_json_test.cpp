// The guarded JSON reader every outside or stored text goes through.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ccb/SceneFileJson.h"
#include "engine/support/JsonParse.h"
#include "support/HostileJson.h"
#include "support/PicojsonReference.h"
#include "support/TestPaths.h"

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

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file below the folder, in a stable order.
std::vector<std::filesystem::path> filesBelow(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// The conformance suite's texts and the fuzz corpus, whole and (the small ones) cut short at
// every byte: the same tree, verdict and reason as picojson's own parser.
TEST(JsonParse, SameAsPicojsonOnTheSuiteAndTheCorpus)
{
    std::vector<std::filesystem::path> files = filesBelow(std::string(GAME_FIXTURES_DIR) + "/json-test-suite");
    const size_t suite = files.size();
    for (const auto& f : filesBelow(std::string(GAME_SOURCE_DIR) + "/fuzz/corpus")) {
        files.push_back(f);
    }
    ASSERT_GT(suite, 100u);
    ASSERT_GT(files.size(), suite + 100);
    for (const auto& path : files) {
        const std::string text = fileText(path);
        EXPECT_EQ(testing_support::readerDisagreement(text), "") << path;
        if (text.size() <= 2048) {
            for (size_t cut = 0; cut < text.size(); ++cut) {
                const std::string d = testing_support::readerDisagreement(text.substr(0, cut));
                if (!d.empty()) {
                    ADD_FAILURE() << path << " cut at " << cut << ": " << d;
                    break;
                }
            }
        }
    }
}

// Texts at the edges of the grammar as picojson reads it.
TEST(JsonParse, SameAsPicojsonAtTheEdges)
{
    const char* const texts[] = {
        // numbers: the run of [0-9+-.eE] as an integer where it is one, else strtod's reading
        "0", "-0", "007", "-", "--1", "1.", "-.5", "01.5", "1e5", "1E+2", "1e-2", "1e", "1e+", "2-3", "1.5.2",
        "123456789012345678", "1234567890123456789", "9223372036854775807", "9223372036854775808",
        "-9223372036854775808", "-9223372036854775809", "99999999999999999999999", "0.1", "1e-400", "1e308",
        "1e309", "[1,-1e400]", "0x10", "[1 2]", "[01]", "+1", ".5", "1.0e+0001",
        // strings: escapes, surrogates, control and high bytes
        "\"a\\\"b\\/\\b\\f\\n\\r\\t\"", "\"\\u0041\\u00e9\\u20ac\\uD83D\\uDE00\"", "\"\\u0000\"",
        "\"\\ud83d\"", "\"\\ud83dx\"", "\"\\ud83d\\u0041\"", "\"\\udc00\"", "\"\\ud83d\\\"", "\"\\ud83d\\uzz\"",
        "\"\\u12\"", "\"\\uG000\"", "\"\\x\"", "\"\\", "\"a\tb\"", "\"a\nb\"", "\"\xc3\xa9\xff\"",
        "\"0123456789abcdef0123456789\\n\"", "\"a\x01\"", "\"0123456789\x1f\"", "\"01234567\"", "\"\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\"",
        // literals and structure
        "true", "tru", "truex", "nul", "null ", " \n\t\rnull\n", "false", "[", "]", "[]", "[,]", "[1,]", "{}", "{,}",
        "{\"a\"}", "{\"a\":}", "{\"a\":1,}", "{\"a\" : 1 , \"b\" :[ ] }", "{a:1}", "{\"a\":1 \"b\":2}",
        "{\"b\":1,\"a\":2,\"c\":3,\"a\":{\"x\":[4]}}", "{\"a\":{\"x\":1},\"a\":2}", "[\n1,\n2,\n\n}",
        "{\n\"a\":\n1\n,\n\n", "\n\n  \n", "[1]\n\nx", "{\"\":0}",
    };
    for (const char* text : texts) {
        EXPECT_EQ(testing_support::readerDisagreement(text), "") << text;
    }
    // A NUL byte ends nothing: inside a string it is a control byte, after the value it is text.
    for (const std::string& text : {std::string("\"a\0b\"", 5), std::string("[1]\0", 4), std::string("\0", 1)}) {
        EXPECT_EQ(testing_support::readerDisagreement(text), "") << text.size();
    }
    // Nesting at and beyond the limit.
    for (const std::string& text : {nestedArrays(kJsonMaxDepth), nestedArrays(kJsonMaxDepth + 1), nestedMixed(kJsonMaxDepth + 1),
                                    testing_support::nestedObjects(kJsonMaxDepth),
                                    // the first refusal in the text is the reason
                                    "[1e999," + nestedArrays(kJsonMaxDepth) + "]",
                                    "[" + nestedArrays(kJsonMaxDepth) + ",1e999]"}) {
        EXPECT_EQ(testing_support::readerDisagreement(text), "") << text.size();
    }
}

// A file is read as the same bytes in memory would be.
TEST(JsonParse, FileReadsAsItsText)
{
    testing_support::TempDir dir;
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"{\"a\": [1, 2.5, \"x\"], \"b\": null}\n", ""},
        {"{\"a\":\n [1,", "syntax error at line 2"},
        {"", "empty text"},
    };
    for (const Case& c : cases) {
        dir.write("doc.json", c.text);
        picojson::value fromFile;
        picojson::value fromText;
        std::string error = "stale";
        EXPECT_EQ(parseJsonFile(dir.file("doc.json"), fromFile, &error), *c.error == '\0') << c.text;
        EXPECT_EQ(error, c.error);
        parseJson(c.text, fromText);
        EXPECT_EQ(testing_support::treeDifference(fromFile, fromText), "");
    }
    picojson::value v;
    std::string error;
    EXPECT_FALSE(parseJsonFile(dir.file("missing.json"), v, &error));
    EXPECT_EQ(error, "cannot open the file");
    EXPECT_FALSE(parseJsonFile(dir.path(), v, &error));  // a folder
    EXPECT_EQ(error, "cannot read the file");
}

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
