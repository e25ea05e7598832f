#pragma once
// The headless host's check of the client's save tree against the local game server's state of
// the same player: the script verb "check server" and random play's look after a quiet moment.
//
// The library's entry point `saveState` gives the client's tree, its live stamina, its user id and
// the server's base URL; the server answers "GET /local/player?usrId=N" with what the player's next
// "load" save would carry (the request carries the game clock, so the server counts the stamina
// at the client's time). `compare` is the one place that says which fields must agree:
//   the player: stamina (the client's live points), gold, paid and free gems, experience, rank,
//     friend points, the stamina maximum, the friend places, the current party slot and medals;
//   the monster box: the same inventory ids (but for the step-up guide's own 9998 and 9999,
//     which only the client keeps while the guide runs), and per monster its kind, level,
//     experience, step, skill level and experience, and plus values;
//   the items and the magic maps: the same ids with the same kind (a drawn map's count is the
//     next load's to tell);
//   the parties: each slot's leader and members; the friends: the same ids both ways, but for
//     the helpers the client chose for its quests (the server's "helpers"), which its friend
//     section keeps too;
//   the quests and areas: each record the server keeps on the client too (the client may open
//     more of its own), and the records cleared (state 2) the same on both sides;
//   the league record, once the client has heard it (its "pvp"): league points, wins, losses
//     and tickets against the server's "pvp";
//   what the screens show: the mail badge ("newmail") against the unread mails the server told
//     the client of ("newmail_count"), the friends of the kept list while it is fresh ("friend
//     count") against the server's ("friend_count"), and each level a result screen showed ("shown levels",
//     while the monster keeps the experience it was shown with) against the server's level.
// Each difference is one text naming the field, "gold: client 15360, server 15240".

#include <string>
#include <vector>

#include <picojson.h>

namespace shell {

class SaveCheck {
public:
    // The differences between the client's state ({"save", "stamina", "pvp", "newmail",
    // "friend count", "shown levels"}) and the server's.
    static std::vector<std::string> compare(const picojson::value& client, const picojson::value& server);

    // Asks the library and the server and compares. False with `error` set when the check cannot
    // be made (no save loaded yet or the tutorial not done: `error` empty; the server cannot be
    // asked: its reason).
    static bool run(std::vector<std::string>& differences, std::string& error);

    // The differences as one line: "gold: client 1, server 2; exp: ...".
    static std::string join(const std::vector<std::string>& differences);
};

} // namespace shell
