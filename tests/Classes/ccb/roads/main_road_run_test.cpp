// The run command's road: the host program with the bundled script and the sample pack against
// the local game server, from an empty writable folder to the home page and through the footer's
// PvP tab to the PvP top menu's first visit, then a second run on the same folder from the title.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

// The road of a load's news of unread mail to the home page: the notice, the mailbox, the friends
// hub and its footer home (parts/mail-news-to-home.txt plays it).
const std::vector<std::string> kMailNews = {"scene   CCBScenePopUpInformation",
                                            "dialog  opened \"New mail\" [OK -> ok]",
                                            "request load/maillist",
                                            "scene   CCBSceneFriendsMailbox",
                                            "scene   CCBSceneFriends",
                                            "scene   CCBSceneMyPage"};
// A script line playing that road after the line before.
const std::string kPlayMailNews =
    "+1 play " + std::string(GAME_SOURCE_DIR) + "/resources/scripts/parts/mail-news-to-home.txt\n";

// The lines with the mail news's road in place of `at`'s element.
std::vector<std::string> withMailNews(std::vector<std::string> lines, size_t at)
{
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), kMailNews.begin(), kMailNews.end());
    return lines;
}

class MainRoadRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        ASSERT_TRUE(server.start(std::string(GAME_SOURCE_DIR) + "/config/settings.json", moreServerArgs()));
        host = std::make_unique<HostRun>(server);
    }
    void TearDown() override
    {
        host.reset();
        server.stop();
    }
    // Further arguments of the server ("--test-mode").
    virtual std::vector<std::string> moreServerArgs() const { return {}; }

    // The transcript of one run of the host over its writable folder.
    std::string run(const std::string& script, int seconds) { return host->run(script, seconds); }

    // The start reply of this player's next battle: the player (the save's user id 10001) attacks with
    // party 5's sprite (box monster 3) against a pup, for at most the given number of rounds.
    std::string startBattleReply(int finalRound, int battleId)
    {
        return server.command(R"({"cmd":"result","path":"pvp/battle/startBattle","code":1,"fields":{"final_round":)" +
                              std::to_string(finalRound) + R"(,"pvp_battle_history":{"seed":1234,"battle_id":)" +
                              std::to_string(battleId) +
                              R"(,"attacker_id":10001,"defender_id":77},"atk_user_info":{"name":"Rin","rank":12},)"
                              R"("atk_party_info":{"0004":{"leader":3,"strategy0":0}},)"
                              R"("atk_monster_data":{"3":{"serialid":100000002,"lv":15}},)"
                              R"("def_user_info":{"name":"Kai","rank":30},"def_party_info":{"0000":{"leader":7,)"
                              R"("strategy0":1}},"def_monster_data":{"7":{"serialid":100000001,"lv":10}}}})");
    }

    LocalGameServer server;
    std::unique_ptr<HostRun> host;
    testing_support::TempDir folder;  // the tests' own scripts
};

TEST_F(MainRoadRunTest, FromAnEmptyFolderToTheHomePageAndThePvpMenuThenAgainFromTheTitle)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/home-road.txt", 38);
    const std::vector<std::string> first = road(transcript);
    const std::vector<std::string> expected = {
        "scene   CCBSceneAgreement",
        "scene   CCBSceneAttention",
        "request checkserver/get_server_addr",
        "scene   CCBSceneTopLogin",
        "scene   CCBSceneBoot",
        "request alliance/zep_api/login",
        "scene   CCBSceneAssetsDownload",
        "request assets",
        "request asset part",
        "scene   CCBSceneLoading",
        "request tool/resource",
        "request load",
        "dialog  opened (untitled) [OK -> assets_update_ok]",
        "scene   CCBSceneAssetsDownload",
        "request assets",
        "scene   CCBSceneLoading",
        "request tool/resource",
        "request load",
        "scene   CCBSceneMyPage",
        "request pvp/load/getPvpInfo",
        "scene   CCBScenePvpTrialMenu",
        "request pvp/party/get_party_list",
        "request pvp/load/getEndlessBattleInfo",
        "request pvp/load/getPvpInfo",
    };
    EXPECT_EQ(first, withMailNews(expected, 18));
    // stderr repeats no transcript line (the run itself checks that it has no faults).
    EXPECT_EQ(transcript.find("I/dialog:"), std::string::npos) << transcript;
    // The PvP top menu of a first visit: only party editing enabled, the navigator's four pages,
    // the saved explanation and the ready menu.
    const std::vector<std::string> pvp = said(transcript, "scene   CCBScenePvpTrialMenu");
    const std::vector<std::string> pvpExpected = {
        "pvp     menu rows 0, 1 (off), 2 (off), 3 (off), 4 (off)",
        "pvp     navigator says \"Welcome to the arena! Here you battle other players.\", page 1 of 4",
        "pvp     navigator says \"First build a PvP party from your box.\", page 2 of 4",
        "pvp     navigator says \"Each member fights by the tactic you give it.\", page 3 of 4",
        "pvp     navigator says \"Start with party editing. More modes open next visit.\", page 4 of 4",
        "pvp     explanation over, first_pvp 20",
        "pvp     menu ready",
    };
    std::vector<std::string> pvpSaid;
    std::copy_if(pvp.begin(), pvp.end(), std::back_inserter(pvpSaid),
                 [](const std::string& line) { return line.rfind("pvp ", 0) == 0; });
    EXPECT_EQ(pvpSaid, pvpExpected) << transcript;
    // The home page: its music, the five team members with their animations, the counts, the
    // badges and the fixture's three campaign pop-ups.
    size_t lastLoad = transcript.size();
    for (size_t at = transcript.find("/quorvath/load"); at != std::string::npos;
         at = transcript.find("/quorvath/load", at + 1)) {
        if (transcript.compare(at + 14, 1, "/") != 0) {
            lastLoad = at;  // "load" itself, not one of the "load/..." paths
        }
    }
    const std::string home = transcript.substr(lastLoad, transcript.find("CCBScenePvpTrialMenu") - lastLoad);
    EXPECT_NE(home.find("bg_0023"), std::string::npos) << home;
    // The fixture's team: two Flame Pups, a Tide Sprite, a Rock Golem and a shiny Flame Pup, each
    // kind in the motion of its own.
    const char* const motions[] = {"000000001", "000000001", "000000002", "000000003", "000000005"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NE(home.find("home    team " + std::to_string(k) + ": interface/monster/CCB_MS_" + motions[k - 1] +
                            ".ccbi\n"),
                  std::string::npos)
            << k << home;
    }
    EXPECT_NE(home.find("home    monsters 5/60, friends 3/20, friend points 350"), std::string::npos) << home;
    EXPECT_NE(home.find("home    badges: mail 9, news 0"), std::string::npos) << home;
    EXPECT_NE(home.find("home    campaign pop-ups: 3"), std::string::npos) << home;

    folder.write("second.txt", "1.0 press _ccMornetLogin\n1.5 login ok token-main 1\n" + kPlayMailNews);
    const std::string secondRun = run(folder.file("second.txt"), 16);
    const std::vector<std::string> second = road(secondRun);
    ASSERT_GE(second.size(), kMailNews.size());
    EXPECT_EQ(second.front(), "request checkserver/get_server_addr");
    EXPECT_NE(std::find(second.begin(), second.end(), "scene   CCBSceneTopLogin"), second.end());
    EXPECT_EQ(std::find(second.begin(), second.end(), "scene   CCBSceneAgreement"), second.end());
    EXPECT_EQ(std::vector<std::string>(second.end() - static_cast<std::ptrdiff_t>(kMailNews.size()), second.end()),
              kMailNews)
        << secondRun;
    // No dialog but the mail's news.
    EXPECT_EQ(std::count_if(second.begin(), second.end(),
                            [](const std::string& line) { return line.find("dialog") != std::string::npos; }),
              1)
        << secondRun;
}

