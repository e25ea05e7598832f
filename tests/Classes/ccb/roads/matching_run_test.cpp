// Random and condition matching as host runs against one local game server and the channel
// peer, each on its own free port: a lone random client, and two players (each with its own
// writable folder and settings) matched by the peer into one battle, fought to its result and
// followed by a rematch or its refusal.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ChannelRun.h"
#include "support/HostRun.h"
#include "support/TestPaths.h"

namespace {

using testing_support::HostRun;
using testing_support::transcript::expectInOrder;
using testing_support::transcript::road;

#ifdef GAME_HOST_PROGRAM

const char* const kChooseDialog = "dialog  opened \"Choose a match\" [Instant match -> pvp_instant_match] "
                                  "[Host a match -> pvp_condition_match] [Join a match -> pvp_join_match]";

std::string scriptPath(const std::string& name) { return std::string(GAME_SOURCE_DIR) + "/resources/scripts/" + name; }

// The times (virtual seconds) of the transcript lines holding `text`.
std::vector<double> timesOf(const std::string& transcript, const std::string& text)
{
    std::vector<double> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[", 0) == 0 && line.find(text) != std::string::npos) {
            out.push_back(std::strtod(line.c_str() + 1, nullptr));
        }
    }
    return out;
}

// The two-player runs last until both are in the battle scene (virtual seconds from launch).
constexpr int kToTheBattle = 112;

class MatchingChannelRunTest : public testing_support::ChannelRun {
protected:
    void SetUp() override
    {
        ChannelRun::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        first = std::make_unique<HostRun>(server, peer.port());
        second = std::make_unique<HostRun>(server, peer.port());
        second->account("token-second");
        first->rival(*second);
        second->rival(*first);
    }
    void TearDown() override
    {
        first.reset();
        second.reset();
        ChannelRun::TearDown();
    }

    // Each player's road (its files: script names, or paths), played at once, with the edits.
    void playBoth(const std::vector<std::string>& roadA, const std::vector<std::string>& roadB, int seconds,
                  const HostRun::Edits& edits = {})
    {
        HostRun& a = *first;
        HostRun& b = *second;
        auto files = [](const std::vector<std::string>& names) {
            std::vector<std::string> out;
            for (const std::string& name : names) {
                out.push_back(name.rfind('/', 0) == 0 ? name : scriptPath(name));
            }
            return out;
        };
        const std::string sa = a.script(files(roadA), edits);
        const std::string sb = b.script(files(roadB), edits);
        ASSERT_TRUE(a.start(sa, seconds));
        ASSERT_TRUE(b.start(sb, seconds));
        ta = a.finish();
        tb = b.finish();
        EXPECT_EQ(a.exitStatus(), 0) << ta;
        EXPECT_EQ(b.exitStatus(), 0) << tb;
    }
    std::unique_ptr<HostRun> first, second;  // made once the server listens
    std::string ta, tb;  // the two transcripts of the last playBoth
};

// The device's clock moves on this far in the lone registrant's script, after the widenings.
constexpr double kNobodyClockStep = 45.0;

// With nobody else waiting, the random registration is sent again with the next search range
// each "quick_match_interval" (5 s in the fixtures) while the range list lasts; a minute by the
// device's clock after the first wait (the script moves the clock on part of it) the failure
// dialog's OK leads to the offline confirmation of the random battle.
TEST_F(MatchingChannelRunTest, ALoneRandomClientWidensItsSearchTwiceAndIsBackInTheConfirmationAfterAMinute)
{
    HostRun& host = *first;
    const std::string transcript = host.run(scriptPath("pvp-random-nobody.txt"), 130);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpRealTimeMatchingMenu");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBScenePvpRealTimeMatchingMenu", kChooseDialog,
                                        "scene   CCBScenePvpBattleOfflinePlayerConfirm",
                                        "scene   CCBScenePvpRealTimeMatching", "request pvp/load/get_quick_match_info",
                                        "dialog  opened (untitled) [Cancel -> http_conn_wait_cancel]",
                                        "dialog  opened \"No rival found\" [OK -> matching_ng_ok]",
                                        "scene   CCBScenePvpBattleOfflinePlayerConfirm"}))
        << transcript;
    EXPECT_EQ(peer.command(R"({"cmd":"searches"})"),
              R"(searches [{"userId":10001,"search_count":0,"search_range":100},)"
              R"({"userId":10001,"search_count":1,"search_range":200},)"
              R"({"userId":10001,"search_count":2,"search_range":400}])");
    const std::vector<double> sent = timesOf(transcript, "registerrandommatching");
    ASSERT_EQ(sent.size(), 3u) << transcript;
    // The clocks run from the peer's first wait reply, whose arrival in the host's time depends
    // on how busy the machine is; a second off still tells 2I from 3I and a minute from more.
    EXPECT_NEAR(sent[1] - sent[0], 5.0, 1.0) << transcript;
    EXPECT_NEAR(sent[2] - sent[0], 10.0, 1.0) << transcript;
    const std::vector<double> failed = timesOf(transcript, "dialog  opened \"No rival found\"");
    ASSERT_EQ(failed.size(), 1u) << transcript;
    EXPECT_NEAR(failed[0] - sent[0] + kNobodyClockStep, 60.0, 1.0) << transcript;
}

