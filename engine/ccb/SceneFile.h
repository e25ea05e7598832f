#pragma once
// The decoded form of a binary scene file (.ccbi, version 5), with its decoder and encoder.
// One table of value layouts drives both directions, so a decoded document encodes back to
// the bytes it came from, and a document built in code reads back field for field.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Property value types, numbered as the file numbers them.
enum SceneValueType {
    kScenePosition = 0,
    kSceneSize = 1,
    kScenePoint = 2,
    kScenePointLock = 3,
    kSceneScaleLock = 4,
    kSceneDegrees = 5,
    kSceneInteger = 6,
    kSceneFloat = 7,
    kSceneFloatVar = 8,
    kSceneCheck = 9,
    kSceneSpriteFrame = 10,
    kSceneTexture = 11,
    kSceneByte = 12,
    kSceneColor3 = 13,
    kSceneColor4FVar = 14,
    kSceneFlip = 15,
    kSceneBlendFunc = 16,
    kSceneFntFile = 17,
    kSceneText = 18,
    kSceneFontTTF = 19,
    kSceneIntegerLabeled = 20,
    kSceneBlock = 21,
    kSceneAnimation = 22,
    kSceneCCBFile = 23,
    kSceneString = 24,
    kSceneBlockCCControl = 25,
    kSceneFloatScale = 26,
    kSceneFloatXY = 27,
    kSceneValueTypeCount = 28,
};

// Position kinds (position values) and size kinds (size values).
enum ScenePositionKind { kPositionBottomLeft, kPositionTopLeft, kPositionTopRight, kPositionBottomRight,
                         kPositionPercent, kPositionMultiplyResolution };
enum SceneSizeKind { kSizeAbsolute, kSizePercent, kSizeRelativeContainer, kSizeHorizontalPercent,
                     kSizeVerticalPercent, kSizeMultiplyResolution };
// Targets of member assignments, selectors and callbacks.
enum SceneTarget { kSceneTargetNone = 0, kSceneTargetDocumentRoot = 1, kSceneTargetOwner = 2 };
enum SceneEasing { kEaseInstant, kEaseLinear, kEaseCubicIn, kEaseCubicOut, kEaseCubicInOut, kEaseElasticIn,
                   kEaseElasticOut, kEaseElasticInOut, kEaseBounceIn, kEaseBounceOut, kEaseBounceInOut,
                   kEaseBackIn, kEaseBackOut, kEaseBackInOut, kEaseCount };

// A string of a document (a property's name or a value's text): a decoded one refers to the
// entry of the file's string table, so decoding copies no text. Reads as a const std::string.
// The count of a text's holders is not atomic: a document and the strings copied from it stay
// on the thread that made them.
class SceneString {
public:
    // What keeps a text alive: a string's own copy, or a decoded file's string table.
    struct Holder {
        virtual ~Holder() = default;
        // One holder fewer; the last one frees it.
        static void release(Holder* holder)
        {
            if (holder && --holder->holders == 0) {
                delete holder;
            }
        }
        size_t holders = 1;
    };

    SceneString() = default;
    SceneString(const std::string& text);
    SceneString(const char* text) : SceneString(std::string(text ? text : "")) {}
    // A text the holder keeps; the string becomes one more of its holders.
    SceneString(const std::string* text, Holder* holder) noexcept : m_text(text), m_holder(holder)
    {
        ++m_holder->holders;
    }
    SceneString(const SceneString& o) noexcept : m_text(o.m_text), m_holder(o.m_holder)
    {
        if (m_holder) {
            ++m_holder->holders;
        }
    }
    SceneString(SceneString&& o) noexcept : m_text(o.m_text), m_holder(o.m_holder)
    {
        o.m_text = nullptr;
        o.m_holder = nullptr;
    }
    SceneString& operator=(const SceneString& o) noexcept
    {
        SceneString copy(o);
        swap(copy);
        return *this;
    }
    SceneString& operator=(SceneString&& o) noexcept
    {
        SceneString moved(std::move(o));
        swap(moved);
        return *this;
    }
    ~SceneString() { Holder::release(m_holder); }
    void swap(SceneString& o) noexcept
    {
        std::swap(m_text, o.m_text);
        std::swap(m_holder, o.m_holder);
    }

