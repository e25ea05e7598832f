#include "shell/ShellBridge.h"

#include <map>
#include <mutex>
#include <tuple>

#include "engine/base/CCLog.h"

namespace shell {

const char* const kShellPackage = "com/veltrix/Android_torvamax/";

JValue JValue::none()
{
    JValue v;
    v.m_type = Type::Void;
    return v;
}

JValue JValue::null()
{
    JValue v;
    v.m_type = Type::Null;
    return v;
}

JValue JValue::ofBool(bool b)
{
    JValue v;
    v.m_type = Type::Boolean;
    v.m_int = b ? 1 : 0;
    return v;
}

JValue JValue::ofInt(int32_t i)
{
    JValue v;
    v.m_type = Type::Int;
    v.m_int = i;
    return v;
}

JValue JValue::ofLong(int64_t i)
{
    JValue v;
    v.m_type = Type::Long;
    v.m_int = i;
    return v;
}

JValue JValue::ofString(const std::string& s)
{
    JValue v;
    v.m_type = Type::String;
    v.m_text = s;
    return v;
}

JValue JValue::ofString(const char* s)
{
    return s ? ofString(std::string(s)) : null();
}

JValue JValue::ofBytes(std::vector<uint8_t> b)
{
    JValue v;
    v.m_type = Type::Bytes;
    v.m_bytes = std::move(b);
    return v;
}

JValue JValue::ofObject(JObject o)
{
    if (!o) {
        return null();
    }
    JValue v;
    v.m_type = Type::Object;
    v.m_object = o;
    return v;
}

bool JValue::isNull() const
{
    return m_type == Type::Missing || m_type == Type::Void || m_type == Type::Null;
}

std::string JValue::describe() const
{
    switch (m_type) {
    case Type::Missing: return "(missing)";
    case Type::Void: return "";
    case Type::Null: return "null";
    case Type::Boolean: return m_int ? "true" : "false";
    case Type::Int:
    case Type::Long: return std::to_string(m_int);
    case Type::String: return "\"" + m_text + "\"";
    case Type::Bytes: return "byte[" + std::to_string(m_bytes.size()) + "]";
    case Type::Object: return "object";
    }
    return "";
}

bool JValue::operator==(const JValue& o) const
{
    return m_type == o.m_type && m_int == o.m_int && m_text == o.m_text && m_bytes == o.m_bytes &&
           m_object == o.m_object;
}

std::string ShellCall::shortClassName() const
{
    const std::string package = kShellPackage;
    return className.compare(0, package.size(), package) == 0 ? className.substr(package.size()) : className;
}

std::string ShellCall::describe() const
{
    std::string text = shortClassName() + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        text += (i ? ", " : "") + args[i].describe();
    }
    text += ")";
    if (!found) {
        return text + " -> (no such method)";
    }
    std::string r = result.describe();
    return r.empty() ? text : text + " -> " + r;
}

namespace {

// The Java types a signature names, as far as the bridge tells them apart.
enum class Kind { Void, Boolean, Int, Long, String, Bytes, Object, Invalid };

struct Signature {
    std::vector<Kind> params;
    Kind result = Kind::Invalid;
};

// Reads one type at `pos` of a JNI signature ("Z", "I", "J", "V", "[B", "L...;").
Kind readKind(const std::string& sig, size_t& pos)
{
    if (pos >= sig.size()) {
        return Kind::Invalid;
    }
    char c = sig[pos++];
    switch (c) {
    case 'V': return Kind::Void;
    case 'Z': return Kind::Boolean;
    case 'I': return Kind::Int;
    case 'J': return Kind::Long;
    case '[': {
        if (pos < sig.size() && sig[pos] == 'B') {
            ++pos;
            return Kind::Bytes;
        }
        Kind element = readKind(sig, pos);
        return element == Kind::Invalid || element == Kind::Void ? Kind::Invalid : Kind::Object;
    }
    case 'L': {
        size_t end = sig.find(';', pos);
        if (end == std::string::npos) {
            return Kind::Invalid;
        }
        std::string name = sig.substr(pos, end - pos);
        pos = end + 1;
        return name == "java/lang/String" ? Kind::String : Kind::Object;
    }
    default: return Kind::Invalid;
    }
}

bool parseSignature(const std::string& sig, Signature& out)
{
    if (sig.empty() || sig[0] != '(') {
        return false;
    }
    size_t pos = 1;
    while (pos < sig.size() && sig[pos] != ')') {
        Kind k = readKind(sig, pos);
        if (k == Kind::Invalid || k == Kind::Void) {
            return false;
        }
        out.params.push_back(k);
    }
    if (pos >= sig.size()) {
        return false;
    }
    ++pos;
    out.result = readKind(sig, pos);
    return out.result != Kind::Invalid && pos == sig.size();
}

bool fits(Kind kind, const JValue& v)
{
    using T = JValue::Type;
    switch (kind) {
    case Kind::Void: return v.type() == T::Void;
    case Kind::Boolean: return v.type() == T::Boolean;
    case Kind::Int: return v.type() == T::Int;
    case Kind::Long: return v.type() == T::Long;
    case Kind::String: return v.type() == T::String || v.type() == T::Null;
    case Kind::Bytes: return v.type() == T::Bytes || v.type() == T::Null;
    case Kind::Object: return v.type() == T::Object || v.type() == T::Null;
    case Kind::Invalid: return false;
    }
    return false;
}

using Key = std::tuple<std::string, std::string, std::string>;

struct Entry {
    bool instance = false;
    ShellBridge::StaticMethod staticFn;
    ShellBridge::InstanceMethod instanceFn;
};

struct BridgeState {
    std::mutex mutex;
    std::map<Key, Entry> methods;
    std::vector<ShellCall> calls;
    std::function<void(const ShellCall&)> observer;
};

BridgeState& state()
{
    static BridgeState* s = new BridgeState();
    return *s;
}

void registerEntry(const std::string& className, const std::string& method, const std::string& sig, Entry entry)
{
    Signature parsed;
    if (!parseSignature(sig, parsed)) {
        engine::Log::writef(engine::LogLevel::Error, "ShellBridge", "bad signature %s for %s.%s", sig.c_str(),
                            className.c_str(), method.c_str());
        return;
    }
    std::lock_guard<std::mutex> lock(state().mutex);
    state().methods[Key(ShellBridge::classPath(className), method, sig)] = std::move(entry);
}

JValue invoke(bool instance, JObject self, const std::string& className, const std::string& method,
              const std::string& sig, const JArgs& args)
{
    ShellCall call;
    call.className = ShellBridge::classPath(className);
    call.method = method;
    call.signature = sig;
    call.args = args;
    call.instance = instance;
    call.self = self;

    Signature parsed;
    bool argsFit = parseSignature(sig, parsed) && parsed.params.size() == args.size();
    for (size_t i = 0; argsFit && i < args.size(); ++i) {
        argsFit = fits(parsed.params[i], args[i]);
    }
    if (!argsFit) {
        engine::Log::writef(engine::LogLevel::Error, "ShellBridge", "arguments do not fit %s.%s %s",
                            call.className.c_str(), method.c_str(), sig.c_str());
    }

    Entry entry;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        auto it = state().methods.find(Key(call.className, method, sig));
        if (argsFit && it != state().methods.end() && it->second.instance == instance && (!instance || self)) {
            entry = it->second;
            found = true;
        }
    }
    // The method runs unlocked: it may call the bridge itself.
    if (found) {
        JValue result = instance ? entry.instanceFn(self, args) : entry.staticFn(args);
        if (!fits(parsed.result, result)) {
            engine::Log::writef(engine::LogLevel::Error, "ShellBridge", "%s.%s returned a value that does not fit %s",
                                call.className.c_str(), method.c_str(), sig.c_str());
            result = parsed.result == Kind::Void ? JValue::none() : JValue();
        }
        call.result = result;
    }
    call.found = found;

