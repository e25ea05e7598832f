#pragma once
// One shop item's purchase parameters, and the request maps of a gem purchase: the balance
// request, "payment_android/start" and "payment_android/finish". The volume hash lets the
// server check the gem counts the client reports.

#include <picojson.h>

#include <string>

#include "engine/core/CCNode.h"

namespace engine {
class CCDictionary;
class CCString;
} // namespace engine

class PaymentManager : public engine::CCNode {
public:
    PaymentManager() = default;
    ~PaymentManager() override;
    CREATE_FUNC(PaymentManager);

    // Takes the item's "name", "product_id" (strings), "price" (a double), "volume",
    // "fvolume" and "age_group" (integers); what is missing or of another kind reads as
    // none or 0. The dictionary is retained.
    void setShopParameter(engine::CCDictionary* item);
    // SHA-1 of the settings' three-letter prefix followed by the decimal paid + free volume.
    engine::CCString* createHash();

    engine::CCDictionary* getShopParam() const { return m_shopParam; }
    engine::CCString* getItemName() const { return m_itemName; }
    engine::CCString* getItemProductId() const { return m_productId; }
    double getItemPrice() const { return m_price; }
    int getItemVolume() const { return m_volume; }
    int getItemVolumeFree() const { return m_volumeFree; }
    engine::CCString* getItemVolumeHash() const { return m_volumeHash; }
    int getAgeGroup() const { return m_ageGroup; }
    void setAgeGroup(int ageGroup) { m_ageGroup = ageGroup; }

    void createGetBalancePostData(picojson::object& map);
    void createPaymentStartPostData(picojson::object& map);
    void createPaymentFinishPostData(picojson::object& map, const char* receipt);

    // The price rounded half up to cents, written as %g does: 4.99, 100, 2.68.
    static std::string priceText(double price);

private:
    picojson::object paymentObject(const char* paymentKey, int ageGroup) const;  // no key: none
    picojson::object playerObject() const;

    engine::CCDictionary* m_shopParam = nullptr;
    engine::CCString* m_itemName = nullptr;   // held by the dictionary
    engine::CCString* m_productId = nullptr;  // held by the dictionary
    double m_price = 0;
    int m_volume = 0;
    int m_volumeFree = 0;
    int m_ageGroup = 0;
    engine::CCString* m_volumeHash = nullptr;
};