// After the road, runs from the title with notices in the load answer: a news item with
// helpers and new mail shows the news page, then the mail notice, then the mailbox; then the
// shown news item no longer opens the page and the helpers show the support history, whose
// messages are tapped through to the list before the caption's back button leaves.
TEST_F(MainRoadRunTest, TheNoticesOfTheLoadLeadThroughTheirScenes)
{
    ASSERT_FALSE(road(run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/home-road.txt", 38)).empty());
    const auto after = [](const std::vector<std::string>& lines, const std::string& from) {
        auto at = std::find(lines.begin(), lines.end(), from);
        return at == lines.end() ? std::vector<std::string>() : std::vector<std::string>(at, lines.end());
    };
    const char* const login = "1.0 press _ccMornetLogin\n1.5 login ok token-main 1\n";

    EXPECT_EQ(server.command(R"({"cmd":"notices","on":["news","helpers","mail"]})"), "ok notices");
    folder.write("news.txt", std::string(login) + "7.0 back\n9.0 press OK\n");
    const std::string news = run(folder.file("news.txt"), 11);
    EXPECT_NE(news.find("displayWebView"), std::string::npos) << news;
    EXPECT_NE(news.find("loadHTMLString"), std::string::npos) << news;
    std::vector<std::string> lines = after(road(news), "scene   CCBSceneInformation");
    std::vector<std::string> scenes;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(scenes),
                 [](const std::string& line) { return line.rfind("scene ", 0) == 0; });
    EXPECT_EQ(scenes, (std::vector<std::string>{"scene   CCBSceneInformation", "scene   CCBScenePopUpInformation",
                                                "scene   CCBSceneFriendsMailbox"}))
        << news;

    // The same news item again: it was shown, so the load no longer boots into the page.
    EXPECT_EQ(server.command(R"({"cmd":"notices","on":["news","helpers"]})"), "ok notices");
    folder.write("helpers.txt", std::string(login) + "6.0 tap 160 240\n6.5 tap 160 240\n7.0 tap 160 240\n"
                                                     "8.0 press _ccbBackButton\n" + kPlayMailNews);
    const std::string helpers = run(folder.file("helpers.txt"), 14);
    const std::vector<std::string> helperRoad = road(helpers);
    EXPECT_EQ(std::find(helperRoad.begin(), helperRoad.end(), "scene   CCBSceneInformation"), helperRoad.end());
    lines = after(helperRoad, "scene   CCBSceneSupportHistory");
    ASSERT_FALSE(lines.empty()) << helpers;
    EXPECT_EQ(lines.back(), "scene   CCBSceneMyPage") << helpers;
}

// On a new game day the first load carries the day's login bonus: the script taps through the
// bonus scene, which returns to the loading scene; that second load carries no rewards, so the
// road ends on the home page.
TEST_F(MainRoadRunTest, ANewDaysLoginBonusIsShownOnceOnTheWayHome)
{
    ASSERT_FALSE(road(run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/home-road.txt", 38)).empty());
    EXPECT_EQ(server.command(R"({"cmd":"newday"})"), "ok newday");
    std::string script = "1.0 press _ccMornetLogin\n1.5 login ok token-main 1\n";
    for (int i = 0; i < 16; ++i) {
        script += std::to_string(5.0 + 0.5 * i) + " tap 160 240\n";
    }
    folder.write("bonus.txt", script + kPlayMailNews);
    const std::string bonus = run(folder.file("bonus.txt"), 20);
    const std::vector<std::string> lines = road(bonus);
    auto at = std::find(lines.begin(), lines.end(), "scene   CCBSceneLoginBonus");
    ASSERT_NE(at, lines.end()) << bonus;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "scene   CCBSceneLoginBonus"), 1) << bonus;
    std::vector<std::string> rest(at + 1, lines.end());
    rest.erase(std::remove(rest.begin(), rest.end(), "request firsttutorial/update_first_get_map_key_flg"), rest.end());
    ASSERT_FALSE(rest.empty()) << bonus;
    EXPECT_EQ(rest.front(), "scene   CCBSceneLoading") << bonus;
    EXPECT_NE(std::find(rest.begin(), rest.end(), "request load"), rest.end()) << bonus;
    EXPECT_EQ(rest.back(), "scene   CCBSceneMyPage") << bonus;
}

// A new account on an empty folder: the boot's first login opens the language choice, whose
// English button the script taps; the first pack's assets, then the load of a player at tutorial
// step 0, which leads into the tutorial.
TEST_F(MainRoadRunTest, ANewAccountChoosesALanguageAndEntersTheTutorial)
{
    folder.write("new.txt", "1.5 press _ccbButtonOK\n3.0 tap 160 240\n6.0 press _ccMornetLogin\n"
                            "6.5 login ok token-new 1\n10.0 tap 160 360\n+1 wait scene CCBSceneTutorialNameInput\n");
    const std::string transcript = run(folder.file("new.txt"), 30);
    const std::vector<std::string> lines = road(transcript);
    const std::vector<std::string> scenes = [&] {
        std::vector<std::string> out;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                     [](const std::string& line) { return line.rfind("scene ", 0) == 0; });
        return out;
    }();
    EXPECT_EQ(scenes, (std::vector<std::string>{"scene   CCBSceneAgreement", "scene   CCBSceneAttention",
                                                "scene   CCBSceneTopLogin", "scene   CCBSceneBoot",
                                                "scene   CCBSceneChooseLanguage", "scene   CCBSceneAssetsDownload",
                                                "scene   CCBSceneLoading", "scene   CCBSceneTutorialNameInput"}))
        << transcript;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "request multi_languages/set_cur_language"), lines.end());
}

// From the home page the script taps the footer's Quest button: the quest selection opens on the
// save's world, releases the save's newly opened quest when its area opens, and the tapped quest
// departs for helper selection with the saved quest selection; the chosen helper leads on to the
// departure's party pages.
TEST_F(MainRoadRunTest, TheFootersQuestButtonLeadsThroughTheDialsAndHelperSelectionToTheDeparture)
{
    ASSERT_FALSE(road(run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/home-road.txt", 38)).empty());
    folder.write("quest.txt", "1.0 press _ccMornetLogin\n1.5 login ok token-main 1\n" + kPlayMailNews +
                                  "7.0 tap 80 30\n9.5 tap 195 150\n12.0 tap 195 150\n15.0 tap 100 306\n"
                                  "16.0 tap 160 140\n");
    const std::string transcript = run(folder.file("quest.txt"), 25);
    const size_t from = transcript.find("] scene   CCBSceneQuest (");
    ASSERT_NE(from, std::string::npos) << transcript;
    std::vector<std::string> lines;
    for (const std::string& what : said(transcript, "] scene   CCBSceneQuest (")) {
        if (what.rfind("quest ", 0) == 0 ||
            (what.rfind("scene ", 0) == 0 && what.find("(transition)") == std::string::npos)) {
            lines.push_back(what.substr(0, what.find(" (stack")));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "scene   CCBSceneQuest",
                         "quest   area dial of world 1: 1, 101; focus 1",
                         "quest   area 1 tapped",
                         "quest   quest 10010401 released in area 1",
                         "quest   quest dial of area 1: 10010101, 10010201, 10010301, 10010401 (new); focus 10010401",
                         "quest   quest 10010401 tapped, stamina cost 3 of 24",
                         "quest   leaves for CCBSceneQuestFriendsHelp.ccbi with area 1, quest 10010401, team 0, "
                         "selectFriend 0",
                         "scene   CCBSceneQuestFriendsHelp",
                         "scene   CCBSceneQuestStart",
                         "quest   departure for quest 10010401 shows party 1 of 5",
                     }))
        << transcript;
    // Helper selection fetches the server's helpers; a tap on the top row (the favourite friend)
    // opens its pop-up, whose choose button stores the helper.
    const size_t list = transcript.find("helper  helper list of 3, 2 of them not friends", from);
    EXPECT_NE(list, std::string::npos) << transcript;
    EXPECT_NE(transcript.find("helper  helper 20004 chosen, friend type 1", list), std::string::npos) << transcript;
}

// A whole quest from the home page: the chosen helper's departure sends "dungeon/start", whose
// floor (a bundled floor file) replaces the departure with the dungeon scene. On each floor the
// party walks into the standing group's room, a tap on the group fights it, the victory pops
// back to the same dungeon scene and the party walks on to the stair, whose confirmation sends
// the floor; the last floor's result is stepped through to the quest selection.
TEST_F(MainRoadRunTest, AQuestIsFoughtAndWalkedFromTheDepartureToTheResultAndBackToTheQuestSelection)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/quest-road.txt", 138);
    // The scenes from the home page on: the quest selection and helper selection (whose steps the
    // footer's Quest button run checks), the departure, both floors with a battle each, the result.
    std::vector<std::string> scenes;
    for (const std::string& line : road(transcript)) {
        if (line.rfind("scene ", 0) == 0) {
            scenes.push_back(line.substr(8));
        }
    }
    const auto home = std::find(scenes.rbegin(), scenes.rend(), "CCBSceneMyPage");
    ASSERT_NE(home, scenes.rend()) << transcript;
    EXPECT_EQ(std::vector<std::string>(home.base() - 1, scenes.end()),
              (std::vector<std::string>{"CCBSceneMyPage", "CCBSceneQuest", "CCBSceneQuestFriendsHelp",
                                        "CCBSceneQuestStart", "CCBSceneQuestMap", "EncounterLayer", "CCBSceneBattle",
                                        "CCBSceneQuestMap", "CCBSceneQuestMap", "EncounterLayer", "CCBSceneBattle",
                                        "CCBSceneQuestMap", "CCBSceneQuestResult", "CCBSceneQuest"}));
    const size_t from = transcript.find("] scene   CCBSceneQuestStart (");
    ASSERT_NE(from, std::string::npos) << transcript;
    std::vector<std::string> lines;
    for (const std::string& what : said(transcript, "] scene   CCBSceneQuestStart (")) {
        const size_t path = what.find("/quorvath/");
        if (what.rfind("answer ", 0) == 0 || what.rfind("request ", 0) == 0) {
            if (path != std::string::npos) {
                lines.push_back(what.substr(0, 8) + what.substr(path + 10, what.find(' ', path) - path - 10) +
                                (what[0] == 'a' ? what.substr(what.find(' ', path), 4) : ""));
            }
        } else if (what.rfind("scene ", 0) == 0 && what.find("(transition)") == std::string::npos) {
            lines.push_back(what.substr(0, what.find(" (stack")));
        } else if (what.rfind("quest ", 0) == 0 || what.rfind("map ", 0) == 0 || what.rfind("battle ", 0) == 0 ||
                   what.rfind("result ", 0) == 0) {
            lines.push_back(what);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "scene   CCBSceneQuestStart",
                         "quest   departure for quest 10010401 shows party 1 of 5",
                         "quest   departs for quest 10010401 with party 1 and helper 20004",
                         "request dungeon/start",
                         "answer  dungeon/start 200",
                         "map     floor 7 built: 3 rooms, the party in room 0",
                         "map     fade-in",
                         "scene   CCBSceneQuestMap",
                         "map     room 1 entered",
                         "map     encounter in room 1",
                         "scene   EncounterLayer",
                         "battle  battle built: party of 6, 1 enemies",
                         "scene   CCBSceneBattle",
                         "battle  command: automatic battle",
                         "battle  victory: experience 20, gold 40",
                         "battle  back to the dungeon",
                         "scene   CCBSceneQuestMap",
                         "map     fade-in",
                         "map     room 2 entered",
                         "map     stair confirmation: the next floor",
                         "map     stair taken",
                         "request dungeon/finish",
                         "answer  dungeon/finish 200",
                         "map     floor request accepted",
                         "map     floor 8 built: 3 rooms, the party in room 0",
                         "map     fade-in",
                         "scene   CCBSceneQuestMap",
                         "map     room 1 entered",
                         "map     encounter in room 1",
                         "scene   EncounterLayer",
                         "battle  battle built: party of 6, 1 enemies, the boss",
                         "scene   CCBSceneBattle",
                         "battle  victory: experience 60, gold 120",
                         "battle  back to the dungeon",
                         "scene   CCBSceneQuestMap",
                         "map     fade-in",
                         "map     room 2 entered",
                         "map     stair confirmation: the dungeon's clear",
                         "map     stair taken",
                         "request dungeon/finish",
                         "answer  dungeon/finish 200",
                         "map     dungeon request accepted",
                         "scene   CCBSceneQuestResult",
                         "result  leaves for CCBSceneQuest.ccbi with SceneAreaSelect",
                         "scene   CCBSceneQuest",
                         // The settlement names the cleared quest, the last of area 1: area 2 opens,
                         // the focus on the row before it.
                         "quest   area dial of world 1: 1, 2, 101; focus 1",
                     }))
        << transcript;
    // The server handed the second floor the first one's drops, so the last finish posts both
    // floors' drops with the chosen helper in the party; the player's state gained them, paid
    // the quest's stamina and the helper's friend points.
    const std::string log = server.command(R"({"cmd":"log"})");
    const size_t lastFinish = log.rfind(R"("api":"dungeon/finish")");
    ASSERT_NE(lastFinish, std::string::npos) << log;
    const std::string finish = log.substr(lastFinish, log.find(R"(,{"api":)", lastFinish) - lastFinish);
    for (const char* posted : {R"("drop_exp":80)", R"("drop_gold":160)", R"("serialid":100000002,)",
                               R"("step":0,"usrId":20004})"}) {
        EXPECT_NE(finish.find(posted), std::string::npos) << posted << "\n" << finish;
    }
    const std::string player = server.command(R"({"cmd":"player","usrId":"100000001"})");
    for (const char* field : {R"("exp":4390)", R"("coin":15360)", R"("stamina":15)", R"("friendPt":360)"}) {
        EXPECT_NE(player.find(field), std::string::npos) << field << "\n" << player;
    }
    // Twenty minutes of the server's clock later, two points have come back.
    EXPECT_EQ(server.command(R"({"cmd":"clock","advance":1200})"), "ok clock");
    const std::string later = server.command(R"({"cmd":"player","usrId":"100000001"})");
    EXPECT_NE(later.find(R"("stamina":17)"), std::string::npos) << later;
    // The result's friend-point dialog tells of the helper's points in words of its own.
    expectInOrder(said(transcript, "dialog  opened (untitled) [OK -> friend_point_ok]"),
                  {"dialog  says \"Your helper earned you friend points.\"",
                   "dialog  says \"This player is your friend.\"", "dialog  says \"10 friend points gained.\"",
                   "dialog  says \"Your friend points:\"", "dialog  says \"360/10000\""},
                  transcript);
}

