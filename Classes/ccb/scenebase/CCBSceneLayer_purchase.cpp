// The scene base's store-purchase helpers.

#include <algorithm>
#include <cctype>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "common/KvCommon.h"
#include "common/MyStoreHandler.h"
#include "common/PaymentManager.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterProductData.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/android/pdkt.h"

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

picojson::value number(int64_t n)
{
    return picojson::value(n);
}

} // namespace

void CCBSceneLayer::removeNotification(int index)
{
    MyStoreHandler::removeNotification(index);
    engine::CCUserDefault::sharedUserDefault()->setIntegerForKey("HANDLERS", MyStoreHandler::getNotificationCount());
    engine::CCUserDefault::sharedUserDefault()->flush();
}

std::string CCBSceneLayer::getNotificationTransactionReciept(int index)
{
    const char* receipt = MyStoreHandler::getNotificationTransactionReciept(index);
    return receipt ? receipt : "";
}

void CCBSceneLayer::createPaymentFinishPostData(picojson::object& map)
{
    const char* notification = MyStoreHandler::getNotification(m_purchaseIndex);
    const std::string wanted = notification ? notification : "";
    std::vector<MasterProductData> products;
    KvMasterDataManager::sharedMasterDataManager()->getProducts(products);
    MasterProductData product;
    for (const MasterProductData& candidate : products) {
        if (lowerCase(candidate.store_product_id) == wanted) {
            product = candidate;
            break;
        }
    }
    picojson::object payment;
    payment["payment_key"] = picojson::value("test_payment_key");
    payment["original_reciept"] = picojson::value("test_original_receipt");
    payment["product_key"] = picojson::value(product.store_product_id);
    payment["payment_money"] = picojson::value(PaymentManager::priceText(product.price));
    payment["agegroup"] = number(-1);
    picojson::object player;
    player["addcoin"] = number(product.volume);
    player["addfcoin"] = number(product.free_volume);
    map["payment"] = picojson::value(payment);
    map["player"] = picojson::value(player);
    map["app_time"] = number(KvCommon::getUnixTime());
    map["local_time"] = number(KvCommon::getServerClock());
    map["access_token"] = picojson::value(pdkt::getLoginToken());
    map["client_type"] = number(2);
}

void CCBSceneLayer::processPurchased(int index)
{
    m_purchaseIndex = index;
    picojson::object map;
    createPaymentFinishPostData(map);
}
