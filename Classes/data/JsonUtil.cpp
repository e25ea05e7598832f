#include "data/JsonUtil.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/support/JsonParse.h"

using engine::CCArray;
using engine::CCBool;
using engine::CCDictionary;
using engine::CCInteger;
using engine::CCObject;
using engine::CCString;

JsonUtil* JsonUtil::__instance = nullptr;

namespace {

int64_t truncated(double d)
{
    if (!(d == d)) {
        return 0;
    }
    if (d >= 9223372036854775807.0) {
        return INT64_MAX;
    }
    if (d <= -9223372036854775808.0) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(d);
}

int64_t numberOf(const picojson::value& v)
{
    if (v.is<int64_t>()) {
        return v.get<int64_t>();
    }
    return v.is<double>() ? truncated(v.get<double>()) : 0;
}

void write(const picojson::value& v, std::string& out)
{
    if (v.is<picojson::null>()) {
        out += "null";
    } else if (v.is<bool>()) {
        out += v.get<bool>() ? "true" : "false";
    } else if (v.is<int64_t>() || v.is<double>()) {
        out += std::to_string(numberOf(v));
    } else if (v.is<std::string>()) {
        picojson::serialize_str(v.get<std::string>(), std::back_inserter(out));
    } else if (v.is<picojson::array>()) {
        out += '[';
        bool first = true;
        for (const picojson::value& e : v.get<picojson::array>()) {
            if (!first) {
                out += ',';
            }
            first = false;
            write(e, out);
        }
        out += ']';
    } else {
        out += '{';
        bool first = true;
        for (const auto& kv : v.get<picojson::object>()) {
            if (!first) {
                out += ',';
            }
            first = false;
            picojson::serialize_str(kv.first, std::back_inserter(out));
            out += ':';
            write(kv.second, out);
        }
        out += '}';
    }
}

// One member of json2dict (nest: an object member becomes a nested dictionary) or of
// dict2json (its members join the same dictionary).
void addMember(JsonUtil& util, CCDictionary* dict, const std::string& key, const picojson::value& v, bool nest)
{
    if (v.is<std::string>()) {
        dict->setObject(CCString::create(v.get<std::string>()), key);
    } else if (v.is<int64_t>() || v.is<double>()) {
        dict->setObject(CCInteger::create(JsonUtil::toInt(v)), key);
    } else if (v.is<bool>()) {
        dict->setObject(CCBool::create(v.get<bool>()), key);
    } else if (v.is<picojson::array>()) {
        CCArray* array = CCArray::create();
        util.json2array(array, v.get<picojson::array>());
        dict->setObject(array, key);
    } else if (v.is<picojson::object>()) {
        if (nest) {
            CCDictionary* child = CCDictionary::create();
            util.json2dict(child, v.get<picojson::object>());
            dict->setObject(child, key);
        } else {
            util.dict2json(dict, v.get<picojson::object>());
        }
    }
}

// 1 and the member copied to out when it has out's kind; 0 and out untouched otherwise.
template <typename T>
int copyMember(const picojson::value& value, const std::string& key, T& out)
{
    const picojson::value* v = JsonUtil::member(value, key);
    if (!v || !v->is<T>()) {
        return 0;
    }
    out = v->get<T>();
    return 1;
}

} // namespace

JsonUtil* JsonUtil::getinstance()
{
    if (!__instance) {
        __instance = new JsonUtil();
    }
    return __instance;
}

void JsonUtil::destroyInstance()
{
    delete __instance;
    __instance = nullptr;
}

bool JsonUtil::parse(const char* begin, const char* end, picojson::value& out, std::string* error)
{
    return engine::parseJson(begin, end, out, error);
}

bool JsonUtil::parse(const std::string& text, picojson::value& out, std::string* error)
{
    return engine::parseJson(text, out, error);
}

bool JsonUtil::parseFile(const std::string& path, picojson::value& out, std::string* error)
{
    return engine::parseJsonFile(path, out, error);
}

std::string JsonUtil::serialize(const picojson::value& value)
{
    std::string out;
    write(value, out);
    return out;
}

