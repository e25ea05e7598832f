#pragma once
// The one client through which the game talks to its server. Every API call becomes a
// signed JSON POST through the engine's HTTP client; answers reach their callers strictly in
// the order of the requests (an early answer waits, parked, for those before it). Raw
// downloads share the queue. After 1 s of waiting the progress indicator shows and the head
// request's start callback runs; result code 49 is answered with a "load" under a new device
// registration. Main thread only.

#include <picojson.h>

#include <string>

#include "engine/base/CCObject.h"

namespace engine {
class CCArray;
class CCHttpResponse;
class CCString;
} // namespace engine

class KvRequestQueue;

#define API_NAME "quorvath"
#define POST_BASIC_KEY_API "api"
#define POST_BASIC_KEY_RESOURCE_VERSION "resource"
#define POST_BASIC_KEY_VERSION "version"
#define POST_BASIC_KEY_USERID "usrId"
#define HTTP_HEADER_ID "HTTP_QUORVATH_ID:"
#define HTTP_HEADER_PARAM "HTTP_QUORVATH_PARAM:====="
#define HTTP_HEADER_DEVICE "DEVICE:"
#define HTTP_HEADER_SID "SID:"
#define HTTP_HEADER_RID "HTTP_QUORVATH_RID:"

class KvHttpClient : public engine::CCObject {
public:
    static KvHttpClient* sharedKvHttpClient();
    static void purgeSharedKvHttpClient();

    virtual int getPhpRequestStat();
    virtual void setPhpRequestStat(int stat);

    // 1 queued, 0 refused (four requests are outstanding already). params may be null.
    int request(const char* api, const picojson::object* params, engine::CCObject* target,
                engine::SEL_CallFuncND completion, bool reRegister, engine::SEL_CallFunc start,
                engine::SEL_CallFunc end);
    int request(const char* api, const picojson::object* params, engine::CCObject* target,
                engine::SEL_CallFuncND completion, engine::SEL_CallFunc start, engine::SEL_CallFunc end);
    int request(const char* api, const picojson::object* params, engine::CCObject* target,
                engine::SEL_CallFuncND completion);
    // Raw POST of a full URL with an empty body and no headers.
    int requestUrl(const char* url, const char* tag, engine::CCObject* target, engine::SEL_CallFuncND completion);
    int requestUrl(const char* url, engine::CCObject* target, engine::SEL_CallFuncND completion);
    // Raw GET of a full URL without headers.
    int requestUrlGet(const char* url, const char* tag, engine::CCObject* target,
                      engine::SEL_CallFuncND completion);

    // The watchdog, scheduled every 0.1 s by the scenes.
    void checkRequestTime(float dt);

    // Every queued request cancelled: answers still pass in order but reach no one.
    void clearAllRequestQueue();
    // Every queued request dropped at once.
    void removeAllRequestQueue();
    // The target's queued requests cancelled (the target is going away).
    void cancelRequestsOfTarget(engine::CCObject* target);

    engine::CCObject* getTarget(int index);
    engine::SEL_CallFuncND getSelector(int index);
    unsigned int getQueueSize() const;

    // The engine's completions.
    void myCallBack(engine::CCNode* node, void* response);
    void myCallBackUrl(engine::CCNode* node, void* response);

    // Steps of a request.
    std::string getConnectURL(const char* api);
    void makeBasicPostData(picojson::object& map, const std::string& userId);
    void addPostData(picojson::object& map, const picojson::object* params);
    std::string getPostDataString(const picojson::object& map);
    std::string createHeaderID();
    std::string createHeaderParameter(const std::string& url, const std::string& body);
    std::string calcSha1Parameter(const std::string& url, const std::string& uuid, const std::string& userId,
                                  const std::string& body);
    std::string createHeaderDeviceInfo();
    std::string createHeaderSid();

    static int m_queueCount;
    static float m_requestTime;
    static bool m_connectingDialogOpen;

private:
    KvHttpClient();
    ~KvHttpClient() override;

    int queueRaw(const char* url, const char* tag, bool post, engine::CCObject* target,
                 engine::SEL_CallFuncND completion);
    engine::CCString* uniqueTag(const std::string& name, bool withNumber);
    KvRequestQueue* head() const;
    void inQueue();
    void outQueue();
    void removeHead();
    bool canBeProcessing(engine::CCHttpResponse* response);
    bool canBeProcessingAgain(engine::CCNode* node);
    void callCallback(engine::CCNode* node, engine::CCHttpResponse* response);
    void callConnectionCallback();
    void callConnectionEndCallback();
    void callHeadCallback(engine::SEL_CallFunc (KvRequestQueue::*get)() const,
                          void (KvRequestQueue::*set)(engine::SEL_CallFunc));
    // A completion entered while another delivers runs again at the next drain.
    void deferCompletion(engine::CCNode* node, engine::CCHttpResponse* response, bool api);
    void deliverApiResponse(engine::CCNode* node, engine::CCHttpResponse* response);

    picojson::object m_basicKeys;
    engine::CCArray* m_queue;
    int m_phpRequestStat = 0;
    bool m_apiBusy = false;
    bool m_urlBusy = false;

    static KvHttpClient* m_SharedKvHttpClient;
};