// How often `part` occurs in `text`.
size_t countOf(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// The condition pair's run lasts until both have left the battle (virtual seconds from launch).
constexpr int kConditionToTheEnd = 130;
// The rematch offer that the closing touch after a random or condition battle opens on both sides.
const char* const kRematchOffer = "dialog  opened \"Rematch\" [No -> rebattle_no] [Yes -> rebattle_yes]";
// The server's start in which the attacker's four members fell the defender's one in round 1.
const char* const kDecisive = R"({"cmd":"pvpvariant","path":"pvp/battle/startBattleRealTime","name":"decisive"})";
const char* const kBattleScene = "scene   CCBScenePvpBattleRealTime";
const char* const kCancelled = "dialog  opened (untitled) [OK -> rebattle_cancel_ok]";
const char* const kBattleMenu = "scene   CCBScenePvpRealTimeBattleMenu";

// The main player hosts a condition match and waits; the second joins through the online rivals
// list, where the waiting host is the one row. The host's success dialog starts by itself and
// sends "optionmatchingattackerok" as it leaves; the joiner, which has no success dialog, opens
// the versus intro on the peer's "optionmatchingattackergobattle". The joiner attacks with the
// server's "decisive" party (the host's script sets it), whose rival falls in round 1: both
// played that one round with equal statuses, the joiner won (1) and the host lost (2), and both
// finishes name the joiner. Both get the rematch offer; the joiner declines it, the host leaves by
// the cancelled dialog, and both go to the real-time battle menu.
TEST_F(MatchingChannelRunTest, AConditionHostIsJoinedThroughTheRivalsListAndBothFightToAResult)
{
    playBoth({"pvp-condition-host.txt"}, {"pvp-condition-join.txt"}, kConditionToTheEnd);
    const std::vector<std::string> host = road(ta);
    const std::vector<std::string> joiner = road(tb);
    expectInOrder(host,
                  {"scene   CCBScenePvpRealTimeMatchingMenu",
                   "dialog  opened (untitled) [Start -> DIALOG_BUTTON_START_SEARCH_FRIEND]",
                   "scene   CCBScenePvpBattleOfflinePlayerConfirm", "scene   CCBScenePvpRealTimeMatching",
                   "request pvp/load/getuserinfo", "request pvp/battle/confirmBattle",
                   "request pvp/battle/startBattleRealTimeSub", "dialog  opened \"Rival found\" [OK -> matching_ok]",
                   "scene   CCBScenePvpBattleStart", kBattleScene,
                   "request pvp/battle/finishBattleRealTime", kRematchOffer, kCancelled},
                  ta);
    expectInOrder(joiner,
                  {"scene   CCBScenePvpOnlineFriendsList",
                   "dialog  opened \"Battle this rival?\" [Back -> confirm_no] [Battle -> confirm_yes]",
                   "request pvp/load/getuserinfo", "request pvp/battle/startBattleRealTime",
                   "scene   CCBScenePvpBattleStart", kBattleScene,
                   "request pvp/battle/finishBattleRealTime", kRematchOffer},
                  tb);
    EXPECT_EQ(countOf(tb, "Rival found"), 0u) << tb;
    for (const auto& [lines, t] : {std::make_pair(&host, &ta), std::make_pair(&joiner, &tb)}) {
        ASSERT_FALSE(lines->empty()) << *t;
        EXPECT_EQ(lines->back(), kBattleMenu) << *t;
        EXPECT_EQ(countOf(*t, "\"isReBattle\":1,\"uri\":\"battlerequest\","), 0u) << *t;
    }
    // The joiner declined over the channel; the host left by the cancelled dialog, declining nothing.
    EXPECT_EQ(countOf(tb, "dialog  pressed [No -> rebattle_no]"), 1u) << tb;
    EXPECT_EQ(countOf(tb, "\"uri\":\"battlerequestcancel\""), 1u) << tb;
    EXPECT_EQ(countOf(ta, "dialog  pressed [OK -> rebattle_cancel_ok]"), 1u) << ta;
    EXPECT_EQ(countOf(ta, "\"uri\":\"battlerequestcancel\""), 0u) << ta;
    EXPECT_EQ(countOf(ta, "\"result\":2,\"uri\":\"battleResult\""), 1u) << ta;
    EXPECT_EQ(countOf(tb, "\"result\":1,\"uri\":\"battleResult\""), 1u) << tb;
    // The host sends its go signal once; the peer's answer to it closes the joiner's waiting
    // dialog, and the joiner's intro follows that by the start's half-second delay (both in the
    // joiner's own time: the two hosts' clocks are not comparable).
    EXPECT_EQ(timesOf(ta, "\"uri\":\"optionmatchingattackerok\"").size(), 1u) << ta;
    const std::vector<double> intro = timesOf(tb, "scene   CCBScenePvpBattleStart");
    const std::vector<double> closed = timesOf(tb, "dialog  closed (untitled)");
    ASSERT_EQ(intro.size(), 1u) << tb;
    const auto go = std::find_if(closed.rbegin(), closed.rend(), [&intro](double t) { return t <= intro[0]; });
    ASSERT_NE(go, closed.rend()) << tb;
    EXPECT_GT(intro[0] - *go, 0.4) << tb;
    EXPECT_LT(intro[0] - *go, 1.0) << tb;
    const std::string log = peer.command(R"({"cmd":"log"})");
    for (const char* uri : {"registeroptionmatching", "getoptionmatchinglist", "enteroptionmatching",
                            "optionmatchingattackerok"}) {
        EXPECT_NE(log.find(std::string("{\"uri\":\"") + uri + "\",\"accepted\":true}"), std::string::npos)
            << uri << "\n" << log;
    }
    // The peer saw the one round with two equal status lists and the two results; the server
    // kept two finishes, both naming the joiner (20002) as the winner.
    const std::string battles = peer.command(R"({"cmd":"battles"})");
    EXPECT_NE(battles.find(R"("rounds":[{"round":1,"messages":2,"equal":true}],"statuserrors":0,"retired":[])"),
              std::string::npos)
        << battles;
    EXPECT_EQ(countOf(battles, "\"result\":"), 2u) << battles;
    EXPECT_EQ(countOf(battles, "\"result\":1,"), 1u) << battles;
    EXPECT_EQ(countOf(battles, "\"result\":2,"), 1u) << battles;
    const std::string kept = server.command(R"({"cmd":"realtimebattles"})");
    EXPECT_EQ(countOf(kept, "\"winner_id\":"), 2u) << kept;
    EXPECT_EQ(countOf(kept, "\"winner_id\":20002"), 2u) << kept;
}

// Two random registrants press Next (registering with the channel) once both are at the offline
// confirmation: whichever comes first waits for the other's transcript to show it there.
const HostRun::Edits kRegisterTogether = {
    {"84.0 press _buttonNext", "83.5 wait rival CCBScenePvpBattleOfflinePlayerConfirm 120\n84.0 press _buttonNext"}};

// Both players choose instant matching at once: the peer pairs the two random registrants, one
// attacks (its start request) and the other defends (the "...Sub" start), and both pass the
// success dialog, which starts the battle by itself, to the versus intro and the battle.
TEST_F(MatchingChannelRunTest, TwoRandomRegistrantsArePairedAndBothEnterTheBattle)
{
    testing_support::TempDir tails;
    tails.write("battle.txt", "85 wait scene CCBScenePvpBattleRealTime\n");
    playBoth({"pvp-random-match.txt", tails.file("battle.txt")}, {"pvp-random-match.txt", tails.file("battle.txt")},
             kToTheBattle, kRegisterTogether);
    int attackers = 0;
    for (const std::string* transcript : {&ta, &tb}) {
        const std::vector<std::string> lines = road(*transcript);
        const auto from = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpRealTimeMatching");
        ASSERT_NE(from, lines.end()) << *transcript;
        const bool attacker = std::find(from, lines.end(), "request pvp/battle/startBattleRealTime") != lines.end();
        attackers += attacker ? 1 : 0;
        expectInOrder(std::vector<std::string>(from, lines.end()),
                      {"request pvp/load/get_quick_match_info", "request pvp/load/getuserinfo",
                       attacker ? "request pvp/battle/startBattleRealTime" : "request pvp/battle/startBattleRealTimeSub",
                       "dialog  opened \"Rival found\" [OK -> matching_ok]", "scene   CCBScenePvpBattleStart",
                       "scene   CCBScenePvpBattleRealTime"},
                      *transcript);
    }
    EXPECT_EQ(attackers, 1) << ta << tb;
    // Each registered once, in either order, before the first widening.
    const std::string searches = peer.command(R"({"cmd":"searches"})");
    for (const char* entry : {R"({"userId":10001,"search_count":0,"search_range":100})",
                              R"({"userId":20002,"search_count":0,"search_range":100})"}) {
        EXPECT_NE(searches.find(entry), std::string::npos) << entry << "\n" << searches;
    }
    EXPECT_EQ(std::count(searches.begin(), searches.end(), '{'), 2) << searches;
}

// The random pair's battles are fought on the "decisive" start. Random rules give no command time,
// so each side's round goes out by the AI as the battle opens; the first battle's result comes
// about 101 s after launch. After the first result: the closing touch once the result is staged,
// which opens the rematch offer on both sides.
const std::string kClosingTouch = "111.0 wait line battle result staged 60\n112.0 tap 160 240\n";
// Accepting the offer; the second battle's closing touch opens the next one.
const std::string kAccept = kClosingTouch +
                            "113.0 wait press Yes\n131.0 wait line battle result staged 60\n132.0 tap 160 240\n"
                            "+1 wait scene CCBScenePvpRealTimeBattleMenu\n";

// The SocketIOemit lines of the transcript whose message has that "uri".
std::vector<std::string> emitted(const std::string& transcript, const std::string& uri)
{
    std::vector<std::string> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("SocketIOemit") != std::string::npos &&
            line.find("\"uri\":\"" + uri + "\"") != std::string::npos) {
            out.push_back(line);
        }
    }
    return out;
}