long JsonUtil::toLong(const picojson::value& value)
{
    return static_cast<long>(numberOf(value));
}

int JsonUtil::toInt(const picojson::value& value)
{
    int64_t n = numberOf(value);
    if (n > INT_MAX) {
        return INT_MAX;
    }
    return n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

const picojson::value* JsonUtil::member(const picojson::value& value, const std::string& key)
{
    if (!value.is<picojson::object>()) {
        return nullptr;
    }
    const picojson::object& object = value.get<picojson::object>();
    auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

void JsonUtil::json2dict(CCDictionary* dict, const std::string& text)
{
    picojson::value root;
    if (dict && parse(text, root) && root.is<picojson::object>()) {
        json2dict(dict, root.get<picojson::object>());
    }
}

void JsonUtil::json2dict(CCDictionary* dict, const picojson::object& object)
{
    if (!dict) {
        return;
    }
    for (const auto& kv : object) {
        addMember(*this, dict, kv.first, kv.second, true);
    }
}

void JsonUtil::dict2json(CCDictionary* dict, const picojson::object& object)
{
    if (!dict) {
        return;
    }
    for (const auto& kv : object) {
        addMember(*this, dict, kv.first, kv.second, false);
    }
}

void JsonUtil::json2array(CCArray* array, const picojson::array& list)
{
    if (!array) {
        return;
    }
    for (const picojson::value& element : list) {
        CCDictionary* dict = CCDictionary::create();
        if (element.is<picojson::object>()) {
            json2dict(dict, element.get<picojson::object>());
        }
        array->addObject(dict);
    }
}

std::vector<CCDictionary*> JsonUtil::json2dictlist(const picojson::object& object)
{
    std::vector<CCDictionary*> list;
    for (const auto& kv : object) {
        auto* dict = new CCDictionary();
        if (kv.second.is<picojson::object>()) {
            for (const auto& field : kv.second.get<picojson::object>()) {
                const picojson::value& v = field.second;
                if (v.is<std::string>() || v.is<int64_t>() || v.is<double>()) {
                    addMember(*this, dict, field.first, v, true);
                }
            }
        }
        list.push_back(dict);
    }
    return list;
}

std::string JsonUtil::dict2json(CCDictionary* dict)
{
    picojson::value value;
    dict2json(dict, value);
    return serialize(value);
}

void JsonUtil::dict2json(CCDictionary* dict, picojson::value& out)
{
    _getJsonValue(dict, out);
}

void JsonUtil::_getJsonValue(CCObject* object, picojson::value& out)
{
    if (auto* dict = dynamic_cast<CCDictionary*>(object)) {
        picojson::object members;
        for (const std::string& key : dict->keys()) {
            _getJsonValue(dict->objectForKey(key), members[key]);
        }
        out = picojson::value(members);
    } else if (auto* array = dynamic_cast<CCArray*>(object)) {
        picojson::array elements(array->count());
        for (unsigned int i = 0; i < array->count(); ++i) {
            CCObject* element = array->objectAtIndex(i);
            if (!element) {
                break;
            }
            _getJsonValue(element, elements[i]);
        }
        out = picojson::value(elements);
    } else if (auto* text = dynamic_cast<CCString*>(object)) {
        out = picojson::value(text->m_sString);
    } else if (auto* integer = dynamic_cast<CCInteger*>(object)) {
        out = picojson::value(static_cast<int64_t>(integer->getValue()));
    }
}

int JsonUtil::getIntegerObject(const picojson::value& value, const std::string& key)
{
    const picojson::value* v = member(value, key);
    return v ? toInt(*v) : 0;
}

int JsonUtil::getArrayObject(const picojson::value& value, picojson::array& out, const std::string& key)
{
    return copyMember(value, key, out);
}

std::string JsonUtil::getStringObject(const picojson::value& value, const std::string& key)
{
    const picojson::value* v = member(value, key);
    return v && v->is<std::string>() ? v->get<std::string>() : std::string();
}

int JsonUtil::getObject(const picojson::value& value, picojson::object& out, const std::string& key)
{
    return copyMember(value, key, out);
}
