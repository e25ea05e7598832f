// The end-of-round snapshots of the combatants and the per-combatant queries over the round's
// action records.

#include <climits>

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "engine/base/CCArray.h"

namespace {

picojson::value number(double v) { return picojson::value(v); }

} // namespace

void PvpSetupManager::pvpactorlog::init(const BattleCharacter* c)
{
    param = c->getParam();
    doDefense = c->getDoDefense();
    partyIndex = c->getPartyIndex();
    isFriend = c->getIsFriend();
    alreadyEscaped = c->getAlreadyEscaped();
    actionCount = c->getActionCount();
    turnActionEnded = c->getTurnActionEnded();
    conditions = c->getConditionList();
    usedSkills = c->getUsedSkillList();
    executeLeaderSkills = c->getExecuteLeaderSkillList();
    autoRecovery = c->getAutoRecoveryMark();
    personalAI = c->getPersonalAI();
}

void PvpSetupManager::resetRealTimeBattleLog() { battleLog = pvpbattlelog(); }

void PvpSetupManager::pushRTBattleLog(engine::CCArray* combatants)
{
    if (!combatants) {
        return;
    }
    for (unsigned i = 0; i < combatants->count() && i < pvpbattlelog::kSize; ++i) {
        engine::CCObject* element = combatants->objectAtIndex(i);
        if (!element) {
            return;
        }
        if (const auto* c = dynamic_cast<const BattleCharacter*>(element)) {
            battleLog.actors[i].init(c);
        }
    }
}

void PvpSetupManager::createRTBStatusInfoJsonObject(picojson::object& body) const
{
    picojson::array list;
    for (const pvpactorlog& actor : battleLog.actors) {
        picojson::array conditions;
        static const char* const kConditionKeys[8] = {"cndid", "cmdtyp", "pid", "cndlv",
                                                      "trnmin", "ntrn", "cnctmg", "vle"};
        for (const CHARACTER_CONDITION& condition : actor.conditions) {
            picojson::object o;
            for (int k = 0; k < 8; ++k) {
                o[kConditionKeys[k]] = number(condition.value[k]);
            }
            conditions.emplace_back(o);
        }
        picojson::object param;
        param["sid"] = number(actor.param.serialid);
        param["hp"] = number(actor.param.max_hp);
        param["mp"] = number(actor.param.max_mp);
        param["now_hp"] = number(actor.param.now_hp);
        param["now_mp"] = number(actor.param.now_mp);
        picojson::object element;
        element["battle_id"] = number(getBattleId());
        element["seed"] = number(getSeed());
        element["cndlst"] = picojson::value(conditions);
        element["prm"] = picojson::value(param);
        list.emplace_back(element);
    }
    body["pvp_statusinfo_list"] = picojson::value(list);
}

namespace {

// The record of the combatant's side (attacker when its own-side flag equals the session's
// attacker flag) at its party index; null without a log or for an index out of range.
const pvpactionlog::pvpcharacteractioninfo* recordOf(const BattleCharacter* c, bool attacker)
{
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    return actions && c ? actions->getActionInfo(c->getIsFriend() == attacker, c->getPartyIndex()) : nullptr;
}

} // namespace

int PvpSetupManager::getActionTypeInfo(const BattleCharacter* c) const
{
    const auto* record = recordOf(c, getIsAttackerSide());
    return record ? record->actionType : 1;
}

void PvpSetupManager::setCharacterAIAction(BattleCharacter* c) const
{
    if (const auto* record = recordOf(c, getIsAttackerSide())) {
        c->setPersonalAI(record->personalAI);
    }
}

PvpSetupManager::ActionInfo PvpSetupManager::getCharacterActionInfo(const BattleCharacter* c, engine::CCArray* first,
                                                                    engine::CCArray* second,
                                                                    engine::CCArray* all) const
{
    ActionInfo info;
    const auto* record = recordOf(c, getIsAttackerSide());
    if (!record) {
        return info;
    }
    info.actionType = record->actionType;
    info.skillSlot = record->skillSlot;
    if (record->targetPosition == -1) {
        return info;
    }
    engine::CCArray* side = record->targetAttackerSide == getIsAttackerSide() ? first : second;
    const BattleCharacter* target = nullptr;
    if (side) {
        for (engine::CCObject* o : *side) {
            const auto* candidate = dynamic_cast<const BattleCharacter*>(o);
            if (candidate && candidate->getPartyIndex() == record->targetPartyIndex) {
                target = candidate;
                break;
            }
        }
    }
    const unsigned index = target && all ? all->indexOfObject(target) : UINT_MAX;
    info.targetPosition = index == UINT_MAX ? -1 : static_cast<int>(index);
    return info;
}

bool PvpSetupManager::isManualwithManualBattle(const BattleCharacter* c) const
{
    if (!c || c->getIsFriend() != getIsAttackerSide()) {
        return false;
    }
    const auto* record = recordOf(c, getIsAttackerSide());
    return record && record->manual;
}

bool PvpSetupManager::isManualwithRealTimeBattle(const BattleCharacter* c) const
{
    const auto* record = recordOf(c, getIsAttackerSide());
    return record && record->manual;
}

bool PvpSetupManager::isManual(const BattleCharacter* c) const
{
    return getBattleStyle() == 10 ? isManualwithRealTimeBattle(c) : isManualwithManualBattle(c);
}
