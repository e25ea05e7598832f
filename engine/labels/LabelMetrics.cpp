#include "engine/labels/LabelMetrics.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "engine/platform/CCFileUtils.h"

namespace engine {

namespace {

std::mutex g_mutex;
std::map<std::string, FontMetrics> g_bitmapFonts;
// The fonts read from their files (or found without one), by file name; forgotten when full.
std::map<std::string, FontMetrics> g_fontFiles;
constexpr size_t kFontFilesKept = 1024;
constexpr off_t kLargestFontFile = 1 << 20;
constexpr long kLargestFontMeasure = 1000;

// The value of "key=N" when the word is one, a whole number from 1 to kLargestFontMeasure.
bool fontMeasure(const std::string& word, const char* key, float& out)
{
    const std::string prefix = std::string(key) + "=";
    if (word.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const char* digits = word.c_str() + prefix.size();
    char* end = nullptr;
    const long n = std::strtol(digits, &end, 10);
    if (end == digits || *end != '\0' || n < 1 || n > kLargestFontMeasure) {
        return false;
    }
    out = static_cast<float>(n);
    return true;
}

// The metrics of a bitmap-font file; default metrics for a name that is no readable regular file.
FontMetrics readFontFile(const std::string& fntFile)
{
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    struct stat status;
    if (fntFile.empty() || !files->fileStatus(fntFile, status) || !S_ISREG(status.st_mode) ||
        status.st_size > kLargestFontFile) {
        return FontMetrics();
    }
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(files->getFileData(fntFile.c_str(), "rb", &size));
    if (!data) {
        return FontMetrics();
    }
    return LabelMetrics::fontFileMetrics(std::string(reinterpret_cast<const char*>(data.get()), size));
}

// "id=N", a code point a character may have (no surrogate), into `id`.
void fontFileCodePoint(const std::string& word, long& id)
{
    if (word.compare(0, 3, "id=") != 0) {
        return;
    }
    const char* digits = word.c_str() + 3;
    char* end = nullptr;
    const long n = std::strtol(digits, &end, 10);
    if (end != digits && *end == '\0' && n > 0 && n <= 0x10FFFF && (n < 0xD800 || n > 0xDFFF)) {
        id = n;
    }
}

// The UTF-8 bytes of a code point; empty for none.
std::string fontFileCharacter(long id)
{
    std::string out;
    if (id <= 0) {
    } else if (id < 0x80) {
        out += char(id);
    } else if (id < 0x800) {
        out += char(0xC0 | (id >> 6));
        out += char(0x80 | (id & 0x3F));
    } else if (id < 0x10000) {
        out += char(0xE0 | (id >> 12));
        out += char(0x80 | ((id >> 6) & 0x3F));
        out += char(0x80 | (id & 0x3F));
    } else {
        out += char(0xF0 | (id >> 18));
        out += char(0x80 | ((id >> 12) & 0x3F));
        out += char(0x80 | ((id >> 6) & 0x3F));
        out += char(0x80 | (id & 0x3F));
    }
    return out;
}

size_t sequenceLength(const std::string& s, size_t i)
{
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        return 1;
    }
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return n;
}

} // namespace

FontMetrics LabelMetrics::fontFileMetrics(const std::string& fileText)
{
    FontMetrics metrics;
    std::istringstream text(fileText);
    float lineHeight = 0.f;
    float advance = 0.f;
    std::map<std::string, float> listed;
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        long id = -1;
        float own = 0.f;
        for (std::string word; words >> word;) {
            float value = 0.f;
            if (tag == "common" && fontMeasure(word, "lineHeight", value)) {
                lineHeight = value;
            } else if (tag == "char" && fontMeasure(word, "xadvance", value)) {
                own = value;
            } else if (tag == "char") {
                fontFileCodePoint(word, id);
            }
        }
        if (own > 0.f) {
            advance = std::max(advance, own);
            const std::string character = fontFileCharacter(id);
            if (!character.empty()) {
                listed[character] = own;
            }
        }
    }
    if (lineHeight > 0.f) {
        metrics.lineHeight = lineHeight;
        metrics.advance = advance > 0.f ? advance : lineHeight / 2.f;
        for (const auto& [character, own] : listed) {
            if (own != metrics.advance) {
                metrics.glyphAdvances.emplace(character, own);
            }
        }
    }
    return metrics;
}

