#include "engine/network/CurlLibrary.h"

#include <dlfcn.h>

#include <cstdarg>

namespace {

struct Api {
    bool loaded = false;
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
};

template <class Fn>
bool resolve(void* library, const char* name, Fn& fn)
{
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    return fn != nullptr;
}

// Opened once, from any thread; never closed.
const Api& api()
{
    static const Api loaded = [] {
        Api a;
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            return a;
        }
        a.loaded = resolve(library, "curl_global_init", a.globalInit) &&
                   resolve(library, "curl_easy_init", a.easyInit) &&
                   resolve(library, "curl_easy_cleanup", a.easyCleanup) &&
                   resolve(library, "curl_easy_setopt", a.easySetopt) &&
                   resolve(library, "curl_easy_getinfo", a.easyGetinfo) &&
                   resolve(library, "curl_easy_strerror", a.easyStrerror) &&
                   resolve(library, "curl_slist_append", a.slistAppend) &&
                   resolve(library, "curl_slist_free_all", a.slistFreeAll) &&
                   resolve(library, "curl_multi_init", a.multiInit) &&
                   resolve(library, "curl_multi_cleanup", a.multiCleanup) &&
                   resolve(library, "curl_multi_add_handle", a.multiAddHandle) &&
                   resolve(library, "curl_multi_remove_handle", a.multiRemoveHandle) &&
                   resolve(library, "curl_multi_perform", a.multiPerform) &&
                   resolve(library, "curl_multi_info_read", a.multiInfoRead) &&
                   resolve(library, "curl_multi_poll", a.multiPoll) &&
                   resolve(library, "curl_multi_wakeup", a.multiWakeup);
        return a;
    }();
    return loaded;
}

} // namespace

CURLcode curl_global_init(long flags)
{
    return api().loaded ? api().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() { return api().loaded ? api().easyInit() : nullptr; }

void curl_easy_cleanup(CURL* easy)
{
    if (api().loaded) {
        api().easyCleanup(easy);
    }
}

// The option and info enums are passed as int, so va_start after them is sound; clang warns of
// every enum there.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// The one argument after the option, read as the kind the option's number says it takes.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...)
{
    if (!api().loaded) {
        return CURLE_FAILED_INIT;
    }
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = api().easySetopt(easy, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = api().easySetopt(easy, option, va_arg(args, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = api().easySetopt(easy, option, va_arg(args, void (*)()));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = api().easySetopt(easy, option, va_arg(args, curl_off_t));
    } else {
        result = api().easySetopt(easy, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...)
{
    if (!api().loaded) {
        return CURLE_FAILED_INIT;
    }
    va_list args;
    va_start(args, info);
    CURLcode result = api().easyGetinfo(easy, info, va_arg(args, void*));
    va_end(args);
    return result;
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

const char* curl_easy_strerror(CURLcode code)
{
    return api().loaded ? api().easyStrerror(code) : "libcurl could not be loaded";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    return api().loaded ? api().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    if (api().loaded) {
        api().slistFreeAll(list);
    }
}

CURLM* curl_multi_init() { return api().loaded ? api().multiInit() : nullptr; }

CURLMcode curl_multi_cleanup(CURLM* multi)
{
    return api().loaded ? api().multiCleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy)
{
    return api().loaded ? api().multiAddHandle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy)
{
    return api().loaded ? api().multiRemoveHandle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running)
{
    return api().loaded ? api().multiPerform(multi, running) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left)
{
    return api().loaded ? api().multiInfoRead(multi, left) : nullptr;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* fds, unsigned int count, int timeoutMs, int* ready)
{
    return api().loaded ? api().multiPoll(multi, fds, count, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_wakeup(CURLM* multi)
{
    return api().loaded ? api().multiWakeup(multi) : CURLM_BAD_HANDLE;
}
