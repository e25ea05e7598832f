#pragma once
// Battle-code matching, the joiner: he types the host's code and, once the channel matched
// the two, fights under the host's rules as the defending side.

#include "ccb/scene/pvp/PvpRealTimeMatchingScene.h"

class CCBScenePvpRealTimeMatchingClient : public PvpRealTimeMatchingScene {
public:
    static const TextKeys kTextKeys;

    CCBScenePvpRealTimeMatchingClient() : PvpRealTimeMatchingScene(kTextKeys) {}
    ~CCBScenePvpRealTimeMatchingClient() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeMatchingClient);

protected:
    // The host's rules: time, battle kind and level rule from "battleinfo".
    void matchedRole(const picojson::object& message) override;
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingClientLoader, CCBScenePvpRealTimeMatchingClient, engine::CCLayerLoader);