// A result that brings a new monster opens its card before Next takes it on: the quest part's
// taps step through that too, to the friend points and back to the quest selection, and the
// monster stays in the server's box.
TEST_F(MainRoadRunTest, AResultWithANewMonstersCardStepsThroughToTheQuestSelection)
{
    ASSERT_EQ(server.command(R"({"cmd":"finish","name":"monsters"})"), "ok finish");
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/quest-road.txt", 148);
    ASSERT_EQ(host->exitStatus(), 0) << transcript;
    expectInOrder(said(transcript, "] scene   CCBSceneQuestResult ("),
                  {"dialog  opened (untitled) [OK -> friend_point_ok]",
                   "dialog  pressed [OK -> friend_point_ok] in (untitled)", "scene   CCBSceneQuest (stack 1)"},
                  transcript);
    const size_t card = transcript.find("se_00016", transcript.find("] scene   CCBSceneQuestResult ("));
    EXPECT_NE(card, std::string::npos) << "the card opened\n" << transcript;
    const std::string player = server.command(R"({"cmd":"player","usrId":"100000001"})");
    EXPECT_NE(player.find(R"("0090":{)"), std::string::npos) << player;
}

// After the first quest's result the same run departs again from the quest selection it leads
// to: the settlement kept the stamina, gold and rank the server did not send, so the second
// departure is not refused for stamina and its dungeon plays to the result too.
TEST_F(MainRoadRunTest, ASecondQuestPlaysInTheSameRunAfterTheFirstOnesResult)
{
    const std::string scripts = std::string(GAME_SOURCE_DIR) + "/resources/scripts/";
    folder.write("two-quests.txt", "0 play " + scripts + "quest-road.txt\n"
                                   "+3 wait scene CCBSceneQuest\n"
                                   "+1 play " + scripts + "parts/quest-from-home.txt\n"
                                   "+3 wait scene CCBSceneQuest\n");
    const std::string transcript = run(folder.file("two-quests.txt"), 236);
    auto count = [&transcript](const std::string& what) {
        size_t n = 0;
        for (size_t at = transcript.find(what); at != std::string::npos; at = transcript.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("] quest   departs for quest"), 2u) << transcript;
    EXPECT_EQ(count("] scene   CCBSceneQuestResult ("), 2u) << transcript;
    EXPECT_EQ(count("stamina cost 3 of 0"), 0u) << transcript;
}

// The bundled main road in one run: a new player from launch to the home page and the PvP top
// menu, then a quest from the footer's Quest button through both floors and their battles to
// the result and back to the quest selection, where the script's last wait ends the run.
TEST_F(MainRoadRunTest, TheBundledMainRoadPlaysANewPlayerFromLaunchThroughAQuestInOneRun)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/main-road.txt", 204);
    expectInOrder(road(transcript),
                  {"scene   CCBSceneAgreement", "scene   CCBSceneAttention", "scene   CCBSceneTopLogin",
                   "scene   CCBSceneBoot", "scene   CCBSceneAssetsDownload", "scene   CCBSceneLoading",
                   "scene   CCBSceneMyPage", "scene   CCBSceneQuest", "scene   CCBSceneQuestFriendsHelp",
                   "scene   CCBSceneQuestStart", "request dungeon/start", "scene   CCBSceneBattle",
                   "request dungeon/finish", "scene   CCBSceneBattle", "request dungeon/finish",
                   "scene   CCBSceneQuestResult", "scene   CCBSceneQuest"},
                  transcript);
    expectInOrder(said(transcript, "scene   CCBSceneQuestStart"),
                  {"battle  victory: experience 20, gold 40", "battle  victory: experience 60, gold 120",
                   "map     dungeon request accepted", "result  leaves for CCBSceneQuest.ccbi with SceneAreaSelect"},
                  transcript);
}

// From the home page the footer's Monster tab opens the monster menu, whose power-up button opens
// the base selection.
TEST_F(MainRoadRunTest, TheMonsterMenusPowerUpRoadRunsThroughTheStagingToTheResultAndHome)
{
    const std::string transcript =
        run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/monster-powerup.txt", 54);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneMyPage");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBSceneMyPage", "scene   CCBSceneMonster",
                                        "scene   CCBScenePowerUpBaseSelect", "request box/check_monster",
                                        "scene   CCBScenePowerUp", "scene   CCBScenePowerUpMatSelect",
                                        "scene   CCBScenePowerUp", "request box/powerup",
                                        "scene   CCBScenePowerUpStage", "scene   CCBScenePowerUpResult",
                                        "scene   CCBSceneMyPage"}))
        << transcript;
    // The staging's timeline and jingles, the achievement the great success queued, the result.
    const std::vector<std::string> staged = said(transcript, "scene   CCBScenePowerUpMatSelect");
    for (const char* line : {"powerup staging SceneMaterial2, success 2", "powerup jingle me_0004",
                             "powerup jingle me_0003", "shell   Quorvath.unlockAchievement(\"no_77\")"}) {
        EXPECT_NE(std::find(staged.begin(), staged.end(), line), staged.end()) << line << "\n" << transcript;
    }
    EXPECT_NE(transcript.find("powerup result Flame Pup Lv 8 -> "), std::string::npos) << transcript;
    // The server heard the base and the two spare monsters.
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find(R"("material":[12,11],"player":{},"powerup":1)"), std::string::npos) << log;
}

