#include "battle/pvp/PvpCSLogManager.h"

#include "battle/BattleManager.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

PvpCSLogManager::~PvpCSLogManager() = default;

PvpCSLogManager* PvpCSLogManager::battleLog() { return BattleManager::s_IsPvpBattle ? getInstance() : nullptr; }

void PvpCSLogManager::addDamage(bool targetAttackerSide, int targetPartyIndex, int combination)
{
    pvpcslog::damageinfo record;
    record.targetAttackerSide = targetAttackerSide;
    record.targetPartyIndex = targetPartyIndex;
    record.combination = combination;
    m_current.damages.push_back(record);
}

// ---- JSON ----

namespace {

picojson::value number(int v) { return picojson::value(static_cast<double>(v)); }

picojson::value numbers(const std::vector<int>& list)
{
    picojson::array out;
    for (int v : list) {
        out.push_back(number(v));
    }
    return picojson::value(out);
}

void putNonZero(picojson::object& o, const char* key, int v)
{
    if (v != 0) {
        o[key] = number(v);
    }
}

// Sums of products in 32 bits, wrapping as the server's reckoning does.
int packed(std::initializer_list<std::pair<int64_t, int64_t>> terms)
{
    uint32_t sum = 0;
    for (const auto& term : terms) {
        sum += static_cast<uint32_t>(term.first) * static_cast<uint32_t>(term.second);
    }
    return static_cast<int32_t>(sum);
}

picojson::object damageObject(const pvpcslog::damageinfo& d)
{
    picojson::object o;
    putNonZero(o, "h", d.hpDamage);
    putNonZero(o, "m", d.mpDamage);
    o["v"] = number(PvpCSLogManager::packDamage(d));
    if (!d.addedConditions.empty()) {
        o["ac"] = numbers(d.addedConditions);
    }
    if (!d.removedConditions.empty()) {
        o["rc"] = numbers(d.removedConditions);
    }
    return o;
}

picojson::object entryObject(const pvpcslog::pvpcslog& e)
{
    picojson::object o;
    if (!e.endedConditions.empty()) {
        o["si"] = numbers(e.endedConditions);
    }
    picojson::object action;
    putNonZero(action, "h", e.selfDamage);
    putNonZero(action, "m", e.usedMp);
    action["v"] = number(PvpCSLogManager::packAction(e));
    o["ai"] = picojson::value(action);
    if (!e.damages.empty()) {
        picojson::array damages;
        for (const pvpcslog::damageinfo& d : e.damages) {
            if (d.targetPartyIndex != -1) {
                damages.emplace_back(damageObject(d));
            }
        }
        o["di"] = picojson::value(damages);
    }
    picojson::object after;
    putNonZero(after, "h", e.healedHp);
    putNonZero(after, "m", e.healedMp);
    putNonZero(after, "p", e.poisonDamage);
    if (!after.empty()) {
        o["ei"] = picojson::value(after);
    }
    return o;
}

picojson::value entries(const std::vector<pvpcslog::pvpcslog>& list)
{
    picojson::array out;
    for (const pvpcslog::pvpcslog& e : list) {
        if (e.actorPartyIndex != -1) {
            out.emplace_back(entryObject(e));
        }
    }
    return picojson::value(out);
}

} // namespace

int PvpCSLogManager::packAction(const pvpcslog::pvpcslog& e)
{
    const int flags = (e.conditionCaused ? 1 : 0) + 2 * (e.usable ? 1 : 0) + 4 * (e.sealed ? 1 : 0);
    return packed({{e.actionCount, 1},
                   {e.actorPartyIndex, 10},
                   {e.actorAttackerSide ? 1 : 0, 100},
                   {flags, 1000},
                   {e.actionType, 10000},
                   {e.tactic, 1000000},
                   {e.skillSlot, 100000000}});
}

int PvpCSLogManager::packDamage(const pvpcslog::damageinfo& d)
{
    const int flags = (d.critical ? 1 : 0) + 2 * (d.death ? 1 : 0);
    return packed({{d.targetAttackerSide ? 1 : 0, 1},
                   {d.targetPartyIndex, 10},
                   {d.combination, 100},
                   {flags, 1000},
                   {d.result, 10000}});
}

void PvpCSLogManager::createCSLogJsonObject(picojson::object& body) const { body["csi"] = entries(m_list); }

void PvpCSLogManager::keepRound(int round)
{
    const bool acted = std::any_of(m_list.begin(), m_list.end(),
                                   [](const pvpcslog::pvpcslog& e) { return e.actorPartyIndex != -1; });
    if (acted) {
        addRoundCSLogList(round);
    } else {
        m_list.clear();
        initCSLog();
    }
}

void PvpCSLogManager::createRoundCSLogJsonObject(picojson::object& body, int index) const
{
    if (index < 0 || index >= static_cast<int>(m_rounds.size())) {
        return;
    }
    const pvpcslog::pvproundcslog& round = m_rounds[index];
    picojson::object o;
    o["csi"] = entries(round.logs);
    o["r"] = number(round.round);
    body["rcsi"] = picojson::value(o);
}

void PvpCSLogManager::createAllRoundCSLogJsonObject(picojson::object& body) const
{
    picojson::array rounds;
    for (int i = 0; i < static_cast<int>(m_rounds.size()); ++i) {
        picojson::object o;
        createRoundCSLogJsonObject(o, i);
        rounds.emplace_back(o);
    }
    body["rcs_list"] = picojson::value(rounds);
    body["bid"] = number(m_battleId);
    body["bkind"] = number(m_battleKindValue);
}