    std::function<void(const ShellCall&)> observer;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().calls.push_back(call);
        observer = state().observer;
    }
    if (observer) {
        observer(call);
    }
    return call.result;
}

} // namespace

std::string ShellBridge::classPath(const std::string& className)
{
    return className.find('/') == std::string::npos ? kShellPackage + className : className;
}

void ShellBridge::registerStatic(const std::string& className, const std::string& method,
                                 const std::string& signature, StaticMethod fn)
{
    Entry e;
    e.staticFn = std::move(fn);
    registerEntry(className, method, signature, std::move(e));
}

void ShellBridge::registerInstance(const std::string& className, const std::string& method,
                                   const std::string& signature, InstanceMethod fn)
{
    Entry e;
    e.instance = true;
    e.instanceFn = std::move(fn);
    registerEntry(className, method, signature, std::move(e));
}

void ShellBridge::remove(const std::string& className, const std::string& method, const std::string& signature)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().methods.erase(Key(classPath(className), method, signature));
}

void ShellBridge::removeClass(const std::string& className)
{
    std::string path = classPath(className);
    std::lock_guard<std::mutex> lock(state().mutex);
    for (auto it = state().methods.begin(); it != state().methods.end();) {
        it = std::get<0>(it->first) == path ? state().methods.erase(it) : std::next(it);
    }
}

bool ShellBridge::hasMethod(const std::string& className, const std::string& method, const std::string& signature)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().methods.count(Key(classPath(className), method, signature)) != 0;
}

void ShellBridge::clear()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().methods.clear();
    state().calls.clear();
    state().observer = nullptr;
}

JValue ShellBridge::callStatic(const std::string& className, const std::string& method,
                               const std::string& signature, const JArgs& args)
{
    return invoke(false, nullptr, className, method, signature, args);
}

JValue ShellBridge::callInstance(JObject self, const std::string& className, const std::string& method,
                                 const std::string& signature, const JArgs& args)
{
    return invoke(true, self, className, method, signature, args);
}

std::vector<ShellCall> ShellBridge::calls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().calls;
}

std::vector<ShellCall> ShellBridge::callsTo(const std::string& className, const std::string& method)
{
    std::string path = classPath(className);
    std::vector<ShellCall> out;
    std::lock_guard<std::mutex> lock(state().mutex);
    for (const ShellCall& c : state().calls) {
        if (c.className == path && c.method == method) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string> ShellBridge::textsPassedTo(const std::string& className, const std::string& method,
                                                    size_t index)
{
    std::vector<std::string> out;
    for (const ShellCall& c : callsTo(className, method)) {
        out.push_back(index < c.args.size() ? c.args[index].asString() : std::string());
    }
    return out;
}

void ShellBridge::clearCalls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().calls.clear();
}

void ShellBridge::setObserver(std::function<void(const ShellCall&)> observer)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().observer = std::move(observer);
}

} // namespace shell
