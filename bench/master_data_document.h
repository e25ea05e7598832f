#pragma once
// A large master document in the shape of the server's: every table the game reads, each row
// with every key its record reads, and thousands of monsters, skills and quests. Made at run
// time from a seed, so nothing generated is kept in the repository.

#include <string>
#include <vector>

struct MasterDocumentIds {
    std::vector<int> monsters;
    std::vector<int> skills;
    std::vector<int> quests;
    std::vector<int> areas;
    std::vector<int> enemies;
    std::vector<std::string> characters;
    std::vector<std::string> items;
};

// The document's JSON text (about 20 MB) and the ids it holds.
std::string makeMasterDocument(MasterDocumentIds& ids);
