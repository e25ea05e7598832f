#pragma once
// Battle display switches the server sets.

class BattleSettingInfo {
public:
    inline static bool m_viewResistance = false;  // the reply's "viewResistance" == 1
};
