#pragma once
// Stand-in for the shell's store billing (AppBillingUtil): purchases and inventory queries
// get recorded, pending notifications are a list tests fill, and URL encoding is real.
// Store results are fired by tests or the host and reach the library on the main thread.

#include <string>
#include <vector>

namespace shell {

class StoreBilling {
public:
    struct Notification {
        std::string productId;
        std::string receipt;
    };

    static void install();  // registers the methods, empties the notifications
    static std::vector<Notification>& notifications();

    // The store's result code (-1, 0 or other), through nativeStoreCallback.
    static void fireStoreCallback(int code);
    // The product of the last purchaseItem the store has not settled ("" when none).
    static std::string& pendingPurchase();
    // The store completes that purchase: its notification (product and a receipt) is put in
    // place and the purchased result code (-1) is fired. False when no purchase is pending.
    static bool completePurchase();
    // What the shell reads from the library (call on the main thread).
    static std::string readNativeUserId();
    static std::string readNativeAdvertising();

    // Percent-encoding: every byte but A-Z a-z 0-9 - _ . ~ becomes %XX (upper-case hex).
    static std::string urlEncode(const std::string& text);
    // Turns each %XX back into its byte; anything else, malformed escapes included, stays.
    static std::string urlDecode(const std::string& text);
};

} // namespace shell
