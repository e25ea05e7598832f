#include "platform/android/MyStoreHandler_android.h"

#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "common/MyStoreHandler.h"
#include "engine/base/CCLog.h"
#include "platform/android/JavaShell.h"
#include "shell/EntryPoints.h"

MyStoreHandler_android* MyStoreHandler_android::myInstance = nullptr;
MyStoreHandler* MyStoreHandler_android::handler = nullptr;

namespace {

// Made when the library loads and kept for the process; the store entries exist from then on.
MyStoreHandler_android* const s_storeHandler = [] {
    MyStoreHandler_android::registerEntryPoints();
    return new MyStoreHandler_android();
}();

} // namespace

MyStoreHandler_android::MyStoreHandler_android()
{
    if (!myInstance) {
        myInstance = this;
    }
}

MyStoreHandler_android::~MyStoreHandler_android()
{
    if (myInstance == this) {
        myInstance = nullptr;
    }
}

MyStoreHandler_android* MyStoreHandler_android::getInstance()
{
    if (!myInstance) {
        new MyStoreHandler_android();  // kept in myInstance for the process
    }
    return myInstance;
}

void MyStoreHandler_android::callbackFunc(int result)
{
    if (!handler) {
        engine::Log::writef(engine::LogLevel::Warn, "MyStoreHandler", "store result %d dropped: no handler", result);
        return;
    }
    handler->callbackFunc(result);
}

void MyStoreHandler_android::queryInventoryAsync()
{
    JavaShell::callVoid("AppBillingUtil", "queryInventoryAsync");
}

int MyStoreHandler_android::storeResultFromCode(int code)
{
    switch (code) {
    case -1:
        return 1;
    case 0:
        return 3;
    default:
        return 4;
    }
}

void MyStoreHandler_android::nativeStoreCallback(int code)
{
    getInstance()->callbackFunc(storeResultFromCode(code));
}

std::string MyStoreHandler_android::getNativeUserId()
{
    return KvCommon::getUUID();
}

std::string MyStoreHandler_android::getNativeAdvertising()
{
    return KvSettings::getText(KvSetting::StorePublicKey);
}

void MyStoreHandler_android::registerEntryPoints()
{
    using shell::EntryPointTable;
    shell::EntryPoints::set(&EntryPointTable::AppBillingUtil_getNativeUserId, getNativeUserId);
    shell::EntryPoints::set(&EntryPointTable::AppBillingUtil_getNativeAdvertising, getNativeAdvertising);
    shell::EntryPoints::set(&EntryPointTable::AppBillingUtil_nativeStoreCallback, nativeStoreCallback);
}
