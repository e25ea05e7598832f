#include "common/JsonRead.h"

#include <cmath>
#include <limits>

namespace {

const picojson::object kEmptyObject;
const picojson::array kEmptyArray;

} // namespace

const picojson::value* JsonRead::get(const picojson::value& object, const std::string& key)
{
    return object.is<picojson::object>() ? get(object.get<picojson::object>(), key) : nullptr;
}

const picojson::value* JsonRead::get(const picojson::object& object, const std::string& key)
{
    auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

int JsonRead::toInt(const picojson::value* v)
{
    int64_t n = toInt64(v);
    if (n > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (n < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(n);
}

bool JsonRead::integer(const picojson::object& object, const std::string& key, int64_t min, int64_t max,
                       int64_t& out)
{
    const picojson::value* v = get(object, key);
    if (!v || !v->is<double>()) {
        return false;
    }
    const double d = v->get<double>();
    if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max)) || std::trunc(d) != d) {
        return false;
    }
    out = static_cast<int64_t>(d);
    return true;
}

int64_t JsonRead::toInt64(const picojson::value* v)
{
    if (!v || !v->is<double>()) {
        return 0;
    }
    double d = std::trunc(v->get<double>());
    if (!(d > -9.2e18)) {
        return d != d ? 0 : std::numeric_limits<int64_t>::min();
    }
    if (d > 9.2e18) {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(d);
}

int JsonRead::numOr(const picojson::object& object, const std::string& key, int keep)
{
    const picojson::value* v = get(object, key);
    return v && v->is<double>() ? toInt(v) : keep;
}

int64_t JsonRead::num64Or(const picojson::object& object, const std::string& key, int64_t keep)
{
    const picojson::value* v = get(object, key);
    return v && v->is<double>() ? toInt64(v) : keep;
}

double JsonRead::real(const picojson::object& object, const std::string& key)
{
    const picojson::value* v = get(object, key);
    return v && v->is<double>() ? v->get<double>() : 0.0;
}

std::string JsonRead::str(const picojson::value& object, const std::string& key)
{
    const picojson::value* v = get(object, key);
    return v && v->is<std::string>() ? v->get<std::string>() : std::string();
}

std::string JsonRead::str(const picojson::object& object, const std::string& key)
{
    const picojson::value* v = get(object, key);
    return v && v->is<std::string>() ? v->get<std::string>() : std::string();
}

std::string JsonRead::strOr(const picojson::object& object, const std::string& key, const std::string& keep)
{
    const picojson::value* v = get(object, key);
    return v && v->is<std::string>() ? v->get<std::string>() : keep;
}

bool JsonRead::truthy(const picojson::value* v)
{
    if (!v || v->is<picojson::null>()) {
        return false;
    }
    if (v->is<bool>()) {
        return v->get<bool>();
    }
    if (v->is<double>()) {
        return v->get<double>() != 0.0;
    }
    if (v->is<std::string>()) {
        return !v->get<std::string>().empty();
    }
    return true;
}

const picojson::object& JsonRead::object(const picojson::value& object, const std::string& key)
{
    const picojson::value* v = get(object, key);
    return v ? asObject(*v) : kEmptyObject;
}

const picojson::object& JsonRead::object(const picojson::object& object, const std::string& key)
{
    const picojson::value* v = get(object, key);
    return v ? asObject(*v) : kEmptyObject;
}

const picojson::object& JsonRead::asObject(const picojson::value& v)
{
    return v.is<picojson::object>() ? v.get<picojson::object>() : kEmptyObject;
}

const picojson::array& JsonRead::array(const picojson::object& object, const std::string& key)
{
    const picojson::value* v = get(object, key);
    return v && v->is<picojson::array>() ? v->get<picojson::array>() : kEmptyArray;
}