// With the first step-up done and a spare copy of 0002's kind in the box, the monster menu's
// step-up button leads through the base, its confirmation, the material and the skills to
// "box/stepup", then the staging and the result, and End goes home.
TEST_F(MainRoadRunTest, TheMonsterMenusStepUpRoadRunsThroughTheStagingToTheResultAndHome)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/monster-stepup.txt", 59);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneMyPage");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBSceneMyPage", "scene   CCBSceneMonster",
                                        "scene   CCBSceneStepUpBaseSelect", "request box/check_monster",
                                        "scene   CCBSceneStepUpConfirm", "scene   CCBSceneStepUpMatSelect",
                                        "scene   CCBSceneStepUp",
                                        "dialog  opened \"Step-up\" "
                                        "[CCBSCENESTEPUP_1097_0 \"Step up\" -> pressedConfirmSkillYes]",
                                        "request box/stepup", "scene   CCBSceneStepUpStage",
                                        "scene   CCBSceneStepUpResult", "scene   CCBSceneMyPage"}))
        << transcript;
    // The save, the staging's skip and fanfare, and the result's gains, in that order.
    expectInOrder(said(transcript, "scene   CCBSceneStepUpMatSelect"),
                  {"stepup  saved 0002 at step 1, material 0007 removed",
                   "stepup  staging main, base 100000001, material 100000001", "stepup  staging skipped to SceneIdle",
                   "stepup  jingle me_0004", "stepup  jingle stopped",
                   "stepup  result Flame Pup step 0 -> 1, Lv 1 -> 1, HP +699"},
                  transcript);
    // The server heard the base, the material and the base's two skills kept.
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find(R"("material":7,"player":{},"resource":1,"skill":[101010001,101010002],"stepup":2)"),
              std::string::npos)
        << log;
}

// With the first draw done and a one-draw layout on the server, the footer's shop tab leads to
// the gem purchase ("pay 500" and the balance), then the gacha menu, one gem draw ("tool/checkalive",
// "gacha/exec"), its staging and the map result.
TEST_F(MainRoadRunTest, TheShopsGemPurchaseAndOneGemDrawRunThroughTheStagingToTheMapResult)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/shop-gacha.txt", 51);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneShop");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBSceneShop", "request alliance/zep_balance/get_zep_balance_android",
                                        "scene   CCBSceneShop", "request gacha/getgachalayout", "scene   CCBSceneGacha",
                                        "dialog  opened \"Gem draw\" [Draw -> gacha_button_ok] [Draw 10 -> gacha_button_plural_ok]",
                                        "scene   CCBSceneGachaRareWarrior", "request tool/checkalive",
                                        "request gacha/exec", "scene   CCBSceneGachaRareStage",
                                        "scene   CCBSceneGachaFriendResult",
                                        "dialog  opened \"Bonus\" [OK -> pressedOmakeConfirm]"}))
        << transcript;
    // The payment, the layout, the draw's gems, the staging's timelines and the drawn map, in order.
    const std::vector<std::string> shown = said(transcript, "scene   CCBSceneShop");
    auto at = shown.begin();
    for (const char* line : {"shell   Quorvath.pay()", "gacha   layout of 1 draw, a package still to fetch", "gacha   drew 1, 1 map, gems 507 -> 457",
                             "gacha   staging second_half_gold", "gacha   staging result_C for rarity 2",
                             "gacha   staging done", "gacha   result Map of the Caves, rarity 2, new"}) {
        at = std::find(at, shown.end(), line);
        EXPECT_NE(at, shown.end()) << line << "\n" << transcript;
    }
    // The server heard one rare draw of the layout's gem draw.
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find(R"("count":1,"gacha":"rare","gachaid":"g1")"), std::string::npos) << log;
}

// A payment whose result arrives after the player left the paying scene: the app drops it, but
// the publisher has told the server, so the shop's next balance shows the 500 gems, counted once.
TEST_F(MainRoadRunTest, APaymentFinishedAfterThePlayerLeftTheShopStillReachesTheBalance)
{
    folder.write("left.txt", "0 play " + std::string(GAME_SOURCE_DIR) + "/resources/scripts/to-home.txt\n"
                             "25.0 press _ccbButtonShop\n27.0 press _ccbButton\n27.2 back\n27.5 pay 500\n"
                             "+1 wait scene CCBSceneMyPage\n+1 press _ccbButtonShop\n+1 press _ccbButton\n"
                             "+1 pay 500\n+2 wait scene CCBSceneShop\n");
    host->expectFaults({"payment of 500 gems for tag -1 reached no scene"});  // the app's side
    const std::string transcript = run(folder.file("left.txt"), 45);
    const std::string player = server.command(R"({"cmd":"player","usrId":"100000001"})");
    EXPECT_NE(player.find(R"("stone":1005)"), std::string::npos) << player << "\n" << transcript;
}

// The bundled store purchase: the tutorial quest's stamina dialogs lead a player without gems to
// the gem shop; the store completes the purchase with a receipt, the finish and the reload follow,
// the success dialog names the gems bought and the server's balance holds them.
TEST_F(MainRoadRunTest, AStorePurchaseFromTheTutorialsStaminaDialogsReachesTheBalance)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/gem-purchase.txt", 90);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneTutorialQuest");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{
                  "scene   CCBSceneTutorialQuest",
                  "dialog  opened \"Not enough stamina\" [Cancel -> buttonStaminaHealCancel] "
                  "[Restore -> buttonStaminaHealConfirm]",
                  "dialog  opened (untitled) [OK -> buttonStaminaHealGoGemShop]", "scene   CCBSceneShopGem",
                  "request payment_android/start", "scene   CCBSceneShopGemPurchase",
                  "request payment_android/finish", "request load",
                  "dialog  opened (untitled) [OK -> buttonGemPurchaseSuccess]", "scene   CCBSceneShop"}))
        << transcript;
    expectInOrder(said(transcript, "scene   CCBSceneTutorialQuest"),
                  {"dialog  says \"Restore stamina for 1 gem?\"",
                   "host    store paid",
                   "dialog  says \"You bought 6 gems. Thank you!\""},
                  transcript);
    const std::string player = server.command(R"({"cmd":"player","usrId":"100000002"})");
    EXPECT_NE(player.find(R"("stone":6,)"), std::string::npos) << player << "\n" << transcript;
    EXPECT_NE(player.find(R"("fstone":0,)"), std::string::npos) << player;
}

// With the first rebirth done and the rebirth fixture in the box, the monster menu's rebirth
// button leads through the base selection's grid, the rebirth screen with both material slots
// filled from the material grid, the skill kept and its confirmation to "box/transmigration";
// the staging is skipped to its end and its dialog returns to the base selection.
TEST_F(MainRoadRunTest, TheMonsterMenusRebirthRoadRunsThroughTheStagingBackToTheBaseSelection)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/monster-rebirth.txt", 60);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneMyPage");
    ASSERT_NE(from, lines.end()) << transcript;
    const char* const materialDialog =
        "dialog  opened (untitled) [DIALOGITEMTEXT_132_0 \"No\" -> pressedConfirmSkillNo] "
        "[DIALOGITEMTEXT_131_0 \"Yes\" -> pressedConfirmSkillYes]";
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBSceneMyPage", "scene   CCBSceneMonster",
                                        "scene   CCBSceneTransmigrationBaseSelect", "request box/check_monster",
                                        "scene   CCBSceneTransmigration", "scene   CCBSceneTransmigrationMatSelect",
                                        materialDialog, "scene   CCBSceneTransmigration",
                                        "scene   CCBSceneTransmigrationMatSelect", materialDialog,
                                        "scene   CCBSceneTransmigration",
                                        "dialog  opened \"Rebirth\" "
                                        "[CCBSCENETRANSMIGRATION_2247_0 \"Rebirth\" -> pressedConfirmSkillYes]",
                                        "request box/transmigration", "scene   CCBSceneTransmigrationStage",
                                        "dialog  opened (untitled)", "scene   CCBSceneTransmigrationBaseSelect"}))
        << transcript;
    // The guide is off; the save, the staging's skip, the reborn kind and the jingle, in order.
    expectInOrder(said(transcript, "scene   CCBSceneMyPage"),
                  {"rebirth base selection, first-rebirth guide off",
                   "rebirth saved Rock Golem as 0023, base 0020 and materials 0022, 0021 removed",
                   "rebirth staging Transmigration2, base 100000002", "rebirth staging skipped to Transmigration6",
                   "rebirth staging shows the reborn kind 100000003", "rebirth jingle me_0004",
                   "rebirth jingle stopped", "rebirth base selection, first-rebirth guide off"},
                  transcript);
    // The server heard the base, both materials and the skills kept.
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find(R"("material":[22,21],"resource":1,"transmigration":{"inventoryid":20,"skill":[101010001,102050001]})"),
              std::string::npos)
        << log;
}

