#pragma once
// The league top's ranking panel, built in code: the entry condition and period of the
// current ranking event, then either the player's ranking status with the daily results, a
// notice that results are being tallied, the rank needed to take part, or no ranking.

#include <cstdint>
#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCLayer.h"

namespace engine {
class CCLabelBMFont;
class CCScale9Sprite;
}

class CCBScenePartsPvpRankingInfoPanel : public engine::CCLayer, public CCBSceneHandler {
public:
    CCBScenePartsPvpRankingInfoPanel() = default;
    ~CCBScenePartsPvpRankingInfoPanel() override = default;
    CREATE_FUNC(CCBScenePartsPvpRankingInfoPanel);

    // Daily results: 1 a win, 2 a loss, anything else none. The panel's origin is its top centre.
    void make(bool exists, bool qualifies, bool collecting, int64_t startTime, int64_t endTime,
              int64_t resultFinalTime, int rankLimit, int rankingNumber, int wins, int losses,
              const std::string& averageTurns, const std::vector<int>& dailyResults);

    // "%04d/%02d/%02d" in the device's time zone.
    static std::string dateText(int64_t unixTime);

    engine::CCScale9Sprite* getBackground() const { return m_background; }
    // The label of the lower part's case (the status row's ranking label for the status).
    engine::CCLabelBMFont* getLowerLabel() const { return m_lowerLabel; }
    engine::CCLabelBMFont* getDailyLabel() const { return m_dailyLabel; }
    // The stamps' holder, stamps in list order from right to left; null outside the status case.
    engine::CCNode* getStampRow() const { return m_stampRow; }

private:
    engine::CCScale9Sprite* m_background = nullptr;  // children of the panel
    engine::CCLabelBMFont* m_lowerLabel = nullptr;
    engine::CCLabelBMFont* m_dailyLabel = nullptr;
    engine::CCNode* m_stampRow = nullptr;
};
