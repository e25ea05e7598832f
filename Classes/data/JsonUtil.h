#pragma once
// Conversions between JSON values and the engine's dictionaries, arrays, strings and
// integers (received socket messages become dictionaries), the typed lookups the server
// reply readers share, and the one JSON reader and compact writer of the client.

#include <picojson.h>

#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCDictionary;
class CCObject;
} // namespace engine

class JsonUtil {
public:
    virtual ~JsonUtil() = default;

    static JsonUtil* getinstance();
    static void destroyInstance();

    // The root object's members added to the dictionary; a text that does not parse adds nothing.
    void json2dict(engine::CCDictionary* dict, const std::string& text);
    // String -> engine string, number -> engine integer (truncated toward zero), boolean ->
    // engine bool, array -> engine array (json2array), object -> a nested dictionary under
    // the member's key. Null members are skipped.
    void json2dict(engine::CCDictionary* dict, const picojson::object& object);
    // One new dictionary per element, filled from the element's object members; an element
    // that is not an object gives an empty dictionary, so positions are kept.
    void json2array(engine::CCArray* array, const picojson::array& list);
    // As json2dict, except that a nested object's members go into the same dictionary.
    void dict2json(engine::CCDictionary* dict, const picojson::object& object);
    // One new dictionary per member of the object, in key order, holding the string and
    // number members of that member's object. The caller releases the dictionaries.
    std::vector<engine::CCDictionary*> json2dictlist(const picojson::object& object);

    // The dictionary as compact JSON text.
    std::string dict2json(engine::CCDictionary* dict);
    void dict2json(engine::CCDictionary* dict, picojson::value& out);
    // Dictionary -> object, array -> array (up to its first empty slot), string -> string,
    // integer -> number; any other object leaves the value unchanged.
    void _getJsonValue(engine::CCObject* object, picojson::value& out);

    // Lookups in a JSON object (a value of another kind has no keys). A member of another
    // kind than the one asked for reads as absent.
    int getIntegerObject(const picojson::value& value, const std::string& key);
    int getArrayObject(const picojson::value& value, picojson::array& out, const std::string& key);
    std::string getStringObject(const picojson::value& value, const std::string& key);
    int getObject(const picojson::value& value, picojson::object& out, const std::string& key);

    // ---- Shared by the reply, request and socket code ----
    // Parses the whole text as one JSON value (white space around it allowed) through the
    // engine's guarded reader. False for anything else, including nesting deeper than
    // engine::kJsonMaxDepth and numbers that do not fit a double; out is then null and
    // error (when given) says why.
    static bool parse(const char* begin, const char* end, picojson::value& out, std::string* error = nullptr);
    static bool parse(const std::string& text, picojson::value& out, std::string* error = nullptr);
    // The same for a file's text, never resident whole beside the tree; false also when the
    // file cannot be opened or read.
    static bool parseFile(const std::string& path, picojson::value& out, std::string* error = nullptr);
    // Compact JSON: object keys in ascending byte order, "/" escaped, every number written
    // as a decimal integer (fractions truncated toward zero).
    static std::string serialize(const picojson::value& value);
    // A number truncated toward zero and clamped to the int range; 0 for a non-number.
    static int toInt(const picojson::value& value);
    static long toLong(const picojson::value& value);
    // The member, or null when the value is not an object or lacks the key.
    static const picojson::value* member(const picojson::value& value, const std::string& key);

private:
    static JsonUtil* __instance;
};