    const std::string& str() const { return m_text ? *m_text : emptyText(); }
    operator const std::string&() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    bool empty() const { return !m_text || m_text->empty(); }
    size_t size() const { return str().size(); }

    friend bool operator==(const SceneString& a, const SceneString& b) { return a.str() == b.str(); }
    friend bool operator==(const SceneString& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const std::string& a, const SceneString& b) { return a == b.str(); }
    // Loaders compare names with literals one after another: the lengths settle most of them.
    friend bool operator==(const SceneString& a, const char* b)
    {
        const std::string& s = a.str();
        const size_t n = std::char_traits<char>::length(b);
        return s.size() == n && std::char_traits<char>::compare(s.data(), b, n) == 0;
    }
    friend bool operator!=(const SceneString& a, const SceneString& b) { return !(a == b); }
    friend bool operator!=(const SceneString& a, const std::string& b) { return !(a == b); }
    friend bool operator!=(const std::string& a, const SceneString& b) { return !(a == b); }
    friend bool operator!=(const SceneString& a, const char* b) { return !(a == b); }
    friend std::string operator+(const std::string& a, const SceneString& b) { return a + b.str(); }
    friend std::ostream& operator<<(std::ostream& out, const SceneString& s);

private:
    static const std::string& emptyText();
    const std::string* m_text = nullptr;  // null reads as ""
    Holder* m_holder = nullptr;
};

// One value, its fields in the order the file stores them: FLOATs in f, UINTs and SINTs in
// i, BOOLs in b, BYTEs in bytes and CSTRINGs in s.
struct SceneValue {
    int type = kSceneInteger;
    float f[8] = {};
    int i[3] = {};
    bool b[2] = {};
    unsigned char bytes[3] = {};
    SceneString s[2];

    static SceneValue position(float x, float y, int kind = kPositionBottomLeft);
    static SceneValue size(float w, float h, int kind = kSizeAbsolute);
    static SceneValue point(float x, float y);
    static SceneValue pointLock(float x, float y);
    static SceneValue scaleLock(float x, float y, int kind = 0);
    static SceneValue degrees(float d);
    static SceneValue integer(int v);
    static SceneValue floatValue(float v);
    static SceneValue floatVar(float base, float variance);
    static SceneValue check(bool v);
    static SceneValue spriteFrame(const std::string& sheet, const std::string& frame);
    static SceneValue texture(const std::string& file);
    static SceneValue byteValue(unsigned char v);
    static SceneValue color3(unsigned char r, unsigned char g, unsigned char b);
    static SceneValue color4FVar(const float rgba[4], const float variance[4]);
    static SceneValue flip(bool x, bool y);
    static SceneValue blendFunc(int src, int dst);
    static SceneValue fntFile(const std::string& file);
    static SceneValue text(const std::string& text);
    static SceneValue fontTTF(const std::string& font);
    static SceneValue integerLabeled(int v);
    static SceneValue block(const std::string& selector, int target);
    static SceneValue animation(const std::string& file, const std::string& name);
    static SceneValue ccbFile(const std::string& file);
    static SceneValue string(const std::string& s);
    static SceneValue blockCCControl(const std::string& selector, int target, int controlEvents);
    static SceneValue floatScale(float v, int kind = 0);
    static SceneValue floatXY(float x, float y);

    bool operator==(const SceneValue& o) const;
    bool operator!=(const SceneValue& o) const { return !(*this == o); }
};

struct SceneProperty {
    // Constructors of its own, so that new elements of a vector are made by the member
    // initialisers alone, without zeroing the whole record first (a decoded node's properties
    // are made at once and then filled).
    SceneProperty() noexcept {}
    SceneProperty(SceneString propertyName, int onPlatform, const SceneValue& propertyValue)
        : name(std::move(propertyName)), platform(onPlatform), value(propertyValue)
    {
    }

