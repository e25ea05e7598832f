#pragma once
// Battle-code matching, the joiner: he types the host's code; the game server checks it and
// names the channel, the channel matches the two, and he fights under the host's rules as the
// defending side.

#include "ccb/scene/pvp/PvpRealTimeMatchingScene.h"

class CCBScenePvpRealTimeMatchingClient : public PvpRealTimeMatchingScene {
public:
    static const TextKeys kTextKeys;
    static const char* const kEditBoxId;

    CCBScenePvpRealTimeMatchingClient() : PvpRealTimeMatchingScene(kTextKeys) {}
    ~CCBScenePvpRealTimeMatchingClient() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeMatchingClient);

    void selectChildSide_();
    void openDialogInputCode();
    void onHttpRequestPvpInputBattleCode(engine::CCNode* node, void* response);
    void sendBattleCode();


protected:
    void enterRole() override;
    void openEntryDialog() override { openDialogInputCode(); }
    void roleButton(const std::string& name) override;
    // The host's rules: time, battle kind and level rule from "battleinfo".
    void matchedRole(const picojson::object& message) override;
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeMatchingClientLoader, CCBScenePvpRealTimeMatchingClient, engine::CCLayerLoader);
