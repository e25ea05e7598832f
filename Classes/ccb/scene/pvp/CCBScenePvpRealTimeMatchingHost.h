#pragma once
// Battle-code matching, the host: he sets the rules, publishes a code on the real-time channel
// and, once a rival typed it, fights as the attacking side.

#include "ccb/scene/pvp/PvpRealTimeMatchingScene.h"

class CCBScenePvpRealTimeMatchingHost : public PvpRealTimeMatchingScene {
public:
    static const TextKeys kTextKeys;

    CCBScenePvpRealTimeMatchingHost();
    ~CCBScenePvpRealTimeMatchingHost() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeMatchingHost);
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingHostLoader, CCBScenePvpRealTimeMatchingHost, engine::CCLayerLoader);
