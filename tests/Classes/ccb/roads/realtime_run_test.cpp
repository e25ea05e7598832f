// The real-time battle roads as host runs: one host program, or two at once (two players, each
// with its own writable folder and settings), against one local game server and the channel
// peer, each on its own free port.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChannelRun.h"
#include "support/HostRun.h"
#include "support/LocalGameServer.h"
#include "support/TestPaths.h"

namespace {

using testing_support::HostRun;
using testing_support::LocalGameServer;
using testing_support::transcript::expectInOrder;
using testing_support::transcript::road;
using testing_support::transcript::said;

#ifdef GAME_HOST_PROGRAM

std::string scriptPath(const std::string& name) { return std::string(GAME_SOURCE_DIR) + "/resources/scripts/" + name; }

class RealTimeChannelRunTest : public testing_support::ChannelRun {};

// The battle-code host after the first road: the PvP top menu's live battle row, the real-time
// battle menu's recruit row, the rules dialog's party choice and the offline confirmation's Next
// lead back to the host, which gets its code from the server and registers it with the channel
// peer, whose answer opens the code dialog.
TEST_F(RealTimeChannelRunTest, TheBattleCodeHostRegistersTheServersCodeWithTheChannelAndShowsIt)
{
    HostRun host(server, peer.port());
    const std::string transcript = host.run(scriptPath("pvp-realtime-host.txt"), 88);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpRealTimeBattleMenu");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBScenePvpRealTimeBattleMenu",
                                        "dialog  opened (untitled) [Pick a party -> DIALOG_BUTTON_PARTY_SELECT]",
                                        "scene   CCBScenePvpRealTimeMatchingHost",
                                        "scene   CCBScenePvpBattleOfflinePlayerConfirm",
                                        "request pvp/load/getBattleCode", "scene   CCBScenePvpRealTimeMatchingHost",
                                        "dialog  opened (untitled) [Cancel -> http_conn_wait_cancel]",
                                        "dialog  opened (untitled) [Stop -> key_getbattle_code_cancle]"}))
        << transcript;
    EXPECT_NE(transcript.find("pvp     confirmation of battle kind 1, style 2"), std::string::npos) << transcript;
    // The server's code goes out once, sent (not refused for want of an open connection).
    std::vector<std::string> sent;
    std::istringstream all(transcript);
    for (std::string line; std::getline(all, line);) {
        if (line.find("SocketIOemit(\"message\", \"{\"battlecode\":\"12345678\"") != std::string::npos) {
            sent.push_back(line.substr(line.rfind(" -> ")));
        }
    }
    EXPECT_EQ(sent, std::vector<std::string>{" -> true"}) << transcript;
    const std::string log = peer.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("{\"uri\":\"requestbattlecode\",\"accepted\":true}"), std::string::npos) << log;
}

// The second player joins by code: the host's road with the join row, whose party confirmation
// leads straight to the code input. The host asks for its code once that shows.
const HostRun::Edits kJoinerEdits = {{"78.0 tap 170 304", "78.0 tap 170 240"}, {"81.0 tap 160 92\n", ""}};
const HostRun::Edits kHostEdits = {
    {"84.0 press _buttonNext", "83.5 wait rival key_codeinput_search_rivals 300\n84.0 press _buttonNext"}};
// The tails below count their times as the road after an earlier first road did; the first road
// of the same run puts this much before them.
constexpr int kFirstRoad = 17;
// The load's news of the unread mail on the first road to the home page (to-home.txt) delays
// the lines after it by about this much.
constexpr int kMailNews = 4;

// Both sides confirm the rival once its confirmation has come; the battle scene asks its first command at about 78 s after an earlier first road (kFirstRoad more in one run).
const char* const kConfirm = "74.0 wait press Fight\n";
// A's first round, one command of each kind: the first member defends by a drag of its icon
// below the bar, the second attacks the rival chosen in the target list, the third gives its
// listed skill (the skill list's only entry) to the rival chosen there, the fourth defends by the
// defend button, and "all by AI" and its confirmation take the fifth.
const char* const kRoundOneByTouch = "79.00 down 1 40 85\n79.05 move 1 40 79\n79.10 move 1 40 73\n79.15 up 1 40 73\n"
                                     "79.5 tap 27 128\n80.0 tap 33 225\n"
                                     "80.5 tap 186 128\n81.0 tap 39 209\n81.5 tap 33 225\n"
                                     "82.0 tap 80 128\n82.5 tap 133 128\n83.0 tap 110 220\n";
