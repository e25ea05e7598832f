#pragma once
// The platform's store billing as the game sees it: the object that receives store results,
// the store's pending notifications and receipts, and URL encoding, all through the shell's
// AppBillingUtil. Texts handed back stay valid until the next call of the same operation.
// Store results: 1 purchased, 3 cancelled, 4 failed (see MyStoreHandler_android). Main thread.

class MyStoreHandler {
public:
    // Leaving unregisters the handler when it is the registered one.
    virtual ~MyStoreHandler();
    virtual void callbackFunc(int result);

    // Registers the object whose callbackFunc receives store results; null unregisters.
    static void setCallback(MyStoreHandler* handler);
    // Starts a store purchase of the product for this device; false when the shell cannot.
    static bool productRequestStart(const char* productId);
    static int getNotificationCount();
    // The notification's purchased product id; the previous text when the shell gives none.
    static const char* getNotification(int index);
    // The notification's purchase receipt; the previous text when the shell gives none.
    static const char* getNotificationTransactionReciept(int index);
    static void removeNotification(int index);
    static const char* urlEncode(const char* text);  // "" when the shell cannot
    static const char* urlDecode(const char* text);
    static bool canMakePayments() { return true; }
    static bool isSimulator() { return false; }
    static void nslog(const char* text);

    // Nothing to do with this store.
    static void finishLastTransaction() {}
    static void applicationDidEnterBackground() {}
    static void applicationWillEnterForeground() {}
    static void getTransactionReciept() {}
    static void finishNotificationTransaction() {}
    static void setStartingUp() {}
    static void checkMe2() {}
    static void restoreTransactions() {}
};
