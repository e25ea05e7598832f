#pragma once
// The JNI-like bridge to the app's Java shell. Shell classes and their static and instance
// methods are C++ functions registered under (class path, method name, JNI signature); the
// library's bridge classes call them by those names. A class or method that is not
// registered makes the call do nothing, and every accessor of its result gives "", 0, false
// or null. Every call is recorded with its arguments; tests replace, remove or read them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shell {

// Package path of the app's shell classes.
extern const char* const kShellPackage;  // "com/veltrix/Android_torvamax/"

// A Java object reference as the shell hands it out (the activity and the like).
using JObject = const void*;

// One argument or result of a shell call, in the Java types the signatures use.
class JValue {
public:
    enum class Type { Missing, Void, Null, Boolean, Int, Long, String, Bytes, Object };

    JValue() = default;  // the result of a call that found no method
    static JValue none();  // a void method's result
    static JValue null();
    static JValue ofBool(bool v);
    static JValue ofInt(int32_t v);
    static JValue ofLong(int64_t v);
    static JValue ofString(const std::string& v);
    static JValue ofString(const char* v);  // null pointer gives null
    static JValue ofBytes(std::vector<uint8_t> v);
    static JValue ofObject(JObject v);  // null pointer gives null

    Type type() const { return m_type; }
    bool found() const { return m_type != Type::Missing; }
    bool isNull() const;  // missing, void, null or a null object

    // The missing-method rule: a value of another type reads as "", 0, false or null.
    bool asBool() const { return m_type == Type::Boolean && m_int != 0; }
    int32_t asInt() const { return m_type == Type::Int ? static_cast<int32_t>(m_int) : 0; }
    int64_t asLong() const { return m_type == Type::Long || m_type == Type::Int ? m_int : 0; }
    std::string asString() const { return m_type == Type::String ? m_text : std::string(); }
    std::vector<uint8_t> asBytes() const { return m_type == Type::Bytes ? m_bytes : std::vector<uint8_t>(); }
    JObject asObject() const { return m_type == Type::Object ? m_object : nullptr; }

    // Short readable form for records and transcripts: "\"text\"", "12", "true", "byte[3]".
    std::string describe() const;
    bool operator==(const JValue& other) const;
    bool operator!=(const JValue& other) const { return !(*this == other); }

private:
    Type m_type = Type::Missing;
    int64_t m_int = 0;
    std::string m_text;
    std::vector<uint8_t> m_bytes;
    JObject m_object = nullptr;
};

using JArgs = std::vector<JValue>;

// One call into the shell, as recorded.
struct ShellCall {
    std::string className;  // full class path
    std::string method;
    std::string signature;
    JArgs args;
    bool instance = false;  // an instance method, called on `self`
    JObject self = nullptr;
    bool found = false;  // false: no such class or method
    JValue result;

    std::string shortClassName() const;  // the class path without the shell package
    std::string describe() const;        // "BuildInfo.getModelName() -> \"SC-06D\""
};

class ShellBridge {
public:
    using StaticMethod = std::function<JValue(const JArgs& args)>;
    using InstanceMethod = std::function<JValue(JObject self, const JArgs& args)>;

    // Registration replaces an earlier method under the same key. The class may be given
    // with or without the shell package.
    static void registerStatic(const std::string& className, const std::string& method,
                               const std::string& signature, StaticMethod fn);
    static void registerInstance(const std::string& className, const std::string& method,
                                 const std::string& signature, InstanceMethod fn);
    static void remove(const std::string& className, const std::string& method, const std::string& signature);
    static void removeClass(const std::string& className);
    static bool hasMethod(const std::string& className, const std::string& method, const std::string& signature);
    // Removes every method, record and observer.
    static void clear();

    // Calls, on the main thread. Arguments are checked against the signature: a call whose
    // arguments do not fit it is logged at error level and finds no method.
    static JValue callStatic(const std::string& className, const std::string& method,
                             const std::string& signature, const JArgs& args = {});
    // An instance method on an object from one of the class's getters; a null object
    // finds no method.
    static JValue callInstance(JObject self, const std::string& className, const std::string& method,
                               const std::string& signature, const JArgs& args = {});

    static std::vector<ShellCall> calls();
    // Calls of one method (class with or without the package), in order.
    static std::vector<ShellCall> callsTo(const std::string& className, const std::string& method);
    // The text arguments at `index` of the recorded calls of one method, in order.
    static std::vector<std::string> textsPassedTo(const std::string& className, const std::string& method,
                                                  size_t index = 0);
    static void clearCalls();
    // Told of every call after it returned (the host's transcript).
    static void setObserver(std::function<void(const ShellCall&)> observer);

    // The full class path for a class name given with or without the package.
    static std::string classPath(const std::string& className);
};

} // namespace shell