    SceneString name;
    int platform = 0;  // 0 every platform, 1 touch devices, 2 desktop
    SceneValue value;
};

struct SceneKeyframe {
    float time = 0.f;
    int easing = kEaseLinear;
    float easingOpt = 0.f;  // stored only for easings 2 to 7
    SceneValue value;
};

inline SceneKeyframe sceneKeyframe(float time, const SceneValue& value, int easing = kEaseLinear, float easingOpt = 0.f)
{
    SceneKeyframe kf;
    kf.time = time;
    kf.value = value;
    kf.easing = easing;
    kf.easingOpt = easingOpt;
    return kf;
}

struct SceneAnimatedProperty {
    std::string name;
    int type = 0;
    std::vector<SceneKeyframe> keyframes;
};

// The properties one timeline animates on one node.
struct SceneNodeAnimation {
    int sequenceId = 0;
    std::vector<SceneAnimatedProperty> properties;
};

struct SceneNode {
    std::string className;
    std::string controllerName;  // only in script-controlled documents
    int memberTarget = kSceneTargetNone;
    std::string memberName;
    std::vector<SceneNodeAnimation> animations;
    std::vector<SceneProperty> properties;
    std::vector<SceneProperty> extraProperties;  // custom properties of a custom class
    std::vector<SceneNode> children;

    SceneNode() = default;
    explicit SceneNode(const std::string& cls) : className(cls) {}

    // Building in code (tests, sample resources).
    SceneNode& member(int target, const std::string& name);
    SceneNode& set(const std::string& name, const SceneValue& value, int platform = 0);
    SceneNode& extra(const std::string& name, const SceneValue& value);
    SceneNode& add(const SceneNode& child);
    // The keyframes of one property in one timeline; the type is the first keyframe's.
    SceneNode& animate(int sequenceId, const std::string& name, const std::vector<SceneKeyframe>& keyframes);
};

struct SceneCallbackKeyframe {
    float time = 0.f;
    std::string name;
    int target = kSceneTargetDocumentRoot;
};

struct SceneSoundKeyframe {
    float time = 0.f;
    std::string file;
    float pitch = 1.f, pan = 0.f, gain = 1.f;
};

struct SceneSequence {
    float duration = 0.f;
    std::string name;
    int id = 0;
    int chainedId = -1;
    std::vector<SceneCallbackKeyframe> callbacks;
    std::vector<SceneSoundKeyframe> sounds;
};

struct SceneDocument {
    bool jsControlled = false;
    // The string cache. Decoding fills it, and the decoded strings share it; encoding keeps its
    // order and appends any string it lacks (without a cache it starts with "" and follows the
    // order of first use).
    std::shared_ptr<const std::vector<std::string>> strings;
    std::vector<SceneSequence> sequences;
    int autoplaySequenceId = -1;
    SceneNode root;

    const SceneSequence* sequenceNamed(const std::string& name) const;
};

// A string of a decoded table: its bytes in the table's text block, followed by a NUL.
class SceneText {
public:
    SceneText() = default;
    SceneText(const char* data, size_t size) : m_data(data), m_size(size) {}

