#pragma once
// The endless PvP event and its run: the events of the menu reply, the chosen one, the
// run's battle number and flags, the party's state between rounds and the last round's
// guide messages.

#include <picojson.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSingleton.h"
#include "battle/pvpendlessbattledata.h"

class KvHttpResponseData;

namespace engine {
class CCArray;
}

namespace pvpendlessbattledata {
// A guide line of the last round: its body and whether the player's name goes into it.
struct messagedata {
    std::string body;
    int flag = 0;
};

struct endlesseventinfodata {
    std::string name;
    std::string iconPath;
    std::string partFile;  // the event's scene part
    int maxBattleCount = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
};

struct endlesseventdata {
    int campaignId = 0;
    int winChain = 0;
    int highestWinChain = 0;
    int useGold = 0;
    endlesseventinfodata info;
    // Rewards by the win count that earns them.
    std::map<int, std::vector<pvprewarddata::pvprewarddatastruct>> rewards;
};
} // namespace pvpendlessbattledata

class PvpEndlessBattleInfoManager : public PvpSingleton<PvpEndlessBattleInfoManager> {
    friend class PvpSingleton<PvpEndlessBattleInfoManager>;

public:
    ~PvpEndlessBattleInfoManager() override;

    // "endlessbattle_info"."campaign_data_array" replaces eventList.
    void setEndlessInfo(const KvHttpResponseData& reply);
    // The first event with the id; null when none.
    pvpendlessbattledata::endlesseventdata* getEventData(int campaignId);
    pvpendlessbattledata::endlesseventdata* getSelectedEventData() { return getEventData(selectedCampaignId); }
    // The events running at the time, both ends included, in list order.
    void getEnableEndlessEventList(std::vector<pvpendlessbattledata::endlesseventdata>& out, int64_t time) const;
    // The icon path of the first event running at the time; null when none is.
    const char* getTopEnableEventIconPath(int64_t time) const;
    // battleNo is a multiple of the selected event's smallest reward win count.
    bool isNextBossBattle();
    void chkAlreadyClearFlag();
    // After a round: the next battle number, the streaks and the messages; isNextBattle.
    bool isNextEndlessBattle(const KvHttpResponseData& reply);
    // Into the body's "pvp_battle_history": campaign, start battle number and gold use.
    void createStartEndlessEventReq(picojson::object& body, bool payWithGold) const;
    // "tmpbtldata" of the combatants into the body.
    void saveTemporaryMonsterData(picojson::object& body, engine::CCArray* party) const;
    // "tmpbtldata" of the reply replaces tmpPartyData.
    void loadTemporaryMonsterData(const KvHttpResponseData& reply);
    // A full snapshot of the combatants replaces tmpPartyData.
    void saveTemporaryMonsterData(engine::CCArray* party);
    // Only the party indices and tactics replace tmpPartyData.
    void saveTemporaryPersonalAI(engine::CCArray* party);
    // Each combatant takes the stored entry of its party index, else the first one.
    void rewritePartyData(engine::CCArray* party) const;
    void rewritePersonalAI(engine::CCArray* party) const;
    void clearTempPartyData() { tmpPartyData.clear(); }

    // A full snapshot of every combatant of the array.
    static std::vector<pvpendlessbattledata::tmpmonsterdata> snapshotParty(engine::CCArray* party);
    // Each combatant takes the entry of its party index, else the first one; none without entries.
    static void rewriteParty(const std::vector<pvpendlessbattledata::tmpmonsterdata>& stored, engine::CCArray* party);
    static void rewritePartyAI(const std::vector<pvpendlessbattledata::tmpmonsterdata>& stored,
                               engine::CCArray* party);

    std::vector<pvpendlessbattledata::tmpmonsterdata> tmpPartyData;
    std::vector<pvpendlessbattledata::endlesseventdata> eventList;
    int selectedCampaignId = 0;
    int startBattleNum = 0;
    int runCounter = 0;
    int battleNo = 0;
    bool isNextBattle = false;
    bool isContinued = false;
    bool isAlreadyClear = false;
    std::vector<pvpendlessbattledata::messagedata> messageList;

private:
    PvpEndlessBattleInfoManager() = default;
    void checkFraxelMessage_(const KvHttpResponseData& reply);
};
