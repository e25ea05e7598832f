#include "common/PaymentManager.h"

#include <cmath>
#include <cstdio>

#include "common/Crypt.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "common/MyStoreHandler.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "platform/android/pdkt.h"

using engine::CCDictionary;
using engine::CCString;

namespace {

// The payment request's fixed age group.
const int kStartAgeGroup = 3;
const int kClientType = 2;

template <class T> T* member(CCDictionary* dict, const char* key)
{
    return dynamic_cast<T*>(dict->objectForKey(key));
}

int integerMember(CCDictionary* dict, const char* key)
{
    auto* v = member<engine::CCInteger>(dict, key);
    return v ? v->getValue() : 0;
}

picojson::value number(int64_t n) { return picojson::value(n); }

} // namespace

PaymentManager::~PaymentManager()
{
    CC_SAFE_RELEASE(m_shopParam);
    CC_SAFE_RELEASE(m_volumeHash);
}

void PaymentManager::setShopParameter(CCDictionary* item)
{
    CC_SAFE_RETAIN(item);
    CC_SAFE_RELEASE_NULL(m_shopParam);
    CC_SAFE_RELEASE_NULL(m_volumeHash);
    m_shopParam = item;
    m_itemName = item ? member<CCString>(item, "name") : nullptr;
    m_productId = item ? member<CCString>(item, "product_id") : nullptr;
    auto* price = item ? member<engine::CCDouble>(item, "price") : nullptr;
    m_price = price ? price->getValue() : 0;
    m_volume = item ? integerMember(item, "volume") : 0;
    m_volumeFree = item ? integerMember(item, "fvolume") : 0;
    m_ageGroup = item ? integerMember(item, "age_group") : 0;
    m_volumeHash = createHash();
    m_volumeHash->retain();
}

CCString* PaymentManager::createHash()
{
    std::string text = KvSettings::getText(KvSetting::VolumeHashPrefix) +
                       std::to_string(static_cast<int64_t>(m_volume) + m_volumeFree);
    char digest[41];
    Crypt().getSHA1(text.c_str(), digest);
    return CCString::create(digest);
}

std::string PaymentManager::priceText(double price)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", std::floor(price * 100 + 0.5) / 100);
    return text;
}

picojson::object PaymentManager::paymentObject(const char* paymentKey, int ageGroup) const
{
    picojson::object payment;
    if (paymentKey) {
        payment["payment_key"] = picojson::value(paymentKey);
    }
    payment["product_key"] = picojson::value(m_productId ? m_productId->getCString() : "");
    payment["payment_money"] = picojson::value(priceText(m_price));
    payment["agegroup"] = number(ageGroup);
    return payment;
}

picojson::object PaymentManager::playerObject() const
{
    picojson::object player;
    player["addcoin"] = number(m_volume);
    player["addfcoin"] = number(m_volumeFree);
    return player;
}

void PaymentManager::createGetBalancePostData(picojson::object& map)
{
    map["access_token"] = picojson::value(pdkt::getLoginToken());
    map["client_type"] = number(kClientType);
}

void PaymentManager::createPaymentStartPostData(picojson::object& map)
{
    map["payment"] = picojson::value(paymentObject(nullptr, kStartAgeGroup));
    map["player"] = picojson::value(playerObject());
}

void PaymentManager::createPaymentFinishPostData(picojson::object& map, const char* receipt)
{
    map["payment"] = picojson::value(paymentObject(MyStoreHandler::urlEncode(receipt), m_ageGroup));
    map["player"] = picojson::value(playerObject());
    map["app_time"] = number(KvCommon::getUnixTime());
    map["local_time"] = number(KvCommon::getServerClock());
}
