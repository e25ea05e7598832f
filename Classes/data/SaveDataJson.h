#pragma once
// Reading and writing save-tree entries. Numbers are JSON numbers read truncated toward zero
// (held to the int range), flags are numbers true only when 1, and a missing key or a value
// of another kind reads as 0, false or "". A record lists its stored fields once as a table
// of (key, member, uses); readers and writers walk the entries whose uses they ask for.

#include <picojson.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "data/SavePlayerData.h"

namespace savejson {

const picojson::value* find(const picojson::object& entry, const std::string& key);
bool isNumber(const picojson::value* v);
int toInt(const picojson::value* v);
unsigned toUnsigned(const picojson::value* v);
float toFloat(const picojson::value* v);
bool isOne(const picojson::value* v);
std::string toString(const picojson::value* v);
int intAt(const picojson::object& entry, const std::string& key);
int intAt(const picojson::object& entry, const std::string& key, int absent);
picojson::value number(int v);
picojson::value number(double v);
std::string key4(int id);  // "%04d"
std::string keyD(int id);  // "%d"

// How a bool member is stored: a number 0/1, or a JSON boolean.
enum class BoolForm { Number, Json };

template <class R>
struct Field {
    using Member = std::variant<int R::*, unsigned R::*, float R::*, bool R::*, std::string R::*>;
    template <class T>
    Field(const char* k, T R::*m, unsigned u = ~0u) : key(k), member(m), uses(u)
    {
    }
    std::string key;  // made once with the table, not at each read
    Member member;
    unsigned uses;
};
// A record's table in its own order, which also knows its fields in key order (fields of one
// key in table order).
template <class R>
class Fields : public std::vector<Field<R>> {
public:
    Fields(std::initializer_list<Field<R>> fields) : std::vector<Field<R>>(fields), m_byKey(this->size())
    {
        for (size_t n = 0; n < m_byKey.size(); ++n) {
            m_byKey[n] = n;
        }
        std::stable_sort(m_byKey.begin(), m_byKey.end(),
                         [this](size_t a, size_t b) { return (*this)[a].key < (*this)[b].key; });
    }
    // The key order of the fields given at construction (a table grown later is walked as it stands).
    const std::vector<size_t>& byKey() const { return m_byKey; }

private:
    std::vector<size_t> m_byKey;
};

inline void readValue(const picojson::value* v, int& out, BoolForm) { out = toInt(v); }
inline void readValue(const picojson::value* v, unsigned& out, BoolForm) { out = toUnsigned(v); }
inline void readValue(const picojson::value* v, float& out, BoolForm) { out = toFloat(v); }
inline void readValue(const picojson::value* v, std::string& out, BoolForm) { out = toString(v); }
inline void readValue(const picojson::value* v, bool& out, BoolForm form)
{
    out = form == BoolForm::Json ? (v && v->is<bool>() && v->get<bool>()) || isOne(v) : isOne(v);
}
inline picojson::value writeValue(int v, BoolForm) { return number(v); }
inline picojson::value writeValue(unsigned v, BoolForm) { return number(static_cast<double>(v)); }
inline picojson::value writeValue(float v, BoolForm) { return number(static_cast<double>(v)); }
inline picojson::value writeValue(const std::string& v, BoolForm) { return picojson::value(v); }
inline picojson::value writeValue(bool v, BoolForm form)
{
    return form == BoolForm::Json ? picojson::value(v) : number(v ? 1 : 0);
}

// Fills the fields of the table that have one of the given uses (T is R or derived from it).
template <class R, class T>
void readFields(const picojson::object& entry, T& record, const Fields<R>& fields, unsigned uses = ~0u,
                BoolForm form = BoolForm::Number)
{
    R& base = record;
    constexpr size_t kWalked = 64;
    if (fields.size() > kWalked || fields.byKey().size() != fields.size()) {
        for (const Field<R>& f : fields) {
            if (f.uses & uses) {
                const picojson::value* v = find(entry, f.key);
                std::visit([&](auto member) { readValue(v, base.*member, form); }, f.member);
            }
        }
        return;
    }
    // The entry's keys are in order: one walk finds every field's value; they are then read in
    // the table's order.
    const picojson::value* values[kWalked];
    auto at = entry.begin();
    for (size_t n : fields.byKey()) {
        const Field<R>& f = fields[n];
        if (f.uses & uses) {
            while (at != entry.end() && at->first < f.key) {
                ++at;
            }
            values[n] = at != entry.end() && at->first == f.key ? &at->second : nullptr;
        }
    }
    for (size_t n = 0; n < fields.size(); ++n) {
        const Field<R>& f = fields[n];
        if (f.uses & uses) {
            std::visit([&](auto member) { readValue(values[n], base.*member, form); }, f.member);
        }
    }
}

// Sets the keys of the fields that have one of the given uses.
template <class R, class T>
void writeFields(const T& record, const Fields<R>& fields, picojson::object& entry, unsigned uses = ~0u,
                 BoolForm form = BoolForm::Number)
{
    const R& base = record;
    if (!entry.empty() || fields.byKey().size() != fields.size()) {
        for (const Field<R>& f : fields) {
            if (f.uses & uses) {
                std::visit([&](auto member) { entry[f.key] = writeValue(base.*member, form); }, f.member);
            }
        }
        return;
    }
    // An empty entry takes the keys in order, each at its end; of one key the last field wins.
    for (size_t n : fields.byKey()) {
        const Field<R>& f = fields[n];
        if (f.uses & uses) {
            std::visit(
                [&](auto member) {
                    picojson::value v = writeValue(base.*member, form);
                    if (!entry.empty() && std::prev(entry.end())->first == f.key) {
                        std::prev(entry.end())->second = std::move(v);
                    } else {
                        entry.emplace_hint(entry.end(), f.key, std::move(v));
                    }
                },
                f.member);
        }
    }
}

// Which operations read or write a player field (the player and friend accessors).
namespace player_use {
enum : unsigned {
    kPlayerRead = 1,    // getPlayerData
    kPlayerWrite = 2,   // setPlayerData
    kFriendRead = 4,    // every friend getter
    kFriendWrite = 8,   // setFriendData and setRaidFriendData
    kNoSection = 16,    // friend getters without a section name, setFriendData
    kWithSection = 32,  // friend getters with a section name
    kPlayer = kPlayerRead | kPlayerWrite,
    kAll = kPlayer | kFriendRead | kFriendWrite,
};
} // namespace player_use
const Fields<SavePlayerData>& playerFields();

} // namespace savejson

#define SAVE_FIELD(member, ...) ::savejson::Field<R>(#member, &R::member, ##__VA_ARGS__)
