#pragma once
// The store's side on this platform: the one object through which the shell's store results
// reach the registered MyStoreHandler, and the store entry points of AppBillingUtil (the
// device id, the store's public key for the shell's signature check, the result callback).
// One instance is made when the library loads. Main thread only.

#include <string>

class MyStoreHandler;

class MyStoreHandler_android {
public:
    MyStoreHandler_android();
    virtual ~MyStoreHandler_android();
    MyStoreHandler_android(const MyStoreHandler_android&) = delete;
    MyStoreHandler_android& operator=(const MyStoreHandler_android&) = delete;

    // The first instance, made when needed.
    static MyStoreHandler_android* getInstance();
    void setCallback(MyStoreHandler* h) { handler = h; }
    // Passes the result to the registered handler; dropped when none is registered.
    virtual void callbackFunc(int result);
    void queryInventoryAsync();

    void applicationDidEnterBackground() {}
    void applicationWillEnterForeground() {}
    bool isSimulator() { return false; }
    void checkMe2() {}
    void nslog(const char*) {}
    const char* urlEncode(const char* text) { return text; }
    const char* urlDecode(const char* text) { return text; }

    // The entry points' work: the store code -1 means purchased (1), 0 cancelled (3), any
    // other code failed (4).
    static int storeResultFromCode(int code);
    static void nativeStoreCallback(int code);
    static std::string getNativeUserId();
    static std::string getNativeAdvertising();  // the store's public key (a setting)
    static void registerEntryPoints();

    static MyStoreHandler_android* myInstance;
    static MyStoreHandler* handler;
};