// The joiner types the code once A shows it (the code dialog opens on the channel's answer).
const char* const kJoin = "69.0 wait rival key_getbattle_code_cancle 300\n"
                          "70.0 type into _codeInputDialogTagEditBox 12345678\n71.0 press Search\n";

// "All by AI" and its confirmation every five seconds from `from` to `to` (harmless between
// command phases; after the battle the first one is the touch that leaves).
std::string allByAi(int from, int to)
{
    std::string out;
    for (int t = from; t <= to; t += 5) {
        out += std::to_string(t) + ".0 tap 133 128\n" + std::to_string(t) + ".5 tap 110 220\n";
    }
    return out;
}

// The rounds whose "battle" message the transcript shows sent, in order.
std::vector<int> roundsSent(const std::string& transcript)
{
    std::vector<int> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("\"round\":");
        if (line.find("SocketIOemit") != std::string::npos && line.find("\"uri\":\"battle\"") != std::string::npos &&
            at != std::string::npos) {
            out.push_back(std::atoi(line.c_str() + at + 8));
        }
    }
    return out;
}

// The member records ("pvp_actioninfo_list") of the round's "battle" message the transcript
// shows sent, each as sent.
std::vector<std::string> actionsSent(const std::string& transcript, int round)
{
    const std::string roundKey = "\"round\":" + std::to_string(round) + ",";
    const std::string listKey = "\"pvp_actioninfo_list\":[";
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        const size_t list = line.find(listKey);
        if (line.find("SocketIOemit") == std::string::npos || line.find("\"uri\":\"battle\"") == std::string::npos ||
            line.find(roundKey) == std::string::npos || list == std::string::npos) {
            continue;
        }
        std::vector<std::string> out;
        for (size_t at = list + listKey.size(); at < line.size() && line[at] == '{';) {
            const size_t end = line.find('}', at);
            if (end == std::string::npos) {
                break;
            }
            out.push_back(line.substr(at, end - at + 1));
            at = end + 1 + (end + 1 < line.size() && line[end + 1] == ',' ? 1 : 0);
        }
        return out;
    }
    return {};
}

// How often the text holds `what`.
size_t countOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

// The "result" of the "battleResult" the transcript shows sent, or -1.
int resultSent(const std::string& transcript)
{
    const size_t at = transcript.find("\"uri\":\"battleResult\"");
    const size_t result = at == std::string::npos ? at : transcript.rfind("\"result\":", at);
    return result == std::string::npos ? -1 : std::atoi(transcript.c_str() + result + 9);
}

// Two players, A (the main player) and B (the second one), each on its own first road.
class TwoPlayerChannelRunTest : public RealTimeChannelRunTest {
protected:
    void SetUp() override
    {
        RealTimeChannelRunTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        a = std::make_unique<HostRun>(server, peer.port());
        b = std::make_unique<HostRun>(server, peer.port());
        b->account("token-second");
        a->rival(*b);
        b->rival(*a);
        ASSERT_EQ(server.command(R"({"cmd":"pvpvariant","path":"pvp/battle/startBattleRealTime","name":"short"})"),
                  "ok pvpvariant");
    }
    void TearDown() override
    {
        a.reset();
        b.reset();
        RealTimeChannelRunTest::TearDown();
    }

