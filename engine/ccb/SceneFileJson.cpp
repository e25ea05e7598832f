#include "engine/ccb/SceneFileJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <picojson.h>

#include "engine/support/JsonParse.h"

namespace engine {

namespace {

// ---- Summary ---------------------------------------------------------------------------

void appendString(std::string& out, const std::string& s)
{
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// A whole number as an integer, else the shortest decimal that reads back as the same float;
// null for values JSON cannot hold.
void appendNumber(std::string& out, float v)
{
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char text[48];
    if (v == std::trunc(v) && std::fabs(v) < 1e15f) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(v));
        out += text;
        return;
    }
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) {
            break;
        }
    }
    out += text;
}

void appendNode(std::string& out, const SceneNode& node)
{
    out += "{\"class\":";
    appendString(out, node.className);
    out += ",\"assign\":[" + std::to_string(node.memberTarget) + ",";
    appendString(out, node.memberTarget ? node.memberName : std::string());
    out += "],\"children\":[";
    for (size_t i = 0; i < node.children.size(); ++i) {
        out += i ? "," : "";
        appendNode(out, node.children[i]);
    }
    out += "]}";
}

// ---- Description ---------------------------------------------------------------------------

using picojson::array;
using picojson::object;
using picojson::value;

struct Parser {
    std::string error;
    std::vector<SceneSequence>* sequences = nullptr;

    bool fail(const std::string& why)
    {
        if (error.empty()) {
            error = why;
        }
        return false;
    }
    int sequenceId(const std::string& name)
    {
        for (const SceneSequence& seq : *sequences) {
            if (seq.name == name) {
                return seq.id;
            }
        }
        fail("no timeline named \"" + name + "\"");
        return -1;
    }
    static const value* member(const object& o, const char* key)
    {
        auto it = o.find(key);
        return it != o.end() ? &it->second : nullptr;
    }
    static const array* arrayMember(const object& o, const char* key)
    {
        const value* v = member(o, key);
        return v && v->is<array>() ? &v->get<array>() : nullptr;
    }
    bool number(const value& v, float& out, const char* what)
    {
        if (!v.is<double>()) {
            return fail(std::string(what) + ": a number was expected");
        }
        out = static_cast<float>(v.get<double>());
        return true;
    }
    bool integer(const value& v, int& out, const char* what)
    {
        float f;
        if (!number(v, f, what)) {
            return false;
        }
        if (f != std::floor(f) || std::fabs(f) > 1e9f) {
            return fail(std::string(what) + ": an integer was expected");
        }
        out = static_cast<int>(f);
        return true;
    }
    bool text(const value& v, std::string& out, const char* what)
    {
        if (!v.is<std::string>()) {
            return fail(std::string(what) + ": a string was expected");
        }
        out = v.get<std::string>();
        return true;
    }
    bool text(const value& v, SceneString& out, const char* what)
    {
        std::string read;
        if (!text(v, read, what)) {
            return false;
        }
        out = read;
        return true;
    }

    // The fields of a value from a[first...], in layout order.
    bool fields(const array& a, size_t first, const char* layout, SceneValue& v, const std::string& what)
    {
        int nf = 0, ni = 0, nb = 0, ny = 0, ns = 0;
        size_t at = first;
        for (const char* c = layout; *c; ++c, ++at) {
            if (at >= a.size()) {
                return fail(what + ": too few fields");
            }
            const value& f = a[at];
            int n = 0;
            bool ok = true;
            switch (*c) {
            case 'f': ok = number(f, v.f[nf++], what.c_str()); break;
            case 'u':
            case 'i': ok = integer(f, v.i[ni++], what.c_str()); break;
            case 'b':
                ok = f.is<bool>() || fail(what + ": true or false was expected");
                v.b[nb++] = ok && f.get<bool>();
                break;
            case 'y':
                ok = integer(f, n, what.c_str()) && (n >= 0 && n <= 255 ? true : fail(what + ": a byte was expected"));
                v.bytes[ny++] = static_cast<unsigned char>(n);
                break;
            case 's': ok = text(f, v.s[ns++], what.c_str()); break;
            }
            if (!ok) {
                return false;
            }
        }
        return at == a.size() || fail(what + ": too many fields");
    }

