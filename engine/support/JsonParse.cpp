#include "engine/support/JsonParse.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <tuple>
#include <utility>

#include "engine/support/Utf8.h"

namespace engine {

namespace {

// Why a parse stopped.
enum class Refusal { None, Syntax, TooDeep, OutOfRange };

// Bytes that end the plain run of a string: the quote, the backslash and control bytes.
struct StringStops {
    bool stop[256];
    constexpr StringStops() : stop()
    {
        for (int c = 0; c < 0x20; ++c) {
            stop[c] = true;
        }
        stop[static_cast<unsigned char>('"')] = true;
        stop[static_cast<unsigned char>('\\')] = true;
    }
};
constexpr StringStops kStringStops;

// Of the eight bytes, the high bit of each that is a quote, a backslash or below 0x20 (bytes
// above the first such one may be marked too); 0 when there is none.
uint64_t stopBits(uint64_t v)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    const auto hasZero = [](uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    return hasZero(v ^ (kOnes * '"')) | hasZero(v ^ (kOnes * '\\')) | ((v - kOnes * 0x20) & ~v & kHigh);
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The characters a number's text is gathered from before it is converted.
bool isNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == '.';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Called as the reader moves forwards, with the first byte it may still look at; the bytes
// before it are done with (a mapped file drops them from memory).
class Behind {
public:
    virtual ~Behind() = default;
    virtual void doneBefore(const char* at) = 0;
};

// A recursive-descent reader over bytes in memory that builds picojson values in place. It
// takes and refuses what picojson's parser does: numbers are the run of [0-9+-.eE] read as a
// 64-bit integer where the whole run is one, else by strtod; strings may hold any byte from
// 0x20 up; a \u escape of a high surrogate must be followed by one of a low surrogate; a
// later duplicate key replaces the earlier value. Where it stops on a syntax error is where
// picojson would, so the line reported is the same.
class Reader {
public:
    Reader(const char* begin, const char* end, Behind* behind)
        : m_begin(begin), m_at(begin), m_end(end), m_behind(behind), m_nextDone(begin + kDoneStep)
    {
    }

    Refusal refusal() const { return m_refusal; }
    const char* at() const { return m_at; }
    // The line of the byte the reader stopped at (1 for the first).
    int line() const
    {
        return 1 + static_cast<int>(std::count(m_begin, m_at, '\n'));
    }

    // Reads one value into out, which is null.
    bool value(picojson::value& out, size_t depthLeft)
    {
        skipSpace();
        if (m_at == m_end) {
            return fail();
        }
        switch (*m_at) {
        case 'n': return literal("null", 4);
        case 't': return literal("true", 4) && make(out, true);
        case 'f': return literal("false", 5) && make(out, false);
        case '"': {
            ++m_at;
            const char* run;
            size_t length;
            if (plain(run, length)) {
                return make(out, run, length);
            }
            make(out, picojson::string_type, false);
            std::string& text = out.get<std::string>();
            text.assign(run, length);
            return string(text);
        }
        case '[': return array(out, depthLeft);
        case '{': return object(out, depthLeft);
        default:
            if ((*m_at >= '0' && *m_at <= '9') || *m_at == '-') {
                return number(out);
            }
            return fail();
        }
    }

    void skipSpace()
    {
        while (m_at != m_end && isJsonSpace(*m_at)) {
            ++m_at;
        }
    }

private:
    static constexpr ptrdiff_t kDoneStep = 1 << 20;

    // Values are only ever read into null ones, and a null value owns nothing, so the new value
    // is made in its place rather than made aside and swapped in.
    template <typename... Args> static bool make(picojson::value& out, Args&&... args)
    {
        new (&out) picojson::value(std::forward<Args>(args)...);
        return true;
    }

    // Stops at the byte the reader is at (or the end).
    bool fail()
    {
        if (m_refusal == Refusal::None) {
            m_refusal = Refusal::Syntax;
        }
        return false;
    }

    bool refuse(Refusal why)
    {
        m_refusal = why;
        return false;
    }

    // The next byte after white space is `c`, which is taken.
    bool take(char c)
    {
        if (m_at != m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        skipSpace();
        if (m_at != m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void passed()
    {
        if (m_behind != nullptr && m_at >= m_nextDone) {
            m_behind->doneBefore(m_at);
            m_nextDone = m_at + kDoneStep;
        }
    }

    bool literal(const char* word, size_t length)
    {
        for (size_t i = 0; i < length; ++i, ++m_at) {
            if (m_at == m_end || *m_at != word[i]) {
                return fail();
            }
        }
        return true;
    }

    bool number(picojson::value& out)
    {
        const char* first = m_at;
        const bool negative = *m_at == '-';
        if (negative) {
            ++m_at;
        }
        // A run of up to 18 digits alone cannot overflow: taken here as it is passed.
        const char* digits = m_at;
        uint64_t n = 0;
        while (m_at != m_end && static_cast<unsigned char>(*m_at - '0') < 10) {
            n = n * 10 + static_cast<unsigned>(*m_at - '0');
            ++m_at;
        }
        const size_t count = static_cast<size_t>(m_at - digits);
        if (count > 0 && count <= 18 && (m_at == m_end || !isNumberChar(*m_at))) {
            const auto whole = static_cast<int64_t>(n);
            return make(out, negative ? -whole : whole);
        }
        while (m_at != m_end && isNumberChar(*m_at)) {
            ++m_at;
        }
        const size_t length = static_cast<size_t>(m_at - first);
        char small[64];
        std::string large;
        char* text = small;
        if (length >= sizeof small) {
            large.assign(first, length);
            text = &large[0];
        } else {
            std::memcpy(small, first, length);
            small[length] = '\0';
        }
        char* stop = nullptr;
        errno = 0;
        const intmax_t whole = std::strtoimax(text, &stop, 10);
        if (errno == 0 && stop == text + length) {
            return make(out, static_cast<int64_t>(whole));
        }
        const double f = std::strtod(text, &stop);
        if (stop != text + length) {
            return fail();
        }
        if (!std::isfinite(f)) {
            return refuse(Refusal::OutOfRange);
        }
        return make(out, f);
    }

    // Passes the bytes up to the next stop (or the end).
    void passPlainBytes()
    {
        const char* at = m_at;
        // Eight bytes at a time while none of them is a stop.
        while (m_end - at >= 8) {
            uint64_t v;
            std::memcpy(&v, at, 8);
            if (const uint64_t bits = stopBits(v)) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
                // The lowest marked byte is the first stop.
                m_at = at + (__builtin_ctzll(bits) >> 3);
                return;
#else
                break;
#endif
            }
            at += 8;
        }
        while (at != m_end && !kStringStops.stop[static_cast<unsigned char>(*at)]) {
            ++at;
        }
        m_at = at;
    }

    // Inside a string: the plain bytes from here as [run, run + length); true when the closing
    // quote follows them (it is then taken), so the string is exactly those bytes.
    bool plain(const char*& run, size_t& length)
    {
        run = m_at;
        passPlainBytes();
        length = static_cast<size_t>(m_at - run);
        if (m_at != m_end && *m_at == '"') {
            ++m_at;
            return true;
        }
        return false;
    }

    // Inside a string; appends the text up to the closing quote, which is taken.
    bool string(std::string& out)
    {
        for (;;) {
            const char* run = m_at;
            passPlainBytes();
            const size_t length = static_cast<size_t>(m_at - run);
            if (m_at == m_end) {
                return fail();
            }
            const char c = *m_at;
            out.append(run, length);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c != '\\') {
                return fail();  // a control byte
            }
            if (++m_at == m_end) {
                return fail();
            }
            switch (*m_at) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u':
                ++m_at;
                if (!codepoint(out)) {
                    return false;
                }
                continue;
            default: return fail();
            }
            ++m_at;
        }
    }

    // Four hex digits, taken; -1 when one is missing (the reader then stops at it).
    int quadHex()
    {
        int n = 0;
        for (int i = 0; i < 4; ++i, ++m_at) {
            const int d = m_at != m_end ? hexDigit(*m_at) : -1;
            if (d < 0) {
                fail();
                return -1;
            }
            n = n * 16 + d;
        }
        return n;
    }

    // After "\u".
    bool codepoint(std::string& out)
    {
        int cp = quadHex();
        if (cp < 0) {
            return false;
        }
        if (cp >= 0xd800 && cp <= 0xdfff) {
            if (cp >= 0xdc00) {
                return fail();  // a low surrogate first
            }
            for (char c : {'\\', 'u'}) {
                if (m_at == m_end || *m_at != c) {
                    return fail();
                }
                ++m_at;
            }
            const int low = quadHex();
            if (low < 0) {
                return false;
            }
            if (low < 0xdc00 || low > 0xdfff) {
                return fail();
            }
            cp = 0x10000 + (((cp - 0xd800) << 10) | ((low - 0xdc00) & 0x3ff));
        }
        appendUtf8(out, static_cast<unsigned>(cp));
        return true;
    }

    bool array(picojson::value& out, size_t depthLeft)
    {
        if (depthLeft == 0) {
            return refuse(Refusal::TooDeep);
        }
        ++m_at;
        make(out, picojson::array_type, false);
        picojson::array& a = out.get<picojson::array>();
        if (take(']')) {
            return true;
        }
        do {
            a.emplace_back();
            if (!value(a.back(), depthLeft - 1)) {
                return false;
            }
            passed();
        } while (take(','));
        return take(']') || fail();
    }

    bool object(picojson::value& out, size_t depthLeft)
    {
        if (depthLeft == 0) {
            return refuse(Refusal::TooDeep);
        }
        ++m_at;
        make(out, picojson::object_type, false);
        picojson::object& o = out.get<picojson::object>();
        if (take('}')) {
            return true;
        }
        do {
            if (!take('"')) {
                return fail();
            }
            const char* run;
            size_t length;
            std::string escaped;
            const bool plainKey = plain(run, length);
            if (!plainKey) {
                escaped.assign(run, length);
                if (!string(escaped)) {
                    return false;
                }
            }
            if (!take(':')) {
                return fail();
            }
            // Keys mostly come in order, and a key after the last goes in at the end at once,
            // made in its node from the text.
            const size_t before = o.size();
            const auto slot = plainKey ? o.emplace_hint(o.end(), std::piecewise_construct,
                                                        std::forward_as_tuple(run, length), std::forward_as_tuple())
                                       : o.emplace_hint(o.end(), std::move(escaped), picojson::value());
            if (o.size() == before) {
                // A repeated key: the later value replaces the earlier.
                picojson::value later;
                if (!value(later, depthLeft - 1)) {
                    return false;
                }
                slot->second = std::move(later);
            } else if (!value(slot->second, depthLeft - 1)) {
                return false;
            }
            passed();
        } while (take(','));
        return take('}') || fail();
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    Behind* m_behind;
    const char* m_nextDone;
    Refusal m_refusal = Refusal::None;
};

bool refuse(picojson::value& out, std::string* error, std::string reason)
{
    out = picojson::value();
    if (error) {
        *error = std::move(reason);
    }
    return false;
}

bool parseBytes(const char* begin, const char* end, picojson::value& out, std::string* error, Behind* behind)
{
    out = picojson::value();
    if (begin == end) {
        return refuse(out, error, "empty text");
    }
    Reader reader(begin, end, behind);
    bool ok = false;
    try {
        ok = reader.value(out, kJsonMaxDepth);
    } catch (const std::exception&) {
        return refuse(out, error, "out of memory");
    }
    switch (reader.refusal()) {
    case Refusal::TooDeep: return refuse(out, error, "nested deeper than " + std::to_string(kJsonMaxDepth));
    case Refusal::OutOfRange: return refuse(out, error, "number out of range");
    case Refusal::Syntax:
        // The reason never repeats the text (replies and save data carry session values).
        return refuse(out, error, "syntax error at line " + std::to_string(reader.line()));
    case Refusal::None: break;
    }
    if (!ok) {
        return refuse(out, error, "syntax error at line " + std::to_string(reader.line()));
    }
    reader.skipSpace();
    if (reader.at() != end) {
        return refuse(out, error, "text after the value");
    }
    if (error) {
        error->clear();
    }
    return true;
}

// A file mapped read-only; the pages the reader has passed are let go as it goes, so the
// whole text is never resident beside the tree.
class MappedFile : public Behind {
public:
    MappedFile(const char* data, size_t size) : m_data(data), m_size(size) {}
    ~MappedFile() override { munmap(const_cast<char*>(m_data), m_size); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    void doneBefore(const char* at) override
    {
        static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t upTo = static_cast<size_t>(at - m_data) / page * page;
        if (upTo > m_released) {
            madvise(const_cast<char*>(m_data) + m_released, upTo - m_released, MADV_DONTNEED);
            m_released = upTo;
        }
    }

private:
    const char* m_data;
    size_t m_size;
    size_t m_released = 0;
};

class FileDescriptor {
public:
    explicit FileDescriptor(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

bool parseJson(const char* begin, const char* end, picojson::value& out, std::string* error)
{
    if (!begin || begin > end) {
        return refuse(out, error, "empty text");
    }
    return parseBytes(begin, end, out, error, nullptr);
}

bool parseJsonFile(const std::string& path, picojson::value& out, std::string* error)
{
    FileDescriptor fd(path);
    struct stat st;
    if (fd.get() < 0 || fstat(fd.get(), &st) != 0) {
        return refuse(out, error, "cannot open the file");
    }
    if (S_ISREG(st.st_mode)) {
        const size_t size = static_cast<size_t>(st.st_size);
        if (size == 0) {
            return refuse(out, error, "empty text");
        }
        void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
        if (data != MAP_FAILED) {
            madvise(data, size, MADV_SEQUENTIAL);
            MappedFile mapped(static_cast<const char*>(data), size);
            const char* first = static_cast<const char*>(data);
            return parseBytes(first, first + size, out, error, &mapped);
        }
    }
    // Not a plain file (or not mappable): read whole.
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return refuse(out, error, "cannot read the file");
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    return parseBytes(text.data(), text.data() + text.size(), out, error, nullptr);
}

bool parseJson(const std::string& text, picojson::value& out, std::string* error)
{
    return parseJson(text.data(), text.data() + text.size(), out, error);
}

} // namespace engine
