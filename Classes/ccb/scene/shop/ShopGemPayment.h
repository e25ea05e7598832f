#pragma once
// What the shop's gem-priced services share: the body of a request paid with gems and the
// price taken locally from the player's gems, free ones first.

#include <picojson.h>

class KvHttpResponseData;
struct SavePlayerData;

namespace shopgems {

// {"player": {"coin": gems left}, the publisher item, account and application fields}.
picojson::object paidBody(int gemsLeft);
void deduct(SavePlayerData& player, int price);
// The gems of a balance reply ({"balance": {"point": all gems, "total_free": free ones}}) into
// the player: paid = all - free, never below 0; a reply without them keeps the player's gems.
void storeBalance(const KvHttpResponseData& reply, SavePlayerData& player);

} // namespace shopgems
