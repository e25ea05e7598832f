#pragma once
// The reader's oracle: picojson's own parser with the same guards (nesting of objects and
// arrays together limited to engine::kJsonMaxDepth, numbers beyond a double refused), and a
// strict comparison of two trees. engine::parseJson must give the same tree, verdict and
// reason for every text.

#include <picojson.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "engine/support/JsonParse.h"

namespace testing_support {

namespace reference_detail {

enum class Refusal { None, TooDeep, OutOfRange };

class GuardedContext {
public:
    GuardedContext(picojson::value* out, size_t depthLeft, Refusal* refusal)
        : m_out(out), m_depthLeft(depthLeft), m_refusal(refusal)
    {
    }
    bool set_null() { return *m_out = picojson::value(), true; }
    bool set_bool(bool b) { return *m_out = picojson::value(b), true; }
    bool set_int64(int64_t i) { return *m_out = picojson::value(i), true; }
    bool set_number(double f)
    {
        if (!std::isfinite(f)) {
            *m_refusal = Refusal::OutOfRange;
            return false;
        }
        *m_out = picojson::value(f);
        return true;
    }
    template <typename Iter> bool parse_string(picojson::input<Iter>& in)
    {
        *m_out = picojson::value(picojson::string_type, false);
        return picojson::_parse_string(m_out->get<std::string>(), in);
    }
    bool parse_array_start() { return enter(picojson::array_type); }
    template <typename Iter> bool parse_array_item(picojson::input<Iter>& in, size_t)
    {
        picojson::array& a = m_out->get<picojson::array>();
        a.push_back(picojson::value());
        GuardedContext child(&a.back(), m_depthLeft - 1, m_refusal);
        return picojson::_parse(child, in);
    }
    bool parse_array_stop(size_t) { return true; }
    bool parse_object_start() { return enter(picojson::object_type); }
    template <typename Iter> bool parse_object_item(picojson::input<Iter>& in, const std::string& key)
    {
        GuardedContext child(&m_out->get<picojson::object>()[key], m_depthLeft - 1, m_refusal);
        return picojson::_parse(child, in);
    }
    bool parse_object_stop() { return true; }

private:
    bool enter(int type)
    {
        if (m_depthLeft == 0) {
            // picojson reads on past a number it was refused (set_number's answer is not
            // asked), so a refusal already noted is the first in the text and stands.
            if (*m_refusal == Refusal::None) {
                *m_refusal = Refusal::TooDeep;
            }
            return false;
        }
        *m_out = picojson::value(type, false);
        return true;
    }

    picojson::value* m_out;
    size_t m_depthLeft;
    Refusal* m_refusal;
};

} // namespace reference_detail

// The verdict and reason as engine::parseJson words them.
inline bool referenceParse(const std::string& text, picojson::value& out, std::string& error)
{
    using reference_detail::Refusal;
    out = picojson::value();
    error.clear();
    if (text.empty()) {
        error = "empty text";
        return false;
    }
    Refusal refusal = Refusal::None;
    std::string syntax;
    std::string::const_iterator rest;
    try {
        reference_detail::GuardedContext ctx(&out, engine::kJsonMaxDepth, &refusal);
        rest = picojson::_parse(ctx, text.begin(), text.end(), &syntax);
    } catch (const std::exception&) {
        error = "out of memory";
    }
    if (error.empty() && refusal == Refusal::TooDeep) {
        error = "nested deeper than " + std::to_string(engine::kJsonMaxDepth);
    } else if (error.empty() && refusal == Refusal::OutOfRange) {
        error = "number out of range";
    } else if (error.empty() && !syntax.empty()) {
        error = syntax.substr(0, syntax.find(" near:"));
    } else if (error.empty()) {
        while (rest != text.end() && (*rest == ' ' || *rest == '\t' || *rest == '\n' || *rest == '\r')) {
            ++rest;
        }
        if (rest != text.end()) {
            error = "text after the value";
        }
    }
    if (!error.empty()) {
        out = picojson::value();
        return false;
    }
    return true;
}

// Where two trees first differ (empty when they are the same): kinds are told apart exactly
// (a 64-bit integer is not a double of the same value), doubles by their bits, objects by
// their keys in order.
inline std::string treeDifference(const picojson::value& a, const picojson::value& b, const std::string& at = "$")
{
    auto kind = [](const picojson::value& v) {
        if (v.is<picojson::null>()) return 0;
        if (v.is<bool>()) return 1;
        if (v.is<int64_t>()) return 2;
        if (v.is<double>()) return 3;
        if (v.is<std::string>()) return 4;
        if (v.is<picojson::array>()) return 5;
        return 6;
    };
    if (kind(a) != kind(b)) {
        return at + ": kinds differ";
    }
    switch (kind(a)) {
    case 1: return a.get<bool>() == b.get<bool>() ? "" : at + ": booleans differ";
    case 2: return a.get<int64_t>() == b.get<int64_t>() ? "" : at + ": integers differ";
    case 3: {
        const double x = a.get<double>();
        const double y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0 ? "" : at + ": doubles differ";
    }
    case 4: return a.get<std::string>() == b.get<std::string>() ? "" : at + ": strings differ";
    case 5: {
        const picojson::array& x = a.get<picojson::array>();
        const picojson::array& y = b.get<picojson::array>();
        if (x.size() != y.size()) {
            return at + ": array lengths differ";
        }
        for (size_t i = 0; i < x.size(); ++i) {
            std::string d = treeDifference(x[i], y[i], at + "[" + std::to_string(i) + "]");
            if (!d.empty()) {
                return d;
            }
        }
        return "";
    }
    case 6: {
        const picojson::object& x = a.get<picojson::object>();
        const picojson::object& y = b.get<picojson::object>();
        if (x.size() != y.size()) {
            return at + ": member counts differ";
        }
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
            if (i->first != j->first) {
                return at + ": keys differ";
            }
            std::string d = treeDifference(i->second, j->second, at + "." + i->first);
            if (!d.empty()) {
                return d;
            }
        }
        return "";
    }
    default: return "";
    }
}

// engine::parseJson against the oracle on one text: empty when tree, verdict and reason agree.
inline std::string readerDisagreement(const std::string& text)
{
    picojson::value expected;
    std::string expectedError;
    const bool expectedOk = referenceParse(text, expected, expectedError);
    picojson::value got(1.0);
    std::string gotError = "stale";
    const bool gotOk = engine::parseJson(text, got, &gotError);
    if (gotOk != expectedOk) {
        return std::string(gotOk ? "accepted" : "refused") + " (picojson: " + expectedError + ", reader: " + gotError + ")";
    }
    if (gotError != expectedError) {
        return "reason \"" + gotError + "\", picojson's \"" + expectedError + "\"";
    }
    return treeDifference(got, expected);
}

} // namespace testing_support