    bool properties(const array* list, std::vector<SceneProperty>& out)
    {
        for (const value& entry : list ? *list : array()) {
            SceneProperty p;
            std::string type;
            if (!entry.is<array>() || entry.get<array>().size() < 2) {
                return fail("a property is [name, type, fields...]");
            }
            const array& a = entry.get<array>();
            if (!text(a[0], p.name, "property name") || !text(a[1], type, "property type")) {
                return false;
            }
            p.value.type = sceneValueTypeNamed(type);
            if (p.value.type < 0) {
                return fail("unknown property type \"" + type + "\"");
            }
            if (!fields(a, 2, sceneValueLayout(p.value.type), p.value, "property " + p.name)) {
                return false;
            }
            out.push_back(p);
        }
        return true;
    }

    bool animation(const value& entry, SceneNode& node)
    {
        if (!entry.is<object>()) {
            return fail("an animation is an object");
        }
        const object& o = entry.get<object>();
        std::string sequence, name, type;
        const value* s = member(o, "sequence");
        const value* n = member(o, "property");
        const value* t = member(o, "type");
        if (!s || !n || !t || !text(*s, sequence, "sequence") || !text(*n, name, "property") ||
            !text(*t, type, "type")) {
            return fail("an animation names its sequence, property and type");
        }
        const int valueType = sceneValueTypeNamed(type);
        const char* layout = sceneKeyframeLayout(valueType);
        if (!layout) {
            return fail("type \"" + type + "\" cannot be animated");
        }
        std::vector<SceneKeyframe> keyframes;
        const array* list = arrayMember(o, "keyframes");
        for (const value& k : list ? *list : array()) {
            if (!k.is<array>() || k.get<array>().size() < 3) {
                return fail("a keyframe is [time, easing, option, fields...]");
            }
            const array& a = k.get<array>();
            SceneKeyframe kf;
            kf.value.type = valueType;
            if (!number(a[0], kf.time, "keyframe time") || !integer(a[1], kf.easing, "keyframe easing") ||
                !number(a[2], kf.easingOpt, "keyframe option") ||
                !fields(a, 3, layout, kf.value, "keyframe of " + name)) {
                return false;
            }
            if (kf.easing < 0 || kf.easing >= kEaseCount) {
                return fail("unknown easing " + std::to_string(kf.easing));
            }
            keyframes.push_back(kf);
        }
        int id = sequenceId(sequence);
        if (id < 0) {
            return false;
        }
        node.animate(id, name, keyframes);
        node.animations.back().properties.back().type = valueType;
        return true;
    }

