#include "data/SkillStateReply.h"

#include "data/MasterFields.h"

namespace skillstatereply {

namespace {

const picojson::array* arrayAt(const picojson::object& entry, const char* key)
{
    const picojson::value* v = masterdata::find(entry, key);
    return v && v->is<picojson::array>() ? &v->get<picojson::array>() : nullptr;
}

bool listed(const picojson::array& ids, int id)
{
    for (const picojson::value& v : ids) {
        if (masterdata::toInt(&v) == id) {
            return true;
        }
    }
    return false;
}

} // namespace

void apply(const picojson::object& member, savemonsterdata& record)
{
    const picojson::object* states = masterdata::asObject(masterdata::find(member, "skill_state"));
    const picojson::array* levelup = states ? arrayAt(*states, "levelup") : nullptr;
    const picojson::array* learn = states ? arrayAt(*states, "learn") : nullptr;
    if (!levelup || !learn) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        record.skill_state[i] = 0;
        if (listed(*learn, record.skill[i])) {
            record.skill_state[i] = 2;
        }
        if (listed(*levelup, record.skill[i])) {
            record.skill_state[i] = 1;
        }
    }
}

} // namespace skillstatereply
