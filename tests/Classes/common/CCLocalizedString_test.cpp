#include <gtest/gtest.h>

#include <string>

#include "common/CCLocalizedString.h"
#include "data/DungeonClearInfo.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestHost.h"

namespace {

using testing_support::TempDir;
using testing_support::TestHost;

class CCLocalizedStringTest : public ::testing::Test {
protected:
    CCLocalizedStringTest()
    {
        engine::CCFileUtils::sharedFileUtils()->setResourceRoot(resources.path());
        DungeonClearInfo::setCurrentLanguage(0);
        setClearFlag(true);
    }
    ~CCLocalizedStringTest() override
    {
        DungeonClearInfo::setCurrentLanguage(0);
        setClearFlag(true);
    }
    void writeTable(const char* name, const std::string& text) { resources.write(std::string("builtin/data-en/") + name, text); }
    std::string lookup(const char* key) { return CCLocalizedString(key, nullptr); }

    TestHost host;
    TempDir resources;
};

TEST_F(CCLocalizedStringTest, LinesParseByTheTableRules)
{
    writeTable("Localized_en",
               "\"KEY_A\" = \"x\\ny\";\n"                       // "\n" becomes a line feed
               "\"KEY_URL\" = \"http://example.com\";\n"        // "//": skipped
               "/* \"KEY_C\" = \"commented\"; */\n"
               "\"KEY_D\"=\"tight\";\n"                         // the dropped character is the closing quote
               "PLAIN=x;\n"                                     // gives an empty key
               "BARE = word;\n"                                 // key BARE, text word
               "\t\"KEY_TRIM\"\t=  \"\"padded\"\";;  \n"         // every quote and ";" at the ends goes
               "\"KEY_EMPTY\" = \"\";\n"
               "no equals sign here\n"
               "\"KEY_DUP\" = \"first\";\n"
               "\"KEY_DUP\" = \"second\";\n"
               "\"KEY_LAST\" = \"last\";\n");
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"KEY_DUP", "first"},  // also on the lookup that loads the table
        {"KEY_A", "x\ny"},     {"KEY_URL", "KEY_URL"}, {"KEY_C", "KEY_C"},     {"KEY_D", "tight"},
        {"PLAIN", "PLAIN"},    {"BARE", "word"},       {"KEY_TRIM", "padded"}, {"KEY_EMPTY", "KEY_EMPTY"},
        {"no equals sign here", "no equals sign here"}, {"KEY_LAST", "last"},  {"UNKNOWN_1_0", "UNKNOWN_1_0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookup(c.key), c.text) << c.key;
    }
}

TEST_F(CCLocalizedStringTest, AKeyWithoutTextIsReturnedItselfAndResultsLastUntilTheNextCall)
{
    writeTable("Localized_en", "\"A\" = \"alpha\";\n\"B\" = \"beta\";\n");
    const char* missing = "MISSING_KEY";
    EXPECT_EQ(CCLocalizedString(missing, "comment"), missing);
    const char* a = CCLocalizedString("A", nullptr);
    EXPECT_STREQ(a, "alpha");
    const char* b = CCLocalizedString("B", nullptr);
    EXPECT_STREQ(b, "beta");
    EXPECT_EQ(a, b) << "both point at the one result string";
}

TEST_F(CCLocalizedStringTest, TheTableStaysUntilTheClearFlagWhateverTheLanguage)
{
    writeTable("Localized_en", "\"HELLO\" = \"Hello\";\n");
    writeTable("Localized_th", "\"HELLO\" = \"Sawasdee\";\n");
    writeTable("Localized_cn", "\"HELLO\" = \"Nihao\";\n");
    EXPECT_EQ(lookup("HELLO"), "Hello");

    DungeonClearInfo::setCurrentLanguage(1);
    EXPECT_EQ(lookup("HELLO"), "Hello");
    setClearFlag(true);
    EXPECT_EQ(lookup("HELLO"), "Sawasdee");

    DungeonClearInfo::setCurrentLanguage(3);
    setClearFlag(true);
    EXPECT_EQ(lookup("HELLO"), "Nihao");

    DungeonClearInfo::setCurrentLanguage(9);  // unknown numbers read English
    setClearFlag(true);
    EXPECT_EQ(lookup("HELLO"), "Hello");
}

TEST_F(CCLocalizedStringTest, AMissingTableGivesKeysAndIsTriedAgain)
{
    EXPECT_EQ(lookup("HELLO"), "HELLO");
    writeTable("Localized_en", "\"HELLO\" = \"Hello\";\n");
    EXPECT_EQ(lookup("HELLO"), "Hello");
}

TEST_F(CCLocalizedStringTest, BrokenLinesAreSkippedAndTheGoodOnesKept)
{
    writeTable("Localized_en",
               "\"GOOD_1\" = \"one\";\n"
               "=\n"
               "\"\n"
               ";;;;\n"
               "\"HALF = \n"
               "\xff\xfe garbage \x01\n"
               "\n"
               "\"GOOD_2\" = \"two\";");  // no line end: the last byte is kept
    EXPECT_EQ(lookup("GOOD_1"), "one");
    EXPECT_EQ(lookup("GOOD_2"), "two");
    EXPECT_EQ(lookup("HALF"), "HALF");
}

} // namespace
