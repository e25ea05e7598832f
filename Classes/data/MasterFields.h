#pragma once
// Reading master-data rows into plain records. Each record lists its fields once, as a table
// of (JSON key, member, rule) built with MASTER_FIELD, the key being the member's name. A read
// never fails: a missing key or a value of another JSON kind gives the rule's default.

#include <picojson.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace masterdata {

// ---- The value conversions of the master tables (null = the key is absent) ----
const picojson::value* find(const picojson::object& row, const std::string& key);
const picojson::object* asObject(const picojson::value* v);
bool isNumber(const picojson::value* v);
bool isString(const picojson::value* v);
int toInt(const picojson::value* v);            // truncated toward zero, held to 32 bits; 0 if no number
unsigned toUnsigned(const picojson::value* v);  // the truncated number's low 32 bits; 0 if no number
float toFloat(const picojson::value* v);
double toDouble(const picojson::value* v);
double numberText(const picojson::value* v);    // a JSON string read by strtod; 0 otherwise
std::string toString(const picojson::value* v); // "" unless a JSON string
bool isTruthy(const picojson::value* v);        // null and false are false, 0 and "" too
int keyNumber(const std::string& key);          // a record's key text read as a decimal number
// The n-th entry (from 0) of a table in key order; null when the table has n entries or fewer.
const std::pair<const std::string, picojson::value>* nthEntry(const picojson::object* table, int n);
int intAt(const picojson::object& row, const std::string& key);
std::string stringAt(const picojson::object& row, const std::string& key);

// ---- Field tables ----
enum class Conv {
    Plain,       // the member's own type; a bool member reads a JSON boolean
    NumberText,  // double from a JSON string holding a decimal number
    FloatToInt,  // int through single precision
};
enum class Absent {
    Zero,      // the type's zero or ""
    Keep,      // left as it was
    Fallback,  // the rule's fallback number
};
struct Rule {
    Conv conv;
    Absent absent;
    double fallback;
};
inline constexpr Rule kPlain{Conv::Plain, Absent::Zero, 0};
inline constexpr Rule kKeep{Conv::Plain, Absent::Keep, 0};
inline constexpr Rule kNumberText{Conv::NumberText, Absent::Zero, 0};
inline constexpr Rule kFloatToInt{Conv::FloatToInt, Absent::Zero, 0};
constexpr Rule orDefault(double value)
{
    return Rule{Conv::Plain, Absent::Fallback, value};
}

template <class R>
struct Field {
    using Member = std::variant<int R::*, unsigned R::*, float R::*, double R::*, bool R::*, std::string R::*>;
    template <class T>
    Field(const char* k, T R::*m, Rule r = kPlain) : key(k), member(m), rule(r)
    {
    }
    std::string key;
    Member member;
    Rule rule;
};
// A record's table, kept in key order so that a row (a JSON object, also in key order) is read
// in one pass.
template <class R>
class Fields : public std::vector<Field<R>> {
public:
    Fields(std::initializer_list<Field<R>> fields) : std::vector<Field<R>>(fields)
    {
        std::sort(this->begin(), this->end(), [](const Field<R>& a, const Field<R>& b) { return a.key < b.key; });
    }
};

// True when the value has the kind the conversion reads; out is then set.
bool convert(const picojson::value* v, Conv conv, int& out);
bool convert(const picojson::value* v, Conv conv, unsigned& out);
bool convert(const picojson::value* v, Conv conv, float& out);
bool convert(const picojson::value* v, Conv conv, double& out);
bool convert(const picojson::value* v, Conv conv, bool& out);
bool convert(const picojson::value* v, Conv conv, std::string& out);

template <class T>
void assign(T& out, const picojson::value* v, const Rule& rule)
{
    if (convert(v, rule.conv, out)) {
        return;
    }
    if (rule.absent == Absent::Zero) {
        out = T();
    } else if (rule.absent == Absent::Fallback) {
        if constexpr (std::is_arithmetic_v<T>) {
            out = static_cast<T>(rule.fallback);
        }
    }
}

// Copies every field of the table from the row; T is the record or a record derived from R.
template <class R, class T>
void readFields(const picojson::object& row, T& record, const Fields<R>& fields)
{
    R& base = record;
    auto at = row.begin();
    for (const Field<R>& f : fields) {
        while (at != row.end() && at->first < f.key) {
            ++at;
        }
        const picojson::value* v = at != row.end() && at->first == f.key ? &at->second : nullptr;
        std::visit([&](auto member) { assign(base.*member, v, f.rule); }, f.member);
    }
}

// A row read once for later copies: the record as read over its defaults, and the fields the
// row left as they were (kept fields whose keys are absent), by index in the table.
template <class R>
struct ReadRow {
    R record;
    std::vector<size_t> untouched;
};

template <class R>
void readRow(const picojson::object& row, const Fields<R>& fields, ReadRow<R>& out)
{
    out.record = R();
    out.untouched.clear();
    auto at = row.begin();
    for (size_t n = 0; n < fields.size(); ++n) {
        const Field<R>& f = fields[n];
        while (at != row.end() && at->first < f.key) {
            ++at;
        }
        const picojson::value* v = at != row.end() && at->first == f.key ? &at->second : nullptr;
        std::visit(
            [&](auto member) {
                auto& field = out.record.*member;
                if (!convert(v, f.rule.conv, field)) {
                    if (f.rule.absent == Absent::Keep) {
                        out.untouched.push_back(n);
                    }
                    assign(field, nullptr, f.rule);
                }
            },
            f.member);
    }
}

// The row read once, as readFields would read it into the record, for a record whose members
// are all fields of the table: a whole copy, the untouched fields keeping the record's values.
template <class R>
void copyRow(const ReadRow<R>& from, R& record, const Fields<R>& fields)
{
    R copy = from.record;
    for (size_t n : from.untouched) {
        std::visit([&](auto member) { copy.*member = std::move(record.*member); }, fields[n].member);
    }
    record = std::move(copy);
}

} // namespace masterdata

// One field of a record's table, keyed by the member's own name; R names the record.
#define MASTER_FIELD(member) ::masterdata::Field<R>(#member, &R::member)
#define MASTER_FIELD_AS(member, rule) ::masterdata::Field<R>(#member, &R::member, rule)
