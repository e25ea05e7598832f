#include "ccb/scene/pvp/PvpRealTimeMessage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <climits>
#include <cstdio>

#include "battle/pvp/PvpSetupManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/GameWebSocket.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMetaData.h"
#include "data/PvpInfo.h"
#include "data/SavePlayerData.h"

namespace {

picojson::value number(double v) { return picojson::value(v); }
picojson::value flag(bool v) { return picojson::value(v ? 1.0 : 0.0); }

SavePlayerData savedPlayer()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player;
}

std::string battleTag()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    return setup ? setup->getBattleTag() : std::string();
}

// A message of a match: the saved player's id, the match's tag and one value of its own.
picojson::object matchMessage(const char* uri, const char* key, int value)
{
    picojson::object body;
    body["uri"] = picojson::value(uri);
    body["userId"] = number(savedPlayer().usrId);
    body[key] = number(value);
    body["battleTag"] = picojson::value(battleTag());
    return body;
}

picojson::value idArray(const std::vector<int>& ids)
{
    picojson::array list;
    for (int id : ids) {
        list.push_back(number(id));
    }
    return picojson::value(list);
}

} // namespace

void PvpRealTimeMessage::addDeviceKeys(picojson::object& body)
{
    MasterMetaData meta;
    KvMasterDataManager::sharedMasterDataManager()->getMetaData(&meta);
    body["deviceId"] = picojson::value(KvCommon::getUUID());
    body["device"] = picojson::value(KvCommon::getDeviceString());
    body["version"] = picojson::value(KvCommon::getVersionString());
    body["masterdataversion"] = picojson::value(meta.version);
}

picojson::object PvpRealTimeMessage::createMyInfoData(bool withDuplicateFlag)
{
    SavePlayerData player = savedPlayer();
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    picojson::object info;
    info["userId"] = number(player.usrId);
    info["rank"] = number(player.rank);
    if (withDuplicateFlag) {
        info["isPartyDuplicateMons"] = flag(setup && setup->getNowPartyDuplicateMonster());
    }
    picojson::object leader;
    int slot = setup ? setup->getSelectedSlot() : 0;
    if (setup && slot >= 0 && slot < 5) {
        const savemonsterdata& member = setup->playerParties[slot].members[0];
        leader["lv"] = number(member.lv);
        leader["serialId"] = number(member.serialid);
    } else {
        leader["lv"] = number(0);
        leader["serialId"] = number(0);
    }
    info["leader"] = picojson::value(leader);
    return info;
}

namespace {

const SavePvpTeamData* selectedParty()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    const int slot = setup ? setup->getSelectedSlot() : -1;
    return slot >= 0 && slot < 5 ? &setup->playerParties[slot] : nullptr;
}

} // namespace

int PvpRealTimeMessage::lowestPartyLevel(int fallback)
{
    int lowest = fallback;
    if (const SavePvpTeamData* party = selectedParty()) {
        for (const savemonsterdata& member : party->members) {
            if (member.serialid > 0) {
                lowest = std::min(lowest, member.lv);
            }
        }
    }
    return lowest;
}

picojson::object PvpRealTimeMessage::createMatchingMyInfo()
{
    SavePlayerData player = savedPlayer();
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    const SavePvpTeamData* party = selectedParty();
    picojson::object info;
    info["userId"] = number(player.usrId);
    info["rank"] = number(player.rank);
    info["isPartyDuplicateMons"] = flag(setup && setup->getNowPartyDuplicateMonster());
    int count = 0;
    int sum = 0;
    picojson::object leader;
    leader["lv"] = number(0);
    leader["step"] = number(0);
    leader["serialId"] = number(0);
    if (party) {
        for (const savemonsterdata& member : party->members) {
            if (member.serialid > 0) {
                ++count;
                sum += member.lv;
            }
        }
        leader["lv"] = number(party->members[0].lv);
        leader["step"] = number(party->members[0].step);
        leader["serialId"] = number(party->members[0].serialid);
    }
    info["monsterAvgLv"] = number(count ? std::round(static_cast<double>(sum) / count) : 0.0);
    info["monsterMinLv"] = number(lowestPartyLevel(999));
    info["comment"] = picojson::value(KvSaveDataManager::sharedSaveDataManager()->getPuseMessage());
    info["leader"] = picojson::value(leader);
    return info;
}

picojson::object PvpRealTimeMessage::createBattleInfo(const std::vector<int>& friendIds, bool withFriendList)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    picojson::object info;
    info["waittime"] = number(setup ? static_cast<int>(setup->getTimerCounter()) : 0);
    info["friendOnly"] = flag(setup && setup->getBlockNonFriend());
    info["battleKind"] = number(setup ? setup->getBattleKindValue() : 0);
    info["limitLevel"] = number(setup ? static_cast<int>(setup->getLevelSyncVal()) : 0);
    info["isBlockDuplicateMonster"] = flag(setup && setup->getBlockDupulicateMonster());
    info["isHpTwice"] = flag(setup && setup->getTwiceHPFlag());
    if (withFriendList) {
        info["friendList"] = idArray(friendIds);
    }
    return info;
}

