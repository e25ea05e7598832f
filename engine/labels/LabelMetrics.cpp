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
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        for (std::string word; words >> word;) {
            float value = 0.f;
            if (tag == "common" && fontMeasure(word, "lineHeight", value)) {
                lineHeight = value;
            } else if (tag == "char" && fontMeasure(word, "xadvance", value)) {
                advance = std::max(advance, value);
            }
        }
    }
    if (lineHeight > 0.f) {
        metrics.lineHeight = lineHeight;
        metrics.advance = advance > 0.f ? advance : lineHeight / 2.f;
    }
    return metrics;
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

// Greedy wrapping at spaces. glyph(index, line, column, visible) is told every character in
// order, line(length) every line's length in order.
template <class Chars, class Line, class Glyph>
void wrap(const Chars& chars, const FontMetrics& metrics, float lineWidth, Line line, Glyph glyph)
{
    unsigned lineCount = 0;
    size_t perLine = chars.size() + 1;  // no wrap
    if (lineWidth > 0.f && metrics.advance > 0.f) {
        // The small slack keeps widths such as 0.98 x 200 from losing a character to rounding.
        double fit = std::floor(double(lineWidth) / double(metrics.advance) + 1e-4);
        perLine = static_cast<size_t>(std::max(1.0, std::min(fit, double(perLine))));
    }
    auto emitLine = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            glyph(i, lineCount, unsigned(i - from), true);
        }
        line(unsigned(to - from));
        ++lineCount;
    };
    size_t start = 0;
    for (size_t end = 0; end <= chars.size(); ++end) {
        if (end < chars.size() && !chars.is(end, '\n')) {
            continue;
        }
        // A paragraph [start, end); wrap it greedily.
        size_t pos = start;
        while (end - pos > perLine) {
            size_t breakAt = 0;
            for (size_t k = pos + perLine; k > pos; --k) {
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
                emitLine(pos, pos + perLine);
                pos += perLine;
            }
        }
        emitLine(pos, end);
        if (end < chars.size()) {
            glyph(end, lineCount - 1, unsigned(end - pos), false);
        }
        start = end + 1;
    }
}

CCSize sizeOf(unsigned widest, size_t lines, const FontMetrics& metrics)
{
    return CCSize(float(widest) * metrics.advance, float(lines) * metrics.lineHeight);
}

// The widest line and the number of lines, without keeping either the lines or the glyphs.
template <class Chars>
CCSize measured(const Chars& chars, const FontMetrics& metrics, float lineWidth)
{
    unsigned widest = 0;
    size_t lines = 0;
    wrap(
        chars, metrics, lineWidth,
        [&](unsigned length) {
            widest = std::max(widest, length);
            ++lines;
        },
        [](size_t, unsigned, unsigned, bool) {});
    return sizeOf(widest, lines, metrics);
}

template <class Chars>
LabelLayout laidOut(const Chars& chars, const FontMetrics& metrics, float lineWidth)
{
    LabelLayout result;
    result.glyphs.reserve(chars.size());
    wrap(
        chars, metrics, lineWidth, [&](unsigned length) { result.lineLengths.push_back(length); },
        [&](size_t i, unsigned line, unsigned column, bool visible) {
            const Span c = chars[i];
            result.glyphs.push_back(LabelGlyph{chars.text.substr(c.at, c.length), line, column, visible});
        });
    const unsigned widest = *std::max_element(result.lineLengths.begin(), result.lineLengths.end());
    result.size = sizeOf(widest, result.lineLengths.size(), metrics);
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