float FontMetrics::advanceOf(const std::string& character) const
{
    if (glyphAdvances.empty()) {
        return advance;
    }
    auto it = glyphAdvances.find(character);
    return it == glyphAdvances.end() ? advance : it->second;
}

FontMetrics LabelMetrics::bitmapFont(const std::string& fntFile)
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_bitmapFonts.find(fntFile);
        if (it != g_bitmapFonts.end()) {
            return it->second;
        }
        auto read = g_fontFiles.find(fntFile);
        if (read != g_fontFiles.end()) {
            return read->second;
        }
    }
    const FontMetrics metrics = readFontFile(fntFile);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_fontFiles.size() >= kFontFilesKept) {
        g_fontFiles.clear();
    }
    g_fontFiles[fntFile] = metrics;
    return metrics;
}

void LabelMetrics::registerBitmapFont(const std::string& fntFile, const FontMetrics& metrics)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_bitmapFonts[fntFile] = metrics;
}

FontMetrics LabelMetrics::ttfFont(const std::string&, float fontSize)
{
    FontMetrics m;
    m.advance = fontSize / 2.f;
    m.lineHeight = fontSize;
    return m;
}

void LabelMetrics::reset()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_bitmapFonts.clear();
    g_fontFiles.clear();
}

std::vector<std::string> LabelMetrics::characters(const std::string& text)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(text, i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

namespace {

// One character: its bytes in the text.
struct Span {
    size_t at;
    size_t length;
};

std::vector<Span> spans(const std::string& text)
{
    std::vector<Span> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(text, i);
        out.push_back(Span{i, n});
        i += n;
    }
    return out;
}

// The characters of a text as the wrapping sees them.
struct SpanChars {
    const std::string& text;
    std::vector<Span> chars;
    size_t size() const { return chars.size(); }
    Span operator[](size_t i) const { return chars[i]; }
    bool is(size_t i, char c) const { return chars[i].length == 1 && text[chars[i].at] == c; }
};

// A text of ASCII only, where each byte is a character: nothing to split.
struct AsciiChars {
    const std::string& text;
    size_t size() const { return text.size(); }
    Span operator[](size_t i) const { return Span{i, 1}; }
    bool is(size_t i, char c) const { return text[i] == c; }
};

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The advance of character i of the text.
template <class Chars>
float advanceAt(const Chars& chars, const FontMetrics& metrics, size_t i)
{
    if (metrics.glyphAdvances.empty()) {
        return metrics.advance;
    }
    const Span c = chars[i];
    return metrics.advanceOf(chars.text.substr(c.at, c.length));
}

// Greedy wrapping at spaces. glyph(index, line, column, visible) is told every character in
// order, line(from, to) every line's characters in order.
template <class Chars, class Line, class Glyph>
void wrap(const Chars& chars, const FontMetrics& metrics, float lineWidth, Line line, Glyph glyph)
{
    unsigned lineCount = 0;
    const bool wraps = lineWidth > 0.f && metrics.advance > 0.f;
    size_t perLine = chars.size() + 1;  // no wrap
    if (wraps) {
        // The small slack keeps widths such as 0.98 x 200 from losing a character to rounding.
        double fit = std::floor(double(lineWidth) / double(metrics.advance) + 1e-4);
        perLine = static_cast<size_t>(std::max(1.0, std::min(fit, double(perLine))));
    }
    // The end of the characters from `pos` that fit on one line, at least one past it.
    auto fitEnd = [&](size_t pos, size_t end) {
        if (metrics.glyphAdvances.empty()) {
            return std::min(end, pos + perLine);
        }
        if (!wraps) {
            return end;
        }
        const double room = double(lineWidth) + 1e-4 * double(metrics.advance);
        double used = 0;
        size_t at = pos;
        while (at < end && (at == pos || used + double(advanceAt(chars, metrics, at)) <= room)) {
            used += double(advanceAt(chars, metrics, at));
            ++at;
        }
        return at;
    };
    auto emitLine = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            glyph(i, lineCount, unsigned(i - from), true);
        }
        line(from, to);
        ++lineCount;
    };
    size_t start = 0;
    for (size_t end = 0; end <= chars.size(); ++end) {
        if (end < chars.size() && !chars.is(end, '\n')) {
            continue;
        }
        // A paragraph [start, end); wrap it greedily.
        size_t pos = start;
        for (size_t fits = fitEnd(pos, end); fits < end; fits = fitEnd(pos, end)) {
            size_t breakAt = 0;
            for (size_t k = fits; k > pos; --k) {
                if (chars.is(k, ' ')) {
                    breakAt = k;
                    break;
                }
            }
            if (breakAt) {
                emitLine(pos, breakAt);
                glyph(breakAt, lineCount - 1, unsigned(breakAt - pos), false);
                pos = breakAt + 1;
            } else {
                emitLine(pos, fits);
                pos = fits;
            }
        }
        emitLine(pos, end);
        if (end < chars.size()) {
            glyph(end, lineCount - 1, unsigned(end - pos), false);
        }
        start = end + 1;
    }
}