// With the first rebirth done, the skill-rebirth fixture in the box and 0012 a level-20 golem, a
// drag on the monster menu's margin brings up its skill-rebirth button; the guide's bubble sends
// its flag, and the base, the material slot and the skills lead to "box/transmigration_skill";
// the staging is skipped to its end and its dialog returns to the base selection.
TEST_F(MainRoadRunTest, TheMonsterMenusSkillRebirthRoadRunsThroughTheGuideAndStagingBackToTheBaseSelection)
{
    const std::string transcript =
        run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/monster-skill-rebirth.txt", 57);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneMyPage");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{
                  "scene   CCBSceneMyPage", "scene   CCBSceneMonster", "scene   CCBSceneTransmigrationSkillBaseSelect",
                  "request firsttutorial/update_first_transmigration_skill_flg", "request box/check_monster",
                  "scene   CCBSceneTransmigrationSkill", "scene   CCBSceneTransmigrationSkillMatSelect",
                  "dialog  opened (untitled) [No -> pressedConfirmSkillNo] [Yes -> pressedConfirmSkillYes]",
                  "scene   CCBSceneTransmigrationSkill",
                  "dialog  opened \"Skills will be lost\" [No -> "
                  "pressedSkillWarningNo] [Yes -> pressedSkillWarningYes]",
                  "dialog  opened \"Skill rebirth\" [Rebirth -> "
                  "pressedConfirmSkillYes]",
                  "request box/transmigration_skill", "scene   CCBSceneTransmigrationSkillStage",
                  "dialog  opened (untitled)", "scene   CCBSceneTransmigrationSkillBaseSelect"}))
        << transcript;
    // The guide on at first and off after; the save, the staging's skip and the jingle, in order.
    expectInOrder(said(transcript, "scene   CCBSceneMyPage"),
                  {"skillrebirth base selection, first skill-rebirth guide on",
                   "skillrebirth saved Rock Golem as 0012 at Lv 10, skills 101010002 -1 -1 -1, materials 0011 removed",
                   "skillrebirth staging Transmigration1, base 100000003", "skillrebirth staging skipped to Transmigration6",
                   "skillrebirth jingle me_0004", "skillrebirth jingle stopped",
                   "skillrebirth base selection, first skill-rebirth guide off"},
                  transcript);
    // The server heard the guide's flag, then the base, its material and the skill it keeps.
    const std::string log = server.command(R"({"cmd":"log"})");
    const size_t flag = log.find(R"("trans_skill":1)");
    EXPECT_NE(flag, std::string::npos) << log;
    EXPECT_NE(log.find(R"("material":[11],"resource":1,"transmigration":{"inventoryid":12,"skill":[101010002]})", flag),
              std::string::npos)
        << log;
}

// With an Aria at her highest level saved beside the box's 0003, the older monster menu's
// evolution button leads to the base selection, where only 0003 can be tapped; its pop-up's top
// button opens the evolution screen, whose evolve button sends "box/evolution" with her recipe's
// item and the gold left; the staging's dialog returns to the base selection.
TEST_F(MainRoadRunTest, TheOlderMonsterMenusEvolutionRoadRunsThroughTheStagingBackToTheBaseSelection)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/monster-evolution.txt", 43);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneMyPage");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBSceneMyPage", "scene   CCBSceneWarrior",
                                        "scene   CCBSceneEvolutionBaseSelect", "scene   CCBSceneEvolution",
                                        "request box/evolution", "scene   CCBSceneEvolutionStage",
                                        "dialog  opened (untitled) [OK -> ok]", "scene   CCBSceneEvolutionBaseSelect"}))
        << transcript;
    expectInOrder(said(transcript, "scene   CCBSceneEvolutionStage"),
                  {"dialog  says \"Blade of Dawn Aria (rarity 3)\"",
                   "dialog  says \"evolved into Iron Wall Bram (rarity 3)!\""},
                  transcript);
    // The server heard the evolved record (her skill level kept: both skills of one composition
    // kind), the one item and the gold left after 40 x 1 x 100.
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find(R"("evolution":{"0003":{"atkPlus":1,"exp":0,"favorite":0,"getnew":0,"healPlus":0,"hpPlus":2,)"
                       R"("lv":1,"serialid":"CH0002","skill_exp":20,"skill_lv":3}},"material":["0000"],"player":{"money":11200})"),
              std::string::npos)
        << log;
}

// The home page's mail button opens the mailbox, whose back button leads to the friends hub;
// the hub's friend list shows the friends the mail list carried and returns to the hub, the
// hub's mailbox shows the server's mails again, and reading the unread gold notice on top sends
// "friend/readmail", whose reward reaches the save data, before back returns to the hub.
TEST_F(MainRoadRunTest, TheMailboxAndTheFriendListAreReachedFromTheFriendsHubAndLeadBackToIt)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/friends-mail.txt", 45);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneMyPage");
    ASSERT_NE(from, lines.end()) << transcript;
    std::vector<std::string> scenes;
    std::copy_if(from, lines.end(), std::back_inserter(scenes),
                 [](const std::string& line) { return line.rfind("dialog", 0) != 0; });
    EXPECT_EQ(scenes, (std::vector<std::string>{"scene   CCBSceneMyPage", "request load/maillist",
                                                "scene   CCBSceneFriendsMailbox", "scene   CCBSceneFriends",
                                                "scene   CCBSceneFriendsList", "scene   CCBSceneFriends",
                                                "request load/maillist", "scene   CCBSceneFriendsMailbox",
                                                "request friend/readmail", "scene   CCBSceneFriends"}))
        << transcript;
    // Each answer is in the transcript; the notice's 20 gold are added to the fixture's 15200.
    for (const char* answer : {"answer  http://" , "/quorvath/load/maillist 200", "/quorvath/friend/readmail 200"}) {
        EXPECT_NE(transcript.find(answer), std::string::npos) << answer << "\n" << transcript;
    }
    const std::vector<std::string> mail = said(transcript, "scene   CCBSceneFriendsMailbox");
    for (const char* line : {"mail    mailbox of 10 mails, 9 unread",
                             "dialog  opened \"Notice\" [Protect -> _button_mail_protect] [Delete -> _button_mail_delete] "
                             "[OK -> _button_mail_ok]",
                             "mail    notice 7001 read with its reward: gold 15220, friend points 350, gems 2"}) {
        EXPECT_NE(std::find(mail.begin(), mail.end(), line), mail.end()) << line << "\n" << transcript;
    }
}

// From the home page the footer's menu tab leads to the other menu, its invite row (the code the
// server published), back, the code-input row, a redeemed campaign code and its present, and
// the present's OK back to the other menu.
TEST_F(MainRoadRunTest, TheOtherMenuPublishesTheInviteCodeAndRedeemsACampaignCode)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/other-menu.txt", 51);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneMyPage");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBSceneMyPage", "scene   CCBSceneEtc",
                                        "request campaign/publish_invite_code", "scene   CCBSceneFriendsInvite",
                                        "dialog  opened (untitled) [CCBSCENEPARTSLISTINVITE_115_0 \"Copy\" -> copy_button] [ -> _button_inviteCodeFacebook] "
                                        "[ -> _button_inviteCodeLum]",
                                        "scene   CCBSceneEtc",
                                        "dialog  opened \"Campaign code\" [OK -> _button_search]",
                                        "scene   CCBSceneCodeInput", "request campaign/redeem",
                                        "dialog  opened \"Code accepted\" [OK -> _button_message_ok]",
                                        "scene   CCBSceneEtc"}))
        << transcript;
    // The code the server published, and the present of the redeemed code.
    const std::vector<std::string> shown = said(transcript, "scene   CCBSceneEtc");
    for (const char* line : {"invite  code RW7K2Q9P", "redeem  present 500 gold"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line << "\n" << transcript;
    }
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find(R"("serial_code":"GOLD500")"), std::string::npos) << log;
}

// From the home page the footer's PvP tab leads to the PvP top menu, whose navigator pages are
// read; its party row opens the party editor, whose caption's party button opens the whole-box
// picker for party 1 and then for each empty party (leaving the picker asks the server nothing).
// Confirm sends the five parties with the party
// on screen, and the editor returns to the menu, which loads the parties again.
TEST_F(MainRoadRunTest, ThePvpPartyEditorFillsThePartiesThroughTheWholeBoxPickerAndConfirmsThem)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/pvp-party.txt", 74);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpTrialMenu");
    ASSERT_NE(from, lines.end()) << transcript;
    std::vector<std::string> expected = {"scene   CCBScenePvpTrialMenu", "request pvp/party/get_party_list",
                                         "request pvp/load/getEndlessBattleInfo", "request pvp/load/getPvpInfo",
                                         "scene   CCBScenePvpPartyEdit", "scene   CCBScenePvpPartyAllSelect",
                                         "scene   CCBScenePvpPartyEdit"};
    for (int party = 2; party <= 5; ++party) {
        expected.insert(expected.end(), {"scene   CCBScenePvpPartyAllSelect", "scene   CCBScenePvpPartyEdit"});
    }
    expected.insert(expected.end(), {"dialog  opened \"Save parties\" [No -> confirm_no] [Yes -> confirm_yes]",
                                     "request pvp/party/changeparty", "request pvp/load/getPvpInfo",
                                     "scene   CCBScenePvpTrialMenu", "request pvp/party/get_party_list",
                                     "request pvp/load/getEndlessBattleInfo"});
    EXPECT_EQ(std::vector<std::string>(from, lines.end()), expected) << transcript;
    // Party 1 keeps its leader (tactic 1) and takes the golem and the sprite with tactic 0; the
    // other parties have the sprite as leader, and the party on screen is the fifth.
    std::string body = R"(pvp     party change {"changeparty":{"0000":{"leader":1,"member1":4,"member2":3,"member3":-1,)"
                       R"("member4":-1,"strategy0":1,"strategy1":0,"strategy2":0,"strategy3":0,"strategy4":0,)"
                       R"("unusedskill0":0,"unusedskill1":0,"unusedskill2":0,"unusedskill3":0,"unusedskill4":0})";
    for (const char* slot : {"0001", "0002", "0003", "0004"}) {
        body += std::string(R"(,")") + slot +
                R"(":{"leader":3,"member1":-1,"member2":-1,"member3":-1,"member4":-1,"strategy0":0,)"
                R"("strategy1":5,"strategy2":5,"strategy3":5,"strategy4":5,"unusedskill0":0,"unusedskill1":0,)"
                R"("unusedskill2":0,"unusedskill3":0,"unusedskill4":0})";
    }
    body += R"(},"select_party":"0004"})";
    const std::vector<std::string> sent = said(transcript, "scene   CCBScenePvpTrialMenu");
    EXPECT_NE(std::find(sent.begin(), sent.end(), body), sent.end()) << body << "\n" << transcript;
    // The server's checks passed (a refused body is answered 400).
    EXPECT_NE(transcript.find("/quorvath/pvp/party/changeparty 200 ("), std::string::npos) << transcript;
}

