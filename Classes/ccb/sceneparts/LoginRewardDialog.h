#pragma once
// The dialog of a login stamp's day and rewards, shared by the home page and the other menu's
// login-bonus check.

#include <string>

#include "data/MasterLoginBonusData.h"

class DialogObj;

namespace loginstamp {

// The text keys of one reward line, each formatted with the amount.
struct RewardKeys {
    const char* gems;
    const char* gold;
    const char* friends;
    const char* keys;  // null where a map key is no reward
};

struct RewardDialogTexts {
    const char* rushTitle;
    const char* totalTitle;
    const char* day;  // formatted with the day number
    RewardKeys first;
    RewardKeys second;  // the total card's second reward
    const char* received;
    const char* notYet;
    std::string (*monsterName)(int monsterId);
};

// A monster's name and rank letter through the format key.
std::string monsterRewardName(int monsterId, const char* formatKey);

// Fills the dialog: title, the day label, the first reward left on the row (and for a total
// stamp a second one), the rules, the first monster's picture, "info_get" by whether the
// reached count is below the day, and the OK button "_button_login_bonus_ok".
void fillRewardDialog(DialogObj* dialog, MasterLoginBonusData row, bool total, int reached,
                      const RewardDialogTexts& texts);

} // namespace loginstamp
