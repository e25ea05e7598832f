#include "common/KvCommon.h"

int KvCommon::servermode = 0;
int KvCommon::zepEnv = 0;
int KvCommon::addressFlag = 0;
int KvCommon::reauth_flg = 0;
std::pair<std::string, std::string> KvCommon::m_userKeyData;

void KvCommon::setServerMode(int mode) { servermode = mode; }
int KvCommon::getServerMode() { return servermode; }
void KvCommon::setZepEnv(int env) { zepEnv = env; }
int KvCommon::getZepEnv() { return zepEnv; }
void KvCommon::setAddressFlag(int flag) { addressFlag = flag; }
int KvCommon::getAddressFlag() { return addressFlag; }
