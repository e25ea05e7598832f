#include "engine/ccb/SceneFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <ostream>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Field layouts: f FLOAT, u UINT, i SINT, b BOOL, y BYTE, s CSTRING.
constexpr const char* kValueLayouts[kSceneValueTypeCount] = {
    "ffu", "ffu", "ff", "ff", "ffu", "f", "i", "f", "ff", "b", "ss", "s", "y", "yyy",
    "ffffffff", "bb", "uu", "s", "s", "s", "i", "su", "ss", "s", "s", "suu", "fu", "ff",
};

constexpr const char* keyframeLayout(int type)
{
    switch (type) {
    case kSceneCheck: return "b";
    case kSceneByte: return "y";
    case kSceneColor3: return "yyy";
    case kSceneDegrees:
    case kSceneFloat: return "f";
    case kScenePosition:
    case kSceneScaleLock:
    case kScenePoint:
    case kSceneFloatXY: return "ff";
    case kSceneSpriteFrame: return "ss";
    default: return nullptr;
    }
}

uint64_t littleEndianWord(const unsigned char* p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    return word;
}

float littleEndianFloat(const unsigned char* p)
{
    const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float out;
    std::memcpy(&out, &bits, sizeof out);
    return out;
}

// The word's bits in the opposite order.
uint64_t reversed(uint64_t v)
{
    v = ((v >> 1) & 0x5555555555555555ull) | ((v & 0x5555555555555555ull) << 1);
    v = ((v >> 2) & 0x3333333333333333ull) | ((v & 0x3333333333333333ull) << 2);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((v & 0x0F0F0F0F0F0F0F0Full) << 4);
    return __builtin_bswap64(v);
}

// Codes of one byte (up to three zero bits: values 1 to 15) by the byte; 0 for longer codes.
struct ShortCodes {
    unsigned char value[256] = {};
    constexpr ShortCodes()
    {
        for (int b = 1; b < 256; ++b) {
            int zeros = 0;
            while (!((b >> zeros) & 1)) {
                ++zeros;
            }
            if (zeros > 3) {
                continue;
            }
            int c = 1;
            for (int n = 1; n <= zeros; ++n) {
                c = (c << 1) | ((b >> (zeros + n)) & 1);
            }
            value[b] = static_cast<unsigned char>(c);
        }
    }
};
constexpr ShortCodes kShortCodes;

// Each byte with its bits in the opposite order.
struct ReversedBytes {
    unsigned char value[256] = {};
    constexpr ReversedBytes()
    {
        for (int b = 0; b < 256; ++b) {
            int r = 0;
            for (int n = 0; n < 8; ++n) {
                r |= ((b >> n) & 1) << (7 - n);
            }
            value[b] = static_cast<unsigned char>(r);
        }
    }
};
constexpr ReversedBytes kReversedBytes;

bool easingHasOption(int easing) { return easing >= kEaseCubicIn && easing <= kEaseElasticInOut; }

constexpr size_t layoutLength(const char* layout)
{
    size_t n = 0;
    while (layout && layout[n]) {
        ++n;
    }
    return n;
}

// Which element of its SceneValue array the layout's field n fills (UINTs and SINTs share i).
constexpr int fieldSlot(const char* layout, size_t n)
{
    auto array = [](char c) { return c == 'u' ? 'i' : c; };
    int slot = 0;
    for (size_t k = 0; k < n; ++k) {
        slot += array(layout[k]) == array(layout[n]) ? 1 : 0;
    }
    return slot;
}

// What keeps a decoded tree's strings: its string table.
struct SceneTableHolder : SceneString::Holder {
    std::shared_ptr<const std::vector<std::string>> table;
};

