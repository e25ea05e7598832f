#pragma once
// The start of a live battle on the game server, as the real-time scenes send and read it: the
// attacker asks "pvp/battle/startBattleRealTime", the defender "pvp/battle/startBattleRealTimeSub".

#include "engine/base/CCObject.h"

class CCBSceneLayer;
class KvHttpResponseData;
class PvpSetupManager;

namespace pvpstart {

// The side's start request from the scene, answered to the side's completion.
void send(CCBSceneLayer& scene, PvpSetupManager& setup, int rivalUserId, int ownSlot, int rivalSlot,
          engine::SEL_CallFuncND attackerDone, engine::SEL_CallFuncND defenderDone);
// A start reply into the session: the battle info, the rival's connection open, the rewards.
void take(PvpSetupManager& setup, const KvHttpResponseData& reply);
// The versus intro ("SceneIn", 1234) once matched: neither side retired nor waiting (with a
// session), the music stopped over 0.2 s and the scene's connection dialog closed.
void openVersusIntro(CCBSceneLayer& scene, PvpSetupManager* setup);

} // namespace pvpstart
