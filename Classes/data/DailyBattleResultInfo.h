#pragma once
// The rewards of the daily battles: for joining and for winning.

namespace engine {
class CCArray;
} // namespace engine

class KvHttpResponseData;

class DailyBattleResultInfo {
public:
    static bool saveByServerData(KvHttpResponseData* response);
    static void clear();

    static engine::CCArray* getJoinData;  // DailyBattleRewardData
    static engine::CCArray* getWinData;
};