    const char* c_str() const { return m_data; }
    const char* data() const { return m_data; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::string str() const { return std::string(m_data, m_size); }
    std::string_view view() const { return std::string_view(m_data, m_size); }
    operator std::string_view() const { return view(); }

    friend bool operator==(const SceneText& a, std::string_view b) { return a.view() == b; }
    // Loaders compare names with literals one after another: the lengths settle most of them
    // (inline, a literal's length is known when compiled).
    __attribute__((always_inline)) friend bool operator==(const SceneText& a, const char* b)
    {
        const size_t n = std::char_traits<char>::length(b);
        return a.m_size == n && std::char_traits<char>::compare(a.m_data, b, n) == 0;
    }
    friend bool operator!=(const SceneText& a, std::string_view b) { return !(a == b); }
    friend bool operator!=(const SceneText& a, const char* b) { return !(a == b); }

private:
    const char* m_data = "";
    size_t m_size = 0;
};

// The reader's form of a value: the fields of a SceneValue, its strings as indices into the
// table's strings.
struct SceneFields {
    int type = kSceneInteger;
    float f[8] = {};
    int i[3] = {};
    bool b[2] = {};
    unsigned char bytes[3] = {};
    uint32_t s[2] = {};
};

struct ScenePropertyRecord {
    uint32_t name = 0;  // string table index
    int platform = 0;
    SceneFields value;
};

// The reader's form of a decoded file: the nodes in file order (a node, then its children's
// subtrees), the properties in a few large blocks (a node's all in one), names as indices into
// the string table, and the timelines of the few animated nodes beside them.
struct SceneNodeRecord {
    uint32_t className = 0;  // string table indices
    uint32_t controllerName = 0;
    uint32_t memberName = 0;
    int memberTarget = kSceneTargetNone;
    uint32_t propertyBlock = 0;  // index into SceneNodeTable::propertyBlocks
    uint32_t firstProperty = 0;  // in that block: the regular properties, then the extra ones
    uint32_t propertyCount = 0;
    uint32_t extraCount = 0;
    uint32_t childCount = 0;
    uint32_t subtree = 1;  // the nodes of its subtree, itself included
    int timelines = -1;    // index into SceneNodeTable::timelines
};

struct SceneNodeTable {
    bool jsControlled = false;
    // The string cache: every string's bytes and a NUL in one block, string n from
    // stringStarts[n] to stringStarts[n + 1] - 1.
    std::vector<char> text;
    std::vector<uint32_t> stringStarts;
    std::vector<SceneSequence> sequences;
    int autoplaySequenceId = -1;
    std::vector<SceneNodeRecord> nodes;  // nodes[0] is the root
    std::vector<std::vector<ScenePropertyRecord>> propertyBlocks;  // each filled within its reserved room
    std::vector<std::vector<SceneNodeAnimation>> timelines;

    size_t stringCount() const { return stringStarts.empty() ? 0 : stringStarts.size() - 1; }
    SceneText string(uint32_t index) const
    {
        const uint32_t start = stringStarts[index];
        return SceneText(text.data() + start, stringStarts[index + 1] - start - 1);
    }
};

// A property of a decoded table as the loaders read it.
struct ScenePropertyView {
    SceneText name;
    const SceneFields& value;
    const SceneNodeTable& table;

    SceneText text(int n) const { return table.string(value.s[n]); }
    // The property's value in the document's form (for the timelines' base values).
    SceneValue sceneValue() const;
};

constexpr int kSceneFileVersion = 5;
constexpr int kSceneMaxNodeDepth = 256;

// Decodes a whole file. False (with a reason) on a wrong magic or version, a truncated file,
// a string index outside the cache, a count that runs past the end, an unknown value type,
// nesting deeper than kSceneMaxNodeDepth or bytes left over after the root node.
bool decodeSceneFile(const unsigned char* data, size_t size, SceneDocument& doc, std::string& error);
bool decodeSceneFile(const unsigned char* data, size_t size, SceneNodeTable& table, std::string& error);
std::vector<unsigned char> encodeSceneFile(const SceneDocument& doc);

// The keyframe value layout of a type exists only for the animatable types.
bool sceneTypeIsAnimatable(int type);
// A value type's fields in file order (f FLOAT, u UINT, i SINT, b BOOL, y BYTE, s CSTRING), as a
// property and as a keyframe (null for an unknown type, or one that cannot be animated).
const char* sceneValueLayout(int type);
const char* sceneKeyframeLayout(int type);
// The type names of the SceneValue factories ("position", "scaleLock", "blockCCControl", ...).
const char* sceneValueTypeName(int type);
int sceneValueTypeNamed(const std::string& name);  // -1 when unknown

} // namespace engine
