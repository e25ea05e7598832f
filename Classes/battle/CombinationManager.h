#pragma once
// The combo tracker of a battle. For now only its state as the dungeon file keeps it: the
// combo count, skill type, two process types and the friend flag.

#include <string>

struct ReadCursor;

class CombinationManager {
public:
    // Appends the five fields (masked side-file fields).
    void save(std::string& out) const;
    // Reads them back; a short read fails the cursor and changes nothing.
    void load(ReadCursor* cursor);
    void reset() { *this = CombinationManager(); }

    int comboCount = 0;
    int skillType = 0;
    int processType1 = 0;
    int processType2 = 0;
    bool friendFlag = false;
};