// From the PvP top menu's second visit (after the parties were confirmed and the endless
// explanation read) its league row leads through the rank league battle menu to the league top,
// which asks for the league once; its ranking row opens the ranking page, which asks for the
// rankings, and back returns to the league top without a second league request. The league info
// panel's button opens the offline confirmation of a league battle, whose ticket is spent on the
// way to the league's rival list; the first rival's versus dialog starts the battle, and the
// resume file, the versus intro and the battle scene's first command follow.
TEST_F(MainRoadRunTest, ThePvpLeagueRoadRunsFromTheLeagueTopThroughTheConfirmationToTheBattle)
{
    ASSERT_EQ(startBattleReply(8, 901), "ok result");
    // The road stops at the battle's first command: the ceiling comes before the script's end.
    // The script without the server's one-round "league" start, which it sets itself.
    const HostRun::Edits withoutTheVariant = {
        {"0    server pvpvariant {\"path\":\"pvp/battle/startBattle\",\"name\":\"league\"}\n", ""},
        {"0    server pvpvariant {\"path\":\"pvp/battle/finishBattle\",\"name\":\"league\"}\n", ""}};
    ASSERT_TRUE(host->start(host->script({std::string(GAME_SOURCE_DIR) + "/resources/scripts/pvp-league.txt"},
                                         withoutTheVariant),
                            109));
    const std::string transcript = host->finish();
    EXPECT_EQ(host->exitStatus(), 1) << transcript;
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "request pvp/party/changeparty");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{
                  "request pvp/party/changeparty", "request pvp/load/getPvpInfo", "scene   CCBScenePvpTrialMenu",
                  "request pvp/party/get_party_list", "request pvp/load/getEndlessBattleInfo",
                  "request pvp/load/getPvpInfo", "scene   CCBScenePvpRankLeagueBattleMenu",
                  "request pvp/load/getLeagueBattleInfo", "scene   CCBScenePvpDailyBattleMenu",
                  "request pvp/ranking/getRankingList", "scene   CCBScenePvpLeagueShowRanking",
                  "scene   CCBScenePvpDailyBattleMenu", "scene   CCBScenePvpBattleOfflinePlayerConfirm",
                  "dialog  opened \"Use a league ticket\" [No -> key_pvp_ticket_no] "
                  "[Yes -> key_pvp_ticket_yes]",
                  "request pvp/battle/enterLeagueBattle", "request pvp/rival/get_leaguebattle_list",
                  "scene   CCBScenePvpFriendsList", "request pvp/battle/confirmBattle",
                  "dialog  opened \"Battle this player?\" [No -> confirm_no] "
                  "[Fight -> confirm_yes]",
                  "request pvp/battle/startBattle", "scene   CCBScenePvpBattleStart",
                  "scene   CCBScenePvpBattleRealTime"}))
        << transcript;
    // The league battle's kind and the party on screen, the resume file of a new start, the
    // versus timeline of a league battle and the battle's first command.
    expectInOrder(said(transcript, "host    press _PanelButton"),
                  {"pvp     confirmation of battle kind 6, style 6, party 5",
                   "pvp     resume file P001.bin written: start type 0, battle kind 6", "pvp     versus timeline vs_start",
                   "scene   CCBScenePvpBattleRealTime (stack 1)", "pvp     battle waits for a command, actor tag 1000"},
                  transcript);
}

// The league top's prize row takes a tap where it is drawn (left of the info panel's button,
// which lies clear of it): the league road to the league top, then a tap at (100, 230).
TEST_F(MainRoadRunTest, TheLeagueTopsPrizeRowOpensThePrizeBoxFromATapWhereItIsDrawn)
{
    // The league road up to the league top (its "play" lines made to name the files beside it).
    std::ifstream leagueFile(host->script({std::string(GAME_SOURCE_DIR) + "/resources/scripts/pvp-league.txt"}));
    std::string toTheTop;
    for (std::string line; std::getline(leagueFile, line) && line.rfind("82.0 ", 0) != 0;) {
        toTheTop += line + "\n";
    }
    folder.write("prize-row.txt", toTheTop + "82.0 tap 100 230\n+1 wait scene CCBScenePvpGachaMenu 5\n");
    const std::string transcript = run(folder.file("prize-row.txt"), 97);
    std::vector<std::string> scenes;
    for (const std::string& line : road(transcript)) {
        if (line.rfind("scene ", 0) == 0) {
            scenes.push_back(line);
        }
    }
    ASSERT_GE(scenes.size(), 2u) << transcript;
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 2, scenes.end()),
              (std::vector<std::string>{"scene   CCBScenePvpDailyBattleMenu", "scene   CCBScenePvpGachaMenu"}))
        << transcript;
}

// The first-run script on an empty folder, in one run: the start-up scenes, the name input (which
// keeps its default name and confirms without an invite code), the story intro and the home page's
// first lesson; the first tutorial quest from the dial through the built-in helper, the walk, its
// battle and the clear (30) to its result; the party lesson, which puts the joined monster into
// party 0000 (31) and saves all five parties (40); the second tutorial quest with its boss battle,
// the clear (70) and its result; the rewards (75) and closing (100) lessons on the home page and the
// loads after them to the normal home page. A second run on the same folder starts at the title
// with the stored user id and goes straight to the home page.
TEST_F(MainRoadRunTest, TheFirstRunPlaysEveryLessonToTheHomePageAndTheNextRunGoesStraightThere)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/first-run.txt", 337);
    const std::vector<const char*> quest = {
        "scene   CCBSceneTutorialQuest",     "scene   CCBSceneTutorialQuestFriendsHelp",
        "scene   CCBSceneTutorialQuestStart", "request dungeon/start",
        "scene   CCBSceneTutorialQuestMap",  "scene   TutorialEncountLayer",
        "scene   CCBSceneTutorialBattle",    "scene   CCBSceneTutorialQuestMap",
        "request dungeon/finish",            "scene   CCBSceneTutorialQuestResult",
        "scene   CCBSceneTutorialMyPage"};
    const std::vector<const char*> load = {"scene   CCBSceneLoading", "request tool/resource", "request load"};
    std::vector<const char*> expected = {
        "scene   CCBSceneAgreement", "scene   CCBSceneAttention", "request checkserver/get_server_addr",
        "scene   CCBSceneTopLogin", "scene   CCBSceneBoot", "request alliance/zep_api/login",
        "scene   CCBSceneChooseLanguage", "request multi_languages/set_cur_language", "scene   CCBSceneAssetsDownload",
        "request assets", "request asset part"};
    expected.insert(expected.end(), load.begin(), load.end());
    expected.insert(expected.end(), {"dialog  opened \"Your name\" [OK -> OK]", "scene   CCBSceneTutorialNameInput",
                                     "dialog  opened \"No invite code\" [No -> No] [Yes -> Yes]",
                                     "request update/namechange", "request campaign/exect_invite_code",
                                     "scene   CCBSceneTutorialIntro", "request update/tutorial",
                                     "scene   CCBSceneTutorialMyPage", "request update/tutorial"});
    expected.insert(expected.end(), quest.begin(), quest.end());
    expected.insert(expected.end(), {"scene   CCBSceneTutorialMonster", "scene   CCBSceneTutorialParty",
                                     "scene   CCBSceneTutorialPartySelect", "request box/changeparty",
                                     "request update/tutorial", "scene   CCBSceneTutorialParty",
                                     "dialog  opened \"Confirm the party\" [No -> confirm_no] [Yes -> confirm_yes]",
                                     "request box/changeparty", "request update/tutorial",
                                     "scene   CCBSceneTutorialMyPage"});
    expected.insert(expected.end(), quest.begin(), quest.end());
    for (int lesson = 0; lesson < 2; ++lesson) {
        expected.push_back("request update/tutorial");
        expected.insert(expected.end(), load.begin(), load.end());
        expected.push_back(lesson == 0 ? "scene   CCBSceneTutorialMyPage"
                                       : "dialog  opened (untitled) [OK -> assets_update_ok]");
    }
    expected.insert(expected.end(), {"scene   CCBSceneAssetsDownload", "request assets"});
    expected.insert(expected.end(), load.begin(), load.end());
    std::vector<std::string> whole(expected.begin(), expected.end());
    whole.insert(whole.end(), kMailNews.begin(), kMailNews.end());
    EXPECT_EQ(road(transcript), whole) << transcript;

    // The stored step: 0 for the new account (the router's name input), then the step each request
    // carries and each step stored locally, in order.
    std::vector<int> steps = {0};
    for (const std::string& line : said(transcript, "scene   CCBSceneTutorialNameInput")) {
        if (line.rfind("tutorial ", 0) != 0) {
            continue;
        }
        for (const std::string mark : {"tutorialFlg ", "update/tutorial tutorial ", ": step "}) {
            const size_t at = line.find(mark);
            const int step = at == std::string::npos ? -1 : std::atoi(line.c_str() + at + mark.size());
            if (step >= 0 && step != steps.back()) {
                steps.push_back(step);
            }
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 10, 11, 20, 30, 31, 40, 70, 75, 100})) << transcript;
    // The lessons' own marks: both quests from the dial, the walk and battle of the first, the
    // member selection, the boss of the second, the draw state finished with the last lesson.
    expectInOrder(said(transcript, "scene   CCBSceneTutorialNameInput"),
                  {"tutorial tutorial quest 99990101 chosen", "tutorial dungeon/start tutorial 20",
                   "map     signboard cursor at (116, 311)", "map     encounter in room 16", "battle  command: attack",
                   "map     stair taken", "tutorial dungeon clear: step 30 stored", "tutorial box/changeparty",
                   "tutorial member selection: step 31 stored", "tutorial home page: step 40 stored",
                   "tutorial tutorial quest 99990201 chosen", "tutorial dungeon/start tutorial 40",
                   "battle  battle built: party of 3, 1 enemies, the boss", "battle  victory: experience 0, gold 0",
                   "tutorial dungeon clear: step 70 stored", "tutorial home page: step 75 stored",
                   "tutorial home page: step 100 stored", "tutorial first_gacha_state 100 stored",
                   "scene   CCBSceneMyPage (stack 1)"},
                  transcript);
    EXPECT_NE(server.command(R"({"cmd":"tutorialsteps"})").find("\"100000002\":100}"), std::string::npos);
    // The joined monster is member1 of the party the confirmation saved.
    const std::string parties = server.command(R"({"cmd":"tutorialparties"})");
    EXPECT_NE(parties.find(R"("0000":{"leader":0,"member1":1,"member2":-1,"member3":-1,"member4":-1})"),
              std::string::npos)
        << parties;
    EXPECT_EQ(server.command(R"({"cmd":"log"})").find("\"refused\""), std::string::npos);

    folder.write("again.txt", "1.0 press _ccMornetLogin\n1.5 login ok token-new 1\n" + kPlayMailNews);
    const std::string again = run(folder.file("again.txt"), 18);
    const std::vector<std::string> second = road(again);
    ASSERT_FALSE(second.empty()) << again;
    EXPECT_EQ(second.front(), "request checkserver/get_server_addr") << again;
    EXPECT_NE(std::find(second.begin(), second.end(), "scene   CCBSceneTopLogin"), second.end()) << again;
    EXPECT_EQ(second.back(), "scene   CCBSceneMyPage") << again;
    for (const std::string& line : second) {
        EXPECT_EQ(line.find("Tutorial"), std::string::npos) << line;
        EXPECT_EQ(line.find("CCBSceneAgreement"), std::string::npos) << line;
    }
}

