#include "battle/pvp/PvpEndlessBattleInfoManager.h"

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "common/JsonRead.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCArray.h"

namespace {

using pvpendlessbattledata::endlesseventdata;
using pvpendlessbattledata::tmpconditiondata;
using pvpendlessbattledata::tmpmonsterdata;

const picojson::object& rootOf(const KvHttpResponseData& reply) { return JsonRead::asObject(reply.getRoot()); }

bool isRunning(const endlesseventdata& event, int64_t time)
{
    return event.info.startTime <= time && time <= event.info.endTime;
}

template <class F>
void forEachCombatant(engine::CCArray* party, F f)
{
    for (unsigned i = 0; party && i < party->count(); ++i) {
        if (auto* c = dynamic_cast<BattleCharacter*>(party->objectAtIndex(i))) {
            f(c);
        }
    }
}

} // namespace

PvpEndlessBattleInfoManager::~PvpEndlessBattleInfoManager() = default;

void PvpEndlessBattleInfoManager::setEndlessInfo(const KvHttpResponseData& reply)
{
    eventList.clear();
    const picojson::object& info = JsonRead::object(rootOf(reply), "endlessbattle_info");
    for (const picojson::value& element : JsonRead::array(info, "campaign_data_array")) {
        const picojson::object& e = JsonRead::asObject(element);
        endlesseventdata event;
        event.campaignId = JsonRead::num(e, "campaign_id");
        event.winChain = JsonRead::num(e, "win_chain");
        event.highestWinChain = JsonRead::num(e, "highest_win_chain");
        event.useGold = JsonRead::num(e, "use_gold");
        event.info.name = JsonRead::str(e, "name");
        event.info.iconPath = JsonRead::str(e, "icon_path");
        event.info.partFile = "interface/sceneparts/" + JsonRead::str(e, "campaign_icon_path") + ".ccbi";
        event.info.maxBattleCount = JsonRead::num(e, "max_battle_count");
        event.info.startTime = JsonRead::num64(e, "start_time");
        event.info.endTime = JsonRead::num64(e, "end_time");
        for (const picojson::value& a : JsonRead::array(e, "attend_data_array")) {
            const picojson::object& attend = JsonRead::asObject(a);
            pvprewarddata::pvprewarddatastruct reward;
            reward.kind = JsonRead::num(attend, "item_type");
            reward.num = JsonRead::num(attend, "num");
            reward.id = JsonRead::num(attend, "item_id");
            reward.name = JsonRead::str(attend, "name");
            reward.difficulty = JsonRead::num(attend, "difficulty");
            reward.itemName = JsonRead::str(attend, "item_name");
            reward.itemPath = JsonRead::str(attend, "item_path");
            event.rewards[JsonRead::num(attend, "get_count")].push_back(reward);
        }
        eventList.push_back(event);
    }
}

endlesseventdata* PvpEndlessBattleInfoManager::getEventData(int campaignId)
{
    for (endlesseventdata& event : eventList) {
        if (event.campaignId == campaignId) {
            return &event;
        }
    }
    return nullptr;
}

void PvpEndlessBattleInfoManager::getEnableEndlessEventList(std::vector<endlesseventdata>& out, int64_t time) const
{
    out.clear();
    for (const endlesseventdata& event : eventList) {
        if (isRunning(event, time)) {
            out.push_back(event);
        }
    }
}

const char* PvpEndlessBattleInfoManager::getTopEnableEventIconPath(int64_t time) const
{
    for (const endlesseventdata& event : eventList) {
        if (isRunning(event, time)) {
            return event.info.iconPath.c_str();
        }
    }
    return nullptr;
}

bool PvpEndlessBattleInfoManager::isNextBossBattle()
{
    const endlesseventdata* event = getSelectedEventData();
    if (!event || event->rewards.empty()) {
        return false;
    }
    const int interval = event->rewards.begin()->first;
    return interval != 0 && battleNo % interval == 0;
}

