#include <gtest/gtest.h>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

namespace {

struct LayoutCase {
    const char* text;
    float lineWidth;
    std::vector<unsigned int> lines;  // visible characters per line
};

} // namespace

TEST(LabelMetrics, TextWrapsAtSpacesOrCharactersAndSizesByWidestLine)
{
    const FontMetrics font{10.f, 20.f, {}};
    const LayoutCase cases[] = {
        {"", 0, {}},
        {"abc", 0, {3}},
        {"abc", 30, {3}},                      // fits exactly
        {"abcd", 30, {3, 1}},                  // no space: cut after the last character that fits
        {"ab cd ef", 50, {5, 2}},              // "ab cd" | "ef"
        {"ab cdefgh", 50, {2, 5, 1}},          // break at the space; the long word is then cut
        {"abc def", 30, {3, 3}},               // the breaking space is dropped
        {"ab\ncd e", 0, {2, 4}},
        {"ab\n", 0, {2, 0}},
        {"\n\n", 0, {0, 0, 0}},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 20, {2, 1}},  // three code points
        {"a\xFF" "b", 0, {3}},                 // an invalid byte is one character
        {"abcdef", 5, {1, 1, 1, 1, 1, 1}},     // narrower than one character still shows one a line
        {"abcdefghij", 0.98f * 100.f, {9, 1}},
        {"abcdefghijk", 200.f * 0.5f, {10, 1}},  // rounding does not lose a character
    };
    for (const LayoutCase& c : cases) {
        LabelLayout l = LabelMetrics::layout(c.text, font, c.lineWidth);
        EXPECT_EQ(l.lineLengths, c.lines) << c.text;
        unsigned int widest = 0;
        for (unsigned int n : c.lines) widest = std::max(widest, n);
        EXPECT_EQ(l.size, CCSize(10.f * float(widest), 20.f * float(c.lines.size()))) << c.text;
        EXPECT_EQ(LabelMetrics::measure(c.text, font, c.lineWidth), l.size) << c.text;
        EXPECT_EQ(l.glyphs.size(), LabelMetrics::characters(c.text).size()) << c.text;
    }
}

TEST(LabelMetrics, FontsHaveTheirOwnAdvanceAndLineHeight)
{
    TestHost host;
    EXPECT_EQ(LabelMetrics::bitmapFont("font/none.fnt").advance, 10.f);
    EXPECT_EQ(LabelMetrics::bitmapFont("font/none.fnt").lineHeight, 20.f);
    LabelMetrics::registerBitmapFont("font/BF_UIMenu_L.fnt", FontMetrics{16.f, 32.f, {}});
    EXPECT_EQ(LabelMetrics::bitmapFont("font/BF_UIMenu_L.fnt").advance, 16.f);
    EXPECT_EQ(LabelMetrics::ttfFont("Arial", 15.f).advance, 7.5f);
    EXPECT_EQ(LabelMetrics::ttfFont("Arial", 15.f).lineHeight, 15.f);
}