class Decoder {
public:
    Decoder(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { SceneString::Holder::release(m_tableHolder); }

    bool fail(const std::string& why)
    {
        if (m_error.empty()) {
            m_error = why + " at byte " + std::to_string(m_pos);
        }
        return false;
    }
    const std::string& error() const { return m_error; }
    size_t remaining() const { return m_size - m_pos; }

    bool bytes(size_t n, const unsigned char*& out)
    {
        if (n > remaining()) {
            return fail("truncated file");
        }
        out = m_data + m_pos;
        m_pos += n;
        return true;
    }
    __attribute__((always_inline)) bool byte(unsigned char& out)
    {
        if (m_pos >= m_size) {
            return fail("truncated file");
        }
        out = m_data[m_pos++];
        return true;
    }
    __attribute__((always_inline)) bool boolean(bool& out)
    {
        unsigned char b = 0;
        if (!byte(b)) {
            return false;
        }
        out = b != 0;
        return true;
    }

    // Elias gamma code: k zero bits, a one bit, then k bits most significant first. A code
    // starts on a byte boundary and pads its last byte. Codes of one or two bytes (counts,
    // string indices, enums: nearly all) are read inline, longer ones out of line.
    __attribute__((always_inline)) bool gamma(uint64_t& c)
    {
        if (m_pos < m_size) {
            if (const unsigned char shortCode = kShortCodes.value[m_data[m_pos]]) {
                c = shortCode;
                ++m_pos;
                return true;
            }
            // Two bytes: four to seven zero bits, values 16 to 255.
            if (m_pos + 1 < m_size) {
                const unsigned int word = m_data[m_pos] | unsigned(m_data[m_pos + 1]) << 8;
                const int zeros = word ? __builtin_ctz(word) : 16;
                if (zeros <= 7) {
                    const unsigned int field = (word >> (zeros + 1)) & ((1u << zeros) - 1);
                    c = (1u << zeros) | (kReversedBytes.value[field] >> (8 - zeros));
                    m_pos += 2;
                    return true;
                }
            }
        }
        return longGamma(c);
    }
    __attribute__((noinline)) bool longGamma(uint64_t& c)
    {
        // Whole codes within the next 8 bytes (all but the file's last few) are read from one
        // word; anything else, errors included, takes the bit-by-bit path below.
        if (remaining() >= 8) {
            const uint64_t word = littleEndianWord(m_data + m_pos);
            if (word != 0) {
                const int zeros = __builtin_ctzll(word);
                if (zeros <= 31) {
                    // The k bits after the one, first bit most significant: a reversed field.
                    const uint64_t field = (word >> (zeros + 1)) & ((uint64_t(1) << zeros) - 1);
                    c = (uint64_t(1) << zeros) | (zeros ? reversed(field) >> (64 - zeros) : 0);
                    m_pos += static_cast<size_t>(2 * zeros) / 8 + 1;
                    return true;
                }
            }
        }
        int bit = 0;
        int zeros = 0;
        for (;;) {
            if (m_pos >= m_size) {
                return fail("truncated integer");
            }
            if ((m_data[m_pos] >> bit) & 1) {
                break;
            }
            if (++zeros > 31) {
                return fail("integer too large");
            }
            if (++bit == 8) {
                bit = 0;
                ++m_pos;
            }
        }
        c = 1;
        for (int n = 0; n < zeros; ++n) {
            if (++bit == 8) {
                bit = 0;
                ++m_pos;
            }
            if (m_pos >= m_size) {
                return fail("truncated integer");
            }
            c = (c << 1) | ((m_data[m_pos] >> bit) & 1);
        }
        ++m_pos;  // the rest of the byte is padding
        return true;
    }
    __attribute__((always_inline)) bool uint(int& out)
    {
        uint64_t c = 0;
        if (!gamma(c)) {
            return false;
        }
        if (c - 1 > static_cast<uint64_t>(INT_MAX)) {
            return fail("integer too large");
        }
        out = static_cast<int>(c - 1);
        return true;
    }
    __attribute__((always_inline)) bool sint(int& out)
    {
        uint64_t c = 0;
        if (!gamma(c)) {
            return false;
        }
        out = (c & 1) ? static_cast<int>(c / 2) : -static_cast<int>(c / 2);
        return true;
    }
    // A count of elements that each take at least one byte.
    __attribute__((always_inline)) bool count(int& out)
    {
        if (!uint(out)) {
            return false;
        }
        if (static_cast<size_t>(out) > remaining()) {
            return countPastEnd();
        }
        return true;
    }
    __attribute__((noinline)) bool countPastEnd() { return fail("count runs past the end"); }
    // Floats are read inline; errors (and a float cut short by the end) out of line.
    __attribute__((always_inline)) bool real(float& out)
    {
        if (m_pos < m_size) {
            const unsigned char type = m_data[m_pos];
            if (type < 4) {
                static constexpr float kConstants[4] = {0.f, 1.f, -1.f, 0.5f};
                out = kConstants[type];
                ++m_pos;
                return true;
            }
            if (type == 4) {
                ++m_pos;
                int v = 0;
                if (!sint(v)) {
                    return false;
                }
                out = static_cast<float>(v);
                return true;
            }
            if (type == 5 && m_size - m_pos > 4) {
                out = littleEndianFloat(m_data + m_pos + 1);
                m_pos += 5;
                return true;
            }
        }
        return otherReal(out);
    }
    __attribute__((noinline)) bool otherReal(float& out)
    {
        unsigned char type = 0;
        if (!byte(type)) {
            return false;
        }
        switch (type) {
        case 0: out = 0.f; return true;
        case 1: out = 1.f; return true;
        case 2: out = -1.f; return true;
        case 3: out = 0.5f; return true;
        case 4: {
            int v = 0;
            if (!sint(v)) {
                return false;
            }
            out = static_cast<float>(v);
            return true;
        }
        case 5: {
            const unsigned char* p = nullptr;
            if (!bytes(4, p)) {
                return false;
            }
            out = littleEndianFloat(p);
            return true;
        }
        default: return fail("unknown float type " + std::to_string(type));
        }
    }
    // Inline on every string read; the message for a bad index is built out of line.
    __attribute__((always_inline)) bool stringIndex(size_t& index)
    {
        int n = 0;
        if (!uint(n)) {
            return false;
        }
        if (static_cast<size_t>(n) >= m_stringCount) {
            return indexOutside(n);
        }
        index = static_cast<size_t>(n);
        return true;
    }
    __attribute__((noinline)) bool indexOutside(int n)
    {
        return fail("string index " + std::to_string(n) + " outside the cache");
    }
    __attribute__((always_inline)) bool cstring(uint32_t& out)
    {
        size_t index = 0;
        if (!stringIndex(index)) {
            return false;
        }
        out = static_cast<uint32_t>(index);
        return true;
    }
    bool cstring(std::string& out)
    {
        size_t index = 0;
        if (!stringIndex(index)) {
            return false;
        }
        out = stringAt(index);
        return true;
    }
    // A tree shares the string table's entry; a table's keyframes share one copy of each string.
    bool cstring(SceneString& out)
    {
        size_t index = 0;
        if (!stringIndex(index)) {
            return false;
        }
        if (m_table) {
            out = SceneString(&(*m_table)[index], m_tableHolder);
            return true;
        }
        if (m_shared.empty()) {
            m_shared.resize(m_stringCount);
        }
        if (m_shared[index].empty()) {
            m_shared[index] = SceneString(std::string(stringAt(index)));
        }
        out = m_shared[index];
        return true;
    }

    // A value's fields by its type, as a property or as a keyframe. The readers are made at
    // compile time from the layout tables, so a value costs no walk of its layout string.
    bool value(int type, SceneValue& v) { return (this->*kPropertyReaders.readers[type])(v); }
    bool value(int type, SceneFields& v) { return (this->*kFieldReaders.readers[type])(v); }
    bool keyframeValue(int type, SceneValue& v) { return (this->*kKeyframeReaders.readers[type])(v); }

    // A whole file, as a tree of nodes or as the reader's table of them.
    template <class Doc>
    bool document(Doc& doc)
    {
        if (m_size < 4 || std::memcmp(m_data, "ibcc", 4) != 0) {
            return fail("not a scene file");
        }
        m_pos = 4;
        int version = 0;
        if (!uint(version)) {
            return false;
        }
        if (version != kSceneFileVersion) {
            return fail("unsupported version " + std::to_string(version));
        }
        if (!boolean(doc.jsControlled) || !stringCache(doc)) {
            return false;
        }
        m_jsControlled = doc.jsControlled;
        int sequences = 0;
        if (!count(sequences)) {
            return false;
        }
        doc.sequences.resize(static_cast<size_t>(sequences));
        for (SceneSequence& seq : doc.sequences) {
            if (!sequence(seq)) {
                return false;
            }
        }
        if (!sint(doc.autoplaySequenceId) || !root(doc)) {
            return false;
        }
        if (m_pos != m_size) {
            return fail("bytes left after the root node");
        }
        return true;
    }

private:
    std::string_view stringAt(size_t index) const
    {
        if (m_table) {
            return (*m_table)[index];
        }
        return std::string_view(m_text + m_starts[index], m_starts[index + 1] - m_starts[index] - 1);
    }

    // A tree's strings, shared by its values.
    bool stringCache(SceneDocument& doc)
    {
        int n = 0;
        if (!count(n)) {
            return false;
        }
        auto strings = std::make_shared<std::vector<std::string>>();
        strings->reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const unsigned char* p = nullptr;
            if (!bytes(2, p)) {
                return false;
            }
            size_t len = size_t(p[0]) << 8 | p[1];
            if (!bytes(len, p)) {
                return false;
            }
            strings->emplace_back(reinterpret_cast<const char*>(p), len);
        }
        m_table = strings;
        auto* holder = new SceneTableHolder;
        holder->table = strings;
        m_tableHolder = holder;
        m_stringCount = strings->size();
        doc.strings = std::move(strings);
        return true;
    }