// The other menu's help road: the help menu's questions-and-answers group asks "load/faq" and
// the FAQ page hands the server's page to the web view above the 74-point footer (the sample
// header and caption board have no height: 406 points, 812 pixels); back through the help menu
// to the other menu, and on to the gem balance of "load/coindata".
TEST_F(MainRoadRunTest, TheOtherMenuShowsTheFaqPageFromTheHelpMenuAndThenTheGemBalance)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/other-menu-help.txt", 47);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneMyPage");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBSceneMyPage", "scene   CCBSceneEtc", "scene   CCBSceneEtcAdvice",
                                        "request load/faq", "scene   CCBSceneEtcFaq", "scene   CCBSceneEtcAdvice",
                                        "scene   CCBSceneEtc", "request load/coindata",
                                        "scene   CCBSceneEtcGemConfirm"}))
        << transcript;
    // The page's calls come as the FAQ page enters, after the answer of "load/faq"; the page starts
    // below the caption, under the page header's 60-point frame and the caption's 20-point board.
    const std::vector<std::string> shown = said(transcript, "load/faq");
    auto has = [&shown](const std::string& start) {
        return std::find_if(shown.begin(), shown.end(),
                            [&start](const std::string& line) { return line.rfind(start, 0) == 0; }) != shown.end();
    };
    for (const char* call : {"shell   WebViewUtil.displayWebView(0, 160, 640, 652)", "shell   WebViewUtil.loadHTMLString(",
                             "shell   WebViewUtil.removeWebView(", "gems    paid 250 free 40 total 290"}) {
        EXPECT_TRUE(has(call)) << call << "\n" << transcript;
    }
}

#ifdef GAME_DEBUG_TOOLS
class DebugMenuRoadRunTest : public MainRoadRunTest {
protected:
    std::vector<std::string> moreServerArgs() const override { return {"--test-mode"}; }
};

// After the result dialog's OK reloads the save, back through the other menu to the debug menu:
// character 0002 typed into the first id box is added ("Add Data"), the title that replaces the
// menu is tapped, and that "load" is larger than the one before by the added character.
TEST_F(DebugMenuRoadRunTest, TheDebugMenusResultReloadsAndAnAddedCharacterReachesTheNextLoad)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/debug-menu.txt", 61);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBSceneEtcAdvice");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{
                  "scene   CCBSceneEtcAdvice", "scene   CCBSceneDebug", "request test/all_max",
                  "dialog  opened tag 1 [OK -> button_end_ok]", "scene   CCBSceneLoading", "request tool/resource",
                  "request load", "scene   CCBScenePopUpInformation", "dialog  opened \"New mail\" [OK -> ok]",
                  "request load/maillist", "scene   CCBSceneFriendsMailbox", "scene   CCBSceneFriends",
                  "scene   CCBSceneMyPage", "scene   CCBSceneEtc", "scene   CCBSceneEtcAdvice", "scene   CCBSceneDebug",
                  "dialog  opened \"Add characters\" [Add -> _characteradddialogTagAdd] [OK -> _characteradddialogTagOK]",
                  "request update/add_data", "request tool/boot", "scene   CCBSceneTop", "scene   CCBSceneLoading",
                  "request tool/resource", "request load", "scene   CCBScenePopUpInformation",
                  "dialog  opened \"New mail\" [OK -> ok]", "request load/maillist", "scene   CCBSceneFriendsMailbox",
                  "scene   CCBSceneFriends", "scene   CCBSceneMyPage"}))
        << transcript;
    const std::vector<std::string> after = said(transcript, "scene   CCBSceneEtcAdvice");
    expectInOrder(after, {"host    type into _characteradddialogTagEditbox 0002", "dialog  Add Data: The data is added."},
                  transcript);
    std::vector<long> loadSizes;
    for (const std::string& line : after) {
        const size_t at = line.find("/quorvath/load 200 (");
        if (line.rfind("answer ", 0) == 0 && at != std::string::npos) {
            loadSizes.push_back(std::strtol(line.c_str() + at + 20, nullptr, 10));
        }
    }
    ASSERT_EQ(loadSizes.size(), 2u) << transcript;
    EXPECT_GT(loadSizes[1], loadSizes[0]) << transcript;
}
#endif

// The free-battle script after the first road: through the party editing to the PvP top menu,
// the rank league battle menu's free battle row to the free battle menu, its history row to the
// free battles of the server and back, then the quick battle through the free rival list straight
// to the offline confirmation of a free battle on the party last confirmed (party 5). The battle
// is started and its three rounds left to the AI; the round limit ends it with the finish, the
// check log and the loss staging, whose touch returns to the free battle menu.
TEST_F(MainRoadRunTest, TheFreeBattleRoadShowsTheHistoryAndPlaysAQuickBattleToItsEndAndBackToTheMenu)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/pvp-free.txt", 129);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpRankLeagueBattleMenu");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBScenePvpRankLeagueBattleMenu", "scene   CCBScenePvpFreeBattleMenu",
                                        "scene   CCBScenePvpHistorySelect", "request pvp/battle/getRecordList",
                                        "scene   CCBScenePvpFreeBattleMenu", "request pvp/rival/get_freebattle_list",
                                        "scene   CCBScenePvpFriendsList",
                                        "scene   CCBScenePvpBattleOfflinePlayerConfirm",
                                        "request pvp/battle/confirmBattle",
                                        "dialog  opened \"Fight with this party?\" "
                                        "[No -> confirm_no] [Yes -> confirm_yes]",
                                        "request pvp/battle/startBattle", "scene   CCBScenePvpBattleStart",
                                        "scene   CCBScenePvpBattleRealTime", "request pvp/battle/write_pvp_action_log",
                                        "request pvp/battle/write_pvp_action_log",
                                        "request pvp/battle/write_pvp_action_log", "request pvp/battle/finishBattle",
                                        "request pvp/battle/write_pvp_cs_log", "request pvp/load/getPvpInfo",
                                        "request pvp/party/get_party_list", "scene   CCBScenePvpFreeBattleMenu"}))
        << transcript;
    expectInOrder(said(transcript, "scene   CCBScenePvpHistorySelect"),
                  {"pvp     history of mode 4: 2 rows", "pvp     confirmation of battle kind 4, style 1, party 5",
                   "pvp     resume file P001.bin written: start type 0, battle kind 4", "pvp     versus timeline vs_start",
                   "pvp     battle waits for a command, actor tag 1000", "host    press _inputconfirmYes",
                   "pvp     battle waits for a command, actor tag 1000", "host    press _inputconfirmYes",
                   "pvp     battle waits for a command, actor tag 1000", "host    press _inputconfirmYes",
                   "host    tap 160 240",
                   "scene   CCBScenePvpFreeBattleMenu (stack 1)"},
                  transcript);
    EXPECT_EQ(server.command(R"({"cmd":"log"})").find("\"refused\""), std::string::npos);
}

