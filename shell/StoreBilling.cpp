#include "shell/StoreBilling.h"

#include "shell/EntryPoints.h"
#include "shell/FakeMethods.h"

namespace shell {

namespace {

const char* const kBilling = "AppBillingUtil";
const int kPurchased = -1;  // the store's result code of a completed purchase

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Serves field `f` of notification `index`, null when there is none.
JValue notificationText(const JArgs& a, std::string StoreBilling::Notification::*f)
{
    auto& list = StoreBilling::notifications();
    int32_t i = a[0].asInt();
    if (i < 0 || static_cast<size_t>(i) >= list.size()) {
        return JValue::null();
    }
    return JValue::ofString(list[static_cast<size_t>(i)].*f);
}

void registerTextFilter(const char* method, std::string (*filter)(const std::string&))
{
    ShellBridge::registerStatic(kBilling, method, "(Ljava/lang/String;)Ljava/lang/String;", [filter](const JArgs& a) {
        return a[0].isNull() ? JValue::null() : JValue::ofString(filter(a[0].asString()));
    });
}

} // namespace

std::vector<StoreBilling::Notification>& StoreBilling::notifications()
{
    static std::vector<Notification>* n = new std::vector<Notification>();
    return *n;
}

void StoreBilling::install()
{
    notifications().clear();
    pendingPurchase().clear();
    ShellBridge::registerStatic(kBilling, "purchaseItem", "(Ljava/lang/String;Ljava/lang/String;)V",
                                [](const JArgs& a) {
                                    pendingPurchase() = a[0].isNull() ? std::string() : a[0].asString();
                                    return JValue::none();
                                });
    fake::recordOnly(kBilling, "queryInventoryAsync", "()V");
    fake::servesInt(kBilling, "getNotificationCount", [] { return static_cast<int32_t>(notifications().size()); });
    ShellBridge::registerStatic(kBilling, "getNotification", "(I)Ljava/lang/String;",
                                [](const JArgs& a) { return notificationText(a, &Notification::productId); });
    ShellBridge::registerStatic(kBilling, "getTransactionNotification", "(I)Ljava/lang/String;",
                                [](const JArgs& a) { return notificationText(a, &Notification::receipt); });
    ShellBridge::registerStatic(kBilling, "removeNotification", "(I)V", [](const JArgs& a) {
        auto& list = notifications();
        int32_t i = a[0].asInt();
        if (i >= 0 && static_cast<size_t>(i) < list.size()) {
            list.erase(list.begin() + i);
        }
        return JValue::none();
    });
    registerTextFilter("urlEncode", urlEncode);
    registerTextFilter("urlDecode", urlDecode);
}

std::string& StoreBilling::pendingPurchase()
{
    static std::string* product = new std::string();
    return *product;
}

bool StoreBilling::completePurchase()
{
    static int receipts = 0;
    std::string product = pendingPurchase();
    if (product.empty()) {
        return false;
    }
    pendingPurchase().clear();
    notifications().push_back({product, "receipt-" + std::to_string(++receipts) + "-" + product});
    fireStoreCallback(kPurchased);
    return true;
}

void StoreBilling::fireStoreCallback(int code)
{
    EntryPoints::post(&EntryPointTable::AppBillingUtil_nativeStoreCallback, "AppBillingUtil_nativeStoreCallback", code);
}

std::string StoreBilling::readNativeUserId()
{
    return EntryPoints::call(&EntryPointTable::AppBillingUtil_getNativeUserId, "AppBillingUtil_getNativeUserId");
}

std::string StoreBilling::readNativeAdvertising()
{
    return EntryPoints::call(&EntryPointTable::AppBillingUtil_getNativeAdvertising,
                             "AppBillingUtil_getNativeAdvertising");
}

std::string StoreBilling::urlEncode(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (alnum || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string StoreBilling::urlDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        int hi = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        int lo = hi >= 0 ? hexValue(text[i + 2]) : -1;
        if (lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace shell
