#include "engine/platform/CCSAXParser.h"

#include <cstring>
#include <cstdlib>

#include "engine/support/Utf8.h"

namespace engine {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isNameChar(char c)
{
    return !isSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'';
}

// Decodes entities in [p, end); false on an unknown or broken reference.
bool decodeText(const char* p, const char* end, std::string& out)
{
    static const struct { const char* name; char c; } named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    while (p < end) {
        if (*p != '&') {
            out.push_back(*p++);
            continue;
        }
        const char* semi = static_cast<const char*>(std::memchr(p, ';', static_cast<size_t>(end - p)));
        if (!semi || semi - p > 12) {
            return false;
        }
        std::string ref(p + 1, semi);
        p = semi + 1;
        if (ref.size() >= 2 && ref[0] == '#') {
            bool hex = ref[1] == 'x' || ref[1] == 'X';
            const std::string digits = ref.substr(hex ? 2 : 1);
            if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos) {
                return false;
            }
            unsigned long cp = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
            if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                return false;
            }
            appendUtf8(out, cp);
            continue;
        }
        bool found = false;
        for (const auto& n : named) {
            if (ref == n.name) {
                out.push_back(n.c);
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

class Reader {
public:
    Reader(const char* xml, size_t length, CCSAXDelegator* delegator)
        : m_p(xml), m_end(xml + length), m_delegator(delegator) {}

    bool run()
    {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) {
            m_p += 3;
        }
        bool sawRoot = false;
        while (m_p < m_end) {
            if (*m_p != '<') {
                if (!text()) return false;
                continue;
            }
            if (startsWith("<?")) {
                if (!skipPast("?>")) return false;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (startsWith("<![CDATA[")) {
                if (m_open.empty()) return false;
                m_p += 9;
                const char* close = find("]]>");
                if (!close) return false;
                if (!m_delegator->textHandler(std::string(m_p, close))) return false;
                m_p = close + 3;
            } else if (startsWith("<!")) {
                if (!doctype()) return false;
            } else if (startsWith("</")) {
                if (!endTag()) return false;
            } else {
                if (m_open.empty() && sawRoot) return false;  // a second root element
                sawRoot = true;
                if (!startTag()) return false;
            }
        }
        return sawRoot && m_open.empty();
    }

private:
    bool startsWith(const char* s) const
    {
        size_t n = std::strlen(s);
        return static_cast<size_t>(m_end - m_p) >= n && std::memcmp(m_p, s, n) == 0;
    }

    const char* find(const char* s) const
    {
        size_t n = std::strlen(s);
        for (const char* q = m_p; static_cast<size_t>(m_end - q) >= n; ++q) {
            if (std::memcmp(q, s, n) == 0) return q;
        }
        return nullptr;
    }

    bool skipPast(const char* s)
    {
        const char* q = find(s);
        if (!q) return false;
        m_p = q + std::strlen(s);
        return true;
    }

    void skipSpace()
    {
        while (m_p < m_end && isSpace(*m_p)) ++m_p;
    }

    std::string name()
    {
        const char* start = m_p;
        while (m_p < m_end && isNameChar(*m_p)) ++m_p;
        return std::string(start, m_p);
    }

    // <!DOCTYPE ...> with an optional internal subset in brackets.
    bool doctype()
    {
        int depth = 0;
        for (m_p += 2; m_p < m_end; ++m_p) {
            if (*m_p == '[') ++depth;
            else if (*m_p == ']') --depth;
            else if (*m_p == '>' && depth <= 0) {
                ++m_p;
                return true;
            }
        }
        return false;
    }

    bool text()
    {
        const char* start = m_p;
        while (m_p < m_end && *m_p != '<') ++m_p;
        if (m_open.empty()) {
            // Outside the root only white space may appear.
            for (const char* q = start; q < m_p; ++q) {
                if (!isSpace(*q)) return false;
            }
            return true;
        }
        std::string decoded;
        return decodeText(start, m_p, decoded) && m_delegator->textHandler(decoded);
    }

    bool startTag()
    {
        ++m_p;
        std::string tag = name();
        if (tag.empty()) return false;
        CCSAXAttributes attributes;
        for (;;) {
            skipSpace();
            if (m_p >= m_end) return false;
            if (*m_p == '>') {
                ++m_p;
                m_open.push_back(tag);
                return m_delegator->startElement(tag, attributes);
            }
            if (*m_p == '/') {
                if (m_end - m_p < 2 || m_p[1] != '>') return false;
                m_p += 2;
                return m_delegator->startElement(tag, attributes) && m_delegator->endElement(tag);
            }
            std::string key = name();
            skipSpace();
            if (key.empty() || m_p >= m_end || *m_p != '=') return false;
            ++m_p;
            skipSpace();
            if (m_p >= m_end || (*m_p != '"' && *m_p != '\'')) return false;
            const char quote = *m_p++;
            const char* close = static_cast<const char*>(std::memchr(m_p, quote, static_cast<size_t>(m_end - m_p)));
            if (!close) return false;
            std::string value;
            if (!decodeText(m_p, close, value)) return false;
            attributes.emplace_back(std::move(key), std::move(value));
            m_p = close + 1;
        }
    }

    bool endTag()
    {
        m_p += 2;
        std::string tag = name();
        skipSpace();
        if (m_p >= m_end || *m_p != '>' || m_open.empty() || m_open.back() != tag) return false;
        ++m_p;
        m_open.pop_back();
        return m_delegator->endElement(tag);
    }

    const char* m_p;
    const char* m_end;
    CCSAXDelegator* m_delegator;
    std::vector<std::string> m_open;
};

} // namespace

bool CCSAXParser::parse(const char* xml, size_t length)
{
    if (!m_pDelegator || !xml) {
        return false;
    }
    return Reader(xml, length, m_pDelegator).run();
}

} // namespace engine
