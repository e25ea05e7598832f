#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingHost.h"

#define HOST_KEY(n) "CCBSCENEPVPREALTIMEMATCHINGHOST_" n "_135"

const PvpRealTimeMatchingScene::TextKeys CCBScenePvpRealTimeMatchingHost::kTextKeys = {
    HOST_KEY("1269_00"), HOST_KEY("1270_0"),  HOST_KEY("1663_00"), HOST_KEY("2896_00"), HOST_KEY("2925_01"),
    HOST_KEY("2925_03"), HOST_KEY("2930_01"), HOST_KEY("2930_02"), HOST_KEY("2932_01"), HOST_KEY("2932_02"),
    HOST_KEY("2934_01"), HOST_KEY("2963_00"), HOST_KEY("2966_0"),  HOST_KEY("2970_0"),  HOST_KEY("2971_0"),
};

// The host is told of a match by a vibration unless he turned it off.
CCBScenePvpRealTimeMatchingHost::CCBScenePvpRealTimeMatchingHost() : PvpRealTimeMatchingScene(kTextKeys)
{
    m_vibrate = true;
}
