#include "engine/support/JsonParse.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>

namespace engine {

namespace {

// Why a parse stopped, shared by the contexts of one parse.
enum class Refusal { None, TooDeep, OutOfRange };

// picojson's value-building context with a depth that every object and array lowers
// (picojson's own lowers it for arrays only) and no throwing number.
class GuardedContext {
public:
    GuardedContext(picojson::value* out, size_t depthLeft, Refusal* refusal)
        : m_out(out), m_depthLeft(depthLeft), m_refusal(refusal)
    {
    }
    GuardedContext(const GuardedContext&) = delete;
    GuardedContext& operator=(const GuardedContext&) = delete;

    bool set_null()
    {
        *m_out = picojson::value();
        return true;
    }
    bool set_bool(bool b)
    {
        *m_out = picojson::value(b);
        return true;
    }
    bool set_int64(int64_t i)
    {
        *m_out = picojson::value(i);
        return true;
    }
    bool set_number(double f)
    {
        if (!std::isfinite(f)) {
            *m_refusal = Refusal::OutOfRange;
            return false;
        }
        *m_out = picojson::value(f);
        return true;
    }
    template <typename Iter> bool parse_string(picojson::input<Iter>& in)
    {
        *m_out = picojson::value(picojson::string_type, false);
        return picojson::_parse_string(m_out->get<std::string>(), in);
    }
    bool parse_array_start() { return enter(picojson::array_type); }
    template <typename Iter> bool parse_array_item(picojson::input<Iter>& in, size_t)
    {
        picojson::array& a = m_out->get<picojson::array>();
        a.push_back(picojson::value());
        GuardedContext child(&a.back(), m_depthLeft - 1, m_refusal);
        return picojson::_parse(child, in);
    }
    bool parse_array_stop(size_t) { return true; }
    bool parse_object_start() { return enter(picojson::object_type); }
    template <typename Iter> bool parse_object_item(picojson::input<Iter>& in, const std::string& key)
    {
        picojson::object& o = m_out->get<picojson::object>();
        GuardedContext child(&o[key], m_depthLeft - 1, m_refusal);
        return picojson::_parse(child, in);
    }
    bool parse_object_stop() { return true; }

private:
    bool enter(int type)
    {
        if (m_depthLeft == 0) {
            *m_refusal = Refusal::TooDeep;
            return false;
        }
        *m_out = picojson::value(type, false);
        return true;
    }

    picojson::value* m_out;
    size_t m_depthLeft;
    Refusal* m_refusal;
};

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool refuse(picojson::value& out, std::string* error, std::string reason)
{
    out = picojson::value();
    if (error) {
        *error = std::move(reason);
    }
    return false;
}

template <typename Iter>
bool parseRange(Iter begin, Iter end, picojson::value& out, std::string* error)
{
    out = picojson::value();
    if (begin == end) {
        return refuse(out, error, "empty text");
    }
    Refusal refusal = Refusal::None;
    std::string syntax;
    Iter rest = end;
    try {
        GuardedContext ctx(&out, kJsonMaxDepth, &refusal);
        rest = picojson::_parse(ctx, begin, end, &syntax);
    } catch (const std::exception&) {
        return refuse(out, error, "out of memory");
    }
    if (refusal == Refusal::TooDeep) {
        return refuse(out, error, "nested deeper than " + std::to_string(kJsonMaxDepth));
    }
    if (refusal == Refusal::OutOfRange) {
        return refuse(out, error, "number out of range");
    }
    if (!syntax.empty()) {
        // picojson adds the rest of the line; the reason never repeats the text (replies and
        // save data carry session values).
        return refuse(out, error, syntax.substr(0, syntax.find(" near:")));
    }
    while (rest != end && isJsonSpace(*rest)) {
        ++rest;
    }
    if (rest != end) {
        return refuse(out, error, "text after the value");
    }
    if (error) {
        error->clear();
    }
    return true;
}

// A file read forwards through one small buffer, for the parser: the text is never held whole.
class FileReader {
public:
    explicit FileReader(const std::string& path) : m_file(std::fopen(path.c_str(), "rb")) {}
    ~FileReader()
    {
        if (m_file) {
            std::fclose(m_file);
        }
    }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool opened() const { return m_file != nullptr; }
    bool failed() const { return m_file && std::ferror(m_file); }

    // The next chunk; false at the end of the file or on a read error.
    bool fill(const char*& first, const char*& last)
    {
        size_t n = m_file ? std::fread(m_buffer, 1, sizeof m_buffer, m_file) : 0;
        first = m_buffer;
        last = m_buffer + n;
        return n > 0;
    }

    // One pass over the bytes; the end iterator has no reader.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        Iterator() = default;
        explicit Iterator(FileReader* reader) : m_reader(reader)
        {
            if (!m_reader->fill(m_at, m_last)) {
                m_reader = nullptr;
                m_at = m_last = nullptr;
            }
        }
        const char& operator*() const { return *m_at; }
        Iterator& operator++()
        {
            if (++m_at == m_last && !m_reader->fill(m_at, m_last)) {
                m_reader = nullptr;
                m_at = m_last = nullptr;
            }
            return *this;
        }
        bool operator==(const Iterator& o) const { return m_reader == o.m_reader && m_at == o.m_at; }
        bool operator!=(const Iterator& o) const { return !(*this == o); }

    private:
        FileReader* m_reader = nullptr;
        const char* m_at = nullptr;
        const char* m_last = nullptr;
    };

private:
    std::FILE* m_file;
    char m_buffer[64 * 1024];
};

} // namespace

bool parseJson(const char* begin, const char* end, picojson::value& out, std::string* error)
{
    if (!begin || begin > end) {
        return refuse(out, error, "empty text");
    }
    return parseRange(begin, end, out, error);
}

bool parseJsonFile(const std::string& path, picojson::value& out, std::string* error)
{
    auto reader = std::make_unique<FileReader>(path);
    if (!reader->opened()) {
        return refuse(out, error, "cannot open the file");
    }
    bool ok = parseRange(FileReader::Iterator(reader.get()), FileReader::Iterator(), out, error);
    if (ok && reader->failed()) {
        return refuse(out, error, "cannot read the file");
    }
    return ok;
}

bool parseJson(const std::string& text, picojson::value& out, std::string* error)
{
    return parseJson(text.data(), text.data() + text.size(), out, error);
}

} // namespace engine