picojson::object PvpRealTimeMessage::createRequestBattleCodeData(const std::string& battleCode,
                                                                 const std::vector<int>& friendIds)
{
    picojson::object body;
    body["uri"] = picojson::value("requestbattlecode");
    addDeviceKeys(body);
    body["battlecode"] = picojson::value(battleCode);
    body["friendList"] = idArray(friendIds);
    body["myinfo"] = picojson::value(createMyInfoData(false));
    body["battleinfo"] = picojson::value(createBattleInfo(friendIds, true));
    return body;
}

picojson::object PvpRealTimeMessage::createCheckBattleCodeData(const std::string& typedCode)
{
    picojson::object body;
    body["uri"] = picojson::value("checkbattlecode");
    addDeviceKeys(body);
    body["battlecode"] = picojson::value(battleCodeText(battleCodeValue(typedCode)));
    body["myinfo"] = picojson::value(createMyInfoData(true));
    return body;
}

picojson::object PvpRealTimeMessage::createBattleRequest(const std::string& battleCode)
{
    picojson::object body;
    body["uri"] = picojson::value("battlerequest");
    body["userId"] = picojson::value(KvCommon::getUserId());
    body["battlecode"] = picojson::value(battleCode);
    body["isMaster"] = flag(PvpInfo::isMasterUser());
    return body;
}

picojson::object PvpRealTimeMessage::createMatchingBattleRequest()
{
    picojson::object body = createBattleRequest(std::string());
    body["battlecode"] = number(0);
    return body;
}

picojson::object PvpRealTimeMessage::createOptionMatchingAttackerOk(int rivalUserId)
{
    return matchMessage("optionmatchingattackerok", "enemyId", rivalUserId);
}

picojson::object PvpRealTimeMessage::createReBattleRequest(const char* uri)
{
    picojson::object body;
    body["uri"] = picojson::value(uri);
    body["userId"] = picojson::value(KvCommon::getUserId());
    body["battlecode"] = picojson::value(true);
    body["isMaster"] = flag(PvpInfo::isMasterUser());
    body["isReBattle"] = number(1);
    return body;
}

picojson::object PvpRealTimeMessage::createDeckSelected()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    return matchMessage("deckselected", "partyslot", setup ? setup->getSelectedSlot() : 0);
}

picojson::object PvpRealTimeMessage::createBattleConfirm(bool confirm)
{
    return matchMessage("battleconfirm", "confirm", confirm ? 1 : 0);
}

picojson::object PvpRealTimeMessage::createSendBattleId()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    return matchMessage("sendbattleid", "battle_id", setup ? setup->getBattleId() : 0);
}

picojson::object PvpRealTimeMessage::createBattlePrepareComplete()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    return matchMessage("battlepreparecomplete", "waittime", setup ? static_cast<int>(setup->getTimerCounter()) : 0);
}

picojson::object PvpRealTimeMessage::createBattleResult(int result)
{
    picojson::object body;
    body["uri"] = picojson::value("battleResult");
    body["result"] = number(result);
    body["battleTag"] = picojson::value(battleTag());
    body["userId"] = picojson::value(KvCommon::getUserId());
    return body;
}

int PvpRealTimeMessage::battleCodeValue(const std::string& typedCode)
{
    // At most eight digits are typed; a longer text is clamped rather than overflowing.
    long long value = 0;
    for (char c : typedCode) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        value = value * 10 + (c - '0');
        if (value > INT_MAX) {
            return INT_MAX;
        }
    }
    return static_cast<int>(value);
}

std::string PvpRealTimeMessage::battleCodeText(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08d", value);
    return text;
}

PvpRealTimeMessage::MatchedBattleCode PvpRealTimeMessage::readMatchedBattleCode(const picojson::object& message)
{
    MatchedBattleCode matched;
    const picojson::object& info = JsonRead::object(message, "battleinfo");
    matched.waittime = JsonRead::num(info, "waittime");
    matched.isHpTwice = JsonRead::num(info, "isHpTwice");
    matched.battleKind = JsonRead::num(info, "battleKind");
    if (matched.battleKind % 100 == 2) {
        matched.limitLevel = JsonRead::num(info, "limitLevel");
    }
    const picojson::object& rival = JsonRead::object(message, "rivalinfo");
    matched.rivalUserId = JsonRead::num(rival, "userId");
    matched.rivalLeaderLv = JsonRead::num(JsonRead::object(rival, "leader"), "lv");
    return matched;
}

PvpRealTimeMessage::ReceivedBattleCode PvpRealTimeMessage::readReceivedBattleCode(const picojson::object& message)
{
    ReceivedBattleCode code;
    code.battlecode = JsonRead::str(message, "battlecode");
    code.expiredate = JsonRead::num64(message, "expiredate");
    code.expiretime = JsonRead::num(message, "expiretime");
    return code;
}

std::vector<int> PvpRealTimeMessage::readIdList(const picojson::object& object, const char* key)
{
    std::vector<int> ids;
    for (const picojson::value& v : JsonRead::array(object, key)) {
        if (v.is<double>()) {
            ids.push_back(JsonRead::toInt(&v));
        }
    }
    return ids;
}

bool PvpRealTimeMessage::send(picojson::object body)
{
    const std::string uri = JsonRead::str(body, "uri");
    return GameWebSocket::sharedManager()->connectSendWithObj(body, uri.c_str());
}