// A player at step 100 with the first quest cleared and the first draw not begun: the loading
// scene's router opens the draw lesson, whose talk stores "first_gacha_state" 10; the rare row
// leads through the confirmation's two requests to the staging, which stores 30, and the result's
// pages to the drawn map quest's helper selection and its departure.
TEST_F(MainRoadRunTest, TheFirstDrawLessonRunsFromTheRouterThroughTheDrawToTheDrawnMapsQuestStart)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/first-gacha.txt", 52);
    const std::vector<std::string> lines = road(transcript);
    // From the loading after the second asset update, the first with the lesson's save.
    const auto last = std::find(lines.rbegin(), lines.rend(), "scene   CCBSceneLoading");
    ASSERT_NE(last, lines.rend()) << transcript;
    const auto from = std::prev(last.base());
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBSceneLoading", "request tool/resource", "request load",
                                        "scene   CCBSceneTutorialGacha",
                                        "request firsttutorial/update_first_gacha_state",
                                        "dialog  opened \"First rare draw\" [Draw -> gacha_button_ok]",
                                        "scene   CCBSceneTutorialGachaConfirm", "request tool/checkalive",
                                        "request gacha/exec", "scene   CCBSceneTutorialGachaRareStage",
                                        "scene   CCBSceneTutorialGachaRareResult",
                                        "scene   CCBSceneTutorialQuestFriendsHelp",
                                        "scene   CCBSceneTutorialQuestStart"}))
        << transcript;
    expectInOrder(said(transcript, "scene   CCBSceneTutorialGacha "),
                  {"tutorial first_gacha_state 10 stored",
                   "tutorial firsttutorial/update_first_gacha_state gacha_state 1",
                   "tutorial first_gacha_state 30 stored", "gacha   tutorial staging result_C for rarity 4",
                   "tutorial departure for quest 90090101 of area 909, helper 999999999, map 2"},
                  transcript);
    // The server heard the lesson's one tutorial draw.
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find(R"("count":1,"gacha":"tutorial","gachaid":"")"), std::string::npos) << log;
}

// The same road with the server's one-round league start: the battle is left to the AI, its end
// leads through the league result scene to the reward scene, whose dialog shows the start
// reply's campaign bonuses, and its OK returns to the league top.
TEST_F(MainRoadRunTest, TheLeagueBattlePlaysToItsEndThroughTheResultAndTheRewardsBackToTheLeagueTop)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/pvp-league.txt", 141);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpBattleRealTime");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{
                  "scene   CCBScenePvpBattleRealTime", "request pvp/battle/write_pvp_action_log",
                  "request pvp/battle/finishBattle", "request pvp/battle/write_pvp_cs_log",
                  "scene   CCBScenePvpRankLeagueBattleResult", "scene   CCBScenePvpCampainReward",
                  "dialog  opened \"Confirm\" [OK -> join_close_button]", "request pvp/load/getPvpInfo",
                  "scene   CCBScenePvpDailyBattleMenu", "request pvp/party/get_party_list",
                  "request pvp/load/getLeagueBattleInfo"}))
        << transcript;
    // The round left to the AI, the result's count from the points the league top showed (the
    // player's 250) to those the lost battle leaves (15 fewer), the fixture's two bonuses in one
    // dialog and its OK.
    expectInOrder(said(transcript, "pvp     battle waits for a command"),
                  {"host    press _inputconfirmYes", "scene   CCBScenePvpRankLeagueBattleResult (stack 1)",
                   "pvp     league points count from 250 to 235", "pvp     league points count ended at 235",
                   "scene   CCBScenePvpCampainReward (stack 1)",
                   "pvp     reward dialog 1 of 1: League week: 300 gold, League week: 20 friend points",
                   "dialog  pressed [OK -> join_close_button] in \"Confirm\"",
                   "scene   CCBScenePvpDailyBattleMenu (stack 1)"},
                  transcript);
    // The server took the finish and the check log.
    EXPECT_NE(transcript.find("/quorvath/pvp/battle/finishBattle 200 ("), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("/quorvath/pvp/battle/write_pvp_cs_log 200 ("), std::string::npos) << transcript;
}

// Restarts of the first-run player: the server holds it at a step of the tutorial as if it had
// played up to it, and a run with the same folder logs in from the title; the loading scene opens
// the scene of the stored step. Without a restored dungeon, steps 20 and 40 rewrite the team of
// the player's slot before the quest dial opens.
TEST_F(MainRoadRunTest, ARestartAtEachTutorialStepLandsOnTheScenesOfItsStep)
{
    ASSERT_EQ(server.command(R"({"cmd":"tutorialstep","usrId":"100000002","step":10})"), "ok tutorialstep");
    const std::string newPlayer = "1.5 press _ccbButtonOK\n3.0 tap 160 240\n6.0 press _ccMornetLogin\n"
                                  "6.5 login ok token-new 1\n10.0 tap 160 360\n";
    const std::string again = "1.0 press _ccMornetLogin\n1.5 login ok token-new 1\n";
    const struct {
        int step;
        const char* scene;
        const char* team;  // the rewrite's transcript line, or none
    } cases[] = {
        {10, "CCBSceneTutorialIntro", nullptr},
        {11, "CCBSceneTutorialMyPage", nullptr},
        {30, "CCBSceneTutorialMyPage", nullptr},
        {31, "CCBSceneTutorialMyPage", nullptr},
        {70, "CCBSceneTutorialMyPage", nullptr},
        {75, "CCBSceneTutorialMyPage", nullptr},
        {40, "CCBSceneTutorialQuest", "tutorial team of slot 0 rewritten: leader 0, member1 1"},
        {20, "CCBSceneTutorialQuest", "tutorial team of slot 0 rewritten: leader 0, member1 -1"},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_EQ(server.command(R"({"cmd":"tutorialstep","usrId":"100000002","step":)" + std::to_string(c.step) + "}"),
                  "ok tutorialstep");
        // Each run ends once the step's scene has opened.
        folder.write("restart.txt", (first ? newPlayer : again) + "+1 wait scene " + c.scene + "\n");
        const std::string transcript = run(folder.file("restart.txt"), first ? 24 : 14);
        first = false;
        std::vector<std::string> scenes;
        for (const std::string& line : road(transcript)) {
            if (line.rfind("scene ", 0) == 0) {
                scenes.push_back(line.substr(8));
            }
        }
        ASSERT_GE(scenes.size(), 2u) << transcript;
        EXPECT_EQ(scenes[scenes.size() - 2], "CCBSceneLoading") << transcript;
        EXPECT_EQ(scenes.back(), c.scene) << transcript;
        const std::vector<std::string> lines = said(transcript, "scene   CCBSceneLoading");
        const bool rewritten = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("tutorial team of slot", 0) == 0;
        });
        EXPECT_EQ(rewritten, c.team != nullptr) << transcript;
        if (c.team) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.team), lines.end()) << transcript;
        }
    }
}

// An endless run from the PvP top menu's endless row: the server's start sets the player (user
// 10001 of the save) with party 5's sprite against a level-1 pup, the AI's second round wins it,
// and the finish names the next stage (a level-2 pup), whose versus intro the closing touch opens
// in white; that intro ends in the next battle.
TEST_F(MainRoadRunTest, AnEndlessWinLeadsThroughTheFinishToTheNextStagesIntro)
{
    const std::string transcript = run(std::string(GAME_SOURCE_DIR) + "/resources/scripts/pvp-endless.txt", 127);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpEndlessBattleMenu");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{
                  "scene   CCBScenePvpEndlessBattleMenu", "scene   CCBScenePvpEndlessDetailMenu",
                  "scene   CCBScenePvpEndlessBattleCondition", "scene   CCBScenePvpBattleOfflinePlayerConfirm",
                  "dialog  opened \"Battles 7 to 9\" [No -> use_stamina_no] "
                  "[Yes -> use_stamina_yes]",
                  "request pvp/battle/startBattleEndless", "scene   CCBScenePvpBattleStart",
                  "scene   CCBScenePvpBattleRealTime", "request pvp/battle/finishBattleEndless",
                  "scene   CCBScenePvpBattleStart", "scene   CCBScenePvpBattleRealTime"}))
        << transcript;
    // The first stage's intro and its two rounds, then the next stage's intro (its win counter)
    // in a fade and its battle.
    expectInOrder(said(transcript, "scene   CCBScenePvpEndlessDetailMenu"),
                  {"pvp     confirmation of battle kind 9, style 9, party 5",
                   "pvp     resume file P001.bin written: start type 0, battle kind 9",
                   "pvp     versus timeline vs_survival_start", "pvp     battle waits for a command, actor tag 1000",
                   "host    press _inputconfirmYes", "pvp     battle waits for a command, actor tag 1000",
                   "host    press _inputconfirmYes", "host    tap 160 240",
                   "scene   CCBScenePvpBattleStart (transition) (stack 1)",
                   "pvp     versus timeline vs_survival_normal_1", "scene   CCBScenePvpBattleRealTime (stack 1)",
                   "pvp     battle waits for a command, actor tag 1000"},
                  transcript);
    // The server heard the first stage won by the attacker.
    const std::string log = server.command(R"({"cmd":"log"})");
    for (const char* field : {R"("battle_id":920,"battle_kind":900)", R"("winner_id":10001)"}) {
        EXPECT_NE(log.find(field), std::string::npos) << field << "\n" << log;
    }
    EXPECT_EQ(log.find("\"refused\""), std::string::npos) << log;
}

#endif

} // namespace
