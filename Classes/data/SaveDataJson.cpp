#include "data/SaveDataJson.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace savejson {

const picojson::value* find(const picojson::object& entry, const std::string& key)
{
    auto it = entry.find(key);
    return it == entry.end() ? nullptr : &it->second;
}

bool isNumber(const picojson::value* v)
{
    return v && v->is<double>();
}

namespace {

double truncated(const picojson::value* v)
{
    if (!isNumber(v)) {
        return 0;
    }
    if (v->is<int64_t>()) {
        return static_cast<double>(v->get<int64_t>());
    }
    double d = std::trunc(v->get<double>());
    return std::isnan(d) ? 0 : d;
}

} // namespace

int toInt(const picojson::value* v)
{
    double d = truncated(v);
    if (d >= 2147483647.0) {
        return 2147483647;
    }
    if (d <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<int>(d);
}

unsigned toUnsigned(const picojson::value* v)
{
    double d = truncated(v);
    if (d >= 4294967295.0) {
        return 4294967295u;
    }
    if (d < 0) {
        // Negative numbers keep their low 32 bits, as a signed store would.
        return static_cast<unsigned>(toInt(v));
    }
    return static_cast<unsigned>(d);
}

float toFloat(const picojson::value* v)
{
    return isNumber(v) ? static_cast<float>(v->get<double>()) : 0.f;
}

bool isOne(const picojson::value* v)
{
    return isNumber(v) && v->get<double>() == 1.0;
}

std::string toString(const picojson::value* v)
{
    return v && v->is<std::string>() ? v->get<std::string>() : std::string();
}

int intAt(const picojson::object& entry, const std::string& key)
{
    return toInt(find(entry, key));
}

int intAt(const picojson::object& entry, const std::string& key, int absent)
{
    const picojson::value* v = find(entry, key);
    return isNumber(v) ? toInt(v) : absent;
}

picojson::value number(int v)
{
    return picojson::value(static_cast<int64_t>(v));
}

picojson::value number(double v)
{
    return std::isfinite(v) ? picojson::value(v) : picojson::value(0.0);
}

std::string key4(int id)
{
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%04d", id);
    return buf;
}

std::string keyD(int id)
{
    return std::to_string(id);
}

} // namespace savejson
