#pragma once
// The real-time PvP session values.

#include <string>

class PvpInfo {
public:
    static void setPvpMode(bool mode)
    {
        pvpMode = mode;
        forPvpResult = false;
    }
    static bool isPvpMode() { return pvpMode; }
    static void setMasterUser(bool master) { masterUserFlag = master; }
    static bool isMasterUser() { return masterUserFlag; }

    static std::string sessionKey;
    static std::string battleId;
    static std::string areaId;
    static int seed;
    static int pvpOprationTime;
    static bool masterUserFlag;
    static bool pvpMode;
    static bool forPvpResult;
    static bool reapplicationFlag;
};