    bool node(const value& v, SceneNode& out, int depth)
    {
        if (depth > kSceneMaxNodeDepth) {
            return fail("nodes nested too deep");
        }
        if (!v.is<object>()) {
            return fail("a node is an object");
        }
        const object& o = v.get<object>();
        const value* cls = member(o, "class");
        if (!cls || !text(*cls, out.className, "class")) {
            return fail("a node has a class");
        }
        if (const array* assign = arrayMember(o, "assign")) {
            if (assign->size() != 2 || !integer((*assign)[0], out.memberTarget, "assign type") ||
                !text((*assign)[1], out.memberName, "assign name")) {
                return fail("\"assign\" is [type, name]");
            }
        }
        if (const value* controller = member(o, "controller"); controller && !text(*controller, out.controllerName, "controller")) {
            return false;
        }
        if (!properties(arrayMember(o, "properties"), out.properties) ||
            !properties(arrayMember(o, "extra"), out.extraProperties)) {
            return false;
        }
        if (const array* animations = arrayMember(o, "animations")) {
            for (const value& a : *animations) {
                if (!animation(a, out)) {
                    return false;
                }
            }
        }
        if (const array* children = arrayMember(o, "children")) {
            for (const value& c : *children) {
                out.children.emplace_back();
                if (!node(c, out.children.back(), depth + 1)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool document(const object& o, SceneDocument& doc)
    {
        sequences = &doc.sequences;
        if (const value* js = member(o, "jsControlled")) {
            doc.jsControlled = js->is<bool>() && js->get<bool>();
        }
        const array* list = arrayMember(o, "sequences");
        // Names first, so that chains may point forward.
        for (const value& entry : list ? *list : array()) {
            const value* name = entry.is<object>() ? member(entry.get<object>(), "name") : nullptr;
            SceneSequence seq;
            if (!name || !text(*name, seq.name, "sequence name")) {
                return fail("a sequence has a name");
            }
            seq.id = static_cast<int>(doc.sequences.size());
            doc.sequences.push_back(seq);
        }
        for (size_t i = 0; list && i < list->size(); ++i) {
            const object& s = (*list)[i].get<object>();
            SceneSequence& seq = doc.sequences[i];
            if (const value* d = member(s, "duration"); d && !number(*d, seq.duration, "duration")) {
                return false;
            }
            if (const value* c = member(s, "chained")) {
                std::string chained;
                if (!text(*c, chained, "chained") || (seq.chainedId = sequenceId(chained)) < 0) {
                    return false;
                }
            }
            for (const value& cb : arrayMember(s, "callbacks") ? *arrayMember(s, "callbacks") : array()) {
                SceneCallbackKeyframe k;
                if (!cb.is<array>() || cb.get<array>().size() != 3 || !number(cb.get<array>()[0], k.time, "callback time") ||
                    !text(cb.get<array>()[1], k.name, "callback name") ||
                    !integer(cb.get<array>()[2], k.target, "callback target")) {
                    return fail("a callback is [time, name, target]");
                }
                seq.callbacks.push_back(k);
            }
            for (const value& sd : arrayMember(s, "sounds") ? *arrayMember(s, "sounds") : array()) {
                SceneSoundKeyframe k;
                if (!sd.is<array>() || sd.get<array>().size() != 2 || !number(sd.get<array>()[0], k.time, "sound time") ||
                    !text(sd.get<array>()[1], k.file, "sound file")) {
                    return fail("a sound is [time, file]");
                }
                seq.sounds.push_back(k);
            }
        }
        if (const value* autoplay = member(o, "autoplay")) {
            std::string name;
            if (!text(*autoplay, name, "autoplay") || (doc.autoplaySequenceId = sequenceId(name)) < 0) {
                return false;
            }
        }
        const value* root = member(o, "root");
        return root ? node(*root, doc.root, 1) : fail("the document has a root node");
    }
};

} // namespace

std::string sceneFileSummaryJson(const SceneDocument& doc)
{
    std::string out = "{\"sequences\":[";
    for (size_t i = 0; i < doc.sequences.size(); ++i) {
        const SceneSequence& seq = doc.sequences[i];
        out += i ? "," : "";
        out += "{\"name\":";
        appendString(out, seq.name);
        out += ",\"duration\":";
        appendNumber(out, seq.duration);
        out += ",\"chained\":" + std::to_string(seq.chainedId) + ",\"callbacks\":[";
        for (size_t j = 0; j < seq.callbacks.size(); ++j) {
            out += j ? ",[" : "[";
            appendNumber(out, seq.callbacks[j].time);
            out += ",";
            appendString(out, seq.callbacks[j].name);
            out += "," + std::to_string(seq.callbacks[j].target) + "]";
        }
        out += "]}";
    }
    out += "],\"autoplay\":" + std::to_string(doc.autoplaySequenceId) + ",\"root\":";
    appendNode(out, doc.root);
    out += "}";
    return out;
}

bool sceneDocumentFromJson(const std::string& text, SceneDocument& doc, std::string& error)
{
    doc = SceneDocument();
    value root;
    std::string parseError;
    if (!parseJson(text, root, &parseError)) {
        error = "not JSON: " + parseError;
        return false;
    }
    Parser parser;
    if (!root.is<object>()) {
        error = "the description is a JSON object";
        return false;
    }
    if (!parser.document(root.get<object>(), doc)) {
        error = parser.error;
        doc = SceneDocument();
        return false;
    }
    error.clear();
    return true;
}

} // namespace engine