// The advances of characters [from, to) of the text.
template <class Chars>
float widthOf(const Chars& chars, const FontMetrics& metrics, size_t from, size_t to)
{
    if (metrics.glyphAdvances.empty()) {
        return float(to - from) * metrics.advance;
    }
    float width = 0.f;
    for (size_t i = from; i < to; ++i) {
        width += advanceAt(chars, metrics, i);
    }
    return width;
}

// The widest line and the number of lines, without keeping either the lines or the glyphs.
template <class Chars>
CCSize measured(const Chars& chars, const FontMetrics& metrics, float lineWidth)
{
    float widest = 0.f;
    size_t lines = 0;
    wrap(
        chars, metrics, lineWidth,
        [&](size_t from, size_t to) {
            widest = std::max(widest, widthOf(chars, metrics, from, to));
            ++lines;
        },
        [](size_t, unsigned, unsigned, bool) {});
    return CCSize(widest, float(lines) * metrics.lineHeight);
}

template <class Chars>
LabelLayout laidOut(const Chars& chars, const FontMetrics& metrics, float lineWidth)
{
    LabelLayout result;
    result.glyphs.reserve(chars.size());
    float x = 0.f;
    unsigned current = 0;
    wrap(
        chars, metrics, lineWidth,
        [&](size_t from, size_t to) {
            result.lineLengths.push_back(unsigned(to - from));
            result.lineWidths.push_back(widthOf(chars, metrics, from, to));
        },
        [&](size_t i, unsigned line, unsigned column, bool visible) {
            const Span c = chars[i];
            if (line != current) {
                current = line;
                x = 0.f;
            }
            LabelGlyph g{chars.text.substr(c.at, c.length), line, column, visible};
            g.advance = advanceAt(chars, metrics, i);
            g.x = metrics.glyphAdvances.empty() ? float(column) * metrics.advance : x;
            x += g.advance;
            result.glyphs.push_back(std::move(g));
        });
    const float widest = *std::max_element(result.lineWidths.begin(), result.lineWidths.end());
    result.size = CCSize(widest, float(result.lineLengths.size()) * metrics.lineHeight);
    return result;
}

// f(the text's characters): its bytes for a text of ASCII only, else its code points.
template <class F>
auto byCharacters(const std::string& text, F f)
{
    return isAscii(text) ? f(AsciiChars{text}) : f(SpanChars{text, spans(text)});
}

} // namespace

LabelLayout LabelMetrics::layout(const std::string& text, const FontMetrics& metrics, float lineWidth)
{
    if (text.empty()) {
        return LabelLayout();
    }
    return byCharacters(text, [&](const auto& chars) { return laidOut(chars, metrics, lineWidth); });
}

CCSize LabelMetrics::measure(const std::string& text, const FontMetrics& metrics, float lineWidth)
{
    if (text.empty()) {
        return CCSize();
    }
    return byCharacters(text, [&](const auto& chars) { return measured(chars, metrics, lineWidth); });
}

} // namespace engine