    // A table's strings in one block: their sizes first, then their bytes.
    bool stringCache(SceneNodeTable& table)
    {
        int n = 0;
        if (!count(n)) {
            return false;
        }
        size_t pos = m_pos;
        size_t total = 0;
        for (int i = 0; i < n; ++i) {
            if (m_size - pos < 2 || (size_t(m_data[pos]) << 8 | m_data[pos + 1]) > m_size - pos - 2) {
                m_pos = m_size - pos < 2 ? pos : pos + 2;
                return fail("truncated file");
            }
            const size_t len = size_t(m_data[pos]) << 8 | m_data[pos + 1];
            pos += 2 + len;
            total += len + 1;
        }
        if (total > UINT32_MAX) {
            return fail("string cache too large");
        }
        table.text.resize(total);
        table.stringStarts.resize(static_cast<size_t>(n) + 1);
        char* out = table.text.data();
        uint32_t* starts = table.stringStarts.data();
        uint32_t at = 0;
        for (int i = 0; i < n; ++i) {
            const size_t len = size_t(m_data[m_pos]) << 8 | m_data[m_pos + 1];
            starts[i] = at;
            std::memcpy(out + at, m_data + m_pos + 2, len);
            at += static_cast<uint32_t>(len);
            out[at++] = '\0';
            m_pos += 2 + len;
        }
        starts[n] = at;
        m_text = table.text.data();
        m_starts = starts;
        m_stringCount = static_cast<size_t>(n);
        return true;
    }