// The integer after `key` in each line.
std::vector<int> valuesOf(const std::vector<std::string>& lines, const std::string& key)
{
    std::vector<int> out;
    for (const std::string& line : lines) {
        const size_t at = line.find("\"" + key + "\":");
        out.push_back(at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 3));
    }
    return out;
}

// A steering command's JSON reply ("NAME {...}" or "NAME [...]").
picojson::value replyOf(const std::string& reply)
{
    picojson::value v;
    const size_t at = reply.find(' ');
    const std::string error = picojson::parse(v, at == std::string::npos ? "null" : reply.substr(at + 1));
    EXPECT_TRUE(error.empty()) << error << "\n" << reply;
    return v;
}

// What follows the random pair's first result: declining, or one rematch.
struct AfterTheBattle {
    const char* id;
    std::string tailA;
    std::string tailB;
    int seconds;
    size_t battles;       // fought by the pair
    size_t declinesB;     // "battlerequestcancel" sent by B
    std::vector<const char*> afterA;  // A's road after its last battle, in order
    std::vector<const char*> afterB;
};

void PrintTo(const AfterTheBattle& v, std::ostream* os) { *os << v.id; }

const AfterTheBattle kAfterTheBattle[] = {
    // B declines once A's offer is open; A's offer is covered by the cancelled dialog, whose OK A
    // presses once B's decline has arrived (the ceiling leaves room for a side whose frames fall behind the wall
    // clock on a loaded machine; a run ends once its script has played).
    {"Declined", kClosingTouch + "113.0 wait press OK\n",
     kClosingTouch + "112.5 wait rival rebattle_yes 60\n113.0 wait press No\n", 143, 1, 1,
     {kRematchOffer, kCancelled, kBattleMenu}, {kRematchOffer, kBattleMenu}},
    // Both accept and fight again on a new battle id and seed; the second offer is left
    // unanswered, and after 30 s both go on as after a normal battle.
    {"Accepted", kAccept, kAccept, 167, 2, 0, {kRematchOffer, kBattleMenu}, {kRematchOffer, kBattleMenu}},
};

