#pragma once
// Deterministic text metrics of the headless labels. Every font has an advance per character
// (UTF-8 code point): one for all, or, for a bitmap font whose file gives its characters
// advances of their own, each listed character its own; and a fixed line height. Text wraps at the line width: a line
// breaks at its last space that fits (the space is dropped), or after the last character that
// fits when it has none; "\n" ends a line. The size is the widest line by the number of lines.
//
// Bitmap fonts: as registered, else as the font file states (its line height, each listed
// character's advance, and the widest of them for any other character), else 10 x 20 points. TTF fonts: half the font size
// by the font size.

#include <map>
#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"

namespace engine {

struct FontMetrics {
    float advance = 10.f;
    float lineHeight = 20.f;
    // The characters (UTF-8) whose advance is not `advance`; empty for a font of one advance.
    std::map<std::string, float> glyphAdvances;

    float advanceOf(const std::string& character) const;
};

// Where one character of the text went.
struct LabelGlyph {
    std::string text;     // the character's UTF-8 bytes
    unsigned int line;    // from the top, 0-based
    unsigned int column;  // position in its line
    bool visible;         // false for "\n" and for a space a line broke at
    float x = 0.f;        // from its line's start
    float advance = 0.f;  // its own; its width when visible
};

struct LabelLayout {
    std::vector<LabelGlyph> glyphs;         // one per character, in text order
    std::vector<unsigned int> lineLengths;  // visible characters per line
    std::vector<float> lineWidths;          // the advances of those characters, per line
    CCSize size;
};

class LabelMetrics {
public:
    static FontMetrics bitmapFont(const std::string& fntFile);
    // What a bitmap-font file's text (a "common" line and "char" lines of key=value words) states:
    // its line height, each listed character's advance ("id" a code point, "xadvance"), and the
    // widest of them for any other character (half the line height when it lists none); default
    // metrics when it states no line height. Each measure is a whole number from 1 to 1000.
    static FontMetrics fontFileMetrics(const std::string& fileText);
    static void registerBitmapFont(const std::string& fntFile, const FontMetrics& metrics);
    static FontMetrics ttfFont(const std::string& fontName, float fontSize);
    // Forgets the registered fonts and those read from their files.
    static void reset();

    // A line width of 0 or less does not wrap; a line holds the characters whose advances fit.
    static LabelLayout layout(const std::string& text, const FontMetrics& metrics, float lineWidth);
    // The size of that layout, without its glyphs.
    static CCSize measure(const std::string& text, const FontMetrics& metrics, float lineWidth);
    // The characters of a UTF-8 text; an invalid byte counts as one character.
    static std::vector<std::string> characters(const std::string& text);
};

} // namespace engine
