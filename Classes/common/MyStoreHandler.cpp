#include "common/MyStoreHandler.h"

#include <cstdio>
#include <string>

#include "common/KvCommon.h"
#include "platform/android/JavaShell.h"
#include "platform/android/MyStoreHandler_android.h"

using shell::JValue;
using shell::ShellBridge;

namespace {

const char* const kBilling = "AppBillingUtil";
const char* const kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";

// A text result kept in `buffer`; when the shell hands no text the buffer keeps its value.
const char* keepText(std::string& buffer, const JValue& result)
{
    if (result.type() == JValue::Type::String) {
        buffer = result.asString();
    }
    return buffer.c_str();
}

const char* filtered(std::string& buffer, const char* method, const char* text)
{
    buffer = ShellBridge::callStatic(kBilling, method, kTextToText, {JavaShell::text(text)}).asString();
    return buffer.c_str();
}

} // namespace

MyStoreHandler::~MyStoreHandler()
{
    if (MyStoreHandler_android::handler == this) {
        setCallback(nullptr);
    }
}

void MyStoreHandler::callbackFunc(int) {}

void MyStoreHandler::setCallback(MyStoreHandler* handler)
{
    MyStoreHandler_android::getInstance()->setCallback(handler);
}

bool MyStoreHandler::productRequestStart(const char* productId)
{
    return ShellBridge::callStatic(kBilling, "purchaseItem", "(Ljava/lang/String;Ljava/lang/String;)V",
                                   {JavaShell::text(productId), JValue::ofString(KvCommon::getUUID())})
        .found();
}

int MyStoreHandler::getNotificationCount()
{
    return JavaShell::callInt(kBilling, "getNotificationCount", "()I");
}

const char* MyStoreHandler::getNotification(int index)
{
    static std::string text;
    return keepText(text, ShellBridge::callStatic(kBilling, "getNotification", "(I)Ljava/lang/String;",
                                                  {JValue::ofInt(index)}));
}

const char* MyStoreHandler::getNotificationTransactionReciept(int index)
{
    static std::string text;
    return keepText(text, ShellBridge::callStatic(kBilling, "getTransactionNotification", "(I)Ljava/lang/String;",
                                                  {JValue::ofInt(index)}));
}

void MyStoreHandler::removeNotification(int index)
{
    JavaShell::callVoid(kBilling, "removeNotification", "(I)V", {JValue::ofInt(index)});
}

const char* MyStoreHandler::urlEncode(const char* text)
{
    static std::string encoded;
    return filtered(encoded, "urlEncode", text);
}

const char* MyStoreHandler::urlDecode(const char* text)
{
    static std::string decoded;
    return filtered(decoded, "urlDecode", text);
}

void MyStoreHandler::nslog(const char* text)
{
    std::printf("%s", text ? text : "");
}