class RandomPairChannelRunTest : public MatchingChannelRunTest,
                                 public ::testing::WithParamInterface<AfterTheBattle> {};

// The pair fights each battle to its result: one attacks and wins every battle (its start
// request, "battleResult" 1), the other defends (the "...Sub" start, 2); the peer relayed one
// round a battle with equal status lists and no status error, and the server kept both finishes
// of each battle, naming the attacker as the winner. Both leave by the leaving rule, for the
// real-time battle menu.
TEST_P(RandomPairChannelRunTest, FightsToTheResultAndLeaves)
{
    const AfterTheBattle& v = GetParam();
    ASSERT_EQ(server.command(kDecisive), "ok pvpvariant");
    testing_support::TempDir tails;
    tails.write("a.txt", v.tailA);
    tails.write("b.txt", v.tailB);
    playBoth({"pvp-random-match.txt", tails.file("a.txt")}, {"pvp-random-match.txt", tails.file("b.txt")}, v.seconds,
             kRegisterTogether);
    // The peer makes the first of the two to wait the attacker; either may register first.
    const bool aAttacks = !emitted(ta, "sendbattleid").empty();
    const int attackerId = aAttacks ? 10001 : 20002;
    for (const std::string* t : {&ta, &tb}) {
        const bool attacker = (t == &ta) == aAttacks;
        const std::vector<std::string> lines = road(*t);
        // Each battle: the side's start request, the versus intro and the battle scene.
        for (const char* line : {attacker ? "request pvp/battle/startBattleRealTime"
                                          : "request pvp/battle/startBattleRealTimeSub",
                                 "scene   CCBScenePvpBattleStart", kBattleScene}) {
            EXPECT_EQ(static_cast<size_t>(std::count(lines.begin(), lines.end(), line)), v.battles)
                << line << "\n" << *t;
        }
        EXPECT_EQ(valuesOf(emitted(*t, "battle"), "round"), std::vector<int>(v.battles, 1)) << *t;
        EXPECT_EQ(valuesOf(emitted(*t, "battleResult"), "result"), std::vector<int>(v.battles, attacker ? 1 : 2))
            << *t;
        EXPECT_EQ(emitted(*t, "battlerequest").size(), v.battles) << *t;  // the first one, then one a rematch
        EXPECT_EQ(emitted(*t, "battlerequestcancel").size(), t == &tb ? v.declinesB : 0u) << *t;
        const auto last = std::find(lines.rbegin(), lines.rend(), kBattleScene);
        ASSERT_NE(last, lines.rend()) << *t;
        expectInOrder(std::vector<std::string>(last.base(), lines.end()), t == &ta ? v.afterA : v.afterB, *t);
        EXPECT_EQ(lines.back(), kBattleMenu) << *t;
    }
    EXPECT_EQ(emitted(tb, "sendbattleid").empty(), aAttacks) << ta << tb;

    const picojson::value relayed = replyOf(peer.command(R"({"cmd":"battles"})"));
    ASSERT_TRUE(relayed.is<picojson::array>()) << relayed.serialize();
    const picojson::array& records = relayed.get<picojson::array>();
    ASSERT_EQ(records.size(), v.battles) << relayed.serialize();
    for (const picojson::value& record : records) {
        EXPECT_EQ(record.get("rounds").serialize(), R"([{"equal":true,"messages":2,"round":1}])")
            << relayed.serialize();
        EXPECT_EQ(record.get("statuserrors").serialize(), "0") << relayed.serialize();
        std::vector<int> results;
        for (const picojson::value& result : record.get("results").get<picojson::array>()) {
            results.push_back(static_cast<int>(result.get("result").get<double>()));
        }
        std::sort(results.begin(), results.end());
        EXPECT_EQ(results, (std::vector<int>{1, 2})) << relayed.serialize();
    }

    const picojson::value kept = replyOf(server.command(R"({"cmd":"realtimebattles"})"));
    const picojson::array& battles = kept.get("battles").get<picojson::array>();
    ASSERT_EQ(battles.size(), v.battles) << kept.serialize();
    std::vector<double> ids, seeds;
    for (const picojson::value& battle : battles) {
        ids.push_back(battle.get("battle_id").get<double>());
        seeds.push_back(battle.get("seed").get<double>());
        const picojson::array& finishes = battle.get("finishes").get<picojson::array>();
        EXPECT_EQ(finishes.size(), 2u) << kept.serialize();
        for (const picojson::value& finish : finishes) {
            const picojson::value& history = finish.get("body").get("pvp_battle_history");
            EXPECT_EQ(history.get("winner_id").serialize(), std::to_string(attackerId)) << kept.serialize();
            EXPECT_EQ(history.get("attacker_id").serialize(), std::to_string(attackerId)) << kept.serialize();
        }
    }
    if (v.battles == 2) {
        EXPECT_NE(ids[0], ids[1]) << kept.serialize();
        EXPECT_NE(seeds[0], seeds[1]) << kept.serialize();
    }
}

INSTANTIATE_TEST_SUITE_P(Random, RandomPairChannelRunTest, ::testing::ValuesIn(kAfterTheBattle),
                         [](const ::testing::TestParamInfo<AfterTheBattle>& info) {
                             return std::string(info.param.id);
                         });

#endif

} // namespace