void PvpEndlessBattleInfoManager::chkAlreadyClearFlag()
{
    if (const endlesseventdata* event = getSelectedEventData()) {
        isAlreadyClear = event->info.maxBattleCount == event->highestWinChain;
    }
}

bool PvpEndlessBattleInfoManager::isNextEndlessBattle(const KvHttpResponseData& reply)
{
    const picojson::object& root = rootOf(reply);
    battleNo = JsonRead::num(root, "battle_no");
    if (endlesseventdata* event = getSelectedEventData()) {
        event->winChain = JsonRead::num(root, "win_chain");
        event->highestWinChain = JsonRead::num(root, "highest_win_chain");
    }
    isNextBattle = battleNo != 0;
    checkFraxelMessage_(reply);
    return isNextBattle;
}

void PvpEndlessBattleInfoManager::checkFraxelMessage_(const KvHttpResponseData& reply)
{
    messageList.clear();
    for (const picojson::value& element : JsonRead::array(rootOf(reply), "message_list")) {
        pvpendlessbattledata::messagedata m;
        m.body = JsonRead::str(element, "message_body");
        m.flag = JsonRead::num(element, "message_flg");
        messageList.push_back(m);
    }
}

void PvpEndlessBattleInfoManager::createStartEndlessEventReq(picojson::object& body, bool payWithGold) const
{
    picojson::value& history = body["pvp_battle_history"];
    if (!history.is<picojson::object>()) {
        history = picojson::value(picojson::object());
    }
    picojson::object& o = history.get<picojson::object>();
    o["campaign_id"] = picojson::value(static_cast<double>(selectedCampaignId));
    o["start_battle_num"] = picojson::value(static_cast<double>(startBattleNum));
    o["is_gold"] = picojson::value(payWithGold ? 1.0 : 0.0);
}

void PvpEndlessBattleInfoManager::saveTemporaryMonsterData(picojson::object& body, engine::CCArray* party) const
{
    picojson::array list;
    forEachCombatant(party, [&list](const BattleCharacter* c) {
        const savemonsterdata param = c->getParam();
        picojson::object o;
        o["hp"] = picojson::value(static_cast<double>(param.now_hp));
        o["mp"] = picojson::value(static_cast<double>(param.now_mp));
        o["idx"] = picojson::value(static_cast<double>(c->getPartyIndex()));
        picojson::array conditions;
        for (const CHARACTER_CONDITION& k : c->getConditionList()) {
            picojson::object condition;
            condition["id"] = picojson::value(static_cast<double>(k.value[0]));
            condition["type"] = picojson::value(static_cast<double>(k.value[1]));
            condition["lv"] = picojson::value(static_cast<double>(k.value[3]));
            condition["nowturn"] = picojson::value(static_cast<double>(k.value[5]));
            condition["minturn"] = picojson::value(static_cast<double>(k.value[4]));
            condition["value"] = picojson::value(static_cast<double>(k.value[7]));
            conditions.emplace_back(condition);
        }
        o["condition"] = picojson::value(conditions);
        list.emplace_back(o);
    });
    body["tmpbtldata"] = picojson::value(list);
}

void PvpEndlessBattleInfoManager::loadTemporaryMonsterData(const KvHttpResponseData& reply)
{
    tmpPartyData.clear();
    for (const picojson::value& element : JsonRead::array(rootOf(reply), "tmpbtldata")) {
        const picojson::object& e = JsonRead::asObject(element);
        tmpmonsterdata m;
        m.nowHp = JsonRead::num(e, "hp");
        m.nowMp = JsonRead::num(e, "mp");
        m.partyIndex = JsonRead::num(e, "idx");
        for (const picojson::value& k : JsonRead::array(e, "condition")) {
            tmpconditiondata condition;
            condition.id = JsonRead::num(k, "id");
            condition.type = JsonRead::num(k, "type");
            condition.level = JsonRead::num(k, "lv");
            condition.nowTurn = JsonRead::num(k, "nowturn");
            condition.minTurn = JsonRead::num(k, "minturn");
            condition.value = JsonRead::num(k, "value");
            m.conditions.push_back(condition);
        }
        tmpPartyData.push_back(m);
    }
}