    // A recruits, B joins by code; each script goes on with its tail (`seconds` as the tails count).
    void start(const std::string& tailA, const std::string& tailB, int seconds)
    {
        ASSERT_TRUE(a->start(a->script({scriptPath("pvp-realtime-host.txt"), tail("a", tailA)}, kHostEdits),
                             seconds + kFirstRoad + kMailNews));
        startB(tailB, seconds);
    }
    void startB(const std::string& tailB, int seconds)
    {
        ASSERT_TRUE(b->start(b->script({scriptPath("pvp-realtime-host.txt"), tail("b", tailB)}, kJoinerEdits),
                             seconds + kFirstRoad + kMailNews));
    }
    // A tail file played after the first road.
    std::string tail(const std::string& name, const std::string& text)
    {
        tails.write(name + "-lines.txt", text);
        tails.write(name + ".txt", std::to_string(kFirstRoad) + " play " + name + "-lines.txt\n");
        return tails.file(name + ".txt");
    }

    // The peer's record of the one battle it paired.
    std::string battles() { return peer.command(R"({"cmd":"battles"})"); }
    // The finish bodies the game server kept for its real-time battles.
    std::string finishes() { return server.command(R"({"cmd":"realtimebattles"})"); }

    std::unique_ptr<HostRun> a;
    std::unique_ptr<HostRun> b;
    testing_support::TempDir tails;
};

// The main run, on a battle the attacker wins in round 1: A gives its five members one command of
// each kind by touch; B lets its command timer run out. Both sides played the same one round,
// the peer saw two equal status lists and no "statuserror", A's result is 1 and B's 2, both finish
// bodies name A as the winner, and both leave for the PvP top menu.
TEST_F(TwoPlayerChannelRunTest, APlayerRecruitsASecondJoinsByCodeAndBothFightTheSameRoundsToTheEnd)
{
    ASSERT_EQ(server.command(R"({"cmd":"pvpvariant","path":"pvp/battle/startBattleRealTime","name":"decisive_skill"})"),
              "ok pvpvariant");
    // The round decides the battle: after it only closing touches, below the party icons, where
    // the PvP top menu that follows has no row.
    std::string closing;
    for (int t = 112; t <= 145; t += 5) {
        closing += std::to_string(t) + ".0 tap 133 70\n";
    }
    start(std::string(kConfirm) + kRoundOneByTouch + closing, std::string(kJoin) + kConfirm + closing, 150);
    const std::string ta = a->finish();
    const std::string tb = b->finish();
    EXPECT_EQ(a->exitStatus(), 0) << ta;
    EXPECT_EQ(b->exitStatus(), 0) << tb;
    for (const std::string* t : {&ta, &tb}) {
        const std::vector<std::string> lines = road(*t);
        const auto battle = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpBattleRealTime");
        ASSERT_NE(battle, lines.end()) << *t;
        EXPECT_NE(std::find(lines.begin(), battle, "scene   CCBScenePvpBattleStart"), battle) << *t;
        EXPECT_NE(std::find(battle, lines.end(), "request pvp/battle/finishBattleRealTime"), lines.end()) << *t;
        EXPECT_EQ(lines.back(), "scene   CCBScenePvpTrialMenu") << *t;
    }
    EXPECT_EQ(resultSent(ta), 1) << ta;
    EXPECT_EQ(resultSent(tb), 2) << tb;
    EXPECT_EQ(roundsSent(ta), std::vector<int>{1}) << ta;
    EXPECT_EQ(roundsSent(tb), roundsSent(ta)) << tb;
    // A's round 1 as touched ("av": manual, attacker, member, action 1 attack, 2 defence, 3 skill;
    // "tv": the lone rival), the fifth member's by the AI.
    EXPECT_EQ(actionsSent(ta, 1), (std::vector<std::string>{R"({"av":310200,"tv":0})", R"({"av":320100,"tv":106})",
                                                            R"({"av":330300,"si":0,"sv":100100001,"tv":106})",
                                                            R"({"av":340200,"tv":0})", R"({"av":150100,"tv":0})"}))
        << ta;
    // B's first round went out by its timer: before any touch of B in the battle.
    const std::vector<std::string> inBattle = said(tb, "scene   CCBScenePvpBattleRealTime");
    const auto firstSend = std::find_if(inBattle.begin(), inBattle.end(), [](const std::string& line) {
        return line.find("\"uri\":\"battle\"") != std::string::npos;
    });
    const auto firstTap = std::find_if(inBattle.begin(), inBattle.end(),
                                       [](const std::string& line) { return line.rfind("host    tap", 0) == 0; });
    EXPECT_LT(firstSend - inBattle.begin(), firstTap - inBattle.begin()) << tb;
    const std::string peerSaw = battles();
    EXPECT_NE(peerSaw.find(R"("rounds":[{"round":1,"messages":2,"equal":true}],"statuserrors":0)"), std::string::npos)
        << peerSaw;
    const std::string kept = finishes();
    const std::string winnerKey = "\"winner_id\":";
    std::vector<long> winners;
    for (size_t at = kept.find(winnerKey); at != std::string::npos; at = kept.find(winnerKey, at + 1)) {
        winners.push_back(std::atol(kept.c_str() + at + winnerKey.size()));
    }
    EXPECT_EQ(winners, (std::vector<long>{10001, 10001})) << kept;
}

