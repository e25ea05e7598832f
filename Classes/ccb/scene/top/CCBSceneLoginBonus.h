#pragma once
// Login bonus scene, and the day's login bonus record the load reply fills.

#include <picojson.h>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/scene/top/LoginBonusData.h"

class CCBSceneLoginBonus : public CCBSceneLayer {
public:
    CCBSceneLoginBonus() = default;
    // Only the two counters outlive the scene.
    ~CCBSceneLoginBonus() override { m_loginBonusData.clear(); }
    CREATE_FUNC(CCBSceneLoginBonus);

    // Fills the record from the "loginbonus" object; counters absent from it keep their values.
    static void parseLoginBonusData(const picojson::object& bonus);
    // Whether a rush, total, campaign or day-of-week reward is there (previews do not count).
    static bool checkLoginBonusData();
    // A copy sharing the elements.
    static LoginBonusData getLoginBonusData() { return m_loginBonusData; }

    static LoginBonusData m_loginBonusData;
    static int m_LogicalDayOfWeek;  // 0 to 6
};

CCB_DECLARE_LOADER(CCBSceneLoginBonusLoader, CCBSceneLoginBonus, engine::CCLayerLoader);