std::vector<tmpmonsterdata> PvpEndlessBattleInfoManager::snapshotParty(engine::CCArray* party)
{
    std::vector<tmpmonsterdata> list;
    forEachCombatant(party, [&list](const BattleCharacter* c) {
        const savemonsterdata param = c->getParam();
        tmpmonsterdata m;
        m.nowHp = param.now_hp;
        m.nowMp = param.now_mp;
        m.partyIndex = c->getPartyIndex();
        m.personalAI = c->getPersonalAI();
        m.unusedSkill = c->getUnusedSkill();
        m.actionCorrectSpeedSet = c->isActionCorrectSpeedSet();
        m.actionCorrectSpeed = c->getActionCorrectSpeed();
        m.completeAddConditionForProperty = c->getCompleteAddConditionForProperty();
        m.usedSkills = c->getUsedSkillList();
        for (const CHARACTER_CONDITION& k : c->getConditionList()) {
            tmpconditiondata condition;
            condition.id = k.value[0];
            condition.type = k.value[1];
            condition.level = k.value[3];
            condition.minTurn = k.value[4];
            condition.nowTurn = k.value[5];
            condition.value = k.value[7];
            m.conditions.push_back(condition);
        }
        list.push_back(m);
    });
    return list;
}

void PvpEndlessBattleInfoManager::saveTemporaryMonsterData(engine::CCArray* party) { tmpPartyData = snapshotParty(party); }

void PvpEndlessBattleInfoManager::saveTemporaryPersonalAI(engine::CCArray* party)
{
    tmpPartyData.clear();
    forEachCombatant(party, [this](const BattleCharacter* c) {
        tmpmonsterdata m;
        m.partyIndex = c->getPartyIndex();
        m.personalAI = c->getPersonalAI();
        tmpPartyData.push_back(m);
    });
}

namespace {

const tmpmonsterdata* storedFor(const std::vector<tmpmonsterdata>& stored, int partyIndex)
{
    if (stored.empty()) {
        return nullptr;
    }
    const auto it = std::find_if(stored.begin(), stored.end(),
                                 [partyIndex](const tmpmonsterdata& m) { return m.partyIndex == partyIndex; });
    return it != stored.end() ? &*it : &stored.front();
}

} // namespace

void PvpEndlessBattleInfoManager::rewriteParty(const std::vector<tmpmonsterdata>& stored, engine::CCArray* party)
{
    forEachCombatant(party, [&stored](BattleCharacter* c) {
        if (const tmpmonsterdata* m = storedFor(stored, c->getPartyIndex())) {
            c->rewriteTmpEndlessBattleData(*m);
        }
    });
}

void PvpEndlessBattleInfoManager::rewritePartyAI(const std::vector<tmpmonsterdata>& stored, engine::CCArray* party)
{
    forEachCombatant(party, [&stored](BattleCharacter* c) {
        if (const tmpmonsterdata* m = storedFor(stored, c->getPartyIndex())) {
            c->setPersonalAI(m->personalAI);
        }
    });
}

void PvpEndlessBattleInfoManager::rewritePartyData(engine::CCArray* party) const { rewriteParty(tmpPartyData, party); }

void PvpEndlessBattleInfoManager::rewritePersonalAI(engine::CCArray* party) const
{
    rewritePartyAI(tmpPartyData, party);
}

std::string PvpSetupManager::getBattleBackGroundPath() const
{
    static const char* const kArena = "images/layout/bg_btl_arena_0001.png";
    static const char* const kBossArena = "images/layout/bg_btl_arena_0002.png";
    if (battleKind == 7) {
        return kBossArena;
    }
    if (battleKind == 9) {
        const PvpRetryManager* retry = PvpRetryManager::getInstance();
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
        if ((!retry || retry->oldEnemyLeaderKindId == 0) && endless && endless->isNextBattle &&
            endless->isNextBossBattle() && !endless->isContinued) {
            return kBossArena;
        }
    }
    return kArena;
}
