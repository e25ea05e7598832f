#include "data/SaveMonsterFields.h"

#include <string>

#include "common/JsonRead.h"
#include "common/QuorvathCommon.h"
#include "data/MasterMonsterData.h"

namespace savemonster {

using savejson::Field;
using R = savemonsterdata;

const savejson::Fields<savemonsterdata>& fields()
{
    const unsigned kIdentity = kOwnRead | kOwnWrite | kFriendRead | kFriendWrite;
    const unsigned kStat = kStored | kOwnWrite | kFriendWrite;
    const unsigned kOwn = kOwnRead | kOwnWrite;
    static const savejson::Fields<R> table = {
        SAVE_FIELD(serialid, kIdentity),
        SAVE_FIELD(lv, kIdentity),
        SAVE_FIELD(exp, kIdentity),
        SAVE_FIELD(step, kIdentity),
        SAVE_FIELD(before_lv, kOwn),
        SAVE_FIELD(before_exp, kOwn),
        SAVE_FIELD(result, kOwn),
        SAVE_FIELD(name, kOwnStored | kOwnWrite | kFriendWrite),
        SAVE_FIELD(max_hp, kStat),
        SAVE_FIELD(now_hp, kStat),
        SAVE_FIELD(max_mp, kStat),
        SAVE_FIELD(now_mp, kStat),
        SAVE_FIELD(atk_kind, kStat),
        SAVE_FIELD(atk, kStat),
        SAVE_FIELD(def, kStat),
        SAVE_FIELD(spd, kStat),
        Field<R>("int", &R::intelli, kStat),
        SAVE_FIELD(next_skill, kOwnWrite),
        SAVE_FIELD(next_skill_release_level, kOwnWrite),
        SAVE_FIELD(escape_ratio, kOwnWrite),
        SAVE_FIELD(fellow_ratio, kOwnWrite),
        SAVE_FIELD(size, kStat),
        SAVE_FIELD(skill_lv, kIdentity),
        SAVE_FIELD(skill_exp, kIdentity),
        SAVE_FIELD(hpPlus, kIdentity | kStored),
        SAVE_FIELD(mpPlus, kIdentity | kStored),
        SAVE_FIELD(atkPlus, kIdentity | kStored),
        SAVE_FIELD(defPlus, kIdentity | kStored),
        SAVE_FIELD(spdPlus, kIdentity | kStored),
        SAVE_FIELD(intPlus, kIdentity | kStored),
        SAVE_FIELD(healPlus, kIdentity),
        SAVE_FIELD(favorite, kOwn),
        SAVE_FIELD(getnew, kOwn),
        SAVE_FIELD(gettime, kIdentity),
        SAVE_FIELD(resistance_id, kOwnStored | kOwnWrite | kFriendWrite),
        SAVE_FIELD(nick_name, kOwnWrite | kFriendWrite),
        SAVE_FIELD(type, kOwnWrite),
        SAVE_FIELD(friendType, kOwnWrite | kFriendRead | kFriendWrite),
    };
    return table;
}

namespace {

std::string numbered(const char* stem, int k)
{
    return stem + std::to_string(k + 1);
}

} // namespace

void readPlusValuesKept(const picojson::object& reply, savemonsterdata& m)
{
    m.hpPlus = JsonRead::numOr(reply, "hpPlus", m.hpPlus);
    m.mpPlus = JsonRead::numOr(reply, "mpPlus", m.mpPlus);
    m.atkPlus = JsonRead::numOr(reply, "atkPlus", m.atkPlus);
    m.defPlus = JsonRead::numOr(reply, "defPlus", m.defPlus);
    m.spdPlus = JsonRead::numOr(reply, "spdPlus", m.spdPlus);
    m.intPlus = JsonRead::numOr(reply, "intPlus", m.intPlus);
}

void readSkills(const picojson::object& entry, savemonsterdata& m)
{
    const picojson::value* ids = savejson::find(entry, "skill_ids");
    if (ids) {
        const picojson::array* list = ids->is<picojson::array>() ? &ids->get<picojson::array>() : nullptr;
        for (int k = 0; k < 4; ++k) {
            m.skill[k] = list && static_cast<size_t>(k) < list->size() ? savejson::toInt(&(*list)[k]) : 0;
        }
        return;
    }
    for (int k = 0; k < 4; ++k) {
        m.skill[k] = savejson::intAt(entry, numbered("skill", k));
    }
}

void writeSkills(const savemonsterdata& m, picojson::object& entry)
{
    for (int k = 0; k < 4; ++k) {
        entry[numbered("skill", k)] = savejson::number(m.skill[k]);
    }
}

void readSkillStates(const picojson::object& entry, savemonsterdata& m)
{
    for (int k = 0; k < 4; ++k) {
        m.skill_state[k] = savejson::toUnsigned(savejson::find(entry, numbered("skill_state", k)));
    }
}

void writeSkillStates(const savemonsterdata& m, picojson::object& entry)
{
    for (int k = 0; k < 4; ++k) {
        entry[numbered("skill_state", k)] = savejson::number(static_cast<double>(m.skill_state[k]));
    }
}

void readProperties(const picojson::object& entry, savemonsterdata& m)
{
    for (int k = 0; k < 6; ++k) {
        m.property[k] = savejson::intAt(entry, numbered("property", k));
    }
}

void writeProperties(const savemonsterdata& m, picojson::object& entry)
{
    for (int k = 0; k < 6; ++k) {
        entry[numbered("property", k)] = savejson::number(m.property[k]);
    }
}

void rebuildStats(const MasterMonsterData& master, savemonsterdata& m)
{
    auto curve = [&](int low, int high, int growth) {
        return QuorvathCommon::calcStatusParameter(m.lv, master.max_level, low, high, growth);
    };
    m.max_hp = m.now_hp = curve(master.default_hp, master.max_hp, master.grow_hp) + m.hpPlus;
    m.max_mp = m.now_mp = curve(master.default_mp, master.max_mp, master.grow_mp) + m.mpPlus;
    m.atk = curve(master.default_attack, master.max_attack, master.grow_attack) + m.atkPlus;
    m.def = curve(master.default_defense, master.max_defense, master.grow_defense) + m.defPlus;
    m.spd = curve(master.default_speed, master.max_speed, master.grow_speed) + m.spdPlus;
    m.intelli = curve(master.default_intelli, master.max_intelli, master.grow_intelli) + m.intPlus;
}

void rebuildProperties(const MasterMonsterData& master, savemonsterdata& m)
{
    const int ids[6] = {master.property_1, master.property_2, master.property_3,
                        master.property_4, master.property_5, master.property_6};
    const int levels[6] = {master.property_1_release_level, master.property_2_release_level,
                           master.property_3_release_level, master.property_4_release_level,
                           master.property_5_release_level, master.property_6_release_level};
    for (int k = 0; k < 6; ++k) {
        m.property[k] = m.lv >= levels[k] ? ids[k] : -1;
    }
}

} // namespace savemonster
