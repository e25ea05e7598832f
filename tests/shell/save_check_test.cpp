// The check of the client's save against the local server's state: which differences it names.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "shell/driver/SaveCheck.h"

namespace {

picojson::value json(const std::string& text)
{
    picojson::value v;
    const std::string error = picojson::parse(v, text);
    EXPECT_TRUE(error.empty()) << error << " in " << text;
    return v;
}

// The client's state and the server's of the same player, each a save with one monster, item,
// map, party and friend (the client's friend section also holding the helper it chose), and the
// league record and the quests' and areas' progress; the client's mail badge, its kept friend
// list's count and the level its power-up result showed for the monster, and the server's count
// of the unread mails it told of and of the friends.
const char* const kClient =
    R"({"stamina":15,"pvp":{"rating":240,"win":3,"lose":1,"tickets":2},"newmail":3,"friend count":4,)"
    R"("shown levels":{"1":{"lv":8,"exp":640}},)"
    R"("save":{"player":{"coin":15360,"stone":5,"fstone":2,"exp":4390,"rank":12,"friendPt":360,"medal":7,)"
    R"("staminaMax":24,"friendMax":20,"teamSlot":0,"stamina":9},)"
    R"("monster":{"0001":{"serialid":100000001,"lv":8,"exp":640,"now_hp":300}},)"
    R"("item":{"0000":{"serialid":"IT0001","getnew":0}},"magicmap":{"1":{"serialid":1,"count":0}},)"
    R"("team":{"0000":{"leader":1,"member1":2,"member2":-1,"member3":-1,"member4":-1}},)"
    R"("friend":{"20002":{"usrId":20002},"20004":{"usrId":20004}},)"
    R"("quests":{"10010101":{"state":2},"10010201":{"state":1},"10020101":{"state":9}},)"
    R"("areas":{"1":{"state":2},"2":{"state":0}}}})";
const char* const kServer =
    R"({"pvp":{"rating":240,"win":3,"lose":1,"tickets":2,"winChain":1,"boxPoints":600},"helpers":[20004],)"
    R"("newmail_count":3,"friend_count":4,)"
    R"("player":{"coin":15360,"stone":5,"fstone":2,"exp":4390,"rank":12,"friendPt":360,"medal":7,"staminaMax":24,)"
    R"("friendMax":20,"teamSlot":0,"stamina":15},)"
    R"("monster":{"0001":{"serialid":100000001,"lv":8,"exp":640,"step":0,"hpPlus":0}},)"
    R"("item":{"0000":{"serialid":"IT0001","getnew":1}},"magicmap":{"1":{"serialid":1,"count":1}},)"
    R"("team":{"0000":{"leader":1,"member1":2,"member2":-1,"member3":-1,"member4":-1}},)"
    R"("friend":{"20002":{"usrId":20002}},)"
    R"("quests":{"10010101":{"state":2},"10010201":{"state":9}},"areas":{"1":{"state":2}}})";

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// What the two sides may differ in without a finding: the save's stored stamina (the live
// points count), fields the server does not keep (absent reads as 0), the new flags, a drawn
// map's count, the helpers the client chose in its friend section, the step-up guide's monsters,
// the league record while the client has not heard it, a level shown for experience the
// monster no longer has, the mail badge while the mailbox shows, the friend count while the client's list is stale, and quests and areas the client opened alone or states other than
// cleared.
TEST(SaveCheckTest, AgreeingSidesHaveNoDifferences)
{
    EXPECT_EQ(shell::SaveCheck::compare(json(kClient), json(kServer)), std::vector<std::string>());
    const std::string guide = replaced(kClient, "\"monster\":{", "\"monster\":{\"9998\":{\"lv\":1},\"9999\":{},");
    EXPECT_EQ(shell::SaveCheck::compare(json(guide), json(kServer)), std::vector<std::string>());
    const std::string unheard = replaced(kClient, "\"pvp\":{\"rating\":240,\"win\":3,\"lose\":1,\"tickets\":2},", "");
    EXPECT_EQ(shell::SaveCheck::compare(json(unheard), json(replaced(kServer, "\"rating\":240", "\"rating\":300"))),
              std::vector<std::string>());
    const std::string earlier = replaced(kClient, "{\"lv\":8,\"exp\":640}", "{\"lv\":5,\"exp\":60}");
    EXPECT_EQ(shell::SaveCheck::compare(json(earlier), json(kServer)), std::vector<std::string>());
    const std::string uncounted = replaced(kClient, "\"newmail\":3,", "");
    EXPECT_EQ(shell::SaveCheck::compare(json(uncounted),
                                        json(replaced(kServer, "\"newmail_count\":3", "\"newmail_count\":2"))),
              std::vector<std::string>());
    const std::string stale = replaced(kClient, "\"friend count\":4,", "");
    EXPECT_EQ(shell::SaveCheck::compare(json(stale), json(replaced(kServer, "\"friend_count\":4", "\"friend_count\":5"))),
              std::vector<std::string>());
}

TEST(SaveCheckTest, EachDifferenceNamesItsField)
{
    const struct {
        bool client;  // the edit is the client's, else the server's
        const char* from;
        const char* to;
        std::vector<std::string> named;
    } cases[] = {
        {true, "\"coin\":15360", "\"coin\":15240", {"gold: client 15240, server 15360"}},
        {false, "\"stone\":5", "\"stone\":6", {"paid gems: client 5, server 6"}},
        {false, "\"fstone\":2", "\"fstone\":0", {"free gems: client 2, server 0"}},
        {true, "\"stamina\":15", "\"stamina\":17", {"stamina: client 17, server 15"}},
        {false, "\"exp\":4390", "\"exp\":4310", {"exp: client 4390, server 4310"}},
        {false, "\"rank\":12", "\"rank\":\"13\"", {"rank: client 12, server 13"}},
        {true, "\"friendPt\":360", "\"friendPt\":350", {"friend points: client 350, server 360"}},
        {true, "\"lv\":8,\"exp\":640,\"now_hp\"", "\"lv\":9,\"exp\":640,\"now_hp\"", {"monster 0001 lv: client 9, server 8"}},
        {false, "\"step\":0", "\"step\":1", {"monster 0001 step: client 0, server 1"}},
        {false, "\"0001\":{", "\"0002\":{",
         {"monster 0001: client has it, server does not", "monster 0002: server has it, client does not"}},
        {true, "\"0001\":{", "\"0003\":{",
         {"monster 0003: client has it, server does not", "monster 0001: server has it, client does not"}},
        {false, "\"IT0001\"", "\"IT0002\"", {"item 0000 serialid: client IT0001, server IT0002"}},
        {false, "\"magicmap\":{\"1\"", "\"magicmap\":{\"2\"",
         {"magic map 1: client has it, server does not", "magic map 2: server has it, client does not"}},
        {true, "\"member1\":2", "\"member1\":3", {"party 0000 member1: client 3, server 2"}},
        {false, "\"medal\":7", "\"medal\":5", {"medals: client 7, server 5"}},
        {false, "\"friend\":{\"20002\"", "\"friend\":{\"20003\"",
         {"friend 20002: client has it, server does not", "friend 20003: server has it, client does not"}},
        // A helper the server does not know the client chose is a friend the server lacks.
        {false, "\"helpers\":[20004]", "\"helpers\":[20002]", {"friend 20004: client has it, server does not"}},
        {true, "\"rating\":240", "\"rating\":270", {"league points: client 270, server 240"}},
        {false, "\"win\":3", "\"win\":4", {"league wins: client 3, server 4"}},
        {true, "\"lose\":1", "\"lose\":0", {"league losses: client 0, server 1"}},
        {false, "\"tickets\":2", "\"tickets\":1", {"league tickets: client 2, server 1"}},
        {true, "\"newmail\":3", "\"newmail\":0", {"unread mails: client 0, server 3"}},
        {true, "\"friend count\":4", "\"friend count\":3", {"friend count: client 3, server 4"}},
        {true, "{\"lv\":8,\"exp\":640}", "{\"lv\":18,\"exp\":640}", {"monster 0001 level shown: client 18, server 8"}},
        // Progress: the server's records on the client, and the same ones cleared.
        {true, "\"10010101\":{\"state\":2},\"10010201\"", "\"10010101\":{\"state\":9},\"10010201\"",
         {"quest 10010101 state: client 9, server 2"}},
        {false, "\"10010201\":{\"state\":9}", "\"10010201\":{\"state\":2}", {"quest 10010201 state: client 1, server 2"}},
        {true, "\"10020101\":{\"state\":9}", "\"10020101\":{\"state\":2}",
         {"quest 10020101: client has it cleared, server does not"}},
        {false, "\"areas\":{\"1\":{\"state\":2}}", "\"areas\":{\"1\":{\"state\":2},\"3\":{\"state\":0}}",
         {"area 3: server has it, client does not"}},
        {true, "\"areas\":{\"1\":{\"state\":2}", "\"areas\":{\"1\":{\"state\":1}", {"area 1 state: client 1, server 2"}},
    };
    for (const auto& c : cases) {
        const std::string client = c.client ? replaced(kClient, c.from, c.to) : kClient;
        const std::string server = c.client ? kServer : replaced(kServer, c.from, c.to);
        const std::vector<std::string> found = shell::SaveCheck::compare(json(client), json(server));
        EXPECT_EQ(found, c.named) << c.from << " -> " << c.to << ": "
                                                            << shell::SaveCheck::join(found);
    }
}

} // namespace
