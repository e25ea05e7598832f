#pragma once
// The reading rules of the server-reply readers: numbers are taken without a type check and
// truncated to int (a non-number or an absent key reads 0), strings read "" unless they are
// strings, and JSON truth counts null, false, 0 and "" as false.

#include <picojson.h>

#include <cstdint>
#include <string>

class JsonRead {
public:
    static const picojson::value* get(const picojson::value& object, const std::string& key);
    static const picojson::value* get(const picojson::object& object, const std::string& key);
    static int toInt(const picojson::value* v);
    static int64_t toInt64(const picojson::value* v);
    static int num(const picojson::value& object, const std::string& key) { return toInt(get(object, key)); }
    static int num(const picojson::object& object, const std::string& key) { return toInt(get(object, key)); }
    static int64_t num64(const picojson::value& object, const std::string& key) { return toInt64(get(object, key)); }
    static int64_t num64(const picojson::object& object, const std::string& key) { return toInt64(get(object, key)); }
    // The number under the key when the reply carries one there; otherwise the value kept.
    static int numOr(const picojson::object& object, const std::string& key, int keep);
    static int64_t num64Or(const picojson::object& object, const std::string& key, int64_t keep);
    static double real(const picojson::object& object, const std::string& key);
    static std::string str(const picojson::value& object, const std::string& key);
    static std::string str(const picojson::object& object, const std::string& key);
    // The string under the key when the reply carries one there; otherwise the value kept.
    static std::string strOr(const picojson::object& object, const std::string& key, const std::string& keep);
    static bool truthy(const picojson::value* v);
    static bool truthy(const picojson::object& object, const std::string& key) { return truthy(get(object, key)); }
    // The member when it is an object (an empty object otherwise).
    static const picojson::object& object(const picojson::value& object, const std::string& key);
    static const picojson::object& object(const picojson::object& object, const std::string& key);
    static const picojson::object& asObject(const picojson::value& v);
    // The member when it is an array (an empty array otherwise).
    static const picojson::array& array(const picojson::object& object, const std::string& key);
    static bool has(const picojson::object& object, const std::string& key) { return object.count(key) != 0; }
    // The strict reading of a peer's ids and counters: true with the member in `out` when it is
    // a number without a fraction within [min, max]; false (out untouched) otherwise.
    static bool integer(const picojson::object& object, const std::string& key, int64_t min, int64_t max,
                        int64_t& out);
};
