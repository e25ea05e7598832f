#include "data/PvpInfo.h"

std::string PvpInfo::sessionKey;
std::string PvpInfo::battleId;
std::string PvpInfo::areaId;
int PvpInfo::seed = 0;
int PvpInfo::pvpOprationTime = 0;
bool PvpInfo::masterUserFlag = false;
bool PvpInfo::pvpMode = false;
bool PvpInfo::forPvpResult = false;
bool PvpInfo::reapplicationFlag = true;
