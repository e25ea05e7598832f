#include "data/MasterFields.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace masterdata {

namespace {

// Truncated toward zero and held to the 64-bit range (NaN reads 0).
int64_t truncated(double d)
{
    if (std::isnan(d)) {
        return 0;
    }
    if (d >= 9.2e18) {
        return INT64_MAX;
    }
    if (d <= -9.2e18) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(d);
}

// int64 values are read as they are: picojson's double getter rewrites an int64 value in place.
int64_t truncated(const picojson::value& v)
{
    return v.is<int64_t>() ? v.get<int64_t>() : truncated(v.get<double>());
}

int clampToInt(int64_t n)
{
    if (n > INT_MAX) {
        return INT_MAX;
    }
    if (n < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(n);
}

double numberOf(const picojson::value& v)
{
    return v.is<int64_t>() ? static_cast<double>(v.get<int64_t>()) : v.get<double>();
}

} // namespace

const picojson::value* find(const picojson::object& row, const std::string& key)
{
    auto it = row.find(key);
    return it == row.end() ? nullptr : &it->second;
}

const picojson::object* asObject(const picojson::value* v)
{
    return v != nullptr && v->is<picojson::object>() ? &v->get<picojson::object>() : nullptr;
}

bool isNumber(const picojson::value* v)
{
    return v != nullptr && v->is<double>();
}

bool isString(const picojson::value* v)
{
    return v != nullptr && v->is<std::string>();
}

int toInt(const picojson::value* v)
{
    return isNumber(v) ? clampToInt(truncated(*v)) : 0;
}

unsigned toUnsigned(const picojson::value* v)
{
    return isNumber(v) ? static_cast<unsigned>(static_cast<uint64_t>(truncated(*v))) : 0u;
}

float toFloat(const picojson::value* v)
{
    return static_cast<float>(toDouble(v));
}

double toDouble(const picojson::value* v)
{
    return isNumber(v) ? numberOf(*v) : 0.0;
}

double numberText(const picojson::value* v)
{
    return isString(v) ? std::strtod(v->get<std::string>().c_str(), nullptr) : 0.0;
}

std::string toString(const picojson::value* v)
{
    return isString(v) ? v->get<std::string>() : std::string();
}

bool isTruthy(const picojson::value* v)
{
    // picojson's own truthiness: 0, "", null and false are false; arrays and objects true.
    return v != nullptr && v->evaluate_as_boolean();
}

int keyNumber(const std::string& key)
{
    long long n = std::strtoll(key.c_str(), nullptr, 10);
    return clampToInt(n);
}

const std::pair<const std::string, picojson::value>* nthEntry(const picojson::object* table, int n)
{
    if (table == nullptr || n < 0 || static_cast<size_t>(n) >= table->size()) {
        return nullptr;
    }
    return &*std::next(table->begin(), n);
}

int intAt(const picojson::object& row, const std::string& key)
{
    return toInt(find(row, key));
}

std::string stringAt(const picojson::object& row, const std::string& key)
{
    return toString(find(row, key));
}

bool convert(const picojson::value* v, Conv conv, int& out)
{
    if (!isNumber(v)) {
        return false;
    }
    if (conv == Conv::FloatToInt) {
        out = clampToInt(truncated(static_cast<double>(static_cast<float>(numberOf(*v)))));
    } else {
        out = toInt(v);
    }
    return true;
}

bool convert(const picojson::value* v, Conv, unsigned& out)
{
    if (!isNumber(v)) {
        return false;
    }
    out = toUnsigned(v);
    return true;
}

bool convert(const picojson::value* v, Conv, float& out)
{
    if (!isNumber(v)) {
        return false;
    }
    out = toFloat(v);
    return true;
}

bool convert(const picojson::value* v, Conv conv, double& out)
{
    if (conv == Conv::NumberText) {
        if (!isString(v)) {
            return false;
        }
        out = numberText(v);
        return true;
    }
    if (!isNumber(v)) {
        return false;
    }
    out = toDouble(v);
    return true;
}

bool convert(const picojson::value* v, Conv, bool& out)
{
    if (v == nullptr || !v->is<bool>()) {
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool convert(const picojson::value* v, Conv, std::string& out)
{
    if (!isString(v)) {
        return false;
    }
    out = v->get<std::string>();
    return true;
}

} // namespace masterdata