    bool sequence(SceneSequence& seq)
    {
        int n = 0;
        if (!real(seq.duration) || !cstring(seq.name) || !uint(seq.id) || !sint(seq.chainedId) || !count(n)) {
            return false;
        }
        seq.callbacks.resize(static_cast<size_t>(n));
        for (SceneCallbackKeyframe& cb : seq.callbacks) {
            if (!real(cb.time) || !cstring(cb.name) || !uint(cb.target)) {
                return false;
            }
        }
        if (!count(n)) {
            return false;
        }
        seq.sounds.resize(static_cast<size_t>(n));
        for (SceneSoundKeyframe& s : seq.sounds) {
            if (!real(s.time) || !cstring(s.file) || !real(s.pitch) || !real(s.pan) || !real(s.gain)) {
                return false;
            }
        }
        return true;
    }

    bool root(SceneDocument& doc) { return node(doc.root, 1); }
    bool root(SceneNodeTable& table) { return record(table, 1); }

    // n properties appended to out.
    template <class Property>
    bool properties(std::vector<Property>& out, int n)
    {
        const size_t first = out.size();
        out.resize(first + static_cast<size_t>(n));
        for (auto p = out.begin() + static_cast<std::ptrdiff_t>(first); p != out.end(); ++p) {
            int type = 0;
            unsigned char platform = 0;
            if (!uint(type) || !cstring(p->name) || !byte(platform)) {
                return false;
            }
            if (type >= kSceneValueTypeCount) {
                return fail("unknown property type " + std::to_string(type));
            }
            p->platform = platform;
            p->value.type = type;
            if (!value(type, p->value)) {
                return false;
            }
        }
        return true;
    }

    // A node's class, controller and member names.
    template <class Name>
    bool names(Name& className, Name& controllerName, int& memberTarget, Name& memberName)
    {
        if (!cstring(className) || (m_jsControlled && !cstring(controllerName)) || !uint(memberTarget)) {
            return false;
        }
        return memberTarget == kSceneTargetNone || cstring(memberName);
    }

