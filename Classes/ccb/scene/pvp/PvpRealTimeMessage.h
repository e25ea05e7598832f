#pragma once
// The real-time PvP messages of the matching roads: the bodies the matching scenes send on
// the channel (each with its "uri"; the transport adds "hashcode") and the readers of the
// fields they take from the channel's messages. The channel peer reads the keys by name and
// the value kinds strictly: "userId" is a text in "battlerequest", "battlerequestcancel" and
// "battleResult" and a number everywhere else; flags are the numbers 0 and 1.

#include <picojson.h>

#include <cstdint>
#include <string>
#include <vector>

class PvpRealTimeMessage {
public:
    // ---- Sent ----
    // The message on the shared channel under its "uri"; false when it could not be sent.
    static bool send(picojson::object body);
    // "deviceId", "device", "version" and "masterdataversion" of a matching's first message.
    static void addDeviceKeys(picojson::object& body);
    // "myinfo" in the battle-code form: the saved player's id and rank and member 0 of the
    // selected party; "isPartyDuplicateMons" only when asked (the joiner).
    static picojson::object createMyInfoData(bool withDuplicateFlag);
    // "myinfo" of the matching roads: the saved player's id and rank, the duplicate flag, the
    // mean (rounded half away from zero) and lowest level of the selected party's members
    // (lowest 999 for none), the pause message and the leader's level, serial id and step.
    static picojson::object createMatchingMyInfo();
    // The lowest level of the selected party's members; fallback when there is none.
    static int lowestPartyLevel(int fallback);
    // "battleinfo" from the session's rules; the host adds "friendList".
    static picojson::object createBattleInfo(const std::vector<int>& friendIds, bool withFriendList);
    static picojson::object createRequestBattleCodeData(const std::string& battleCode,
                                                        const std::vector<int>& friendIds);
    // The typed code goes as its integer value written with eight digits.
    static picojson::object createCheckBattleCodeData(const std::string& typedCode);
    static picojson::object createBattleRequest(const std::string& battleCode);
    // Random, condition and option matching ask with "battlecode" the number 0.
    static picojson::object createMatchingBattleRequest();
    // The attacker of a condition match leaves for the battle.
    static picojson::object createOptionMatchingAttackerOk(int rivalUserId);
    static picojson::object createDeckSelected();
    static picojson::object createBattleConfirm(bool confirm);
    static picojson::object createSendBattleId();
    static picojson::object createBattlePrepareComplete();
    // The rematch forms and the end of a battle.
    static picojson::object createReBattleRequest(const char* uri);
    static picojson::object createBattleResult(int result);

    // ---- The typed battle code ----
    // The value of the leading decimal digits (0 when the text does not start with one).
    static int battleCodeValue(const std::string& typedCode);
    static std::string battleCodeText(int value);  // "%08d"

    // ---- Received ----
    struct MatchedBattleCode {
        int waittime = 0;
        int isHpTwice = 0;
        int battleKind = 0;
        int limitLevel = 0;  // read only when battleKind % 100 is 2
        int rivalUserId = 0;
        int rivalLeaderLv = 0;
    };
    static MatchedBattleCode readMatchedBattleCode(const picojson::object& message);

    struct ReceivedBattleCode {
        std::string battlecode;
        int64_t expiredate = 0;  // epoch seconds
        int expiretime = 0;      // seconds of validity
    };
    static ReceivedBattleCode readReceivedBattleCode(const picojson::object& message);

    // The numbers of an array member ("friend_list", "matched_list"); other entries skipped.
    static std::vector<int> readIdList(const picojson::object& object, const char* key);
};
