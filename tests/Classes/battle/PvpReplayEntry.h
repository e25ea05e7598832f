#pragma once
// A recorded PvP battle as a "getRecord" reply carries it: action records in the JSON form the
// battle managers write, by round.

#include <string>
#include <vector>

#include <picojson.h>

#include "battle/pvp/PvpActionInfoManager.h"

namespace testing_support {

// The member at that party index of one side; the target is the other side's member at the
// party index "target".
inline std::string replayEntry(bool attackerSide, int partyIndex, int personalAI, int target = 0, int action = 1)
{
    pvpactionlog::pvpcharacteractioninfo r;
    r.actionType = action;
    r.actorAttackerSide = attackerSide;
    r.actorPartyIndex = partyIndex;
    r.personalAI = personalAI;
    r.targetPosition = target;
    r.targetPartyIndex = target;
    r.targetAttackerSide = !attackerSide;
    return picojson::value(PvpActionInfoManager::createCharacterActionInfoObject_(r)).serialize();
}

// A record reply: round r + 1 carries the action records of rounds[r] (joined by commas).
inline std::string replayRecord(int winnerId, const std::vector<std::string>& rounds)
{
    std::string log;
    for (size_t r = 0; r < rounds.size(); ++r) {
        log += std::string(r > 0 ? "," : "") + R"({"round": )" + std::to_string(r + 1) + R"(, "action": [)" +
               rounds[r] + "]}";
    }
    return R"({"winner_id": )" + std::to_string(winnerId) + R"(, "pvp_action_log": [)" + log + "]}";
}

} // namespace testing_support