// The variants, each from the two first roads: a retirement, a lost device, a wrong code and a
// control run in which the server seeds the defender's battle differently.
struct Variant {
    const char* id;
    const char* name;
    const char* serverCommand;  // sent before the battle, or ""
    std::string tailA;
    std::string tailB;
    int seconds;
    bool killBInRoundTwo;     // B's process ends while round 2's commands are open
    const char* from;         // the lines below are looked for from the first line holding this
    std::vector<const char*> linesA;  // lines of A's transcript, in order
    std::vector<const char*> linesB;
    int resultA;  // "battleResult" sent, -1 none
    int resultB;
    const char* peerSaw;  // in the peer's record of the battle
};

const char* const kBattleScene = "scene   CCBScenePvpBattleRealTime";
const char* const kConnectionError = "dialog  opened \"Connection error\" [OK -> pvp_conn_err_ok]";

const Variant kVariants[] = {
    {"Retire", "B retires in round 2: A wins, B loses", "", std::string(kConfirm) + allByAi(80, 120),
     std::string(kJoin) + kConfirm + allByAi(80, 80) +
         "89.0 tap 290 456\n89.5 tap 160 250\n90.0 tap 110 220\n100.0 tap 160 240\n105.0 tap 160 240\n",
     122, false, kBattleScene, {"scene   CCBScenePvpTrialMenu (stack 1)"},
     {"scene   CCBScenePvpTrialMenu (stack 1)"}, 1, 2, R"("retired":[20002])"},
    {"LostDevice", "B's device is lost in round 2: A plays its rival by AI and finishes alone", "",
     std::string(kConfirm) + allByAi(80, 140), std::string(kJoin) + kConfirm + allByAi(80, 140), 146, true, kBattleScene,
     {"scene   CCBScenePvpTrialMenu (stack 1)"}, {}, 2, -1, R"("dropped":[20002)"},
    {"WrongCode", "a wrong code gives the reason text", "", "",
     "70.0 type into _codeInputDialogTagEditBox 87654321\n71.0 press Search\n", 76, false,
     "pvp/load/inputBattleCode", {},
     {"dialog  opened \"Error\" [OK -> key_error_ok]", "dialog  says \"No player is waiting with this battle code.\""},
     -1, -1, ""},
    {"OtherSeed", "another seed for B ends in a status error on both",
     R"({"cmd":"pvpvariant","path":"pvp/battle/startBattleRealTimeSub","name":"other_seed"})",
     std::string(kConfirm) + allByAi(80, 90), std::string(kJoin) + kConfirm + allByAi(80, 90), 96, false, kBattleScene,
     {kConnectionError}, {kConnectionError}, -1, -1, R"("statuserrors":1)"},
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.id; }