// A bitmap font's file states its size: the "common" line's line height and the widest
// character's advance, which every character it does not list takes; a file that states no sound line height,
// and a name that is no file, give the 10 x 20 default. A registered font comes before its file.
TEST(LabelMetrics, ABitmapFontTakesTheSizeItsFileStates)
{
    TestHost host;
    testing_support::TempDir folder;
    const struct {
        const char* file;
        float advance, lineHeight;
    } cases[] = {
        {"info face=\"S\" size=16\ncommon lineHeight=16 base=12\nchar id=32 xadvance=8\nchar id=87 xadvance=9\n", 9, 16},
        {"common base=20 lineHeight=24\r\n", 12, 24},  // no characters listed: half the line height
        {"info size=16\nchar id=32 xadvance=8\n", 10, 20},
        {"common lineHeight=0\nchar id=32 xadvance=8\n", 10, 20},
        {"common lineHeight=99999\n", 10, 20},
        {"common lineHeight=16px\n", 10, 20},
        {"common lineHeight=-16\n", 10, 20},
        {"\x89PNG\r\n\x1a\n\xff\xfe lineHeight=16", 10, 20},
        {"", 10, 20},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = folder.file("font" + std::to_string(n++) + ".fnt");
        folder.write(name.substr(folder.path().size()), c.file);
        const FontMetrics read = LabelMetrics::bitmapFont(name);
        EXPECT_EQ(read.advance, c.advance) << c.file;
        EXPECT_EQ(read.lineHeight, c.lineHeight) << c.file;
    }
    EXPECT_EQ(LabelMetrics::bitmapFont(folder.path()).lineHeight, 20.f) << "a folder";
    EXPECT_EQ(LabelMetrics::bitmapFont("LANGUAGEFONT_S").lineHeight, 20.f) << "a name that is no file";
    const std::string first = folder.file("font0.fnt");
    LabelMetrics::registerBitmapFont(first, FontMetrics{5.f, 11.f, {}});
    EXPECT_EQ(LabelMetrics::bitmapFont(first).lineHeight, 11.f);
    CCLabelBMFont* label = CCLabelBMFont::create("Lv:15", first.c_str());
    EXPECT_EQ(label->getContentSize(), CCSize(25.f, 11.f));
}

// A font whose file gives characters advances of their own lays each out at its own: lines wrap
// where those advances fill the width, and a character the file does not list takes the widest.
TEST(LabelMetrics, AFontOfAnAdvanceForEachCharacterLaysEachOutAtItsOwn)
{
    TestHost host;
    testing_support::TempDir folder;
    const std::string name = folder.file("narrow.fnt");
    folder.write("narrow.fnt", "common lineHeight=10\nchar id=32 xadvance=4\nchar id=105 xadvance=3\n"
                               "char id=109 xadvance=9\nchar id=12354 xadvance=5\nchar id=0 xadvance=2\n"
                               "char id=55296 xadvance=2\nchar xadvance=2\n");
    const FontMetrics font = LabelMetrics::bitmapFont(name);
    EXPECT_EQ(font.advance, 9.f) << "the widest";
    EXPECT_EQ(font.advanceOf("i"), 3.f);
    EXPECT_EQ(font.advanceOf("\xE3\x81\x82"), 5.f);
    EXPECT_EQ(font.advanceOf("x"), 9.f) << "not listed";
    EXPECT_EQ(font.glyphAdvances.size(), 3u) << "no code point 0, no surrogate, none without an id";

    const struct {
        const char* text;
        float lineWidth;
        std::vector<unsigned int> lines;
        float width;
    } cases[] = {
        {"im", 0, {2}, 12},
        {"mi im", 15, {2, 2}, 12},     // "mi im" is 28 wide: it breaks at the space
        {"iiiii", 10, {3, 2}, 9},      // three of 3 fit in 10, not four
        {"mmm", 10, {1, 1, 1}, 9},     // one a line at the least
        {"i\xE3\x81\x82x", 0, {3}, 17},
    };
    for (const auto& c : cases) {
        const LabelLayout l = LabelMetrics::layout(c.text, font, c.lineWidth);
        EXPECT_EQ(l.lineLengths, c.lines) << c.text;
        EXPECT_EQ(l.size, CCSize(c.width, 10.f * float(c.lines.size()))) << c.text;
        EXPECT_EQ(LabelMetrics::measure(c.text, font, c.lineWidth), l.size) << c.text;
    }
    CCLabelBMFont* label = CCLabelBMFont::create("mi m", name.c_str());
    EXPECT_EQ(label->getContentSize(), CCSize(25, 10));
    const float middles[] = {4.5f, 10.5f, 14.f, 20.5f};
    for (int i = 0; i < 4; ++i) {
        auto* letter = static_cast<CCSprite*>(label->getChildByTag(i));
        EXPECT_FLOAT_EQ(letter->getPositionX(), middles[i]) << i;
        EXPECT_FLOAT_EQ(letter->getContentSize().width, LabelMetrics::layout("mi m", font, 0).glyphs[size_t(i)].advance);
    }
}