    bool timelines(std::vector<SceneNodeAnimation>& out)
    {
        int count_ = 0;
        if (!count(count_)) {
            return false;
        }
        out.resize(static_cast<size_t>(count_));
        for (SceneNodeAnimation& anim : out) {
            if (!uint(anim.sequenceId) || !count(count_)) {
                return false;
            }
            anim.properties.resize(static_cast<size_t>(count_));
            for (SceneAnimatedProperty& prop : anim.properties) {
                if (!cstring(prop.name) || !uint(prop.type) || !count(count_)) {
                    return false;
                }
                if (prop.type < 0 || prop.type >= kSceneValueTypeCount || !keyframeLayout(prop.type)) {
                    return fail("type " + std::to_string(prop.type) + " cannot be animated");
                }
                prop.keyframes.resize(static_cast<size_t>(count_));
                for (SceneKeyframe& kf : prop.keyframes) {
                    if (!real(kf.time) || !uint(kf.easing)) {
                        return false;
                    }
                    if (easingHasOption(kf.easing) && !real(kf.easingOpt)) {
                        return false;
                    }
                    kf.value.type = prop.type;
                    if (!keyframeValue(prop.type, kf.value)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    bool node(SceneNode& n, int depth)
    {
        if (depth > kSceneMaxNodeDepth) {
            return fail("nodes nested too deep");
        }
        int regular = 0, extra = 0, children = 0;
        if (!names(n.className, n.controllerName, n.memberTarget, n.memberName) || !timelines(n.animations) ||
            !count(regular) || !count(extra) || !properties(n.properties, regular) ||
            !properties(n.extraProperties, extra) || !count(children)) {
            return false;
        }
        n.children.resize(static_cast<size_t>(children));
        for (SceneNode& child : n.children) {
            if (!node(child, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    // A block with room for n more properties: the last one, or a new one. Blocks are never
    // grown past their room, so what they hold stays in place. Each new block has twice the
    // room of the one before, up to a limit: a large file takes few large allocations.
    static std::vector<ScenePropertyRecord>& propertyBlock(SceneNodeTable& table, size_t n)
    {
        constexpr size_t kFirstBlockProperties = 256;
        constexpr size_t kMostBlockProperties = 4096;
        if (table.propertyBlocks.empty()) {
            table.propertyBlocks.emplace_back().reserve(std::max(n, kFirstBlockProperties));
        } else if (table.propertyBlocks.back().capacity() - table.propertyBlocks.back().size() < n) {
            const size_t room = std::min(table.propertyBlocks.back().capacity() * 2, kMostBlockProperties);
            table.propertyBlocks.emplace_back().reserve(std::max(n, room));
        }
        return table.propertyBlocks.back();
    }

    // The same node as a record of the table, its subtree's records after it.
    bool record(SceneNodeTable& table, int depth)
    {
        if (depth > kSceneMaxNodeDepth) {
            return fail("nodes nested too deep");
        }
        const size_t at = table.nodes.size();
        table.nodes.emplace_back();
        SceneNodeRecord r;
        std::vector<SceneNodeAnimation> animations;
        int regular = 0, extra = 0, children = 0;
        if (!names(r.className, r.controllerName, r.memberTarget, r.memberName) || !timelines(animations) ||
            !count(regular) || !count(extra)) {
            return false;
        }
        std::vector<ScenePropertyRecord>& block = propertyBlock(table, static_cast<size_t>(regular) + extra);
        r.propertyBlock = static_cast<uint32_t>(table.propertyBlocks.size() - 1);
        r.firstProperty = static_cast<uint32_t>(block.size());
        if (!properties(block, regular) || !properties(block, extra) || !count(children)) {
            return false;
        }
        r.propertyCount = static_cast<uint32_t>(regular);
        r.extraCount = static_cast<uint32_t>(extra);
        r.childCount = static_cast<uint32_t>(children);
        if (!animations.empty()) {
            r.timelines = static_cast<int>(table.timelines.size());
            table.timelines.push_back(std::move(animations));
        }
        for (int c = 0; c < children; ++c) {
            if (!record(table, depth + 1)) {
                return false;
            }
        }
        r.subtree = static_cast<uint32_t>(table.nodes.size() - at);
        table.nodes[at] = r;
        return true;
    }

    template <char Kind, int Slot, class V>
    __attribute__((always_inline)) bool field(V& v)
    {
        if constexpr (Kind == 'f') {
            return real(v.f[Slot]);
        } else if constexpr (Kind == 'u') {
            return uint(v.i[Slot]);
        } else if constexpr (Kind == 'i') {
            return sint(v.i[Slot]);
        } else if constexpr (Kind == 'b') {
            return boolean(v.b[Slot]);
        } else if constexpr (Kind == 'y') {
            return byte(v.bytes[Slot]);
        } else {
            static_assert(Kind == 's', "unknown field kind");
            return cstring(v.s[Slot]);
        }
    }
    template <const char* (*Layout)(int), int Type, class V, size_t... N>
    __attribute__((always_inline)) bool fields(V& v, std::index_sequence<N...>)
    {
        return (field<Layout(Type)[N], fieldSlot(Layout(Type), N)>(v) && ...);
    }
    template <const char* (*Layout)(int), class V, int Type>
    bool typedValue(V& v)
    {
        return fields<Layout, Type>(v, std::make_index_sequence<layoutLength(Layout(Type))>());
    }

    template <const char* (*Layout)(int), class V>
    struct Readers {
        bool (Decoder::*readers[kSceneValueTypeCount])(V&);
        template <size_t... T>
        constexpr explicit Readers(std::index_sequence<T...>) : readers{&Decoder::typedValue<Layout, V, int(T)>...}
        {
        }
    };
    static constexpr const char* propertyLayout(int type) { return kValueLayouts[type]; }
    static constexpr const char* animatedLayout(int type) { return keyframeLayout(type); }
    static const Readers<propertyLayout, SceneValue> kPropertyReaders;
    static const Readers<propertyLayout, SceneFields> kFieldReaders;
    static const Readers<animatedLayout, SceneValue> kKeyframeReaders;

    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
    std::string m_error;
    // The string cache: a tree's shared strings, or a table's block and starts.
    std::shared_ptr<const std::vector<std::string>> m_table;
    SceneString::Holder* m_tableHolder = nullptr;  // the table for the tree's strings; the decoder is one holder
    const char* m_text = nullptr;
    const uint32_t* m_starts = nullptr;
    size_t m_stringCount = 0;
    std::vector<SceneString> m_shared;  // by index, made as first used
    bool m_jsControlled = false;
};

const Decoder::Readers<Decoder::propertyLayout, SceneValue> Decoder::kPropertyReaders{
    std::make_index_sequence<kSceneValueTypeCount>()};
const Decoder::Readers<Decoder::propertyLayout, SceneFields> Decoder::kFieldReaders{
    std::make_index_sequence<kSceneValueTypeCount>()};
const Decoder::Readers<Decoder::animatedLayout, SceneValue> Decoder::kKeyframeReaders{
    std::make_index_sequence<kSceneValueTypeCount>()};

class Encoder {
public:
    explicit Encoder(const std::vector<std::string>& strings) : m_strings(strings)
    {
        if (m_strings.empty()) {
            m_strings.push_back("");
        }
        for (size_t i = m_strings.size(); i-- > 0;) {
            m_index[m_strings[i]] = static_cast<int>(i);
        }
    }

    std::vector<unsigned char>& out() { return m_out; }
    const std::vector<std::string>& strings() const { return m_strings; }

    void byte(unsigned char b) { m_out.push_back(b); }
    void gamma(uint64_t c)
    {
        int k = 0;
        while ((c >> (k + 1)) != 0) {
            ++k;
        }
        int bit = 0;
        unsigned char cur = 0;
        auto put = [&](int v) {
            cur = static_cast<unsigned char>(cur | (v << bit));
            if (++bit == 8) {
                m_out.push_back(cur);
                cur = 0;
                bit = 0;
            }
        };
        for (int n = 0; n < k; ++n) {
            put(0);
        }
        for (int n = k; n >= 0; --n) {
            put(static_cast<int>((c >> n) & 1));
        }
        if (bit != 0) {
            m_out.push_back(cur);
        }
    }
    void uint(int v) { gamma(static_cast<uint64_t>(v < 0 ? 0 : v) + 1); }
    void sint(int v)
    {
        int64_t w = v;
        gamma(w >= 0 ? static_cast<uint64_t>(2 * w + 1) : static_cast<uint64_t>(-2 * w));
    }
    // The shortest form that reads back bit for bit (-0 keeps its sign only in the four bytes).
    void real(float v)
    {
        if (v == 0.f && !std::signbit(v)) {
            byte(0);
        } else if (v == 1.f) {
            byte(1);
        } else if (v == -1.f) {
            byte(2);
        } else if (v == 0.5f) {
            byte(3);
        } else if (v != 0.f && std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1073741824.f) {
            byte(4);
            sint(static_cast<int>(v));
        } else {
            byte(5);
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int n = 0; n < 4; ++n) {
                byte(static_cast<unsigned char>(bits >> (8 * n)));
            }
        }
    }
    void cstring(const std::string& s)
    {
        auto it = m_index.find(s);
        if (it == m_index.end()) {
            it = m_index.emplace(s, static_cast<int>(m_strings.size())).first;
            m_strings.push_back(s);
        }
        uint(it->second);
    }
    void value(const char* layout, const SceneValue& v)
    {
        int nf = 0, ni = 0, nb = 0, ny = 0, ns = 0;
        for (const char* c = layout; *c; ++c) {
            switch (*c) {
            case 'f': real(v.f[nf++]); break;
            case 'u': uint(v.i[ni++]); break;
            case 'i': sint(v.i[ni++]); break;
            case 'b': byte(v.b[nb++] ? 1 : 0); break;
            case 'y': byte(v.bytes[ny++]); break;
            case 's': cstring(v.s[ns++]); break;
            }
        }
    }

    void sequence(const SceneSequence& seq)
    {
        real(seq.duration);
        cstring(seq.name);
        uint(seq.id);
        sint(seq.chainedId);
        uint(static_cast<int>(seq.callbacks.size()));
        for (const SceneCallbackKeyframe& cb : seq.callbacks) {
            real(cb.time);
            cstring(cb.name);
            uint(cb.target);
        }
        uint(static_cast<int>(seq.sounds.size()));
        for (const SceneSoundKeyframe& s : seq.sounds) {
            real(s.time);
            cstring(s.file);
            real(s.pitch);
            real(s.pan);
            real(s.gain);
        }
    }

    void properties(const std::vector<SceneProperty>& props)
    {
        for (const SceneProperty& p : props) {
            int type = p.value.type >= 0 && p.value.type < kSceneValueTypeCount ? p.value.type : kSceneInteger;
            uint(type);
            cstring(p.name);
            byte(static_cast<unsigned char>(p.platform));
            value(kValueLayouts[type], p.value);
        }
    }

    void node(const SceneNode& n, bool jsControlled)
    {
        cstring(n.className);
        if (jsControlled) {
            cstring(n.controllerName);
        }
        uint(n.memberTarget);
        if (n.memberTarget != kSceneTargetNone) {
            cstring(n.memberName);
        }
        uint(static_cast<int>(n.animations.size()));
        for (const SceneNodeAnimation& anim : n.animations) {
            uint(anim.sequenceId);
            uint(static_cast<int>(anim.properties.size()));
            for (const SceneAnimatedProperty& prop : anim.properties) {
                const char* layout = keyframeLayout(prop.type);
                cstring(prop.name);
                uint(prop.type);
                uint(layout ? static_cast<int>(prop.keyframes.size()) : 0);
                for (const SceneKeyframe& kf : prop.keyframes) {
                    if (!layout) {
                        break;
                    }
                    real(kf.time);
                    uint(kf.easing);
                    if (easingHasOption(kf.easing)) {
                        real(kf.easingOpt);
                    }
                    value(layout, kf.value);
                }
            }
        }
        uint(static_cast<int>(n.properties.size()));
        uint(static_cast<int>(n.extraProperties.size()));
        properties(n.properties);
        properties(n.extraProperties);
        uint(static_cast<int>(n.children.size()));
        for (const SceneNode& child : n.children) {
            node(child, jsControlled);
        }
    }

private:
    std::vector<std::string> m_strings;
    std::unordered_map<std::string, int> m_index;
    std::vector<unsigned char> m_out;
};

SceneValue make(int type) { SceneValue v; v.type = type; return v; }
SceneValue makeXY(int type, float x, float y) { SceneValue v = make(type); v.f[0] = x; v.f[1] = y; return v; }
SceneValue makeXYKind(int type, float x, float y, int kind) { SceneValue v = makeXY(type, x, y); v.i[0] = kind; return v; }
SceneValue makeText(int type, const std::string& a, const std::string& b = std::string())
{
    SceneValue v = make(type);
    v.s[0] = a;
    v.s[1] = b;
    return v;
}

} // namespace

SceneValue SceneValue::position(float x, float y, int kind) { return makeXYKind(kScenePosition, x, y, kind); }
SceneValue SceneValue::size(float w, float h, int kind) { return makeXYKind(kSceneSize, w, h, kind); }
SceneValue SceneValue::point(float x, float y) { return makeXY(kScenePoint, x, y); }
SceneValue SceneValue::pointLock(float x, float y) { return makeXY(kScenePointLock, x, y); }
SceneValue SceneValue::scaleLock(float x, float y, int kind) { return makeXYKind(kSceneScaleLock, x, y, kind); }
SceneValue SceneValue::degrees(float d) { SceneValue v = make(kSceneDegrees); v.f[0] = d; return v; }
SceneValue SceneValue::integer(int n) { SceneValue v = make(kSceneInteger); v.i[0] = n; return v; }
SceneValue SceneValue::floatValue(float f) { SceneValue v = make(kSceneFloat); v.f[0] = f; return v; }
SceneValue SceneValue::floatVar(float base, float variance) { return makeXY(kSceneFloatVar, base, variance); }
SceneValue SceneValue::check(bool on) { SceneValue v = make(kSceneCheck); v.b[0] = on; return v; }
SceneValue SceneValue::spriteFrame(const std::string& sheet, const std::string& frame)
{
    return makeText(kSceneSpriteFrame, sheet, frame);
}
SceneValue SceneValue::texture(const std::string& file) { return makeText(kSceneTexture, file); }
SceneValue SceneValue::byteValue(unsigned char b) { SceneValue v = make(kSceneByte); v.bytes[0] = b; return v; }
SceneValue SceneValue::color3(unsigned char r, unsigned char g, unsigned char b)
{
    SceneValue v = make(kSceneColor3);
    v.bytes[0] = r;
    v.bytes[1] = g;
    v.bytes[2] = b;
    return v;
}
SceneValue SceneValue::color4FVar(const float rgba[4], const float variance[4])
{
    SceneValue v = make(kSceneColor4FVar);
    for (int n = 0; n < 4; ++n) {
        v.f[n] = rgba[n];
        v.f[4 + n] = variance[n];
    }
    return v;
}
SceneValue SceneValue::flip(bool x, bool y)
{
    SceneValue v = make(kSceneFlip);
    v.b[0] = x;
    v.b[1] = y;
    return v;
}
SceneValue SceneValue::blendFunc(int src, int dst)
{
    SceneValue v = make(kSceneBlendFunc);
    v.i[0] = src;
    v.i[1] = dst;
    return v;
}
SceneValue SceneValue::fntFile(const std::string& file) { return makeText(kSceneFntFile, file); }
SceneValue SceneValue::text(const std::string& t) { return makeText(kSceneText, t); }
SceneValue SceneValue::fontTTF(const std::string& font) { return makeText(kSceneFontTTF, font); }
SceneValue SceneValue::integerLabeled(int n) { SceneValue v = make(kSceneIntegerLabeled); v.i[0] = n; return v; }
SceneValue SceneValue::block(const std::string& selector, int target)
{
    SceneValue v = makeText(kSceneBlock, selector);
    v.i[0] = target;
    return v;
}
SceneValue SceneValue::animation(const std::string& file, const std::string& name)
{
    return makeText(kSceneAnimation, file, name);
}
SceneValue SceneValue::ccbFile(const std::string& file) { return makeText(kSceneCCBFile, file); }
SceneValue SceneValue::string(const std::string& s) { return makeText(kSceneString, s); }
SceneValue SceneValue::blockCCControl(const std::string& selector, int target, int controlEvents)
{
    SceneValue v = makeText(kSceneBlockCCControl, selector);
    v.i[0] = target;
    v.i[1] = controlEvents;
    return v;
}
SceneValue SceneValue::floatScale(float f, int kind)
{
    SceneValue v = make(kSceneFloatScale);
    v.f[0] = f;
    v.i[0] = kind;
    return v;
}
SceneValue SceneValue::floatXY(float x, float y) { return makeXY(kSceneFloatXY, x, y); }

namespace {
struct SceneOwnText : SceneString::Holder {
    explicit SceneOwnText(const std::string& s) : text(s) {}
    std::string text;
};
} // namespace

SceneString::SceneString(const std::string& text)
{
    if (!text.empty()) {
        auto* own = new SceneOwnText(text);
        m_text = &own->text;
        m_holder = own;
    }
}

const std::string& SceneString::emptyText()
{
    static const std::string empty;
    return empty;
}

std::ostream& operator<<(std::ostream& out, const SceneString& s) { return out << s.str(); }

bool SceneValue::operator==(const SceneValue& o) const
{
    return type == o.type && std::memcmp(f, o.f, sizeof f) == 0 && std::memcmp(i, o.i, sizeof i) == 0 &&
           b[0] == o.b[0] && b[1] == o.b[1] && std::memcmp(bytes, o.bytes, sizeof bytes) == 0 && s[0] == o.s[0] &&
           s[1] == o.s[1];
}

SceneNode& SceneNode::member(int target, const std::string& name)
{
    memberTarget = target;
    memberName = name;
    return *this;
}

SceneNode& SceneNode::set(const std::string& name, const SceneValue& value, int platform)
{
    properties.push_back({name, platform, value});
    return *this;
}

SceneNode& SceneNode::extra(const std::string& name, const SceneValue& value)
{
    extraProperties.push_back({name, 0, value});
    return *this;
}

SceneNode& SceneNode::add(const SceneNode& child)
{
    children.push_back(child);
    return *this;
}

SceneNode& SceneNode::animate(int sequenceId, const std::string& name, const std::vector<SceneKeyframe>& keyframes)
{
    SceneNodeAnimation* anim = nullptr;
    for (SceneNodeAnimation& a : animations) {
        if (a.sequenceId == sequenceId) {
            anim = &a;
        }
    }
    if (!anim) {
        animations.push_back({sequenceId, {}});
        anim = &animations.back();
    }
    SceneAnimatedProperty prop;
    prop.name = name;
    prop.type = keyframes.empty() ? kSceneFloat : keyframes.front().value.type;
    prop.keyframes = keyframes;
    anim->properties.push_back(prop);
    return *this;
}

const SceneSequence* SceneDocument::sequenceNamed(const std::string& name) const
{
    for (const SceneSequence& seq : sequences) {
        if (seq.name == name) {
            return &seq;
        }
    }
    return nullptr;
}

SceneValue ScenePropertyView::sceneValue() const
{
    SceneValue v;
    v.type = value.type;
    std::memcpy(v.f, value.f, sizeof v.f);
    std::memcpy(v.i, value.i, sizeof v.i);
    std::memcpy(v.b, value.b, sizeof v.b);
    std::memcpy(v.bytes, value.bytes, sizeof v.bytes);
    const char* layout = sceneValueLayout(value.type);
    for (int n = 0, k = 0; layout && layout[n]; ++n) {
        if (layout[n] == 's') {
            v.s[k] = SceneString(text(k).str());
            ++k;
        }
    }
    return v;
}

bool sceneTypeIsAnimatable(int type) { return keyframeLayout(type) != nullptr; }

const char* sceneValueLayout(int type)
{
    return type >= 0 && type < kSceneValueTypeCount ? kValueLayouts[type] : nullptr;
}

const char* sceneKeyframeLayout(int type) { return keyframeLayout(type); }

namespace {
const char* const kValueTypeNames[kSceneValueTypeCount] = {
    "position", "size", "point", "pointLock", "scaleLock", "degrees", "integer", "float", "floatVar", "check",
    "spriteFrame", "texture", "byte", "color3", "color4FVar", "flip", "blendFunc", "fntFile", "text", "fontTTF",
    "integerLabeled", "block", "animation", "ccbFile", "string", "blockCCControl", "floatScale", "floatXY",
};
} // namespace

const char* sceneValueTypeName(int type)
{
    return type >= 0 && type < kSceneValueTypeCount ? kValueTypeNames[type] : nullptr;
}

int sceneValueTypeNamed(const std::string& name)
{
    for (int t = 0; t < kSceneValueTypeCount; ++t) {
        if (name == kValueTypeNames[t]) {
            return t;
        }
    }
    return -1;
}

namespace {

// A document decoded in full, or left empty with the reason.
template <class Doc>
bool decodeInto(const unsigned char* data, size_t size, Doc& doc, std::string& error)
{
    Decoder decoder(data, data ? size : 0);
    if (!decoder.document(doc)) {
        error = decoder.error();
        doc = Doc();
        return false;
    }
    error.clear();
    return true;
}

} // namespace

bool decodeSceneFile(const unsigned char* data, size_t size, SceneDocument& doc, std::string& error)
{
    doc = SceneDocument();
    return decodeInto(data, size, doc, error);
}

bool decodeSceneFile(const unsigned char* data, size_t size, SceneNodeTable& table, std::string& error)
{
    table = SceneNodeTable();
    // Files hold about a node per 130 to 220 bytes.
    table.nodes.reserve(std::min<size_t>(size / 96 + 2, 2048));
    return decodeInto(data, size, table, error);
}

std::vector<unsigned char> encodeSceneFile(const SceneDocument& doc)
{
    Encoder body(doc.strings ? *doc.strings : std::vector<std::string>());
    body.uint(static_cast<int>(doc.sequences.size()));
    for (const SceneSequence& seq : doc.sequences) {
        body.sequence(seq);
    }
    body.sint(doc.autoplaySequenceId);
    body.node(doc.root, doc.jsControlled);

    Encoder head({});
    std::vector<unsigned char>& out = head.out();
    out.insert(out.end(), {'i', 'b', 'c', 'c'});
    head.uint(kSceneFileVersion);
    head.byte(doc.jsControlled ? 1 : 0);
    head.uint(static_cast<int>(body.strings().size()));
    for (const std::string& s : body.strings()) {
        size_t len = s.size() > 0xffff ? 0xffff : s.size();  // the cache's length field is 16 bits
        out.push_back(static_cast<unsigned char>(len >> 8));
        out.push_back(static_cast<unsigned char>(len & 0xff));
        out.insert(out.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(len));
    }
    out.insert(out.end(), body.out().begin(), body.out().end());
    return out;
}

} // namespace engine
