#include "battle/ConditionManager.h"

#include <algorithm>

#include "battle/BattleCharacter.h"
#include "battle/BattleText.h"
#include "battle/RandomGenerator.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterConditionData.h"
#include "data/MasterConditionMessageData.h"
#include "data/MasterConditionNaturalCancelData.h"

namespace {

bool contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

MasterConditionMessageData messageOf(int conditionId)
{
    MasterConditionData row;
    MasterConditionMessageData message;
    master()->initConditionMessageData(&message);
    if (master()->getConditionData(conditionId, &row)) {
        master()->getConditionMessageData(row.condition_message_id, &message);
    }
    return message;
}

// Removes the conditions that match, keeping the order of the rest.
template <typename Pred>
std::vector<int> removeIf(std::vector<CHARACTER_CONDITION>& list, Pred pred)
{
    std::vector<int> removed;
    std::vector<CHARACTER_CONDITION> kept;
    for (const CHARACTER_CONDITION& c : list) {
        if (pred(c)) {
            removed.push_back(c.value[0]);
        } else {
            kept.push_back(c);
        }
    }
    list.swap(kept);
    return removed;
}

} // namespace

ConditionManager* ConditionManager::sharedConditionManager()
{
    static ConditionManager manager;
    return &manager;
}

CHARACTER_CONDITION ConditionManager::makeCondition(int conditionId, int level, int value)
{
    CHARACTER_CONDITION c;
    c.value[0] = conditionId;
    c.value[3] = level;
    c.value[7] = value;
    MasterConditionData row;
    if (master()->getConditionData(conditionId, &row)) {
        c.value[1] = static_cast<int>(row.condition_type);
    }
    completeCondition(c);
    return c;
}

void ConditionManager::completeCondition(CHARACTER_CONDITION& condition)
{
    MasterConditionData row;
    if (!master()->getConditionData(condition.value[0], &row)) {
        return;
    }
    condition.value[2] = static_cast<int>(row.process_id);
    condition.value[4] = row.valid_turn_min;
    condition.value[6] = static_cast<int>(row.cancel_timing);
}

bool ConditionManager::addCondition(BattleCharacter* target, int conditionId, int level, int value, int minTurns,
                                    int maxTurns)
{
    MasterConditionData row;
    if (!target || !master()->getConditionData(conditionId, &row)) {
        return false;
    }
    std::vector<CHARACTER_CONDITION> list = target->getConditionList();
    for (const CHARACTER_CONDITION& held : list) {
        MasterConditionData heldRow;
        if (contains(row.exclude_condition_ids, held.value[0]) ||
            (master()->getConditionData(held.value[0], &heldRow) &&
             contains(heldRow.exclude_condition_ids, conditionId))) {
            return false;
        }
    }
    removeIf(list, [&](const CHARACTER_CONDITION& c) {
        return c.value[0] == conditionId || contains(row.cancel_condition_ids, c.value[0]);
    });
    int low = minTurns > 0 ? minTurns : row.valid_turn_min;
    int high = minTurns > 0 ? maxTurns : row.valid_turn_max;
    int turns = low + (high > low ? RandomGenerator::getRandom(high - low + 1) : 0);
    CHARACTER_CONDITION c = makeCondition(conditionId, level, value);
    c.value[4] = turns < 1 ? 1 : turns;
    c.value[5] = 0;
    list.push_back(c);
    target->setConditionList(list);
    return true;
}

std::vector<int> ConditionManager::conditionUpdate(BattleCharacter* character, int timing)
{
    std::vector<CHARACTER_CONDITION> list = character->getConditionList();
    std::vector<bool> wornOff(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        CHARACTER_CONDITION& c = list[i];
        if (c.value[6] != timing) {
            continue;
        }
        ++c.value[5];
        // Before its turns are spent a condition may wear off by the ratio of its cancel type
        // and the turns passed (one draw for each condition that has a row).
        MasterConditionData row;
        MasterConditionNaturalCancelData cancel;
        if (c.value[5] < c.value[4] && master()->getConditionData(c.value[0], &row) &&
            master()->getConditionNaturalCancelData(row.cancel_type, c.value[5], &cancel)) {
            int ratio = character->getIsFriend() ? cancel.cancel_friend_ratio : cancel.cancel_enemy_ratio;
            wornOff[i] = RandomGenerator::getRandom(100) < ratio;
        }
    }
    size_t index = 0;
    std::vector<int> ended = removeIf(list, [timing, &wornOff, &index](const CHARACTER_CONDITION& c) {
        bool off = wornOff[index++];
        return c.value[6] == timing && (off || c.value[5] >= c.value[4]);
    });
    character->setConditionList(list);
    return ended;
}

int ConditionManager::doPoison(BattleCharacter* character)
{
    if (character->isDied() || !character->findConditionByProcess(kProcessPoison)) {
        return 0;
    }
    int damage = character->getParam().max_hp / 10;
    return damage < 1 ? 1 : damage;
}

void ConditionManager::damaged(BattleCharacter* character)
{
    std::vector<CHARACTER_CONDITION> list = character->getConditionList();
    removeIf(list, [](const CHARACTER_CONDITION& c) { return c.value[2] == kProcessSleep; });
    character->setConditionList(list);
    if (character->isDied()) {
        died(character);
    }
}

void ConditionManager::died(BattleCharacter* character)
{
    std::vector<CHARACTER_CONDITION> list = character->getConditionList();
    removeIf(list, [](const CHARACTER_CONDITION& c) {
        MasterConditionData row;
        return master()->getConditionData(c.value[0], &row) && row.is_died_cancel;
    });
    character->setConditionList(list);
}

std::vector<std::string> ConditionManager::showPrevActionmessage(BattleCharacter* actor)
{
    std::vector<std::string> texts;
    for (const CHARACTER_CONDITION& c : actor->getConditionList()) {
        std::string text = messageOf(c.value[0]).condition_continue_message;
        if (!text.empty()) {
            texts.push_back(battletext::fill(text, {actor->getDisplayName()}));
        }
    }
    return texts;
}

std::string ConditionManager::getStartMessage(int conditionId, const std::string& name)
{
    return battletext::fill(messageOf(conditionId).condition_start_message, {name});
}

std::string ConditionManager::getEndMessage(int conditionId, const std::string& name)
{
    return battletext::fill(messageOf(conditionId).condition_end_message, {name});
}

void ConditionManager::setCSConditionLog_(BattleCharacter* actor, bool conditionCaused)
{
    PvpCSLogManager* log = PvpCSLogManager::battleLog();
    if (!log || !actor) {
        return;
    }
    pvpcslog::pvpcslog& entry = log->getCSLog();
    entry.conditionCaused = conditionCaused;
    entry.actionType = 0;
    entry.actorPartyIndex = actor->getPartyIndex();
    entry.actorAttackerSide = actor->getIsFriend() == log->getIsAttackerSide();
    entry.actionCount = actor->getActionCount();
}
