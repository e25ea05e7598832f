#include "engine/labels/LabelMetrics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace engine {

namespace {

std::mutex g_mutex;
std::map<std::string, FontMetrics> g_bitmapFonts;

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

FontMetrics LabelMetrics::bitmapFont(const std::string& fntFile)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_bitmapFonts.find(fntFile);
    return it == g_bitmapFonts.end() ? FontMetrics() : it->second;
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

// Greedy wrapping at spaces. glyph(index, line, column, visible) is told every character in
// order; the line lengths are returned.
template <class Glyph>
std::vector<unsigned> wrap(const std::string& text, const std::vector<Span>& chars, const FontMetrics& metrics,
                           float lineWidth, Glyph glyph)
{
    std::vector<unsigned> lines;
    auto is = [&](size_t i, char c) { return chars[i].length == 1 && text[chars[i].at] == c; };
    size_t perLine = chars.size() + 1;  // no wrap
    if (lineWidth > 0.f && metrics.advance > 0.f) {
        // The small slack keeps widths such as 0.98 x 200 from losing a character to rounding.
        double fit = std::floor(double(lineWidth) / double(metrics.advance) + 1e-4);
        perLine = static_cast<size_t>(std::max(1.0, std::min(fit, double(perLine))));
    }
    auto emitLine = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            glyph(i, unsigned(lines.size()), unsigned(i - from), true);
        }
        lines.push_back(unsigned(to - from));
    };
    size_t start = 0;
    for (size_t end = 0; end <= chars.size(); ++end) {
        if (end < chars.size() && !is(end, '\n')) {
            continue;
        }
        // A paragraph [start, end); wrap it greedily.
        size_t pos = start;
        while (end - pos > perLine) {
            size_t breakAt = 0;
            for (size_t k = pos + perLine; k > pos; --k) {
                if (is(k, ' ')) {
                    breakAt = k;
                    break;
                }
            }
            if (breakAt) {
                emitLine(pos, breakAt);
                glyph(breakAt, unsigned(lines.size() - 1), unsigned(breakAt - pos), false);
                pos = breakAt + 1;
            } else {
                emitLine(pos, pos + perLine);
                pos += perLine;
            }
        }
        emitLine(pos, end);
        if (end < chars.size()) {
            glyph(end, unsigned(lines.size() - 1), unsigned(end - pos), false);
        }
        start = end + 1;
    }
    return lines;
}

CCSize sizeOf(const std::vector<unsigned>& lines, const FontMetrics& metrics)
{
    unsigned int widest = *std::max_element(lines.begin(), lines.end());
    return CCSize(float(widest) * metrics.advance, float(lines.size()) * metrics.lineHeight);
}

} // namespace

LabelLayout LabelMetrics::layout(const std::string& text, const FontMetrics& metrics, float lineWidth)
{
    LabelLayout result;
    const std::vector<Span> chars = spans(text);
    if (chars.empty()) {
        return result;
    }
    result.glyphs.reserve(chars.size());
    result.lineLengths = wrap(text, chars, metrics, lineWidth, [&](size_t i, unsigned line, unsigned column, bool visible) {
        result.glyphs.push_back(LabelGlyph{text.substr(chars[i].at, chars[i].length), line, column, visible});
    });
    result.size = sizeOf(result.lineLengths, metrics);
    return result;
}

CCSize LabelMetrics::measure(const std::string& text, const FontMetrics& metrics, float lineWidth)
{
    const std::vector<Span> chars = spans(text);
    if (chars.empty()) {
        return CCSize();
    }
    return sizeOf(wrap(text, chars, metrics, lineWidth, [](size_t, unsigned, unsigned, bool) {}), metrics);
}

} // namespace engine
