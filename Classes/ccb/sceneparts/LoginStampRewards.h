#pragma once
// The reward pictures of the login stamp cards.

#include <string>

#include "data/MasterLoginBonusData.h"

namespace engine {
class CCLabelBMFont;
}

namespace loginstamp {

std::string gemPicture(int coin);
std::string keyPicture(int keyId);
// The first present of gems, gold, friend points and the map key ("" when the day has none of
// them or a monster comes first: then *monsterId is set, else 0).
std::string firstPicture(const MasterLoginBonusData& row, int* monsterId);

// The card number with "%d"; Thai (language 1) keeps the scene file's text.
void setCardNumber(engine::CCLabelBMFont* label, int number);

} // namespace loginstamp