class VariantChannelRunTest : public TwoPlayerChannelRunTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(VariantChannelRunTest, PlaysToItsEnd)
{
    const Variant& v = GetParam();
    if (*v.serverCommand) {
        ASSERT_EQ(server.command(v.serverCommand), "ok pvpvariant");
    }
    if (v.tailA.empty()) {
        startB(v.tailB, v.seconds);
    } else {
        start(v.tailA, v.tailB, v.seconds);
    }
    if (v.killBInRoundTwo) {
        ASSERT_TRUE(b->waitFor("pvp     battle waits for a command", 300, "\"round\":1,")) << b->transcript();
        b->kill();
    }
    const std::string ta = a->finish();
    const std::string tb = b->finish();
    EXPECT_EQ(a->exitStatus(), 0) << ta;
    EXPECT_EQ(b->exitStatus(), v.killBInRoundTwo ? -1 : 0) << tb;
    expectInOrder(said(ta, v.from), v.linesA, ta);
    expectInOrder(said(tb, v.from), v.linesB, tb);
    EXPECT_EQ(resultSent(ta), v.resultA) << ta;
    EXPECT_EQ(resultSent(tb), v.resultB) << tb;
    const std::string peerSaw = battles();
    EXPECT_NE(peerSaw.find(v.peerSaw), std::string::npos) << peerSaw;
    if (v.killBInRoundTwo) {
        // The side left alone finishes, and the server takes its result.
        const std::string kept = finishes();
        EXPECT_EQ(countOf(kept, "\"finishes\":[{\"userId\""), 1u) << kept;
        EXPECT_NE(kept.find("\"winner_id\":"), std::string::npos) << kept;
    }
}

INSTANTIATE_TEST_SUITE_P(ByCode, VariantChannelRunTest, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.id); });

// The channel failing while round 2's commands are open: the peer goes away, or sends both a
// retirement naming a player by its id as text. Both sides end at an error dialog of the battle,
// neither plays on alone, and no result and no finish are sent.
struct ChannelFault {
    const char* id;
    const char* peerMessage;  // sent to both by the peer; "" stops the peer instead
    const char* dialog;       // the end of the dialog line both sides show
};

const ChannelFault kChannelFaults[] = {
    {"PeerGone", "", "[OK -> pvp_conn_err_ok]"},
    {"RetireIdAsText", R"({"uri":"receivebattleretire","battleTag":"tag-1","userId":"20002"})", "[OK -> validationerror]"},
};

void PrintTo(const ChannelFault& f, std::ostream* os) { *os << f.id; }

class ChannelFaultChannelRunTest : public TwoPlayerChannelRunTest,
                                   public ::testing::WithParamInterface<ChannelFault> {};

TEST_P(ChannelFaultChannelRunTest, EndsBothSidesAtAnErrorWithoutAFinish)
{
    const ChannelFault& fault = GetParam();
    // Round 1 by the AI once the battle asks; round 2's commands stay open (its command timer runs)
    // until the channel fails, and each run lasts until its error dialog.
    const std::string dialog = fault.dialog;
    const std::string key = dialog.substr(dialog.find("-> ") + 3, dialog.find(']') - dialog.find("-> ") - 3);
    const std::string roundOne =
        "79.0 wait line battle waits for a command 60\n" + allByAi(80, 80) + "81.0 wait dialog " + key + " 300\n";
    start(kConfirm + roundOne, kJoin + (kConfirm + roundOne), 116);
    for (HostRun* side : {a.get(), b.get()}) {
        ASSERT_TRUE(side->waitFor("pvp     battle waits for a command", 300, "\"round\":1,")) << side->transcript();
    }
    if (*fault.peerMessage) {
        ASSERT_EQ(peer.command(std::string(R"({"cmd":"send","message":)") + fault.peerMessage + "}"), "ok send");
    } else {
        peer.stop();
    }
    for (HostRun* side : {a.get(), b.get()}) {
        const std::string t = side->finish();
        EXPECT_EQ(side->exitStatus(), 0) << t;
        EXPECT_NE(t.find(fault.dialog), std::string::npos) << t;
        EXPECT_EQ(resultSent(t), -1) << t;
        EXPECT_EQ(countOf(t, "request pvp/battle/finishBattleRealTime"), 0u) << t;
        EXPECT_EQ(roundsSent(t), std::vector<int>{1}) << t;
    }
    EXPECT_EQ(countOf(finishes(), "\"finishes\":[]"), 1u) << finishes();
}

INSTANTIATE_TEST_SUITE_P(MidBattle, ChannelFaultChannelRunTest, ::testing::ValuesIn(kChannelFaults),
                         [](const ::testing::TestParamInfo<ChannelFault>& info) { return std::string(info.param.id); });

#endif

} // namespace
