#include "ccb/scene/shop/ShopGemPayment.h"

#include <cstdint>

#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "common/ServerNumbers.h"
#include "data/KvHttpResponseData.h"
#include "data/SavePlayerData.h"
#include "platform/android/pdkt.h"

namespace shopgems {

namespace {
constexpr int kClientType = 2;
picojson::value number(int64_t n) { return picojson::value(static_cast<double>(n)); }
} // namespace

picojson::object paidBody(int gemsLeft)
{
    picojson::object player{{"coin", number(gemsLeft)}};
    return picojson::object{
        {"player", picojson::value(player)},
        {"item_id", number(KvSettings::getNumber(KvSetting::PublisherItemId))},
        {"item_quantity", number(1)},
        {"access_token", picojson::value(pdkt::getLoginToken())},
        {"platform", number(pdkt::getPlatform())},
        {"client_type", number(kClientType)},
        {"app_id", number(KvSettings::getNumber(KvSetting::PublisherAppId))},
        {"uid", picojson::value(KvCommon::getUserId())},
    };
}

void deduct(SavePlayerData& p, int price)
{
    if (p.fstone < price) {
        p.stone = ServerNumbers::pay(ServerNumbers::sum(p.stone, p.fstone), price);
        p.fstone = 0;
    } else {
        p.fstone = ServerNumbers::pay(p.fstone, price);
    }
}

void storeBalance(const KvHttpResponseData& reply, SavePlayerData& player)
{
    const picojson::object& balance = JsonRead::object(JsonRead::asObject(reply.getRoot()), "balance");
    const int all = JsonRead::numOr(balance, "point", ServerNumbers::sum(player.stone, player.fstone));
    player.fstone = JsonRead::numOr(balance, "total_free", player.fstone);
    player.stone = ServerNumbers::left(all, player.fstone);
}

} // namespace shopgems
