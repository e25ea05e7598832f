#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/KvCSVReader.h"
#include "common/KvMacro.h"
#include "data/DungeonClearInfo.h"
#include "support/ResourceTest.h"

namespace {

using Table = KvCSVReader::Table;

class KvCSVReaderTest : public testing_support::ResourceTest {
protected:
    Table load(const std::string& text)
    {
        res.write("words.csv", text);
        return KvCSVReader::loadDataFromFile("words.csv");
    }
};

TEST_F(KvCSVReaderTest, RowsFieldsAndTheDroppedLastRow)
{
    EXPECT_EQ(load("a,b\nc\n"), (Table{{"a", "b"}, {"c"}}));
    // Without a final newline the last line is the dropped row.
    EXPECT_EQ(load("a,b\nc"), (Table{{"a", "b"}}));
    // Empty lines are rows without fields; a trailing comma adds no field; no quoting.
    EXPECT_EQ(load("x\n\ny,\n,z\r\n\"q,r\"\n"),
              (Table{{"x"}, {}, {"y"}, {"", "z\r"}, {"\"q", "r\""}}));
    EXPECT_EQ(load(" a , b ,,c\n"), (Table{{" a ", " b ", "", "c"}}));
    EXPECT_TRUE(load("").empty());
    EXPECT_TRUE(load("only").empty());
    EXPECT_TRUE(KvCSVReader::loadDataFromFile("missing.csv").empty());
    EXPECT_TRUE(KvCSVReader::loadDataFromFile(nullptr).empty());
}

TEST(KvCSVReaderSplit, QuotedFieldsAndStringSplit)
{
    KvCSVReader reader;
    std::vector<std::string> out;
    // The reader's separator is empty: a plain field runs to the end of the line.
    EXPECT_EQ(reader.split(out, "a,b"), 1);
    EXPECT_EQ(reader.split(out, "\"say \"\"hi\"\"\",x"), 1);
    EXPECT_EQ(reader.split(out, ""), 0);
    EXPECT_EQ(out, (std::vector<std::string>{"a,b", "say \"hi\",x"}));
    EXPECT_EQ(reader.getData(0, 0), "");

    std::vector<std::string> pieces;
    KvCSVReader::StringSplit("::a:b::c:", pieces, ":;");
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b", "c"}));
}

class KvMacroTest : public ::testing::Test {
protected:
    KvMacroTest()
    {
        // Columns: 1 article name, 2 plural name, 3/4/6/7 articles of kinds 0/1/2/3, 5 singular, 8 plural.
        KvMacro::monsterData = {
            {"0", "Owl", "Owl", "", "an ", "Owl", "", "", "owls"},
            {"1", "Heir", "Heir", "the ", "an ", "heir", "", "", ""},
            {"2", "Fish", "Fish", "", "", "fish", "", "some ", "fish"},
        };
        KvMacro::itemData = {
            {"0", "Potion", "Potion", "", "", "potion", "", "", "potions"},
            {"1", "Herb", "Herb", "", "an ", "", "", "", ""},
        };
    }
    ~KvMacroTest() override
    {
        KvMacro::monsterData.clear();
        KvMacro::itemData.clear();
    }
};

TEST_F(KvMacroTest, DefaultArticles)
{
    EXPECT_EQ(KvMacro::getArticleStr("apple", 1), "an ");
    EXPECT_EQ(KvMacro::getArticleStr("Apple", 1), "a ");  // the vowel test is case-sensitive
    EXPECT_EQ(KvMacro::getArticleStr("unit", 1), "an ");
    EXPECT_EQ(KvMacro::getArticleStr("", 1), "a ");
    EXPECT_EQ(KvMacro::getArticleStr("apple", 0), "the ");
    EXPECT_EQ(KvMacro::getArticleStr("apple", 2), "the ");
    EXPECT_EQ(KvMacro::getArticleStr("apple", 3), "some ");
    EXPECT_EQ(KvMacro::getArticleStr("apple", 5), "");
    EXPECT_EQ(KvMacro::getArticleStr("apple", -1), "");
}

TEST_F(KvMacroTest, TableArticlesOverrideTheDefaultForKnownNames)
{
    EXPECT_EQ(KvMacro::getArticleStr("Owl", 1, 0), "an ");
    EXPECT_EQ(KvMacro::getArticleStr("Heir", 1, 0), "an ");
    EXPECT_EQ(KvMacro::getArticleStr("Heir", 0, 0), "the ");
    EXPECT_EQ(KvMacro::getArticleStr("Fish", 3, 0), "some ");
    EXPECT_EQ(KvMacro::getArticleStr("Fish", 1, 0), "a ");    // empty field: the default
    EXPECT_EQ(KvMacro::getArticleStr("Herb", 1, 1), "an ");   // item table
    EXPECT_EQ(KvMacro::getArticleStr("Herb", 1, 0), "a ");    // not a monster name
    EXPECT_EQ(KvMacro::getArticleStr("Owl", 1, 2), "a ");     // no such table: the default ("O" is no vowel to it)
    EXPECT_EQ(KvMacro::getArticleStr("Owl", 4, 0), "");
}

TEST_F(KvMacroTest, SingularAndPluralNames)
{
    // Monsters: one needs no table; several take column 8, capitalised.
    EXPECT_EQ(KvMacro::getSPStr("owl", 1, 0, false), "Owl");
    EXPECT_EQ(KvMacro::getSPStr("Owl", 2, 0, false), "Owls");
    EXPECT_EQ(KvMacro::getSPStr("Heir", 3, 0, false), "Heir");     // empty plural: the name
    EXPECT_EQ(KvMacro::getSPStr("ghost", 3, 0, false), "ghost");   // unknown: unchanged
    EXPECT_EQ(KvMacro::getSPStr("owl", 1, 0, true), "owl");        // kept as given
    // Items use both columns.
    EXPECT_EQ(KvMacro::getSPStr("Potion", 1, 1, false), "Potion");
    EXPECT_EQ(KvMacro::getSPStr("Potion", 0, 1, false), "Potion");
    EXPECT_EQ(KvMacro::getSPStr("Potion", 5, 1, false), "Potions");
    EXPECT_EQ(KvMacro::getSPStr("Herb", 1, 1, false), "Herb");
    EXPECT_EQ(KvMacro::getSPStr("owl", 2, 7, false), "owl");
    EXPECT_EQ(KvMacro::getSPStr(3), "");
}

TEST_F(KvMacroTest, CapitalsReplacementAndCells)
{
    EXPECT_EQ(KvMacro::capitalizeStr("owl"), "Owl");
    EXPECT_EQ(KvMacro::capitalizeStr(""), "");
    EXPECT_EQ(KvMacro::capitalizeStr("\xc3\xa9t\xc3\xa9"), "\xc3\xa9t\xc3\xa9");  // UTF-8 stays
    EXPECT_EQ(KvMacro::capitalizeStr("9 lives"), "9 lives");

    EXPECT_EQ(KvMacro::replaceStr("%d gold coins acquired.", "gold coins", "gold coin"), "%d gold coin acquired.");
    EXPECT_EQ(KvMacro::replaceStr("2 Hr(s) and 3 Hr(s)", "Hr(s)", "Hrs"), "2 Hrs and 3 Hr(s)");
    EXPECT_EQ(KvMacro::replaceStr("no placeholder", "Hr(s)", "Hr"), "");

    EXPECT_EQ(KvMacro::getRowIndex(1, "Fish", KvMacro::monsterData), 2);
    EXPECT_EQ(KvMacro::getRowIndex(1, "fish", KvMacro::monsterData), -1);
    EXPECT_EQ(KvMacro::getRowIndex(40, "Fish", KvMacro::monsterData), -1);
    EXPECT_EQ(KvMacro::getCellValueFromData(0, 8, KvMacro::monsterData), "owls");
    EXPECT_EQ(KvMacro::getCellValueFromData(0, 9, KvMacro::monsterData), "");
    EXPECT_EQ(KvMacro::getCellValueFromData(3, 0, KvMacro::monsterData), "");
}

TEST_F(KvMacroTest, UnloadedTablesFallBack)
{
    KvMacro::monsterData.clear();
    EXPECT_EQ(KvMacro::getArticleStr("Owl", 1, 0), "a ");
    EXPECT_EQ(KvMacro::getSPStr("owl", 2, 0, false), "owl");
}

TEST(KvMacroCounts, CountedWordsAgreeWithTheNumberBeforeThem)
{
    using Args = std::vector<DataTextFormat::Arg>;
    const struct {
        const char* text;
        Args args;
        const char* shown;
    } cases[] = {
        {"Restore stamina for %.0f gem(s)?", {1.0}, "Restore stamina for 1 gem?"},
        {"Restore stamina for %.0f gem(s)?", {30.0}, "Restore stamina for 30 gems?"},
        {"Only %d skill(s) can be kept.", {int64_t{1}}, "Only 1 skill can be kept."},
        {"Only %d skill(s) can be kept.", {int64_t{0}}, "Only 0 skills can be kept."},
        {"%d Loss(es) %d Win(s)", {int64_t{1}, int64_t{3}}, "1 Loss 3 Wins"},
        {"Spend %d gem(s) on %d draw(s)?", {int64_t{50}, int64_t{1}}, "Spend 50 gems on 1 draw?"},
        // A text argument takes no count; words before any conversion take the first number.
        {"Key(s): %s x %d", {std::string("Gate"), int64_t{1}}, "Key: Gate x 1"},
        {"%d%% more item(s) (s)", {int64_t{1}}, "1% more item (s)"},
        {"%d min left", {int64_t{1}}, "1 min left"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KvMacro::formatCounted(c.text, c.args), c.shown) << c.text;
    }
    EXPECT_EQ(KvMacro::countedStr(" skill(s) can be kept.", 1), " skill can be kept.");
    EXPECT_EQ(KvMacro::countedStr(" skill(s) can be kept.", 2), " skills can be kept.");

    DungeonClearInfo::setCurrentLanguage(1);
    EXPECT_EQ(KvMacro::formatCounted("%d gem(s)", {int64_t{1}}), "1 gem(s)");
    DungeonClearInfo::setCurrentLanguage(0);
}

} // namespace
