#pragma once
// What the shop's gem-priced services share: the body of a request paid with gems and the
// price taken locally from the player's gems, free ones first.

#include <picojson.h>

struct SavePlayerData;

namespace shopgems {

// {"player": {"coin": gems left}, the publisher item, account and application fields}.
picojson::object paidBody(int gemsLeft);
void deduct(SavePlayerData& player, int price);

} // namespace shopgems
