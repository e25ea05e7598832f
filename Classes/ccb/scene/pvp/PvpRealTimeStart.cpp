#include "ccb/scene/pvp/PvpRealTimeStart.h"

#include <picojson.h>

#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCValue.h"

namespace pvpstart {

void send(CCBSceneLayer& scene, PvpSetupManager& setup, int rivalUserId, int ownSlot, int rivalSlot,
          engine::SEL_CallFuncND attackerDone, engine::SEL_CallFuncND defenderDone)
{
    picojson::object body;
    if (setup.getIsAttackerSide()) {
        setup.createBattleDataForStartBattleRealTime(body, rivalUserId, ownSlot, rivalSlot);
        scene.httpRequest("pvp/battle/startBattleRealTime", &body, &scene, attackerDone);
    } else {
        setup.createBattleDataForStartBattleRealTimeSub(body, rivalUserId, ownSlot, rivalSlot);
        scene.httpRequest("pvp/battle/startBattleRealTimeSub", &body, &scene, defenderDone);
    }
}

void take(PvpSetupManager& setup, const KvHttpResponseData& reply)
{
    setup.setStartBattleInfo(reply);
    setup.setIsRivalConnectionClose(false);
    if (PvpRewardManager* rewards = PvpRewardManager::getInstance()) {
        rewards->setRewardListFromResponse(reply, true);
    }
}

void openVersusIntro(CCBSceneLayer& scene, PvpSetupManager* setup)
{
    if (setup) {
        setup->setIsRetire(false);
        setup->setIsRivalRetire(false);
        setup->setIsWaitMatching(0);
    }
    CriManager::sharedCriManager()->stopADXBGM(0.2f);
    scene.closeConnectionDialog();
    CCBSceneManager::sharedCCBSceneManager()->openScene("pvp/CCBScenePvpBattleStart.ccbi", "SceneIn",
                                                        engine::CCInteger::create(1234));
}

} // namespace pvpstart
